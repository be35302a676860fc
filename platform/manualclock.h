#pragma once
#include <QAbstractAnimation>
#include <QAnimationDriver>

namespace platform {

// An animation clock that moves only when told. Installed by the tests and by the
// screenshot tool so that every tween and frame callback runs deterministically,
// without waiting.
class ManualClock : public QAnimationDriver {
    Q_OBJECT
public:
    explicit ManualClock(QObject *parent = nullptr);
    ~ManualClock() override;

    qint64 elapsed() const override { return now_; }
    // Moves time forward in frames of at most `frame` milliseconds.
    void advanceBy(int ms, int frame = 16);

private:
    qint64 now_ = 0;
    // Qt stops its animation timer while nothing animates and, on the next start,
    // credits the whole pause to the new animation's first frame. An endless idle
    // animation keeps the timer ticking frame by frame, so every tween starts at
    // the frame it was started in.
    QAbstractAnimation *idle_ = nullptr;
};

} // namespace platform
