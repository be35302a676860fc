#include "platform/accessibility.h"

#include "platform/announcer.h"
#include "platform/keyboardfocus.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace platform {

namespace {

KeyboardNavigator *navigatorOf(const QGraphicsView *view)
{
    return view ? view->findChild<KeyboardNavigator *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QGraphicsView *viewOf(const QGraphicsItem *item)
{
    const QGraphicsScene *s = item ? item->scene() : nullptr;
    for (QGraphicsView *v : s ? s->views() : QList<QGraphicsView *>())
        if (navigatorOf(v))
            return v;
    return nullptr;
}

// The program's view: a window whose children are the items of its scene that
// can be read, in reading order.
class ViewAccessible : public QAccessibleWidget {
public:
    explicit ViewAccessible(QGraphicsView *view) : QAccessibleWidget(view, QAccessible::Window) {}

    QList<QGraphicsObject *> items() const
    {
        const KeyboardNavigator *n = navigatorOf(static_cast<QGraphicsView *>(widget()));
        return n ? n->readable() : QList<QGraphicsObject *>();
    }
    int childCount() const override { return int(items().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QGraphicsObject *> list = items();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(items().indexOf(qobject_cast<QGraphicsObject *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QList<QGraphicsObject *> list = items();
        for (auto it = list.crbegin(); it != list.crend(); ++it)
            if (QAccessibleInterface *c = QAccessible::queryAccessibleInterface(*it); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const KeyboardNavigator *n = navigatorOf(static_cast<QGraphicsView *>(widget()));
        QGraphicsObject *f = n ? n->focused() : nullptr;
        return f ? QAccessible::queryAccessibleInterface(f) : nullptr;
    }
};

// One item of the scene, described by its Focusable.
class ItemAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit ItemAccessible(QGraphicsObject *item) : QAccessibleObject(item) {}

    QGraphicsObject *item() const { return static_cast<QGraphicsObject *>(object()); }
    const Focusable *focusable() const { return focusableOf(object()); }

    bool isValid() const override { return QAccessibleObject::isValid() && focusable(); }
    QAccessibleInterface *parent() const override
    {
        QGraphicsView *v = viewOf(item());
        return v ? QAccessible::queryAccessibleInterface(v) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override
    {
        const Focusable *f = focusable();
        return f ? f->role : QAccessible::NoRole;
    }
    QString text(QAccessible::Text t) const override
    {
        const Focusable *f = focusable();
        if (!f)
            return {};
        if (t == QAccessible::Name && f->name)
            return f->name();
        if (t == QAccessible::Description && f->description)
            return f->description();
        return {};
    }
    QRect rect() const override
    {
        QGraphicsView *v = viewOf(item());
        if (!v)
            return {};
        const QRect local = v->mapFromScene(item()->sceneBoundingRect()).boundingRect();
        return QRect(v->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const Focusable *f = focusable();
        const KeyboardNavigator *n = navigatorOf(viewOf(item()));
        if (!f || !n)
            return s;
        s.invisible = !item()->isVisible();
        if (f->takesFocus) {
            s.focusable = true;
            s.focused = n->focused() == item();
            s.disabled = !n->reachable(item());
        } else {
            s.readOnly = true;
        }
        if (f->checked) {
            s.checkable = true;
            s.checked = f->checked();
        }
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        const Focusable *f = focusable();
        if (!f || !f->takesFocus)
            return {};
        return f->press ? QStringList{pressAction(), setFocusAction()} : QStringList{setFocusAction()};
    }
    void doAction(const QString &action) override
    {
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

// The announcer: a notification whose name is what was said last.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer *a) : QAccessibleWidget(a, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Announcer *>(widget())->text() : QString();
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *a = qobject_cast<Announcer *>(object))
        return new AnnouncerAccessible(a);
    if (auto *v = qobject_cast<QGraphicsView *>(object); v && navigatorOf(v))
        return new ViewAccessible(v);
    if (auto *o = qobject_cast<QGraphicsObject *>(object); o && focusableOf(o))
        return new ItemAccessible(o);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

} // namespace platform
