#pragma once
#include <QRgb>
#include <QtGlobal>

namespace geom {

// The style of a point: [size, cross colour, name colour]. The cross reaches
// `taille` pixels from the centre along both diagonals.
struct PointDesign {
    qreal taille = 10;
    QRgb couleurPoint = 0x000000;
    QRgb couleurLettre = 0x000000;

    friend bool operator==(const PointDesign &, const PointDesign &) = default;
};

} // namespace geom
