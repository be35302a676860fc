#include "platform/artwork.h"

#include "platform/frameticker.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsObject>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QWidget>
#include <QXmlStreamReader>

#include <cmath>
#include <functional>

namespace platform {
namespace {

bool insideDefs(const QDomElement &e)
{
    for (QDomNode n = e.parentNode(); !n.isNull(); n = n.parentNode())
        if (n.nodeName() == QLatin1String("defs"))
            return true;
    return false;
}

bool isPart(const QDomElement &e)
{
    return e.hasAttribute(QStringLiteral("id")) && e.tagName() != QLatin1String("defs")
        && !insideDefs(e) && e.tagName() != QLatin1String("svg");
}

// The nearest parts below `e` (not below another part).
void directParts(const QDomElement &e, QList<QDomElement> &out)
{
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (isPart(c))
            out.append(c);
        else if (!insideDefs(c) && c.tagName() != QLatin1String("defs"))
            directParts(c, out);
    }
}

// Takes the nearest parts below `e` out of it: each is drawn by its own item.
void cutNestedParts(QDomElement e)
{
    QList<QDomElement> nested;
    directParts(e, nested);
    for (QDomElement &n : nested)
        n.parentNode().removeChild(n);
}

// The root element of `doc`'s own copy of `root`, its attributes and definitions
// taken along, and nothing else yet.
QDomElement rootWithDefinitions(QDomDocument &doc, const QDomElement &root)
{
    QDomElement r = doc.importNode(root, false).toElement();
    doc.appendChild(r);
    for (QDomElement c = root.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (c.tagName() == QLatin1String("defs"))
            r.appendChild(doc.importNode(c, true));
    return r;
}

QString attributHerite(const QDomElement &e, const QString &nom, const QString &defaut)
{
    for (QDomNode n = e; !n.isNull() && n.isElement(); n = n.parentNode())
        if (n.toElement().hasAttribute(nom))
            return n.toElement().attribute(nom);
    return defaut;
}

// Where the element's own text lands (not that of nested parts), measured with
// the font itself, with a little room for the glyphs' overhang.
QList<QRectF> rectanglesTexte(const QDomElement &e)
{
    QList<QRectF> out;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (isPart(c))
            continue;
        if (c.tagName() != QLatin1String("text")) {
            out += rectanglesTexte(c);
            continue;
        }
        QFont f(attributHerite(c, QStringLiteral("font-family"), QStringLiteral("Calibri")));
        f.setPixelSize(qMax(1, int(std::ceil(attributHerite(c, QStringLiteral("font-size"), QStringLiteral("16")).toDouble()))));
        f.setBold(attributHerite(c, QStringLiteral("font-weight"), QString()) == QLatin1String("bold"));
        const QFontMetricsF m(f);
        const double w = m.horizontalAdvance(c.text()) * 1.05;
        const double x = c.attribute(QStringLiteral("x")).toDouble(), y = c.attribute(QStringLiteral("y")).toDouble();
        const QString ancre = attributHerite(c, QStringLiteral("text-anchor"), QStringLiteral("start"));
        const double gauche = ancre == QLatin1String("middle") ? x - w / 2 : ancre == QLatin1String("end") ? x - w : x;
        out.append(QRectF(gauche, y - m.ascent(), w, m.ascent() + m.descent()).adjusted(-2, -2, 2, 2));
    }
    return out;
}

QDomElement findPart(const QDomElement &e, const QString &id)
{
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (isPart(c) && c.attribute(QStringLiteral("id")) == id)
            return c;
        const QDomElement inner = findPart(c, id);
        if (!inner.isNull())
            return inner;
    }
    return {};
}

