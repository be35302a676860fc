#pragma once
// The tests' own maths of the transformations, written from the rules, not from
// the program: in grid squares, y upwards, angles counterclockwise.
#include "geom/transformation.h"

#include <QPointF>

#include <cmath>

namespace essai {

// The reflection of m in y = a x + b, or in x = b.
inline QPointF symetrique(QPointF m, const geom::DroiteEquation &d)
{
    if (d.vertical)
        return {2 * d.b - m.x(), m.y()};
    // Reflection in a x - y + b = 0.
    const double t = 2 * (d.a * m.x() - m.y() + d.b) / (d.a * d.a + 1);
    return {m.x() - t * d.a, m.y() + t};
}

// m turned about o by `angle` degrees, to tenths of a square.
inline QPointF tourne(QPointF m, QPointF o, double angle)
{
    const double r = angle * M_PI / 180;
    const QPointF d = m - o;
    return {std::round(10 * (o.x() + d.x() * std::cos(r) - d.y() * std::sin(r))) / 10,
            std::round(10 * (o.y() + d.x() * std::sin(r) + d.y() * std::cos(r))) / 10};
}

} // namespace essai
