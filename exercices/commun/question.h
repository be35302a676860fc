#pragma once
#include "exercices/commun/zone.h"
#include "geom/transformation.h"
#include "platform/randomsource.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

// What the point and figure questions share, without pixels: the given points,
// their transformation, the letters and the images the pupil must find.
namespace commun {

using geom::CodeTransfo;

// What a figure question's image points draw: a segment [AB], a line (AB), a
// triangle ABC, the circle of centre A through B.
enum class Genre { Segment, Droite, Triangle, Cercle };

struct QuestionGrille {
    geom::Transformation transfo;
    QList<QPoint> donnes;     // A, B, C: the points the pupil finds the images of
    QList<QPointF> solutions; // their images by `transfo`, in the same order
    QStringList lettres;      // their letters
    QString lettreP, lettreQ; // "T": the vector goes from P to Q
    int passes = 0;           // draws made before one was accepted

    CodeTransfo code() const { return transfo.code(); }
    int nbPoints() const { return int(donnes.size()); }
    QString image(int i) const { return lettres.at(i) + QLatin1Char('\''); }  // A', dragged by the pupil
    QString corrige(int i) const { return lettres.at(i) + QLatin1Char('1'); } // A1, drawn by a correction
    QStringList images() const;
    QStringList corriges() const;

    // The images of the given points, from the transformation.
    void calculeSolutions();
};

// The sense indicator of the transformation: 0 hidden, 1 counterclockwise, 2 clockwise.
int etatSens(const geom::Transformation &t);

// Every answer on the image of its own given point, both coordinates exactly.
bool estJuste(const QuestionGrille &q, const QList<QPointF> &reponses);

// A reflection's axis: slopes 0, 1, -1 and vertical (the ends of that list come
// half as often), and an intercept from 3 - ymax to xmax - 3, never `excluB`.
geom::DroiteEquation tireAxe(platform::RandomSource &hasard, Bornes bornes, int excluB);

// n different letters, each taken out of the list in turn.
QStringList prendsLettres(platform::RandomSource &hasard, int n);

} // namespace commun
