#pragma once
#include "exercices/commun/question.h"
#include "geom/transformation.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

// The mistakes a teacher names, without pixels: for a wrong answer, the sentence
// of the one known mistake whose image is exactly where the pupil put the point.
//
// Each code has one table. A row is a mistake: the point (or points) that mistake
// makes of the given point, and what the pupil is told. Rows are tried in their
// order, so when two mistakes land on the same point the first row speaks: the
// order is the rule of which one a teacher names (ratio -1 on O is "placed on O",
// not "measured from the point"; a negative ratio's half-turn image is "the
// factor forgotten"; a 270° quarter turn in the sense shown is "not far enough",
// not "the wrong sense"). A row's point is rounded to tenths as
// Transformation::image rounds, and compared with the answer exactly: a sentence
// is shown only when the answer is that mistake's image to the tenth, never for
// the right answer (a row that lands on it, such as the wrong sense of a
// half-turn, can never speak), and nothing when no row matches.
//
// Wiring in an exercise, once the answer is judged wrong:
//
//     cadre.setExplication(commun::erreurPoint(t, donne, reponse, depart).value_or(QString()));
//     cadre.setExplication(commun::erreurFigure(t, donnes, {"A'", "B'"}, reponses, genre, departs).value_or(QString()));
namespace commun {

// The pupil's point `reponse` for the image of `donne` by `t` (grid coordinates,
// as Grille::getCoordoPoint gives them), the image point having waited at
// `depart` before the pupil dragged it: the sentence of its mistake, if any.
std::optional<QString> erreurPoint(const geom::Transformation &t, QPointF donne, QPointF reponse,
                                   std::optional<QPointF> depart = std::nullopt);

// A figure's image points: `reponses[i]` is where the pupil put the image named
// `images[i]` ("A'") of `donnes[i]`, which waited at `departs[i]` (when known),
// in the order the instruction names them; `genre` is what they draw.
// Tried in turn: the right figure with its points not on their own images (the
// right line, circle or triangle; the segment with its ends exchanged); two
// images exchanged and every other one right; every wrong point made by one and
// the same mistake, named once for every point when all are wrong, by their
// names otherwise ("Les points B' et C' ne sont pas à leur place : …"); a single
// wrong point ("Seul le point B' n’est pas à sa place", with its mistake when one
// matches).
std::optional<QString> erreurFigure(const geom::Transformation &t, const QList<QPointF> &donnes,
                                    const QStringList &images, const QList<QPointF> &reponses,
                                    std::optional<Genre> genre = std::nullopt, const QList<QPointF> &departs = {});

// Every sentence erreurPoint can give for that code, in the table's order.
QStringList phrasesPoint(geom::CodeTransfo code);
// Every sentence erreurFigure can give for that code, with `image` (and `autre`
// where two points are named) as the names of the points it names.
QStringList phrasesFigure(geom::CodeTransfo code, const QString &image, const QString &autre = QStringLiteral("D'"));

} // namespace commun
