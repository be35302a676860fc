/*
 * Compile-time point designs of size 10 or 5, in which the cross and the name share one colour.
 */
#pragma once
#include "app/palette.h"
#include "geom/pointdesign.h"

// The named point designs: [size, cross colour, name colour].
namespace app::designs {
// Being inline, each design is a single object for all the sources that include this header.
inline constexpr geom::PointDesign design1{10, couleur::ambre, couleur::ambre};
inline constexpr geom::PointDesign design2{10, couleur::grisFonce, couleur::grisFonce};
inline constexpr geom::PointDesign designJuste{10, couleur::citron, couleur::citron};
inline constexpr geom::PointDesign designFaux{10, couleur::rougeOrange, couleur::rougeOrange};
inline constexpr geom::PointDesign designP{5, couleur::blanc, couleur::blanc};
inline constexpr geom::PointDesign designO{5, couleur::ardoise, couleur::ardoise};
} // namespace app::designs
