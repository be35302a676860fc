#pragma once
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

} // namespace commun
