#pragma once
// A question as plain values: what a test reads off the screen or off an
// exercise, so that its own maths never goes through the program's
// transformation.
#include "exercices/commun/question.h"
#include "geom/transformation.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QStringList>

struct QuestionLue {
    geom::CodeTransfo code = geom::CodeTransfo::SA;
    QList<QPoint> donnes;
    QList<QPointF> solutions;
    QStringList lettres;
    QString lettreP, lettreQ;
    geom::DroiteEquation axe; // "SA"
    QPoint centre;            // "SC", "R", "H"
    QPoint depart, arrivee;   // "T"
    double angle = 0;         // "R"
    double rapport = 1;       // "H"
    int passes = 0;
};

// The values of a question of the program.
inline void lisQuestion(QuestionLue &l, const commun::QuestionGrille &q)
{
    const geom::Transformation &t = q.transfo;
    l.code = q.code();
    l.donnes = q.donnes;
    l.solutions = q.solutions;
    l.lettres = q.lettres;
    l.lettreP = q.lettreP;
    l.lettreQ = q.lettreQ;
    l.axe = t.droite();
    l.centre = t.centre().toPoint();
    l.depart = t.depart().toPoint();
    l.arrivee = t.arrivee().toPoint();
    l.angle = t.angle();
    l.rapport = t.rapport();
    l.passes = q.passes;
}

// A question of the program with those values, for the functions that take one.
inline void ecrisQuestion(commun::QuestionGrille &q, const QuestionLue &l)
{
    using geom::Transformation;
    switch (l.code) {
    case geom::CodeTransfo::SA: q.transfo = Transformation::symetrieAxiale(l.axe); break;
    case geom::CodeTransfo::SC: q.transfo = Transformation::symetrieCentrale(l.centre); break;
    case geom::CodeTransfo::T: q.transfo = Transformation::translation(l.depart, l.arrivee); break;
    case geom::CodeTransfo::R: q.transfo = Transformation::rotation(l.centre, l.angle); break;
    case geom::CodeTransfo::H: q.transfo = Transformation::homothetie(l.centre, l.rapport); break;
    }
    q.donnes = l.donnes;
    q.solutions = l.solutions;
    q.lettres = l.lettres;
    q.lettreP = l.lettreP;
    q.lettreQ = l.lettreQ;
    q.passes = l.passes;
}
