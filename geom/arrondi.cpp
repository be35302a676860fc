/*
 * Rounds numbers, writes them as text and converts between grid squares and pixels. Quadrillage
 * fixes the square's side, the row count and the trimmed height in its constructor; versPixels and
 * versGrille use the same origin and row parity, so they undo each other up to rounding.
 */
#include "geom/arrondi.h"

#include <charconv>
#include <cmath>

namespace geom {

double arrondi(double v, int decimales)
{
    const double f = std::pow(10.0, decimales);
    return std::floor(f * v + 0.5) / f;
}

QString texteNombre(double v)
{
    if (v == 0)
        return QStringLiteral("0");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

QString nombreAffiche(double v)
{
    QString s = texteNombre(v);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    s.replace(QLatin1Char('-'), QChar(0x2212));
    return s;
}

QString texteBooleen(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace geom

namespace geom {

Quadrillage::Quadrillage(double largeur_, double hauteurDemandee, int nbCarre)
    : largeur(largeur_), n(nbCarre < 1 ? 1 : nbCarre)
{
    e = largeur / n;
    // Width 600, 20 squares and height 410 give e = 30, r = 13 and a height of 390.
    r = int(std::floor(hauteurDemandee / e));
    hauteur = e * r;
}

double Quadrillage::origineX() const
{
    return n % 2 == 0 ? largeur / 2 : (largeur - e) / 2;
}

double Quadrillage::origineY() const
{
    // With 13 rows of 30 the middle, 195, falls inside a row, so the origin moves to 210, a grid
    // line.
    return r % 2 == 0 ? (r / 2.0) * e : (r / 2.0) * e + e / 2;
}

QPointF Quadrillage::versPixels(double gx, double gy) const
{
    const double x = gx * e + origineX();
    const double y = r % 2 == 0 ? (r / 2.0 - gy) * e : (r / 2.0 - gy) * e + e / 2;
    return {arrondiCentieme(x), arrondiCentieme(y)};
}

QPointF Quadrillage::versGrille(double x, double y) const
{
    const double gx = std::floor(100 * (x - origineX()) / e + 0.5) / 100;
    const double gy = r % 2 == 0 ? std::floor(100 * (r / 2.0 - y / e) + 0.5) / 100
                                 : std::floor(100 * (r / 2.0 - (y - e / 2) / e) + 0.5) / 100;
    return {gx, gy};
}

} // namespace geom
