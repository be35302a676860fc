#pragma once
#include <QPointF>

#include <cmath>

namespace commun {

// The exercise grid's half-extents in squares; questions keep to the inner area
// |x| <= xmax - 1, |y| <= ymax - 1.
struct Bornes {
    int xmax = 6;
    int ymax = 4;
};

inline bool dansZone(QPointF p, Bornes b)
{
    return std::abs(p.x()) <= b.xmax - 1 && std::abs(p.y()) <= b.ymax - 1;
}

} // namespace commun
