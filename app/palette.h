#pragma once
#include "platform/scheme.h"

#include <QRgb>

// Every colour the program shows, by its role, in its usual palette and in the
// high-contrast scheme. In the high-contrast scheme every text reads at 4.5 : 1 or
// more on what it is written on, and lines, points and marks at 3 : 1 or more on
// white: dark inks, saturated colours kept apart in hue.
namespace app::couleur {

// A role's two colours; it reads as the one of the scheme shown when an item is
// made with it.
struct Teinte {
    QRgb usuelle, contrastee;
    QRgb rgb() const { return platform::highContrast() ? contrastee : usuelle; }
    operator QRgb() const { return rgb(); }
};

inline constexpr Teinte ambre{0xFBC651, 0xA84E00};
inline constexpr Teinte grisFonce{0x5F605B, 0x1A1A1A};
inline constexpr Teinte citron{0xC4E15F, 0x1B7F1B};
inline constexpr Teinte rougeOrange{0xEF653B, 0xB3261E};
inline constexpr Teinte corail{0xF77C55, 0xD1001F};
inline constexpr Teinte turquoise{0x78CED2, 0x00707A};
inline constexpr Teinte vert{0x7BDC8A, 0x1E7B34};
inline constexpr Teinte sarcelleClair{0x76D1DD, 0x2F5D8A};
inline constexpr Teinte sarcelleFonce{0x44787F, 0x0B2F4A};
inline constexpr Teinte ardoise{0x465058, 0x111111};
inline constexpr Teinte bleuPale{0xADECF6, 0xFFFFFF};
inline constexpr Teinte blancCasse{0xFFFFFD, 0xFFFFFF};
inline constexpr Teinte blanc{0xFFFFFF, 0xFFFFFF};
inline constexpr Teinte bleuGris{0x607D8B, 0x3A4A55};
inline constexpr Teinte rouge{0xFF0000, 0xC00000};
inline constexpr Teinte noir{0x000000, 0x000000};
// The screens' background and the exercise grid's lines: pale blue both in the
// usual palette; white under grey lines in the high-contrast scheme.
inline constexpr Teinte fondEcran{0xADECF6, 0xFFFFFF};
inline constexpr Teinte quadrillage{0xADECF6, 0x6E7F91};
// The keyboard's focus ring: a dark edge outside a bright band, one of which
// stands out on any background.
inline constexpr Teinte anneauExterieur{0x465058, 0x000000};
inline constexpr Teinte anneauInterieur{0xFBC651, 0xFFD400};

} // namespace app::couleur
