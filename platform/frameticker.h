#pragma once
#include <QAbstractAnimation>

#include <functional>

namespace platform {

// Calls back once per display frame until the callback answers false. It runs on
// the animation clock, so a test that drives the clock drives the ticker too.
class FrameTicker : public QAbstractAnimation {
    Q_OBJECT
public:
    // Called with the seconds since the previous frame; return false to stop.
    using Callback = std::function<bool(double dt)>;
    FrameTicker(Callback callback, QObject *parent);
    int duration() const override { return -1; }

    // Starts a ticker owned by `owner`; it deletes itself once it stops.
    static FrameTicker *run(QObject *owner, Callback callback);

protected:
    void updateCurrentTime(int currentTime) override;

private:
    Callback callback_;
    int last_ = 0;
};

} // namespace platform
