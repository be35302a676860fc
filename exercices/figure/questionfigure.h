#pragma once
#include "exercices/commun/question.h"
#include "geom/segmentg.h"
#include "platform/randomsource.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

// The figure exercise without pixels: the twenty (transformation, figure kind)
// questions as one table, each drawn until admissible, its instruction, its
// expected images and the point-by-point judging.
namespace figure {

using commun::CodeTransfo;

using commun::Genre;

QString texteGenre(Genre g); // "segment", "droite", "triangle", "cercle"
std::optional<Genre> genreDepuisTexte(const QString &texte);

using commun::Bornes;
using commun::dansZone;
using commun::estJuste;
using commun::etatSens;
// A circle of centre c and radius r stays clear of the grid's last square.
bool cercleDansZone(QPointF c, double r, Bornes b);
// Sides sorted a <= b <= c: not longer than 6 squares and not too flat.
bool triangleAdmissible(QPoint a, QPoint b, QPoint c);

// How the given points of a question are drawn.
enum class Tirage {
    Proche, // the second point within 5 squares of the first along each axis
    Libre,  // anywhere inside, off the reference point's row and column
};

// One dashed construction line of a wrong answer: its colour and coding mark.
struct Trait {
    QRgb couleur;
    std::optional<geom::Codage> marque;
};

// One of the twenty questions: everything in which it differs from the others.
struct Ligne {
    CodeTransfo code;
    Genre genre;
    Tirage tirage;
    int marge;              // the first given point keeps this far from the edge (squares)
    bool cercleDonneDedans; // the given circle must fit as well as its image
    bool journalOkA;        // one "ok A'" debug line per pass
    const Trait *traits;    // construction lines of the first, second and third point
    double opacite;         // of the construction lines
};

const Ligne &ligne(CodeTransfo code, Genre genre);
const QList<Ligne> &table();

// One question as drawn: the given points (A, B, and C for a triangle; a circle
// has centre A and passes through B), their transformation and the figure kind.
struct Question : commun::QuestionGrille {
    Genre genre = Genre::Segment;
};

// The dilation ratios: half numbers only when every offset from O is even, so
// that every image stays on an intersection.
const QList<double> &rapportsDemis();

// The figure kind a dispatcher draws for that code: 1 : 2 : 2 : 1.
Genre tireGenre(CodeTransfo code, platform::RandomSource &hasard);

// Draws the question afresh until every admissibility test holds, then its letters.
Question tireQuestion(CodeTransfo code, Genre genre, Bornes bornes, platform::RandomSource &hasard);

// Where the image points wait before the pupil drags them.
QPointF depart(const Question &q, int i, Bornes b);

QString texteConsigne(const Question &q);

} // namespace figure
