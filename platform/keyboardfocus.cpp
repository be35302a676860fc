#include "platform/keyboardfocus.h"

#include "platform/accessibility.h"
#include "platform/announcer.h"
#include "platform/focusring.h"
#include "platform/frameticker.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Attached to the item as a child object: found from the item, gone with it.
class FocusHandle : public QObject {
public:
    // The counter grows with each attachment, so replacing an item's description puts it behind
    // the others of the same order.
    FocusHandle(QObject *item, Focusable f) : QObject(item), focusable(std::move(f)), sequence(++counter) {}
    Focusable focusable;
    quint64 sequence;
    static inline quint64 counter = 0;
};

class ScopeHandle : public QObject {
public:
    ScopeHandle(QObject *item, KeyScope s) : QObject(item), scope(std::move(s)) {}
    KeyScope scope;
};

// Looks at direct children and returns the first match. The handle classes carry no Q_OBJECT,
// which qobject_cast would need, hence dynamic_cast.
template <typename H> H *handleOf(const QObject *item)
{
    if (!item)
        return nullptr;
    for (QObject *c : item->children())
        if (auto *h = dynamic_cast<H *>(c))
            return h;
    return nullptr;
}

// The effective opacity normally includes that of the parents, so an item at 0.5 inside a panel
// faded to 0.01 comes to 0.005 and counts as hidden.
bool shown(const QGraphicsItem *item)
{
    return item->isVisible() && item->effectiveOpacity() > 0.01;
}

// Measures on ringItem when one is set, so the arrows start from the same place that sync frames
// by default.
QPointF centreOf(const QGraphicsObject *item)
{
    const Focusable *f = focusableOf(item);
    const QGraphicsItem *r = f && f->ringItem ? f->ringItem : item;
    return r->sceneBoundingRect().center();
}

} // namespace

void setFocusable(QGraphicsObject *item, Focusable focusable)
{
    // The old handle has to go first: handleOf stops at the first match and would keep finding it.
    // A pointer obtained earlier from focusableOf is invalid from here on.
    delete handleOf<FocusHandle>(item);
    new FocusHandle(item, std::move(focusable));
}

// The pointer is borrowed from the handle: it holds until the item is destroyed or setFocusable is
// called on it again.
const Focusable *focusableOf(const QObject *item)
{
    const FocusHandle *h = handleOf<FocusHandle>(item);
    return h ? &h->focusable : nullptr;
}

void setKeyScope(QGraphicsObject *item, KeyScope scope)
{
    delete handleOf<ScopeHandle>(item);
    new ScopeHandle(item, std::move(scope));
}

// One pass keeps the best candidate so far. From (0, 0) going right, (0, 5) is dropped with cosine
// 0; (10, 0) and (7, 7) lie 10 and 9.9 away, equal within the slack, so the straighter (10, 0)
// wins. The direction must not be zero, because its length divides the cosine.
int nearestInDirection(QPointF from, QPointF direction, const QList<QPointF> &candidates)
{
    int best = -1;
    double bestDistance = 0, bestCosine = 0, bestTurn = 0;
    const double along = std::hypot(direction.x(), direction.y());
    for (int i = 0; i < candidates.size(); ++i) {
        const QPointF d = candidates[i] - from;
        const double distance = std::hypot(d.x(), d.y());
        // A candidate on the starting point has no direction, and its distance would divide by
        // zero.
        if (distance < 1e-9)
            continue;
        // Within 45 degrees: the cosine of the angle at least 1/sqrt(2). Tilings
        // put neighbours exactly on the diagonal (the squares between octagons),
        // and their centres come out of rounded data: those count as inside.
        const double cosine = (d.x() * direction.x() + d.y() * direction.y()) / (distance * along);
        if (cosine < M_SQRT1_2 - 1e-3)
            continue;
        // At the same distance, the one nearer the key's direction; between two
        // on either diagonal (the squares between a tiling's octagons), the one
        // clockwise of the key, so that every motif can be reached from every other.
        constexpr double slack = 0.5; // the centres come out of rounded data
        // With y pointing down, a smaller turn lies further clockwise. For the right key, (5, 5)
        // gives -5 and (5, -5) gives 5, so the lower of the two is taken.
        const double turn = d.x() * direction.y() - d.y() * direction.x();
        bool nearer = best < 0 || distance < bestDistance - slack;
        if (!nearer && std::abs(distance - bestDistance) <= slack)
            nearer = cosine > bestCosine + 1e-3 || (std::abs(cosine - bestCosine) <= 1e-3 && turn < bestTurn);
        if (nearer) {
            best = i;
            bestDistance = distance;
            bestCosine = cosine;
            bestTurn = turn;
        }
    }
    return best;
}

