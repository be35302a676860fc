#pragma once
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
    void advance(int ms, int frame = 16);

private:
    qint64 now_ = 0;
};

} // namespace platform
