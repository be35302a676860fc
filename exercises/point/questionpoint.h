#pragma once
#include "exercises/common/zone.h"
#include "geom/transformation.h"
#include "platform/randomsource.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

// The point exercise without pixels: drawing a question until it is admissible,
// its instruction, its expected answer and the judging.
namespace point {

using geom::CodeTransfo;

using commun::Bornes;
using commun::dansZone;

// One question as drawn: the given point L and the elements of its transformation.
struct Question {
    CodeTransfo code = CodeTransfo::SA;
    QPoint donne;              // L
    geom::DroiteEquation axe;  // "SA": y = a x + b, or x = b
    QPoint centre;             // O ("SC", "R", "H")
    QPoint depart, arrivee;    // P and Q ("T")
    double angle = 0;          // "R", degrees, counterclockwise when positive
    double rapport = 1;        // "H"
    QPointF solution;
    QString lettre, lettreP, lettreQ;
    int passes = 0; // draws made before one was accepted

    QString image() const { return lettre + QLatin1Char('\''); }   // L', dragged by the pupil
    QString corrige() const { return lettre + QLatin1Char('1'); }  // L1, drawn by a correction
};

// Draws the values of a question of that code afresh until its image lies in the
// inner area, then its letters.
Question tireQuestion(CodeTransfo code, Bornes bornes, platform::RandomSource &hasard);

// The instruction shown to the pupil.
QString texteConsigne(const Question &q);
// The sense indicator: 0 hidden, 1 counterclockwise, 2 clockwise.
int etatSens(const Question &q);
// Exact equality of both grid coordinates, no tolerance.
bool estJuste(const Question &q, QPointF reponse);

} // namespace point
