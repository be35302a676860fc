#pragma once
#include "geom/transformation.h"

#include <QList>
#include <QPointF>
#include <QString>

// The construction of a point's image as a teacher draws it on the board, one step
// after the other, without pixels: what each step draws, in grid coordinates, and
// the sentence said while it is drawn.
namespace commun {

// What a hand draws, each in its own way.
enum class Geste {
    Trait,      // a dashed line growing from `de` to `a`
    Fleche,     // an arrow growing from `de`, its head at `a`
    Arc,        // an arc of centre `de` and radius `rayon`, from the angle `depart`, sweeping `balayage`
    AngleDroit, // a right-angle mark opening at `de`, one side towards `a`
    Egalite,    // equal-length marks in the middle of [de a], `marques` strokes
    Point,      // the image point at `de`
};

struct Trace {
    Geste geste = Geste::Trait;
    QPointF de, a;
    double rayon = 0;
    double depart = 0;   // degrees, counterclockwise from the x axis
    double balayage = 0; // degrees, positive counterclockwise
    int marques = 1;
    // Still shown once the construction has ended, over the correction itself.
    bool reste = false;

    friend bool operator==(const Trace &, const Trace &) = default;
};

struct Etape {
    QList<Trace> traces;
    QString phrase;

    friend bool operator==(const Etape &, const Etape &) = default;
};

// The names a construction speaks of: the given point (A), the translation's
// points (P, Q).
struct Noms {
    QString lettre;
    QString lettreP, lettreQ;
};

// The steps that take the given point to its image by `t`; the last one puts the image.
QList<Etape> etapesConstruction(const geom::Transformation &t, QPointF donne, const Noms &noms);

// The name of the image that a correction draws: A with the index 1 (A₁).
QString nomCorrige(const QString &lettre);

} // namespace commun
