#pragma once
#include "exercices/commun/question.h"
#include "platform/randomsource.h"

#include <QPoint>
#include <QPointF>
#include <QString>

// The point exercise without pixels: drawing a question until it is admissible,
// its instruction and its expected answer.
namespace point {

using commun::Bornes;
using commun::CodeTransfo;
using commun::dansZone;
using commun::estJuste;
using commun::etatSens;

// One question as drawn: the given point L, its transformation, and for a
// translation the points P and Q of its vector.
struct Question : commun::QuestionGrille {
    QPoint donne() const { return donnes.first(); }
    QPointF solution() const { return solutions.first(); }
    QString lettre() const { return lettres.first(); }
    using QuestionGrille::corrige;
    using QuestionGrille::image;
    QString image() const { return image(0); }     // L', dragged by the pupil
    QString corrige() const { return corrige(0); } // L1, drawn by a correction
};

// Draws the values of a question of that code afresh until its image lies in the
// inner area, then its letters.
Question tireQuestion(CodeTransfo code, Bornes bornes, platform::RandomSource &hasard);

// The instruction shown to the pupil.
QString texteConsigne(const Question &q);

} // namespace point
