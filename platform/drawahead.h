#pragma once
#include <QObject>
#include <QPointer>

#include <chrono>
#include <deque>
#include <functional>

namespace platform {

// Everything the program draws ahead waits in this one queue: the artwork's
// pictures (ArtworkLibrary::prepare) and the tilings'. The requests are served in
// order, a step at a time, within one share of each frame, so however many
// screens are drawn ahead at once, no frame spends more on them than that share.
class DrawAhead : public QObject {
    Q_OBJECT
public:
    static DrawAhead &instance();

    // About a sixth of a 60 Hz frame, left to drawing ahead.
    static constexpr std::chrono::nanoseconds kFrameShare{3'000'000};

    // `step` does a small piece of the work and says whether some is left. It
    // waits while `idle` (if given) says the screen has no frame to spare, and is
    // dropped with `owner`.
    void add(QObject *owner, std::function<bool()> step, std::function<bool()> idle = {});
    bool isEmpty() const { return requests_.empty(); }
    // A share of zero takes one step a frame: the tests' way to watch the order.
    void setFrameShare(std::chrono::nanoseconds share) { frameShare_ = share; }

private:
    DrawAhead() = default;
    struct Request {
        QPointer<QObject> owner;
        std::function<bool()> step;
        std::function<bool()> idle;
    };
    void serve();

    std::deque<Request> requests_;
    QPointer<QObject> ticker_;
    std::chrono::nanoseconds frameShare_ = kFrameShare;
};

} // namespace platform
