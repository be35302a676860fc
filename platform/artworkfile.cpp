#include "platform/artworkfile.h"

#include <QDomDocument>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTransform>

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

QString inheritedAttribute(const QDomElement &e, const QString &name, const QString &fallback)
{
    for (QDomNode n = e; !n.isNull() && n.isElement(); n = n.parentNode())
        if (n.toElement().hasAttribute(name))
            return n.toElement().attribute(name);
    return fallback;
}

// Where the element's own text lands (not that of nested parts), measured with
// the font itself, with a little room for the glyphs' overhang.
QList<QRectF> textRectangles(const QDomElement &e)
{
    QList<QRectF> out;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (isPart(c))
            continue;
        if (c.tagName() != QLatin1String("text")) {
            out += textRectangles(c);
            continue;
        }
        QFont f(inheritedAttribute(c, QStringLiteral("font-family"), QStringLiteral("Calibri")));
        const double size = inheritedAttribute(c, QStringLiteral("font-size"), QStringLiteral("16")).toDouble();
        f.setPixelSize(qMax(1, int(std::ceil(size))));
        f.setBold(inheritedAttribute(c, QStringLiteral("font-weight"), QString()) == QLatin1String("bold"));
        const QFontMetricsF m(f);
        const double w = m.horizontalAdvance(c.text()) * 1.05;
        const double x = c.attribute(QStringLiteral("x")).toDouble(), y = c.attribute(QStringLiteral("y")).toDouble();
        const QString anchor = inheritedAttribute(c, QStringLiteral("text-anchor"), QStringLiteral("start"));
        const double left = anchor == QLatin1String("middle") ? x - w / 2 : anchor == QLatin1String("end") ? x - w : x;
        out.append(QRectF(left, y - m.ascent(), w, m.ascent() + m.descent()).adjusted(-2, -2, 2, 2));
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

} // namespace

// The artwork's viewBox, or its width and height from (0, 0).
QRectF artworkFrame(const QString &viewBox, const QString &width, const QString &height)
{
    const QStringList vb = viewBox.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (vb.size() == 4)
        return {vb[0].toDouble(), vb[1].toDouble(), vb[2].toDouble(), vb[3].toDouble()};
    return {0, 0, width.toDouble(), height.toDouble()};
}

std::shared_ptr<Artwork> Artwork::read(const QString &name, Scheme scheme)
{
    auto a = std::make_shared<Artwork>();
    a->name = name;
    a->scheme = scheme;
    QFile file(artworkFolder(scheme) + QLatin1Char('/') + name + QStringLiteral(".svg"));
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file)) {
        qWarning("Symbol %s: artwork missing or unreadable", qPrintable(name));
        return a;
    }
    const QDomElement root = doc.documentElement();
    a->frame = artworkFrame(root.attribute(QStringLiteral("viewBox")), root.attribute(QStringLiteral("width")),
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
            for (const QRectF &t : textRectangles(c))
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

} // namespace platform
