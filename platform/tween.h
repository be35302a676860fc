#pragma once
#include <QColor>
#include <QEasingCurve>
#include <QGraphicsObject>
#include <QVariant>

#include <functional>
#include <vector>

class QParallelAnimationGroup;

namespace platform {

enum class Easing {
    Gentle,  // the default: a gentle ease-out
    BackOut, // overshoots its end value slightly before settling
    Linear,
};

QEasingCurve curveFor(Easing easing);

// A tween of one display object: position, scale, opacity, tint and drop shadow,
// all over one duration and easing, with one completion callback.
//
//   Tween(button, 0.5).scale(s).opacity(1).easing(Easing::BackOut).start();
//
// The animation is owned by the object, so it dies with it. A new tween of a
// property takes that property over from any tween still running on the object.
class Tween {
public:
    Tween(QGraphicsObject *target, double seconds);

    Tween &pos(QPointF p);
    Tween &x(qreal x);
    Tween &y(qreal y);
    Tween &scale(qreal s);
    Tween &opacity(qreal o);
    Tween &tint(const QColor &color);
    // Brings the object's own colours back: the tint fades out while its colour
    // holds where it stands. An object that shows no tint has nothing to untint.
    Tween &untint();
    Tween &shadow(const QColor &color, qreal opacity, qreal blur, qreal distance);
    Tween &easing(Easing e);
    Tween &onDone(std::function<void()> done);

    // Starts the tween; the returned group belongs to the target. A tween with
    // nothing to animate and no callback starts nothing and returns null.
    QParallelAnimationGroup *start();

private:
    struct Step {
        QObject *object;
        QByteArray property;
        QVariant from, to;
    };
    QGraphicsObject *target_;
    int ms_;
    Easing easing_ = Easing::Gentle;
    std::function<void()> done_;
    std::vector<Step> steps_;
};

// Stops every running tween of the object; their callbacks are not called.
void stopTweens(QGraphicsObject *target);

// Removes the tint of the object at once.
void removeTint(QGraphicsObject *target);

// Whether a tween is running on the object.
bool isTweening(const QGraphicsObject *target);

} // namespace platform
