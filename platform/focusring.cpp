/*
 * Strokes one stored path three times, each narrower than the last, to make a glowing two-colour
 * ring. The static helpers build that path from a scene rectangle, and setOutline stores it. The
 * bounds and the painting both derive from it, so moving the ring means giving it a new path.
 */
#include "platform/focusring.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace platform {

namespace {
constexpr double kGap = 7;        // between the item and the ring
constexpr double kOuterWidth = 9; // dark edge
constexpr double kInnerWidth = 4.5;
constexpr double kGlowWidth = 20;
} // namespace

FocusRing::FocusRing(QColor outer, QColor inner) : outer_(outer), inner_(inner)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setZValue(1e6);
    setVisible(false);
}

void FocusRing::setColours(QColor outer, QColor inner)
{
    outer_ = outer;
    inner_ = inner;
    update();
}

void FocusRing::setOutline(const QPainterPath &outline)
{
    if (outline == outline_)
        return;
    // Must come before the path changes, because boundingRect is computed from it and the scene
    // still needs the old area.
    prepareGeometryChange();
    outline_ = outline;
}

QPainterPath FocusRing::frameAround(const QRectF &rect)
{
    const QRectF r = rect.adjusted(-kGap, -kGap, kGap, kGap);
    // Capped at half the shorter side: a 10 by 6 rect grows to 24 by 20 and gets radius 10, not
    // 18.
    const double radius = std::min(18.0, std::min(r.width(), r.height()) / 2);
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

QPainterPath FocusRing::circleAround(const QRectF &rect)
{
    const double radius = std::max(rect.width(), rect.height()) / 2 + kGap;
    QPainterPath p;
    p.addEllipse(rect.center(), radius, radius);
    return p;
}

QRectF FocusRing::boundingRect() const
{
    // Half the widest stroke lies outside the path, plus one unit to spare: 11 in all.
    const double m = kGlowWidth / 2 + 1;
    return outline_.boundingRect().adjusted(-m, -m, m, m);
}

void FocusRing::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    QColor glow = inner_;
    glow.setAlphaF(0.3);
    painter->setPen(QPen(glow, kGlowWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(outline_);
    painter->setPen(QPen(outer_, kOuterWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(outline_);
    painter->setPen(QPen(inner_, kInnerWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(outline_);
}

} // namespace platform