KeyboardNavigator::KeyboardNavigator(QGraphicsView *view, Colours colours) : QObject(view), view_(view)
{
    installAccessibility();
    view_->installEventFilter(this);
    view_->viewport()->installEventFilter(this);
    new Announcer(view_);
    ring_ = new FocusRing(colours.outer, colours.inner);
    if (QGraphicsScene *s = view_->scene()) {
        s->addItem(ring_);
        // A text field given the keyboard without a Tab (a card opening on its
        // first field, a click into a field) is the focus from then on, and screen
        // readers are told, so that they say where the typing goes.
        connect(s, &QGraphicsScene::focusItemChanged, this, [this](QGraphicsItem *item) {
            QGraphicsObject *o = item ? item->toGraphicsObject() : nullptr;
            const Focusable *f = focusableOf(o);
            if (f && f->textInput && o != focused_ && reachable(o))
                changeFocus(o);
        });
    }
}

void KeyboardNavigator::setColours(Colours colours)
{
    if (ring_)
        ring_->setColours(colours.outer, colours.inner);
}

KeyboardNavigator::~KeyboardNavigator()
{
    // Null when the scene has already destroyed the ring; the delete then does nothing.
    delete ring_.data();
}

KeyboardNavigator *KeyboardNavigator::of(const QGraphicsScene *scene)
{
    if (!scene)
        return nullptr;
    for (QGraphicsView *v : scene->views())
        if (auto *n = v->findChild<KeyboardNavigator *>(QString(), Qt::FindDirectChildrenOnly))
            return n;
    return nullptr;
}

QGraphicsObject *KeyboardNavigator::focused() const
{
    return focused_.data();
}

bool KeyboardNavigator::ringShown() const
{
    return ring_ && ring_->isVisible();
}

// The highest layer among visible scopes and shown focusables, never below 0. A scope counts even
// with nothing focusable on it: a visible scope on layer 2 closes off layers 0 and 1 although Tab
// then finds no stop.
int KeyboardNavigator::activeLayer() const
{
    int layer = 0;
    const QGraphicsScene *s = view_->scene();
    if (!s)
        return layer;
    for (QGraphicsItem *i : s->items()) {
        QGraphicsObject *o = i->toGraphicsObject();
        if (!o || !o->isVisible())
            continue;
        // For a scope visibility is enough, while a focusable must also pass the opacity test of
        // shown().
        if (const auto *sc = handleOf<ScopeHandle>(o))
            layer = std::max(layer, sc->scope.layer);
        if (const auto *f = handleOf<FocusHandle>(o); f && shown(o))
            layer = std::max(layer, f->focusable.layer);
    }
    return layer;
}

// The common source for Tab, the arrows, reachable() and screen readers, so they agree on what is
// there. It scans the whole scene at each call and keeps no result between calls.
QList<QGraphicsObject *> KeyboardNavigator::live(bool focusOnly) const
{
    QList<std::pair<const FocusHandle *, QGraphicsObject *>> found;
    const QGraphicsScene *s = view_->scene();
    if (!s)
        return {};
    const int layer = activeLayer();
    for (QGraphicsItem *i : s->items()) {
        QGraphicsObject *o = i->toGraphicsObject();
        const FocusHandle *h = o ? handleOf<FocusHandle>(o) : nullptr;
        if (!h || h->focusable.layer != layer || !shown(o))
            continue;
        const Focusable &f = h->focusable;
        if (focusOnly && !f.takesFocus)
            continue;
        // Items that take no focus skip this test, so a text is still read while it is disabled or
        // ignores clicks.
        if (f.takesFocus && (!o->isEnabled() || (f.needsClicks && o->acceptedMouseButtons() == Qt::NoButton)))
            continue;
        found.append({h, o});
    }
    // The scene lists items by stacking, which says nothing about reading order; the sequence
    // number settles ties so that the result is the same each time.
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        if (a.first->focusable.order != b.first->focusable.order)
            return a.first->focusable.order < b.first->focusable.order;
        return a.first->sequence < b.first->sequence;
    });
    QList<QGraphicsObject *> out;
    for (const auto &p : found)
        out.append(p.second);
    return out;
}