// A copy of the document in which the element `keepId` (or the whole drawing, for
// an empty id) keeps its own drawing while every nested part is cut out: those are
// drawn by their own items.
QByteArray reducedDocument(const QDomDocument &doc, const QString &keepId)
{
    const QDomElement root = doc.documentElement();
    const QDomElement part = keepId.isEmpty() ? QDomElement() : findPart(root, keepId);
    if (part.isNull()) {
        // The symbol's own drawing: everything but its parts.
        QDomDocument copy = doc.cloneNode(true).toDocument();
        cutNestedParts(copy.documentElement());
        return copy.toByteArray();
    }
    // A small document: the root's attributes, the definitions, the chain of
    // groups down to the part (their styles are inherited) and the part itself,
    // its nested parts cut out. Parsing stays cheap however large the artwork.
    QDomDocument out;
    QDomElement cur = rootWithDefinitions(out, root);
    QList<QDomElement> chain;
    for (QDomNode n = part.parentNode(); !n.isNull() && n != root; n = n.parentNode())
        chain.prepend(n.toElement());
    for (const QDomElement &a : chain) {
        QDomElement c = out.importNode(a, false).toElement();
        cur.appendChild(c);
        cur = c;
    }
    QDomElement copy = out.importNode(part, true).toElement();
    cutNestedParts(copy);
    // A part hidden in the artwork is still drawn by its item; visibility is the item's.
    copy.removeAttribute(QStringLiteral("display"));
    cur.appendChild(copy);
    return out.toByteArray(-1);
}

// The symbol's own drawing (its parts cut out) split into documents of about the
// same work each, every one with the definitions: text is what costs, so each text
// weighs more. None unless the drawing would take several.
QList<QByteArray> pieceDocuments(const QDomDocument &doc)
{
    // About two texts a piece: the home screen's settings panel and the exercise
    // banners, drawn ahead, then take no more than a few milliseconds a frame.
    constexpr int kPieceWeight = 8;
    QDomDocument whole;
    whole.setContent(reducedDocument(doc, QString()));
    const QDomElement root = whole.documentElement();
    QList<QList<QDomElement>> groups(1);
    int weight = 0;
    for (QDomElement c = root.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (c.tagName() == QLatin1String("defs"))
            continue;
        const int w = 1 + 4 * int(c.elementsByTagName(QStringLiteral("text")).size()
                                  + (c.tagName() == QLatin1String("text") ? 1 : 0));
        if (weight > 0 && weight + w > kPieceWeight) {
            groups.append(QList<QDomElement>());
            weight = 0;
        }
        groups.last().append(c);
        weight += w;
    }
    QList<QByteArray> out;
    if (groups.size() < 2)
        return out;
    for (const QList<QDomElement> &g : std::as_const(groups)) {
        QDomDocument piece;
        QDomElement r = rootWithDefinitions(piece, root);
        for (const QDomElement &c : g)
            r.appendChild(piece.importNode(c, true));
        out.append(piece.toByteArray(-1));
    }
    return out;
}

// The artwork's viewBox, or its width and height from (0, 0).
QRectF frameOf(const QString &viewBox, const QString &width, const QString &height)
{
    const QStringList vb = viewBox.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (vb.size() == 4)
        return {vb[0].toDouble(), vb[1].toDouble(), vb[2].toDouble(), vb[3].toDouble()};
    return {0, 0, width.toDouble(), height.toDouble()};
}

} // namespace

