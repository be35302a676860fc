/*
 * Gathers texts for a screen reader and has them spoken as one accessibility event. The say
 * overloads end in the one taking a function, which queues it and books a call of speak; speak
 * runs the queued functions, joins their results and raises the event.
 */
#include "platform/announcer.h"

#include <QAccessible>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace platform {

QString oneLine(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool gap = false;
    for (const QChar c : text) {
        const bool noBreak = c == QChar(0x00A0) || c == QChar(0x2007) || c == QChar(0x202F);
        if (c.isSpace() && !noBreak) {
            // A gap is only noted here and written before the next character, so spaces at either
            // end vanish: " a  b " gives "a b".
            gap = !out.isEmpty();
            continue;
        }
        if (gap)
            out += QLatin1Char(' ');
        gap = false;
        out += c;
    }
    return out;
}

Announcer::Announcer(QWidget *view) : QWidget(view)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Shown once and for good, one pixel in the corner, painting nothing: its
    // showing is what a screen reader hears, sent again for every text.
    setGeometry(0, 0, 1, 1);
    show();
}

Announcer *Announcer::of(const QGraphicsItem *item)
{
    const QGraphicsScene *s = item ? item->scene() : nullptr;
    for (QGraphicsView *v : s ? s->views() : QList<QGraphicsView *>())
        if (auto *a = v->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly))
            return a;
    return nullptr;
}

void Announcer::say(const QGraphicsItem *from, const QString &text)
{
    if (Announcer *a = of(from))
        a->say(text);
}

void Announcer::say(const QGraphicsItem *from, std::function<QString()> text)
{
    if (Announcer *a = of(from))
        a->say(std::move(text));
}

void Announcer::say(const QString &text)
{
    say([text] { return text; });
}

void Announcer::say(std::function<QString()> text)
{
    waiting_ << std::move(text);
    // Only the first text of a batch books the call; later ones join the queue.
    if (waiting_.size() == 1)
        QMetaObject::invokeMethod(this, &Announcer::speak, Qt::QueuedConnection);
}

void Announcer::speak()
{
    QStringList textes;
    for (const std::function<QString()> &f : std::as_const(waiting_)) {
        QString t = oneLine(f());
        if (t.isEmpty())
            continue;
        // Each text a sentence of its own, as a screen reader pauses between them.
        if (!QStringLiteral(".!?:…").contains(t.back()))
            t += QLatin1Char('.');
        // Compared after the full stop is added, so "Oui" and "Oui." are said once.
        if (!textes.contains(t))
            textes << t;
    }
    // An empty queue is what lets the next say() book a call, so it is cleared even when nothing
    // is left to speak.
    waiting_.clear();
    if (textes.isEmpty())
        return;
    text_ = textes.join(QLatin1Char(' '));
    spoken_ << text_;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace platform
