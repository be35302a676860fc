/*
 * Presents a QGraphicsView scene to screen readers through Qt's accessibility interfaces. The
 * factory at the end picks an interface by what the object is: the application, the announcer, a
 * view with a navigator, an embedded line edit or a scene item. Parent and child answers have to
 * agree, so both directions use the same helpers: the view lists what its navigator reads, and an
 * item climbs back to the view that has that navigator. The interfaces keep no state of their own
 * and work out their answers from the live objects at each call.
 */
#include "platform/accessibility.h"

#include "platform/announcer.h"
#include "platform/keyboardfocus.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsObject>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>

#include <algorithm>

namespace platform {

namespace {

// The navigator is a direct child of its view, and having one is what sets the program's view
// apart from other views. A null view gives null, so the call can be chained onto viewOf.
KeyboardNavigator *navigatorOf(const QGraphicsView *view)
{
    return view ? view->findChild<KeyboardNavigator *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// A scene may be shown by several views; the first with a navigator is taken. The result is null
// for a null item, an item in no scene, or a scene without such a view, and callers must check it.
QGraphicsView *viewOf(const QGraphicsItem *item)
{
    const QGraphicsScene *s = item ? item->scene() : nullptr;
    for (QGraphicsView *v : s ? s->views() : QList<QGraphicsView *>())
        if (navigatorOf(v))
            return v;
    return nullptr;
}

// Where a rectangle of the item lies on the screen.
QRect screenRect(const QGraphicsItem *item, const QRectF &local)
{
    QGraphicsView *v = viewOf(item);
    if (!v)
        return {};
    // The mapped shape is a polygon, which a rotated item leaves tilted, so its bounding box is
    // used. Just the corner is then moved to screen coordinates: the size is the same in the
    // viewport and on the screen.
    const QRect r = v->mapFromScene(item->mapToScene(local)).boundingRect();
    return QRect(v->viewport()->mapToGlobal(r.topLeft()), r.size());
}

// Goes through accessibleObject, so a proxy item yields the interface of the widget it embeds.
QAccessibleInterface *interfaceOf(QGraphicsObject *item)
{
    return QAccessible::queryAccessibleInterface(accessibleObject(item));
}

// The program's view: a window whose children are the items of its scene that
// can be read, in reading order.
class ViewAccessible : public QAccessibleWidget {
public:
    explicit ViewAccessible(QGraphicsView *view) : QAccessibleWidget(view, QAccessible::Window) {}

    QList<QGraphicsObject *> items() const
    {
        // The constructor accepts nothing but a QGraphicsView, which this cast relies on.
        const KeyboardNavigator *n = navigatorOf(static_cast<QGraphicsView *>(widget()));
        return n ? n->readable() : QList<QGraphicsObject *>();
    }
    int childCount() const override { return int(items().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QGraphicsObject *> list = items();
        return index >= 0 && index < list.size() ? interfaceOf(list[index]) : nullptr;
    }
    // Compares the objects behind the interfaces, with the same accessibleObject mapping that
    // child() uses, so the two are inverses of each other. A null or unknown child gives -1.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QList<QGraphicsObject *> list = items();
        const auto it = std::find_if(list.cbegin(), list.cend(), [child](QGraphicsObject *o) {
            return child && accessibleObject(o) == child->object();
        });
        return it == list.cend() ? -1 : int(it - list.cbegin());
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QList<QGraphicsObject *> list = items();
        // Searched from the end: where two items overlap, the one later in reading order answers.
        for (auto it = list.crbegin(); it != list.crend(); ++it)
            if (QAccessibleInterface *c = interfaceOf(*it); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const KeyboardNavigator *n = navigatorOf(static_cast<QGraphicsView *>(widget()));
        QGraphicsObject *f = n ? n->focused() : nullptr;
        return f ? interfaceOf(f) : nullptr;
    }
    // The window has the keyboard, but while one of its items is focused that item
    // alone says so, as a screen reader expects of one focus.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The window gives up its focused flag only if the item itself reports focus. A field
        // takes that flag from its line edit, so it can differ from what the navigator says, and
        // the window then keeps its own.
        if (const QAccessibleInterface *f = focusChild(); f && f->state().focused)
            s.focused = false;
        return s;
    }
};

// What every object read on the view shares: a leaf of the view, where its item
// stands, read by the item's Focusable (`unnamed`: its role without one).
template <class Base, QAccessible::Role unnamed> class ReadOnView : public Base {
public:
    using Base::Base;
    // Tells which item the interface stands for: the object itself for an item, the proxy for a
    // line edit. It can be null when the edit has no proxy, hence the checks in the methods below.
    virtual QGraphicsObject *item() const = 0;
    const Focusable *focusable() const { return item() ? focusableOf(item()) : nullptr; }

    QAccessibleInterface *parent() const override
    {
        QGraphicsView *v = viewOf(item());
        // This has to be the interface that lists the object among its children, or a reader
        // walking up and down the tree would lose its place.
        return v ? QAccessible::queryAccessibleInterface(v) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override
    {
        const Focusable *f = focusable();
        return f ? f->role : unnamed;
    }
    QString text(QAccessible::Text t) const override
    {
        const Focusable *f = focusable();
        // Name and description are callbacks that may be unset; an unset one reads as empty text.
        if (t == QAccessible::Name && f && f->name)
            return f->name();
        if (t == QAccessible::Description && f && f->description)
            return f->description();
        return {};
    }
    QRect rect() const override { return item() ? screenRect(item(), item()->boundingRect()) : QRect(); }
};

// One item of the scene, described by its Focusable.
class ItemAccessible : public ReadOnView<QAccessibleObject, QAccessible::NoRole>, public QAccessibleActionInterface {
public:
    explicit ItemAccessible(QGraphicsObject *item) : ReadOnView(item) {}

    QGraphicsObject *item() const override { return static_cast<QGraphicsObject *>(object()); }

    // An item without a Focusable has nothing to be read by, so it counts as invalid even while
    // the object lives.
    bool isValid() const override { return QAccessibleObject::isValid() && focusable(); }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const Focusable *f = focusable();
        const KeyboardNavigator *n = navigatorOf(viewOf(item()));
        // An item outside a view with a navigator reports the default state, with no flag set.
        if (!f || !n)
            return s;
        s.invisible = !item()->isVisible();
        if (f->takesFocus) {
            s.focusable = true;
            s.focused = n->focused() == item();
            // An item that takes focus but cannot be reached now stays focusable and is marked
            // disabled, so it is still announced for what it is.
            s.disabled = !n->reachable(item());
        } else {
            s.readOnly = true;
        }
        // The presence of the callback makes the item checkable; its result says whether it is
        // checked.
        if (f->checked) {
            s.checkable = true;
            s.checked = f->checked();
        }
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast is needed before the conversion to void pointer: the action interface is a
        // second base class, so its address differs from that of the object's first base.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        const Focusable *f = focusable();
        if (!f || !f->takesFocus)
            return {};
        // Pressing is offered only where the Focusable has a press callback, and comes first in
        // the list.
        return f->press ? QStringList{pressAction(), setFocusAction()} : QStringList{setFocusAction()};
    }
    void doAction(const QString &action) override
    {
        // Both actions are carried out by the navigator, so it stays the one place that knows the
        // focused item. Without one, or for another action name, nothing happens.
        KeyboardNavigator *n = navigatorOf(viewOf(item()));
        if (!n)
            return;
        if (action == pressAction())
            n->press(item());
        else if (action == setFocusAction())
            n->setFocused(item());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// A line edit embedded in the scene by its proxy item: one editable text under the
// item's name, a child of the view where the item stands. Its text, caret and
// selection are the line edit's, so the events Qt sends as the pupil types are
// about this very object.
class FieldAccessible : public ReadOnView<QAccessibleWidget, QAccessible::EditableText>,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit *edit) : ReadOnView(edit, QAccessible::EditableText) {}

    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
    QGraphicsProxyWidget *proxy() const { return edit()->graphicsProxyWidget(); }
    QGraphicsObject *item() const override { return proxy(); }

    // The base check must come first: it fails once the widget is gone, and proxy() goes through
    // the widget.
    bool isValid() const override { return QAccessibleWidget::isValid() && proxy(); }
    QWindow *window() const override
    {
        // An embedded widget is a top level of its own that is not shown on the screen by itself,
        // so the window reported is the one holding the view.
        QGraphicsView *v = viewOf(proxy());
        return v ? v->window()->windowHandle() : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        // The value is the typed text; name and description still come from the item's Focusable.
        return t == QAccessible::Value ? edit()->text() : ReadOnView::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const bool readOnly = edit()->isReadOnly();
        s.invisible = !proxy() || !proxy()->isVisible();
        s.disabled = !edit()->isEnabled();
        s.editable = !readOnly;
        s.readOnly = readOnly;
        s.focusable = !readOnly;
        // Focus is read from the edit, not from the navigator, so it says where typing goes.
        s.focused = edit()->hasFocus();
        s.selectableText = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        // Other interfaces, such as the actions, are left to QAccessibleWidget.
        return QAccessibleWidget::interface_cast(t);
    }

    // Text.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        // A line edit has at most one selection, so only index 0 can name it; otherwise the range
        // stays 0 to 0.
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = *start + edit()->selectionLength();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { edit()->deselect(); }
    // The interface gives an exclusive end where the line edit wants a length: 2 to 5 selects 3
    // characters.
    void setSelection(int, int start, int end) override { edit()->setSelection(start, end - start); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit()->text().mid(start, end - start); }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Measured from the caret, where the line edit has scrolled its text to.
        const QString t = edit()->text();
        const int caret = edit()->cursorPosition();
        // The offset just past the last character has no character to measure, so it gives an
        // empty rectangle too.
        if (!proxy() || offset < 0 || offset >= t.size())
            return {};
        const QFontMetrics fm(edit()->font());
        const QRectF c = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        // The width of the text between caret and character is added, or subtracted when the
        // character comes before the caret. With the caret at 4, offset 6 is moved right by
        // characters 4 and 5, and offset 1 is moved left by characters 1 to 3.
        const double x = offset >= caret ? c.x() + fm.horizontalAdvance(t.mid(caret, offset - caret))
                                         : c.x() - fm.horizontalAdvance(t.mid(offset, caret - offset));
        return screenRect(proxy(), QRectF(x, c.y(), fm.horizontalAdvance(t.mid(offset, 1)), c.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        QGraphicsView *v = viewOf(proxy());
        if (!v)
            return -1;
        // The way back from screenRect: screen to viewport, to scene, to the proxy's own
        // coordinates, which are also those of the edit.
        const QPointF local = proxy()->mapFromScene(v->mapToScene(v->viewport()->mapFromGlobal(point)));
        return edit()->cursorPositionAt(local.toPoint());
    }
    void scrollToSubstring(int start, int end) override
    {
        // Moving the caret is what scrolls the text. The start goes last, so it is in sight even
        // if the range is wider than the field, and the caret rests there.
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Editable text: through the line edit's validator, as typing is.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        if (edit()->isReadOnly())
            return;
        QString t = edit()->text();
        // The start is clamped first because it is the lower bound for the end. On "abc", a range
        // from 5 to 1 becomes 3 to 3, an insertion at the end.
        start = std::clamp(start, 0, int(t.size()));
        end = std::clamp(end, start, int(t.size()));
        t.replace(start, end - start, text);
        edit()->setText(t);
        // The edit may hold less than it was given, for instance because of its maximum length, so
        // the caret is limited by the text it has now.
        edit()->setCursorPosition(std::min(start + int(text.size()), int(edit()->text().size())));
    }
};

// True only for the widget that a proxy holds directly; a child inside an embedded widget has no
// proxy of its own and gives false.
bool embedded(const QObject *object)
{
    const auto *w = qobject_cast<const QWidget *>(object);
    return w && w->graphicsProxyWidget();
}

// The program: its windows, without the ones Qt makes for the widgets embedded
// in the scene, which are read in the view.
class ApplicationAccessible : public QAccessibleApplication {
public:
    // Count, child and index all go through this list, so the numbering has no gaps: with windows
    // A, B and C where B is embedded, A is 0 and C is 1. The base class calls are qualified
    // because the overrides below come back here and would recurse without end.
    QList<QAccessibleInterface *> windows() const
    {
        QList<QAccessibleInterface *> out;
        for (int i = 0; i < QAccessibleApplication::childCount(); ++i)
            if (QAccessibleInterface *c = QAccessibleApplication::child(i); c && !embedded(c->object()))
                out << c;
        return out;
    }
    int childCount() const override { return int(windows().size()); }
    // value() gives null for an index out of range.
    QAccessibleInterface *child(int index) const override { return windows().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(windows().indexOf(const_cast<QAccessibleInterface *>(child)));
    }
};

// The announcer: a notification whose name is what was said last.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer *a) : QAccessibleWidget(a, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Announcer *>(widget())->text() : QString();
    }
};

// A null result leaves the object to Qt's other factories, which is how ordinary widgets and views
// without a navigator keep their usual interface. Returned interfaces belong to Qt's accessibility
// cache.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (object == qApp)
        return new ApplicationAccessible;
    if (auto *a = qobject_cast<Announcer *>(object))
        return new AnnouncerAccessible(a);
    if (auto *v = qobject_cast<QGraphicsView *>(object); v && navigatorOf(v))
        return new ViewAccessible(v);
    if (auto *e = qobject_cast<QLineEdit *>(object); e && embedded(e))
        return new FieldAccessible(e);
    // An item embedding a widget is read as that widget.
    if (auto *o = qobject_cast<QGraphicsObject *>(object); o && focusableOf(o) && accessibleObject(o) == o)
        return new ItemAccessible(o);
    return nullptr;
}

} // namespace

QObject *accessibleObject(QGraphicsObject *item)
{
    // A proxy that holds no widget stands for itself, so the result is null only for a null item.
    if (auto *p = qobject_cast<QGraphicsProxyWidget *>(item); p && p->widget())
        return p->widget();
    return item;
}

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

} // namespace platform
