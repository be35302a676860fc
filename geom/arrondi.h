#pragma once
#include <QString>

namespace geom {

// Rounds to `decimales` decimal places, halves going upwards (towards +infinity):
// -2.5 becomes -2, 2.5 becomes 3. Every position and image of the grid goes
// through it, so exact comparisons of answers are not spoiled by float residue.
double arrondi(double v, int decimales = 0);

inline double arrondiCentieme(double v) { return arrondi(v, 2); }
inline double arrondiDixieme(double v) { return arrondi(v, 1); }

// The shortest decimal text of a number, as registry names and the debug log
// keep it: "2", "-1", "0.5"; zero is "0" even when it comes out as -0.
QString texteNombre(double v);
// The same number as a French pupil reads it: the decimal comma and the minus
// sign, "2", "−1" (U+2212), "0,5".
QString nombreAffiche(double v);

// "true" or "false", as flags appear in registry names.
QString texteBooleen(bool b);

} // namespace geom

#include <QPointF>

namespace geom {

// The grid's coordinate system, without pixels drawn: n squares across a width,
// as many whole rows as fit in the requested height, origin on the intersection
// nearest the centre (half a square left / below it when n / r is odd).
struct Quadrillage {
    Quadrillage(double largeur, double hauteurDemandee, int nbCarre);

    double largeur;
    double hauteur; // trimmed to whole rows: r * e
    int n;          // squares across
    int r;          // rows
    double e;       // side of a square, not rounded

    double origineX() const;
    double origineY() const;
    // Grid to pixels, each coordinate rounded to hundredths of a pixel.
    QPointF versPixels(double gx, double gy) const;
    // Pixels to grid, each coordinate rounded to hundredths of a square.
    QPointF versGrille(double x, double y) const;
};

} // namespace geom
