/*
 * Holds shared colours as 0xRRGGBB with the alpha byte left at zero. QColor(QRgb) ignores that
 * byte and gives an opaque colour, whereas QColor::fromRgba would make it fully transparent;
 * CarteQR sets translucency on the QColor instead.
 */
#pragma once
#include <QRgb>

// Every colour the program shows, by its role.
namespace app::couleur {
inline constexpr QRgb ambre = 0xFBC651;
inline constexpr QRgb grisFonce = 0x5F605B;
inline constexpr QRgb citron = 0xC4E15F;
inline constexpr QRgb rougeOrange = 0xEF653B;
inline constexpr QRgb corail = 0xF77C55;
inline constexpr QRgb turquoise = 0x78CED2;
inline constexpr QRgb vert = 0x7BDC8A;
inline constexpr QRgb sarcelleClair = 0x76D1DD;
inline constexpr QRgb sarcelleFonce = 0x44787F;
inline constexpr QRgb ardoise = 0x465058;
inline constexpr QRgb bleuPale = 0xADECF6;
inline constexpr QRgb blancCasse = 0xFFFFFD;
inline constexpr QRgb blanc = 0xFFFFFF;
inline constexpr QRgb bleuGris = 0x607D8B;
inline constexpr QRgb rouge = 0xFF0000;
inline constexpr QRgb noir = 0x000000;
} // namespace app::couleur
