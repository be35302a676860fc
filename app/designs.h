#pragma once
#include "app/palette.h"
#include "geom/pointdesign.h"

// The named point designs: [size, cross colour, name colour], each colour a role
// of the palette, read in the scheme shown when the point is made.
namespace app::designs {

struct DesignNomme {
    qreal taille;
    couleur::Teinte point, lettre;
    operator geom::PointDesign() const { return {taille, point, lettre}; }
};

inline constexpr DesignNomme design1{10, couleur::ambre, couleur::ambre};
inline constexpr DesignNomme design2{10, couleur::grisFonce, couleur::grisFonce};
inline constexpr DesignNomme designJuste{10, couleur::citron, couleur::citron};
inline constexpr DesignNomme designFaux{10, couleur::rougeOrange, couleur::rougeOrange};
inline constexpr DesignNomme designP{5, couleur::blanc, couleur::blanc};
// The home buttons' centre: dark on their pale red grid, white on the deep red of
// the high-contrast one.
inline constexpr couleur::Teinte encreCentre{couleur::ardoise.usuelle, couleur::blanc.contrastee};
inline constexpr DesignNomme designO{5, encreCentre, encreCentre};

} // namespace app::designs
