#pragma once
#include <QStringList>
#include <QWidget>

#include <functional>

class QGraphicsItem;

namespace platform {

// The text on one line, as screen readers get it: runs of spaces, tabs and line
// breaks become one space, and the no-break spaces of French typography stay
// (QString::simplified would make them plain spaces, and « : » could start a line).
QString oneLine(const QString &text);

// What a screen reader says of a change the pupil sees, without moving the
// focus. Orca speaks an object of the notification role each time it shows;
// a name or a text that changes on an object without the focus is not spoken.
// So each view has one such object, which never paints: texts said during one
// turn of the event loop are spoken together, once, in the order they came.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *view);

    // The announcer of the view showing the item's scene, if there is one.
    static Announcer *of(const QGraphicsItem *item);
    // Says `text` through the announcer of the item's view; nothing without one.
    static void say(const QGraphicsItem *from, const QString &text);
    // The same, the text read as the turn ends: what an item says once the
    // screen has finished changing (an instruction and its sense indicator).
    static void say(const QGraphicsItem *from, std::function<QString()> text);

    void say(const QString &text);
    void say(std::function<QString()> text);
    // What was spoken last, and everything spoken so far, for the tests.
    QString text() const { return text_; }
    const QStringList &spoken() const { return spoken_; }

private:
    void speak();

    QList<std::function<QString()>> waiting_;
    QString text_;
    QStringList spoken_;
};

} // namespace platform
