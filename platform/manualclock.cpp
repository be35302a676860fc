#include "platform/manualclock.h"

#include <QCoreApplication>
#include <QVariantAnimation>

namespace platform {

ManualClock::ManualClock(QObject *parent) : QAnimationDriver(parent)
{
    install();
    auto *idle = new QVariantAnimation(this);
    idle->setStartValue(0.0);
    idle->setEndValue(1.0);
    idle->setDuration(1000);
    idle->setLoopCount(-1);
    idle->start();
    idle_ = idle;
    QCoreApplication::sendPostedEvents(); // Qt starts the timer through a queued call
}

ManualClock::~ManualClock()
{
    idle_->stop();
    uninstall();
}

void ManualClock::advanceBy(int ms, int frame)
{
    while (ms > 0) {
        // Qt starts newly created animations through a queued call: let it run
        // first, so an animation started before this frame moves in it.
        QCoreApplication::sendPostedEvents();
        const int step = qMin(ms, frame);
        now_ += step;
        ms -= step;
        advanceAnimation();
        // Completion callbacks may post deferred deletions; run them frame by frame.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace platform