std::shared_ptr<Artwork> ArtworkLibrary::read(const QString &name)
{
    auto a = std::make_shared<Artwork>();
    a->name = name;
    QFile file(QStringLiteral(":/symbols/%1.svg").arg(name));
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file)) {
        qWarning("Symbol %s: artwork missing or unreadable", qPrintable(name));
        return a;
    }
    const QDomElement root = doc.documentElement();
    a->frame = frameOf(root.attribute(QStringLiteral("viewBox")), root.attribute(QStringLiteral("width")),
                       root.attribute(QStringLiteral("height")));
    a->whole_ = std::make_unique<QSvgRenderer>(reducedDocument(doc, QString()));
    a->whole_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    for (const QByteArray &piece : pieceDocuments(doc))
        a->pieces_.push_back(std::make_unique<QSvgRenderer>(piece));

    // Every part under its nearest enclosing part, in document order (so the
    // stacking follows the artwork).
    std::function<void(const QDomElement &, int)> walk = [&](const QDomElement &e, int parent) {
        QList<QDomElement> children;
        directParts(e, children);
        for (const QDomElement &c : children) {
            ArtworkPart p;
            p.id = c.attribute(QStringLiteral("id"));
            p.parent = parent;
            auto renderer = std::make_unique<QSvgRenderer>(reducedDocument(doc, p.id));
            p.drawBounds = renderer->transformForElement(p.id).mapRect(renderer->boundsOnElement(p.id));
            p.bounds = p.drawBounds;
            // The renderer under-measures text, and a picture would cut it.
            for (const QRectF &t : rectanglesTexte(c))
                p.bounds = p.bounds.isEmpty() ? t : p.bounds.united(t);
            p.hidden = c.attribute(QStringLiteral("display")) == QLatin1String("none");
            const int index = int(a->parts.size());
            a->parts.push_back(p);
            a->renderers_.push_back(std::move(renderer));
            walk(c, index);
        }
    };
    walk(root, -1);
    // A part takes clicks over everything it shows, its nested parts included:
    // children come after their parent in document order, so go backwards.
    for (auto i = a->parts.size(); i-- > 0;)
        if (const int parent = a->parts[i].parent; parent >= 0) {
            QRectF &b = a->parts[std::size_t(parent)].bounds;
            b = b.isEmpty() ? a->parts[i].bounds : b.united(a->parts[i].bounds);
        }
    a->valid = true;
    return a;
}

QSvgRenderer *Artwork::renderer(int part) const
{
    return part < 0 ? whole_.get() : part < int(renderers_.size()) ? renderers_[std::size_t(part)].get() : nullptr;
}

void Artwork::draw(QPainter *painter, int part) const
{
    QSvgRenderer *r = renderer(part);
    if (!r || !r->isValid())
        return;
    if (part < 0)
        r->render(painter, frame);
    else if (const ArtworkPart &p = parts[std::size_t(part)]; !p.drawBounds.isEmpty())
        r->render(painter, p.id, p.drawBounds);
}

void Artwork::drawPiece(QPainter *painter, int piece) const
{
    if (pieces_.empty()) {
        draw(painter, -1);
        return;
    }
    if (QSvgRenderer *r = pieces_[std::size_t(piece)].get(); r->isValid())
        r->render(painter, frame);
}

ArtworkLibrary &ArtworkLibrary::instance()
{
    static ArtworkLibrary library;
    return library;
}

const Artwork &ArtworkLibrary::artwork(const QString &name)
{
    std::shared_ptr<Artwork> &a = artworks_[name];
    if (!a)
        a = read(name);
    return *a;
}

QRectF ArtworkLibrary::frame(const QString &name)
{
    if (const auto a = artworks_.constFind(name); a != artworks_.cend())
        return (*a)->frame;
    if (const auto f = frames_.constFind(name); f != frames_.cend())
        return *f;
    QFile file(QStringLiteral(":/symbols/%1.svg").arg(name));
    QRectF f;
    if (file.open(QIODevice::ReadOnly)) {
        QXmlStreamReader xml(&file);
        if (xml.readNextStartElement()) {
            const QXmlStreamAttributes at = xml.attributes();
            f = frameOf(at.value(QLatin1String("viewBox")).toString(), at.value(QLatin1String("width")).toString(),
                        at.value(QLatin1String("height")).toString());
        }
    }
    frames_.insert(name, f);
    return f;
}

QStringList ArtworkLibrary::allArtwork()
{
    QStringList names;
    for (const QString &file : QDir(QStringLiteral(":/symbols")).entryList({QStringLiteral("*.svg")}, QDir::Files))
        names << file.chopped(4);
    return names;
}

namespace {

QPixmap blankPicture(QSize size, qreal ratio)
{
    QPixmap pix(size * ratio);
    pix.setDevicePixelRatio(ratio);
    pix.fill(Qt::transparent);
    return pix;
}

void drawPicture(QPixmap &pix, const Artwork &artwork, int part, const QTransform &itemToPixmap,
                 QPainter::RenderHints hints, int piece = -1)
{
    QPainter p(&pix);
    p.setRenderHints(p.renderHints(), false);
    p.setRenderHints(hints, true);
    p.setWorldTransform(itemToPixmap, true);
    if (piece < 0)
        artwork.draw(&p, part);
    else
        artwork.drawPiece(&p, piece);
}

} // namespace

