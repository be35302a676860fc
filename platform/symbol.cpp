/*
 * Turns one SVG artwork into a tree of graphics items that are painted, looked up and clicked
 * separately. A Symbol takes its frame at construction; the first call that goes through built()
 * fetches the artwork and makes one SymbolPart per entry. Those parts reach the shared artwork and
 * the id table through owner_, and index_ ties each to its artwork entry. Numbered states rest on
 * the id lookup, and mouse handling follows the count of clicked() connections.
 */
#include "platform/symbol.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QMetaMethod>

namespace platform {
SymbolPart::SymbolPart(const QString &id, Symbol *owner, QGraphicsItem *parent)
    : QGraphicsObject(parent), id_(id), owner_(owner)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void SymbolPart::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *widget)
{
    // Vector artwork is costly to draw: the part is shown as a picture at its
    // device size, drawn once for every symbol of the same artwork.
    const Artwork *artwork = owner_ ? owner_->built().artwork_ : nullptr;
    // An index of -1 must be tested before the cast, which would turn it into a huge subscript.
    if (!artwork || !artwork->valid || (index_ >= 0 && artwork->parts[std::size_t(index_)].drawBounds.isEmpty()))
        return;
    picture_.setApart(owner_->apart_);
    picture_.paint(painter, boundingRect(), this, widget, *artwork, index_);
}

SymbolPart *SymbolPart::part(const QString &id) const
{
    SymbolPart *found = owner_ ? owner_->built().byId_.value(id) : nullptr;
    if (!found || found == this)
        return nullptr;
    // The id table covers the whole symbol, so the climb through the parents rejects a part that
    // lies outside this one.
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
    // Counting stops at the first gap: with P_1, P_2 and P_4 the result is 2, and setState never
    // touches P_4.
    while (part(stateBase() + QLatin1Char('_') + QString::number(k + 1)))
        ++k;
    return k;
}

void SymbolPart::setState(int k)
{
    const int n = stateCount();
    // With three states, setState(2) hides 1 and 3, and setState(0) hides all three.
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
    // Accepting the press makes this part the mouse grabber, so the release arrives here even when
    // the pointer has left it.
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
    // With two listeners, the first disconnect leaves 1 and the part still takes clicks; the
    // second turns them off.
    if (listeners_ == 0)
        setAcceptedMouseButtons(Qt::NoButton);
}

Symbol::Symbol(const QString &name, QGraphicsItem *parent)
    : SymbolPart(QString(), this, parent), name_(name), frame_(ArtworkLibrary::instance().frame(name))
{
    bounds_ = frame_;
}

const Symbol &Symbol::built() const
{
    if (!built_)
        const_cast<Symbol *>(this)->build();
    return *this;
}

void Symbol::build()
{
    // Set before any work, so a call to built() while the parts are being made returns at once
    // instead of building again. Artwork that proves invalid is not asked for again either.
    built_ = true;
    artwork_ = &ArtworkLibrary::instance().artwork(name_);
    if (!artwork_->valid)
        return;
    // Every part gets its item under the item of its nearest enclosing part.
    for (std::size_t i = 0; i < artwork_->parts.size(); ++i) {
        const ArtworkPart &p = artwork_->parts[i];
        // A parent must come before its children in the artwork's list: a part whose parent is 1
        // needs ordered_[1] to exist already.
        auto *item = new SymbolPart(p.id, this, p.parent < 0 ? static_cast<SymbolPart *>(this) : ordered_.at(p.parent));
        item->index_ = int(i);
        item->bounds_ = p.bounds;
        if (p.hidden)
            item->setVisible(false);
        byId_.insert(p.id, item);
        ordered_.append(item);
    }
    valid_ = true;
}

void Symbol::primeAt(const Placement &at)
{
    const Artwork *artwork = built().artwork_;
    if (!artwork || !artwork->valid)
        return;
    // Its parts lie at the symbol's origin, unmoved: they rest where it rests.
    picture_.prime(*artwork, -1, at);
    // Parts with nothing to draw are skipped because paint() returns before using their picture.
    for (SymbolPart *p : std::as_const(ordered_))
        if (!artwork->parts[std::size_t(p->index_)].drawBounds.isEmpty())
            p->picture_.prime(*artwork, p->index_, at);
}

int Symbol::primedParts() const
{
    int n = picture_.isPrimed() ? 1 : 0;
    for (const SymbolPart *p : built().ordered_)
        n += p->picture_.isPrimed() ? 1 : 0;
    return n;
}

Symbol::~Symbol() = default;

} // namespace platform
