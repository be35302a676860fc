#include "platform/drawahead.h"

#include "platform/frameticker.h"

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
        std::erase_if(requests_, [](const Request &r) { return !r.owner; });
        for (auto r = requests_.begin(); r != requests_.end(); ++r) {
            if (r->idle && !r->idle())
                continue;
            if (!r->step())
                requests_.erase(r);
            break;
        }
        return !requests_.empty();
    });
    connect(ticker_, &QObject::destroyed, this, [this] { serve(); });
}

} // namespace platform
