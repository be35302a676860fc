/*
 * Turns the running time of an endless animation into steps in seconds, handing each to the
 * callback until it answers false.
 */
#include "platform/frameticker.h"

namespace platform {

FrameTicker::FrameTicker(Callback callback, QObject *parent)
    : QAbstractAnimation(parent), callback_(std::move(callback))
{
}

FrameTicker *FrameTicker::run(QObject *owner, Callback callback)
{
    auto *ticker = new FrameTicker(std::move(callback), owner);
    ticker->QAbstractAnimation::start(QAbstractAnimation::DeleteWhenStopped);
    return ticker;
}

void FrameTicker::updateCurrentTime(int currentTime)
{
    // Times are in milliseconds: 16 followed by 33 gives 0.017.
    const double dt = (currentTime - last_) / 1000.0;
    last_ = currentTime;
    if (currentTime == 0)
        return; // the start itself is not a frame
    if (!callback_(dt))
        stop();
}

} // namespace platform
