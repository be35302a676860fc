#include "platform/symbol.h"

#include <QDomDocument>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QMetaMethod>
#include <QPainter>
#include <QRegularExpression>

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
        QDomElement start = copy.documentElement();
        QList<QDomElement> nested;
        directParts(start, nested);
        for (QDomElement &e : nested)
            e.parentNode().removeChild(e);
        return copy.toByteArray();
    }
    // A small document: the root's attributes, the definitions, the chain of
    // groups down to the part (their styles are inherited) and the part itself,
    // its nested parts cut out. Parsing stays cheap however large the artwork.
    QDomDocument out;
    QDomElement cur = out.importNode(root, false).toElement();
    out.appendChild(cur);
    for (QDomElement c = root.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (c.tagName() == QLatin1String("defs"))
            cur.appendChild(out.importNode(c, true));
    QList<QDomElement> chain;
    for (QDomNode n = part.parentNode(); !n.isNull() && n != root; n = n.parentNode())
        chain.prepend(n.toElement());
    for (const QDomElement &a : chain) {
        QDomElement c = out.importNode(a, false).toElement();
        cur.appendChild(c);
        cur = c;
    }
    QDomElement copy = out.importNode(part, true).toElement();
    QList<QDomElement> nested;
    directParts(copy, nested);
    for (QDomElement &e : nested)
        e.parentNode().removeChild(e);
    // A part hidden in the artwork is still drawn by its item; visibility is the item's.
    copy.removeAttribute(QStringLiteral("display"));
    cur.appendChild(copy);
    return out.toByteArray(-1);
}

} // namespace

SymbolPart::SymbolPart(const QString &id, Symbol *owner, QGraphicsItem *parent)
    : QGraphicsObject(parent), id_(id), owner_(owner)
{
    setAcceptedMouseButtons(Qt::NoButton);
    // Vector artwork is costly to draw: keep each part as a pixmap at its device
    // size, redrawn only when the part changes or is scaled.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

void SymbolPart::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!renderer_ || !renderer_->isValid())
        return;
    if (id_.isEmpty() || this == owner_)
        renderer_->render(painter, owner_->frame_);
    else if (!drawBounds_.isEmpty())
        renderer_->render(painter, id_, drawBounds_);
}

SymbolPart *SymbolPart::part(const QString &id) const
{
    SymbolPart *found = owner_ ? owner_->byId_.value(id) : nullptr;
    if (!found || found == this)
        return nullptr;
    for (const QGraphicsItem *p = found->parentItem(); p; p = p->parentItem())
        if (p == this)
            return found;
    return nullptr;
}

SymbolPart *SymbolPart::part(const QString &prefix, int number) const
{
    return part(prefix + QString::number(number));
}

QString SymbolPart::stateBase() const
{
    return this == owner_ ? QStringLiteral("etat") : id_;
}

int SymbolPart::stateCount() const
{
    int k = 0;
    while (part(stateBase() + QLatin1Char('_') + QString::number(k + 1)))
        ++k;
    return k;
}

void SymbolPart::setState(int k)
{
    const int n = stateCount();
    for (int i = 1; i <= n; ++i)
        part(stateBase() + QLatin1Char('_') + QString::number(i))->setVisible(i == k);
    state_ = k;
}

QGraphicsTextItem *SymbolPart::textBox()
{
    if (!text_) {
        text_ = new QGraphicsTextItem(this);
        text_->setPos(bounds_.topLeft());
        text_->setTextWidth(bounds_.width());
        text_->setAcceptedMouseButtons(Qt::NoButton);
    }
    return text_;
}

void SymbolPart::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
}

void SymbolPart::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (boundingRect().contains(event->pos()))
        emit clicked();
}

void SymbolPart::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&SymbolPart::clicked)) {
        ++listeners_;
        setAcceptedMouseButtons(Qt::LeftButton);
    }
}

void SymbolPart::disconnectNotify(const QMetaMethod &signal)
{
    // An invalid signal is a disconnect of everything. (Asking Qt who still listens
    // is not allowed here: the connection lock is held.)
    if (!signal.isValid())
        listeners_ = 0;
    else if (signal == QMetaMethod::fromSignal(&SymbolPart::clicked))
        listeners_ = qMax(0, listeners_ - 1);
    if (listeners_ == 0)
        setAcceptedMouseButtons(Qt::NoButton);
}

Symbol::Symbol(const QString &name, QGraphicsItem *parent)
    : SymbolPart(QString(), this, parent), name_(name)
{
    QFile file(QStringLiteral(":/symbols/%1.svg").arg(name));
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file)) {
        qWarning("Symbol %s: artwork missing or unreadable", qPrintable(name));
        return;
    }
    build(doc);
}

Symbol::~Symbol() = default;

void Symbol::build(const QDomDocument &doc)
{
    const QDomElement root = doc.documentElement();
    const QStringList vb = root.attribute(QStringLiteral("viewBox"))
                               .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (vb.size() == 4)
        frame_ = QRectF(vb[0].toDouble(), vb[1].toDouble(), vb[2].toDouble(), vb[3].toDouble());
    else
        frame_ = QRectF(0, 0, root.attribute(QStringLiteral("width")).toDouble(),
                        root.attribute(QStringLiteral("height")).toDouble());

    renderer_ = std::make_unique<QSvgRenderer>(reducedDocument(doc, QString()));
    renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    bounds_ = frame_;

    // Walk the artwork, giving every part its item under the item of its nearest
    // enclosing part, in document order (so the stacking follows the artwork).
    std::function<void(const QDomElement &, SymbolPart *)> walk = [&](const QDomElement &e, SymbolPart *parentPart) {
        QList<QDomElement> children;
        directParts(e, children);
        for (const QDomElement &c : children) {
            const QString id = c.attribute(QStringLiteral("id"));
            auto *item = new SymbolPart(id, this, parentPart);
            item->renderer_ = std::make_unique<QSvgRenderer>(reducedDocument(doc, id));
            item->drawBounds_ = item->renderer_->transformForElement(id).mapRect(item->renderer_->boundsOnElement(id));
            item->bounds_ = item->drawBounds_;
            // The renderer under-measures text, and a cached pixmap would cut it.
            for (const QRectF &t : rectanglesTexte(c))
                item->bounds_ = item->bounds_.isEmpty() ? t : item->bounds_.united(t);
            if (c.attribute(QStringLiteral("display")) == QLatin1String("none"))
                item->setVisible(false);
            byId_.insert(id, item);
            ordered_.append(item);
            walk(c, item);
        }
    };
    walk(root, this);
    // A part takes clicks over everything it shows, its nested parts included:
    // children come after their parent in document order, so go backwards.
    for (auto it = ordered_.crbegin(); it != ordered_.crend(); ++it)
        if (auto *parent = dynamic_cast<SymbolPart *>((*it)->parentItem()); parent && parent != this)
            parent->bounds_ = parent->bounds_.isEmpty() ? (*it)->bounds_ : parent->bounds_.united((*it)->bounds_);
    valid_ = true;
}

} // namespace platform