QList<QGraphicsObject *> KeyboardNavigator::readable() const
{
    return live(false);
}

// The const_cast serves only the comparison of pointers; the item is not changed.
bool KeyboardNavigator::reachable(const QGraphicsObject *item) const
{
    return item && live(true).contains(const_cast<QGraphicsObject *>(item));
}

QList<QGraphicsObject *> KeyboardNavigator::stops() const
{
    // A group is one stop, where its first member stands; it is entered at the
    // member last focused.
    const QList<QGraphicsObject *> all = live(true);
    QList<QGraphicsObject *> out;
    QSet<QString> seen;
    for (QGraphicsObject *o : all) {
        const QString g = focusableOf(o)->group;
        if (g.isEmpty()) {
            out.append(o);
            continue;
        }
        if (seen.contains(g))
            continue;
        seen.insert(g);
        QGraphicsObject *last = lastInGroup_.value(g).data();
        // With A, g1, g2, B in reading order and g2 last focused, the stops are A, g2, B. A
        // remembered member that is gone or no longer reachable gives way to the first one.
        out.append(last && all.contains(last) ? last : o);
    }
    return out;
}

void KeyboardNavigator::moveFocus(bool forward)
{
    const QList<QGraphicsObject *> list = stops();
    if (list.isEmpty()) {
        changeFocus(nullptr);
        return;
    }
    QGraphicsObject *current = focused_.data();
    int index = current ? int(list.indexOf(current)) : -1;
    // This can happen when key() adopted a text field by itself, which does not record it in
    // lastInGroup_.
    if (index < 0 && current) {
        // A member of a group that is not the group's stop.
        const QString g = focusableOf(current) ? focusableOf(current)->group : QString();
        for (int i = 0; i < list.size() && !g.isEmpty(); ++i)
            if (focusableOf(list[i])->group == g)
                index = i;
    }
    const int n = int(list.size());
    // Wraps at both ends. Going back adds n - 1 rather than subtracting 1, so the remainder stays
    // positive: from index 0 of 4 stops, (0 + 3) % 4 is 3. Without a current stop, Tab enters at
    // the first and Shift+Tab at the last.
    const int next = index < 0 ? (forward ? 0 : n - 1) : (index + (forward ? 1 : n - 1)) % n;
    changeFocus(list[next]);
}

// The item must have a description. In a group the answer is true even when no neighbour lies that
// way, so an arrow at the edge is used up instead of reaching the view; outside a group it is
// false.
bool KeyboardNavigator::moveInGroup(QGraphicsObject *from, int key)
{
    const QString g = focusableOf(from)->group;
    if (g.isEmpty())
        return false;
    QList<QGraphicsObject *> members;
    QList<QPointF> centres;
    for (QGraphicsObject *o : live(true))
        if (o != from && focusableOf(o)->group == g) {
            members.append(o);
            centres.append(centreOf(o));
        }
    QPointF direction;
    switch (key) {
    case Qt::Key_Left: direction = {-1, 0}; break;
    case Qt::Key_Right: direction = {1, 0}; break;
    case Qt::Key_Up: direction = {0, -1}; break;
    default: direction = {0, 1}; break;
    }
    const int k = nearestInDirection(centreOf(from), direction, centres);
    if (k >= 0)
        changeFocus(members[k]);
    return true;
}

