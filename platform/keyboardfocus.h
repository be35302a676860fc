#pragma once
#include "platform/focusring.h"

#include <QAccessible>
#include <QColor>
#include <QObject>
#include <QPainterPath>
#include <QPointer>

#include <functional>

class QGraphicsItem;
class QGraphicsObject;
class QGraphicsScene;
class QGraphicsView;

namespace platform {

// What the keyboard and a screen reader know of one item of the scene: it is
// pressed with Space or Enter, moved with the arrows, read by its name. The
// description is attached to the item itself (as a child object), so it lives and
// dies with the item and no screen keeps a list of its own.
struct Focusable {
    std::function<QString()> name;        // read by screen readers; French
    std::function<QString()> description; // read after the name (a point's coordinates)
    QAccessible::Role role = QAccessible::Button;
    std::function<void()> press;          // Space or Enter; empty: Enter goes to the layer's default
    bool enterThenDefault = false;        // Enter presses, then does the layer's default (choose and validate)
    std::function<bool(int key)> arrow;   // an arrow key; true when it did something
    std::function<void(bool)> focusChanged;
    std::function<bool()> checked;        // check boxes
    // The ring's outline in scene coordinates; by default a rounded frame round
    // `ringItem` (the item itself unless set).
    std::function<QPainterPath()> ring;
    QGraphicsItem *ringItem = nullptr;
    bool roundRing = false;   // a circle round the item rather than a rounded frame
    bool takesFocus = true;   // false: read by screen readers only (texts)
    bool textInput = false;   // keys other than Tab and Escape go to the item
    bool needsClicks = true;  // reachable only while the item takes clicks, as a mouse would find it
    // Items of one group are one Tab stop; the arrows go from one to the nearest
    // in their direction.
    QString group;
    // Screens over screens: only the highest layer shown is reached.
    int layer = 0;
    // Reading order within a layer; ties keep the order of attachment.
    double order = 0;
};

// Attaches (or replaces) the description of `item`.
void setFocusable(QGraphicsObject *item, Focusable focusable);
// The description of `item`, or nullptr.
const Focusable *focusableOf(const QObject *item);

// What Escape and Enter do while the layer of `item` is the highest shown: a
// confirmation is closed by Escape, a frame validates on Enter.
struct KeyScope {
    int layer = 0;
    std::function<void()> escape;
    std::function<void()> enter;
    // An arrow key no focused item takes; true when it did something.
    std::function<bool(int key)> arrow;
};
void setKeyScope(QGraphicsObject *item, KeyScope scope);

// The keyboard for one view: Tab and Shift+Tab go through what can be pressed in
// reading order, Space and Enter press it, the arrows go to the focused item,
// Escape to the highest layer. The ring is drawn once a key has been used and
// goes away at the next mouse press; the mouse itself is never held back.
class KeyboardNavigator : public QObject {
    Q_OBJECT
public:
    struct Colours {
        QColor outer, inner;
    };
    KeyboardNavigator(QGraphicsView *view, Colours colours);
    ~KeyboardNavigator() override;

    // The navigator of the view showing `scene`, or nullptr.
    static KeyboardNavigator *of(const QGraphicsScene *scene);

    QGraphicsObject *focused() const;
    bool ringShown() const;
    FocusRing *ring() const { return ring_.data(); }
    void setColours(Colours colours);
    // Gives the focus to an item (it must be reachable); shows the ring.
    bool setFocused(QGraphicsObject *item);
    // Focus goes where the pupil's next step is (a new question's first point,
    // Continuer after a verdict, a panel's button), for a pupil on the keyboard
    // or with a screen reader; a mouse user sees no ring appear. False when it
    // did not move.
    bool follow(QGraphicsObject *item);
    // Presses an item as Space would, if it is reachable now.
    bool press(QGraphicsObject *item);
    // Whether the item can be reached by keys now.
    bool reachable(const QGraphicsObject *item) const;
    // Everything a screen reader reads on the view now, in reading order.
    QList<QGraphicsObject *> readable() const;

    // Tells screen readers that what `item` says has changed.
    static void announce(QObject *item, QAccessible::Event event = QAccessible::NameChanged);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool key(int key, Qt::KeyboardModifiers modifiers);
    QList<QGraphicsObject *> stops() const;
    QList<QGraphicsObject *> live(bool focusOnly) const;
    int activeLayer() const;
    void moveFocus(bool forward);
    bool moveInGroup(QGraphicsObject *from, int key);
    void changeFocus(QGraphicsObject *item);
    void watch(QGraphicsObject *item);
    void sync();
    // The focus goes to `wanted` once it can be reached; with none, after the
    // focused item went (a panel closed over it), back to the last item
    // focused on the layer then on top.
    void awaitFocus(QGraphicsObject *wanted);
    // The pupil works by keys or hears a screen reader: the focus follows them.
    bool guided() const;

    QGraphicsView *view_;
    QPointer<QGraphicsObject> focused_;
    QPointer<FocusRing> ring_; // the scene's item; the scene may go first
    bool keyboardUsed_ = false;
    QHash<QString, QPointer<QGraphicsObject>> lastInGroup_;
    QHash<int, QPointer<QGraphicsObject>> lastInLayer_;
    QPointer<QObject> returning_; // the ticker waiting to give the focus (see awaitFocus)
    QList<QMetaObject::Connection> watched_;
};

// The member of `candidates` whose centre is nearest to `from` within 45 degrees
// of the direction (dx, dy) (screen axes), or -1. Of two as near, the one nearer
// the direction; of two on either diagonal, the one clockwise of it.
int nearestInDirection(QPointF from, QPointF direction, const QList<QPointF> &candidates);

} // namespace platform