// The exact transform is the key: a picture drawn a hair's breadth elsewhere
// has other edges, and a screen shown again must look the same.
QString ArtworkLibrary::pictureKey(const Artwork &artwork, int part, const QTransform &itemToPixmap, QSize size,
                                   qreal ratio, QPainter::RenderHints hints)
{
    return pictureKey(artwork.name, part, itemToPixmap, size, ratio, hints);
}

QString ArtworkLibrary::pictureKey(const QString &name, int part, const QTransform &itemToPixmap, QSize size,
                                   qreal ratio, QPainter::RenderHints hints)
{
    const double numbers[] = {itemToPixmap.m11(), itemToPixmap.m12(), itemToPixmap.m21(), itemToPixmap.m22(),
                              itemToPixmap.dx(),  itemToPixmap.dy(),  ratio,
                              double(size.width()), double(size.height()), double(int(hints))};
    return QStringLiteral("velmora/%1/%2/").arg(name).arg(part)
        + QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(numbers), sizeof numbers).toHex());
}

QPixmap ArtworkLibrary::picture(const Artwork &artwork, int part, const QTransform &itemToPixmap, QSize size,
                                qreal ratio, QPainter::RenderHints hints, bool keptOnly)
{
    const QString key = pictureKey(artwork, part, itemToPixmap, size, ratio, hints);
    QPixmap pix;
    if (QPixmapCache::find(key, &pix) || keptOnly)
        return pix;
    pix = blankPicture(size, ratio);
    drawPicture(pix, artwork, part, itemToPixmap, hints);
    ++picturesDrawn_;
    QPixmapCache::insert(key, pix);
    return pix;
}

QPixmap ArtworkLibrary::pictureApart(const Artwork &artwork, int part, const QTransform &itemToPixmap, QSize size,
                                     qreal ratio, QPainter::RenderHints hints)
{
    QPixmap pix = blankPicture(size, ratio);
    drawPicture(pix, artwork, part, itemToPixmap, hints);
    ++picturesDrawn_;
    return pix;
}

QRect ArtworkLibrary::deviceRectFor(const QTransform &world, const QRectF &bounds)
{
    return world.mapRect(bounds).toRect().adjusted(-1, -1, 1, 1);
}

QRectF ArtworkLibrary::boundsOf(const Artwork &artwork, int part)
{
    return part < 0 ? artwork.frame : artwork.parts[std::size_t(part)].bounds;
}

QPixmap ArtworkLibrary::pictureAt(const Artwork &artwork, int part, const Placement &at, QRect *deviceRect,
                                  bool keptOnly)
{
    const QRect rect = deviceRectFor(at.world, boundsOf(artwork, part));
    if (deviceRect)
        *deviceRect = rect;
    const QTransform itemToPixmap = at.world * QTransform::fromTranslate(-rect.left(), -rect.top());
    return picture(artwork, part, itemToPixmap, rect.size(), at.ratio, at.hints, keptOnly);
}

void ArtworkLibrary::prepare(QObject *owner, const QString &name, const Placement &at, std::function<bool()> idle)
{
    Job job;
    job.owner = owner;
    job.name = name;
    job.world = at.world;
    job.ratio = at.ratio;
    job.hints = at.hints;
    job.idle = std::move(idle);
    jobs_.push_back(std::move(job));
    serve();
}

void ArtworkLibrary::prepareWork(QObject *owner, std::function<bool()> step, std::function<bool()> idle)
{
    Job job;
    job.owner = owner;
    job.work = std::move(step);
    job.idle = std::move(idle);
    jobs_.push_back(std::move(job));
    serve();
}

