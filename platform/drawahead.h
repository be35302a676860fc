#pragma once
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

namespace platform {

// Everything the program draws ahead waits in this one queue: the artwork's
// pictures (ArtworkLibrary::prepare) and the tilings'. The requests are served in
// turn, one frame's share of one of them a frame, so however many screens are
// drawn ahead at once, a frame draws for one request at most.
class DrawAhead : public QObject {
    Q_OBJECT
public:
    static DrawAhead &instance();

    // `step` does one frame's share of the work and says whether some is left. It
    // waits while `idle` (if given) says the screen has no frame to spare, and is
    // dropped with `owner`.
    void add(QObject *owner, std::function<bool()> step, std::function<bool()> idle = {});
    bool isEmpty() const { return requests_.empty(); }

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
};

} // namespace platform
