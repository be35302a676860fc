#pragma once
#include "exercices/pavage/questionpavage.h"
#include "geom/transformation.h"

#include <QPointF>
#include <QString>

#include <optional>

// The tiling exercise's mistakes, without pixels: the question's transformation
// on the tiling's geometry, the motif it or a mistaken one maps the given motif
// onto, and the sentence of the mistake behind a wrong touch.
namespace pavage {

// The transformation the question asks for, in the tiling's units (y downwards),
// in the reading asked: the translation from its first point to its second, the
// rotation in the sense the indicator shows.
geom::Transformation transformationQuestion(const QuestionPavage &q);

// The motif of tiling `pavage` that `t` maps motif `n` exactly onto (every corner
// on a corner), 0 when its image is no motif of the patch.
int motifImage(int pavage, int n, const geom::Transformation &t);

// What the question's element is drawn as, in the tiling's units: the axis
// through `a` and `b`, the vector from `a` to `b`, or the centre `a`; for a
// rotation, `angle` in degrees, counterclockwise on the screen when positive.
struct ElementQuestion {
    enum class Forme { Axe, Vecteur, Centre };
    Forme forme = Forme::Centre;
    QPointF a, b;
    double angle = 0;
    bool rotation = false;
};
ElementQuestion elementQuestion(const QuestionPavage &q);

// The sentence of the known mistake that touches motif `choisi` instead of the
// solution, tried in a teacher's order: the given motif itself; the reverse
// reading (the wrong sense, the translation backwards); 60° for 120°; another
// transformation with the same element (the symmetry of centre a point of the
// axis, the translation along the axis, the reflection in the vector's line,
// the symmetry of centre a rotation's centre, the reflection in a line through
// the centre and a lettered point). Nothing for the right motif or when no
// mistake lands on `choisi`.
std::optional<QString> erreurPavage(const QuestionPavage &q, int choisi);

} // namespace pavage