void ArtworkLibrary::serve()
{
    std::erase_if(jobs_, [](const Job &j) { return !j.owner; });
    if (ticker_ || jobs_.empty())
        return;
    // One ticker serves every screen's requests in turn, so however many symbols
    // are drawn ahead at once, a frame draws one picture at most. It goes with the
    // owner of the first request; another takes over for the requests left.
    ticker_ = FrameTicker::run(jobs_.front().owner, [this](double) {
        std::erase_if(jobs_, [](const Job &j) { return !j.owner; });
        for (auto j = jobs_.begin(); j != jobs_.end(); ++j) {
            if (j->idle && !j->idle())
                continue;
            if (!step(*j))
                jobs_.erase(j);
            break;
        }
        return !jobs_.empty();
    });
    connect(ticker_, &QObject::destroyed, this, [this] { serve(); });
}

bool ArtworkLibrary::isPrepared(const QString &name, const Placement &at) const
{
    const auto &[world, ratio, hints] = at;
    const auto found = artworks_.constFind(name);
    if (found == artworks_.cend())
        return false;
    const Artwork &a = **found;
    for (int part = -1; part < int(a.parts.size()); ++part) {
        if (part >= 0 && a.parts[std::size_t(part)].drawBounds.isEmpty())
            continue;
        const QRect rect = deviceRectFor(world, boundsOf(a, part));
        const QTransform itemToPixmap = world * QTransform::fromTranslate(-rect.left(), -rect.top());
        QPixmap kept;
        if (!QPixmapCache::find(pictureKey(a, part, itemToPixmap, rect.size(), ratio, hints), &kept))
            return false;
    }
    return true;
}

bool ArtworkLibrary::step(Job &job)
{
    if (job.work)
        return job.work();
    if (!isLoaded(job.name)) { // reading it is a frame's work of its own
        artwork(job.name);
        return true;
    }
    const Artwork &a = artwork(job.name);
    if (!a.valid)
        return false;
    // Index -1 is the symbol's own drawing, drawn a piece a frame; parts that draw
    // nothing are never painted, and pictures kept already cost no frame.
    for (;; ++job.next) {
        while (job.next >= 0 && job.next < int(a.parts.size()) && a.parts[std::size_t(job.next)].drawBounds.isEmpty())
            ++job.next;
        if (job.next >= int(a.parts.size()))
            return false;
        if (!job.partial.isNull())
            break;
        const QRect rect = deviceRectFor(job.world, boundsOf(a, job.next));
        const QTransform itemToPixmap = job.world * QTransform::fromTranslate(-rect.left(), -rect.top());
        job.key = pictureKey(a, job.next, itemToPixmap, rect.size(), job.ratio, job.hints);
        QPixmap kept;
        if (QPixmapCache::find(job.key, &kept))
            continue;
        job.partial = blankPicture(rect.size(), job.ratio);
        job.piece = 0;
        break;
    }
    const QRect rect = deviceRectFor(job.world, boundsOf(a, job.next));
    const QTransform itemToPixmap = job.world * QTransform::fromTranslate(-rect.left(), -rect.top());
    const int pieces = job.next < 0 ? a.pieces() : 1;
    drawPicture(job.partial, a, job.next, itemToPixmap, job.hints, pieces > 1 ? job.piece : -1);
    if (++job.piece < pieces)
        return true;
    ++picturesDrawn_;
    QPixmapCache::insert(job.key, job.partial);
    job.partial = QPixmap();
    return ++job.next < int(a.parts.size());
}

void ArtworkLibrary::preload(QObject *owner, const QStringList &wanted, std::function<bool()> idle)
{
    QStringList names = wanted;
    names.removeIf([this](const QString &n) { return isLoaded(n); });
    if (names.isEmpty())
        return;
    FrameTicker::run(owner, [this, names, idle = std::move(idle)](double) mutable {
        if (idle && !idle())
            return true;
        while (!names.isEmpty() && isLoaded(names.first()))
            names.removeFirst();
        if (!names.isEmpty())
            artwork(names.takeFirst());
        return !names.isEmpty();
    });
}

} // namespace platform