void KeyboardNavigator::watch(QGraphicsObject *item)
{
    // The ring follows the item and whatever carries it (a panel sliding in, a
    // frozen screen), and goes with it. The scene's own change signal would do
    // it for every item, at the price of the view's direct updates.
    for (const QMetaObject::Connection &c : std::as_const(watched_))
        disconnect(c);
    watched_.clear();
    for (QGraphicsObject *o = item; o; o = o->parentObject()) {
        for (auto signal : {&QGraphicsObject::xChanged, &QGraphicsObject::yChanged, &QGraphicsObject::scaleChanged,
                            &QGraphicsObject::rotationChanged, &QGraphicsObject::opacityChanged,
                            &QGraphicsObject::visibleChanged, &QGraphicsObject::enabledChanged})
            watched_ << connect(o, signal, this, &KeyboardNavigator::sync);
        watched_ << connect(o, &QObject::destroyed, this, [this] {
            sync();
            awaitFocus(nullptr);
        });
    }
}

void KeyboardNavigator::changeFocus(QGraphicsObject *item)
{
    QGraphicsObject *old = focused_.data();
    if (old != item) {
        focused_ = item;
        watch(item);
        if (old) {
            const Focusable *f = focusableOf(old);
            if (f && f->textInput)
                old->clearFocus();
            if (f && f->focusChanged)
                f->focusChanged(false);
        }
        if (item) {
            const Focusable *f = focusableOf(item);
            if (!f->group.isEmpty())
                lastInGroup_.insert(f->group, item);
            lastInLayer_.insert(f->layer, item);
            if (f->textInput)
                item->setFocus(Qt::TabFocusReason);
            if (f->focusChanged)
                f->focusChanged(true);
            announce(item, QAccessible::Focus);
        }
    }
    sync();
}

bool KeyboardNavigator::setFocused(QGraphicsObject *item)
{
    if (!reachable(item))
        return false;
    // Must come before changeFocus, whose sync keeps the ring hidden while this is false.
    keyboardUsed_ = true;
    changeFocus(item);
    return true;
}

bool KeyboardNavigator::guided() const
{
    return keyboardUsed_ || QAccessible::isActive();
}

bool KeyboardNavigator::follow(QGraphicsObject *item)
{
    if (!item || !guided())
        return false;
    delete returning_.data();
    if (reachable(item)) {
        changeFocus(item);
        return true;
    }
    // Still coming in (a tiling drawn ahead, a panel sliding): focused once it can be reached.
    awaitFocus(item);
    return false;
}

void KeyboardNavigator::awaitFocus(QGraphicsObject *wanted)
{
    if (!guided() || returning_)
        return;
    // A layer closes over a few frames (a panel fading, then deleted), a screen
    // comes in over a few: the focus goes once its item can be reached, or not
    // at all if nothing comes within two seconds or the pupil has moved it.
    double waited = 0;
    const bool given = wanted != nullptr;
    returning_ = FrameTicker::run(this, [this, given, wanted = QPointer<QGraphicsObject>(wanted),
                                         before = focused_, waited](double dt) mutable {
        waited += dt;
        if (focused_ != before || (given && !wanted))
            return false;
        QGraphicsObject *target = given ? wanted.data() : lastInLayer_.value(activeLayer()).data();
        if (target && reachable(target)) {
            changeFocus(target);
            return false;
        }
        return waited < 2;
    });
}

bool KeyboardNavigator::press(QGraphicsObject *item)
{
    const Focusable *f = focusableOf(item);
    if (!f || !f->press || !reachable(item))
        return false;
    // What a press checks or unchecks is told to screen readers, which say it of
    // the item with the focus (a count chosen unchecks the other three).
    QList<std::pair<QPointer<QGraphicsObject>, bool>> before;
    for (QGraphicsObject *o : readable())
        if (const Focusable *c = focusableOf(o); c && c->checked)
            before.append({o, c->checked()});
    f->press();
    for (const auto &[o, was] : before) {
        const Focusable *c = o ? focusableOf(o) : nullptr;
        if (!c || !c->checked || c->checked() == was)
            continue;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent e(o.data(), changed);
        QAccessible::updateAccessibility(&e);
    }
    return true;
}

