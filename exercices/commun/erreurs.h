#pragma once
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
// order, the one a teacher names first coming first, so when two mistakes land on
// the same point the first row speaks. A row's point is rounded to tenths as
// Transformation::image rounds, and compared with the answer exactly: a sentence
// is shown only when the answer is that mistake's image to the tenth, never for
// the right answer (a row that lands on it, such as the wrong sense of a
// half-turn, can never speak), and nothing when no row matches.
//
// Wiring in an exercise, once the answer is judged wrong:
//
//     cadre.setExplication(commun::erreurPoint(t, donne, reponse).value_or(QString()));
//     cadre.setExplication(commun::erreurFigure(t, donnes, {"A'", "B'"}, reponses).value_or(QString()));
namespace commun {

// The pupil's point `reponse` for the image of `donne` by `t` (grid coordinates,
// as Grille::getCoordoPoint gives them): the sentence of its mistake, if any.
std::optional<QString> erreurPoint(const geom::Transformation &t, QPointF donne, QPointF reponse);

// A figure's image points: `reponses[i]` is where the pupil put the image named
// `images[i]` ("A'") of `donnes[i]`, in the order the instruction names them.
// Tried in turn: two images exchanged and every other one right; every wrong
// point made by one and the same mistake (named once); a single wrong point
// ("Seul le point B' n'est pas à sa place", with its mistake when one matches).
std::optional<QString> erreurFigure(const geom::Transformation &t, const QList<QPointF> &donnes,
                                    const QStringList &images, const QList<QPointF> &reponses);

// Every sentence erreurPoint can give for that code, in the table's order.
QStringList phrasesPoint(geom::CodeTransfo code);
// Every sentence erreurFigure can give for that code, with `image` as the name
// of the points it names.
QStringList phrasesFigure(geom::CodeTransfo code, const QString &image);

} // namespace commun
