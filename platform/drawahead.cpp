#include "platform/drawahead.h"

#include "platform/frameticker.h"

#include <QElapsedTimer>

namespace platform {

DrawAhead &DrawAhead::instance()
{
    static DrawAhead queue;
    return queue;
}

void DrawAhead::add(QObject *owner, std::function<bool()> step, std::function<bool()> idle)
{
    requests_.push_back({owner, std::move(step), std::move(idle)});
    serve();
}

void DrawAhead::serve()
{
    std::erase_if(requests_, [](const Request &r) { return !r.owner; });
    if (ticker_ || requests_.empty())
        return;
    // One ticker serves every request. It goes with the owner of the first one;
    // another takes over for the requests left, so a screen gone never leaves the
    // others' unserved.
    ticker_ = FrameTicker::run(requests_.front().owner, [this](double) {
        // Steps are small (one picture, or one piece of a large one): a frame takes
        // them, the first request first, until its share is spent, and at least one.
        QElapsedTimer clock;
        clock.start();
        std::size_t r = 0;
        while (r < requests_.size()) {
            // Indices, not iterators: a step may add a request, or end an owner.
            if (!requests_[r].owner || (requests_[r].idle && !requests_[r].idle())) {
                ++r;
                continue;
            }
            const std::function<bool()> step = requests_[r].step;
            if (!step())
                requests_.erase(requests_.begin() + std::ptrdiff_t(r));
            if (clock.nsecsElapsed() >= frameShare_.count())
                break;
        }
        std::erase_if(requests_, [](const Request &q) { return !q.owner; });
        return !requests_.empty();
    });
    connect(ticker_, &QObject::destroyed, this, [this] { serve(); });
}

} // namespace platform
