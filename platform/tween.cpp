#include "platform/tween.h"

#include "platform/effects.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include <cmath>

namespace platform {
namespace {

const char *const kTweenName = "velmora-tween";

QList<QParallelAnimationGroup *> tweensOf(const QObject *target)
{
    QList<QParallelAnimationGroup *> out;
    for (QObject *child : target->children())
        if (child->objectName() == QLatin1String(kTweenName))
            if (auto *g = qobject_cast<QParallelAnimationGroup *>(child))
                out.append(g);
    return out;
}

// Takes out of the owner's running tweens every property animation of `object`
// whose property the predicate accepts.
template <class Predicate>
void retirerAnimations(QObject *owner, const QObject *object, Predicate accepte)
{
    for (QParallelAnimationGroup *group : tweensOf(owner))
        for (int i = group->animationCount() - 1; i >= 0; --i) {
            auto *a = qobject_cast<QPropertyAnimation *>(group->animationAt(i));
            if (a && a->targetObject() == object && accepte(a->propertyName()))
                delete group->takeAnimation(i);
        }
}

// A running animation of the same property on the same object gives way to the
// new one, as a pupil clicking twice expects the last click to win.
void takeOver(QObject *owner, QObject *object, const QByteArray &property)
{
    retirerAnimations(owner, object, [&](const QByteArray &p) { return p == property; });
}

} // namespace

QEasingCurve curveFor(Easing easing)
{
    switch (easing) {
    case Easing::BackOut: {
        QEasingCurve c(QEasingCurve::OutBack);
        c.setOvershoot(1.70158);
        return c;
    }
    case Easing::Linear:
        return QEasingCurve(QEasingCurve::Linear);
    case Easing::Gentle:
        break;
    }
    return QEasingCurve(QEasingCurve::OutQuad);
}

Tween::Tween(QGraphicsObject *target, double seconds)
    : target_(target), ms_(int(std::lround(seconds * 1000)))
{
}

Tween &Tween::pos(QPointF p)
{
    steps_.push_back({target_, "pos", target_->pos(), p});
    return *this;
}

Tween &Tween::x(qreal x)
{
    steps_.push_back({target_, "x", target_->x(), x});
    return *this;
}

Tween &Tween::y(qreal y)
{
    steps_.push_back({target_, "y", target_->y(), y});
    return *this;
}

Tween &Tween::scale(qreal s)
{
    steps_.push_back({target_, "scale", target_->scale(), s});
    return *this;
}

Tween &Tween::opacity(qreal o)
{
    steps_.push_back({target_, "opacity", target_->opacity(), o});
    return *this;
}

Tween &Tween::tint(const QColor &color)
{
    TintShadowEffect *e = TintShadowEffect::of(target_);
    // From no tint, the colour is already the new one and only the strength grows.
    const QColor from = e->isTinted() ? e->tintColor() : color;
    steps_.push_back({e, "tintColor", from, color});
    steps_.push_back({e, "tintStrength", e->tintStrength(), 1.0});
    return *this;
}

Tween &Tween::untint()
{
    auto *e = qobject_cast<TintShadowEffect *>(target_->graphicsEffect());
    if (!e || !e->isTinted())
        return *this;
    // Holding the colour also takes it over from a tint still on its way.
    steps_.push_back({e, "tintColor", e->tintColor(), e->tintColor()});
    steps_.push_back({e, "tintStrength", e->tintStrength(), 0.0});
    return *this;
}

Tween &Tween::shadow(const QColor &color, qreal opacity, qreal blur, qreal distance)
{
    TintShadowEffect *e = TintShadowEffect::of(target_);
    // The shadow takes its final shape at once and only fades in: a blur or a
    // distance that moved every frame would make the item and its shadow anew in
    // each one, which for a panel the size of the screen is several frames' work.
    e->setShadowColor(color);
    e->setShadowBlur(blur);
    e->setShadowDistance(distance);
    steps_.push_back({e, "shadowOpacity", e->shadowOpacity(), opacity});
    return *this;
}

Tween &Tween::easing(Easing e)
{
    easing_ = e;
    return *this;
}

Tween &Tween::onDone(std::function<void()> done)
{
    done_ = std::move(done);
    return *this;
}

QParallelAnimationGroup *Tween::start()
{
    if (steps_.empty() && !done_)
        return nullptr;
    auto *group = new QParallelAnimationGroup(target_);
    group->setObjectName(QLatin1String(kTweenName));
    const QEasingCurve curve = curveFor(easing_);
    for (const Step &s : steps_) {
        takeOver(target_, s.object, s.property);
        auto *a = new QPropertyAnimation(s.object, s.property);
        a->setDuration(ms_);
        a->setStartValue(s.from);
        a->setEndValue(s.to);
        a->setEasingCurve(curve);
        group->addAnimation(a);
    }
    if (done_)
        QObject::connect(group, &QAbstractAnimation::finished, target_, done_);
    // Deleted once finished, so an object carries only the tweens still running.
    QObject::connect(group, &QAbstractAnimation::finished, group, &QObject::deleteLater);
    group->start();
    return group;
}

void stopTweens(QGraphicsObject *target)
{
    for (QParallelAnimationGroup *group : tweensOf(target)) {
        group->disconnect();
        group->stop();
        delete group;
    }
}

void removeTint(QGraphicsObject *target)
{
    if (auto *e = qobject_cast<TintShadowEffect *>(target->graphicsEffect())) {
        retirerAnimations(target, e, [](const QByteArray &p) { return p.startsWith("tint"); });
        e->setTintStrength(0);
    }
}

bool isTweening(const QGraphicsObject *target)
{
    for (QParallelAnimationGroup *group : tweensOf(target))
        if (group->state() == QAbstractAnimation::Running)
            return true;
    return false;
}

} // namespace platform
