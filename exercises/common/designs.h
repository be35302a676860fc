#pragma once
#include "app/palette.h"
#include "geom/pointdesign.h"

// The point designs of the exercises.
namespace commun {
// Given points and the draggable image points.
inline constexpr geom::PointDesign design1{10, app::couleur::ambre, app::couleur::ambre};
// The centre O and the two points of a translation.
inline constexpr geom::PointDesign design2{10, app::couleur::grisFonce, app::couleur::grisFonce};
// A right answer, and the correct image shown by a correction.
inline constexpr geom::PointDesign designJuste{10, app::couleur::citron, app::couleur::citron};
// A wrong answer.
inline constexpr geom::PointDesign designFaux{10, app::couleur::rougeOrange, app::couleur::rougeOrange};
} // namespace commun
