#pragma once
#include "exercices/commun/zone.h"
#include "geom/grille.h"

#include <QPointF>
#include <QString>

namespace commun {

// The name of the centre of a half-turn, a rotation or a dilation.
inline const QString kO = QStringLiteral("O");

// A named point of the question on the grid, at grid coordinates `p`.
inline void place(geom::Grille &g, const QString &nom, QPointF p, const geom::PointDesign &d)
{
    g.addPoint(nom, p.x(), p.y(), d);
}

// Where a draggable image point starts: at `voulu`, unless a point already on
// the grid stands there (a given point, O, another start: the pupil would read
// one name for two). It then starts at the nearest free intersection of the
// inner area, counted in squares along the grid, leftwards before downwards.
inline QPointF departLibre(const geom::Grille &g, QPointF voulu, Bornes b)
{
    const auto libre = [&g](QPointF p) {
        for (const geom::PointG *q : g.arrayPoint())
            if (g.getCoordoPoint(q->getName()) == p)
                return false;
        return true;
    };
    for (int r = 0; r <= 2 * (b.xmax + b.ymax); ++r)
        for (int dx = r; dx >= 0; --dx)
            for (const QPointF p : {voulu + QPointF(-dx, -(r - dx)), voulu + QPointF(dx, r - dx)})
                if (dansZone(p, b) && libre(p))
                    return p;
    return voulu;
}

} // namespace commun