void KeyboardNavigator::sync()
{
    QGraphicsObject *f = focused_.data();
    if (f && !reachable(f)) {
        changeFocus(nullptr);
        awaitFocus(nullptr);
        return;
    }
    if (!ring_)
        return;
    if (!f || !keyboardUsed_) {
        ring_->setVisible(false);
        return;
    }
    const Focusable *d = focusableOf(f);
    const QGraphicsItem *around = d->ringItem ? d->ringItem : f;
    const QRectF r = around->sceneBoundingRect();
    ring_->setOutline(d->ring ? d->ring() : d->roundRing ? FocusRing::circleAround(r) : FocusRing::frameAround(r));
    ring_->setVisible(true);
}

void KeyboardNavigator::announce(QObject *item, QAccessible::Event event)
{
    if (!item)
        return;
    if (auto *o = qobject_cast<QGraphicsObject *>(item))
        item = accessibleObject(o);
    QAccessibleEvent e(item, event);
    QAccessible::updateAccessibility(&e);
}

bool KeyboardNavigator::key(int key, Qt::KeyboardModifiers modifiers)
{
    QGraphicsObject *f = focused_.data();
    if (f && !reachable(f)) {
        changeFocus(nullptr);
        f = nullptr;
    }
    // A text field that took the keyboard by itself (the card gives its first
    // field the focus) counts as focused.
    if (!f && view_->scene())
        if (QGraphicsItem *sf = view_->scene()->focusItem())
            if (QGraphicsObject *o = sf->toGraphicsObject(); o && reachable(o))
                f = o, focused_ = o, watch(o);
    const Focusable *d = f ? focusableOf(f) : nullptr;
    const bool typing = d && d->textInput;

    // The first scope of the highest layer shown that takes the key.
    const auto inScope = [this](const std::function<bool(const KeyScope &)> &takes) {
        const int layer = activeLayer();
        for (QGraphicsItem *i : view_->scene()->items()) {
            QGraphicsObject *o = i->toGraphicsObject();
            const ScopeHandle *s = o && o->isVisible() ? handleOf<ScopeHandle>(o) : nullptr;
            if (s && s->scope.layer == layer && takes(s->scope))
                return true;
        }
        return false;
    };
    const auto scopeAction = [&inScope](bool escape) {
        return inScope([escape](const KeyScope &s) {
            // A copy: the action may take the scope's item off.
            const std::function<void()> action = escape ? s.escape : s.enter;
            if (action)
                action();
            return bool(action);
        });
    };
    // An arrow no focused item takes.
    const auto scopeArrow = [&inScope](int key) {
        return inScope([key](const KeyScope &s) { return s.arrow && s.arrow(key); });
    };

    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        keyboardUsed_ = true;
        moveFocus(key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        return true;
    case Qt::Key_Escape:
        keyboardUsed_ = true;
        sync();
        return scopeAction(true);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (typing)
            return false;
        keyboardUsed_ = true;
        sync();
        if (d && d->press) {
            press(f);
            if (key != Qt::Key_Space && d->enterThenDefault)
                scopeAction(false);
            return true;
        }
        return key != Qt::Key_Space && scopeAction(false);
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (typing)
            return false;
        if (!d)
            return scopeArrow(key);
        keyboardUsed_ = true;
        if (d->arrow && d->arrow(key)) {
            sync();
            return true;
        }
        return moveInGroup(f, key) || scopeArrow(key);
    default:
        return false;
    }
}

bool KeyboardNavigator::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == view_) {
            const auto *k = static_cast<QKeyEvent *>(event);
            return key(k->key(), k->modifiers());
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        // The mouse takes over: the ring goes, the mouse's press goes on as ever.
        if (watched == view_->viewport() && keyboardUsed_) {
            // A field keeps the keyboard it has, as it did before any key.
            keyboardUsed_ = false;
            QGraphicsObject *old = focused_.data();
            // Cleared by hand rather than through changeFocus, which would call clearFocus on a
            // text field.
            focused_ = nullptr;
            watch(nullptr);
            if (const Focusable *f = old ? focusableOf(old) : nullptr; f && f->focusChanged)
                f->focusChanged(false);
            sync();
        }
        break;
    default:
        break;
    }
    // Mouse and touch events get here in every case, so they are only observed.
    return false;
}

} // namespace platform
