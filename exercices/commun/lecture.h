#pragma once
#include "exercices/commun/question.h"
#include "exercices/commun/zone.h"

#include <QList>
#include <QPointF>
#include <QString>

// What a pupil who cannot see the grid hears of a question, beyond its
// instruction: every given element with its coordinates, then, once the answer
// is judged, where each image is and where the pupil put it.
namespace commun {

// How the grid's coordinates are counted, said once when an exercise opens.
QString origineLue();

// The given elements: the axis as the line through two grid points, the centre,
// the vector's two points, the angle's sense in words, the ratio, then the points
// whose images are asked.
QString situationLue(const QuestionGrille &q, Bornes bornes);

// After the verdict: each image's place, and the pupil's point beside it.
QString correctionLue(const QuestionGrille &q, const QList<QPointF> &reponses);

// Two grid points of the axis inside the grid, the one nearest the centre first
// and the other at least two squares from it.
QList<QPointF> pointsDeLAxe(const geom::DroiteEquation &d, Bornes bornes);

} // namespace commun
