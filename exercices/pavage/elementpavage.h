#pragma once
#include "exercices/pavage/erreurspavage.h"

#include <QGraphicsObject>
#include <QList>
#include <QPainterPath>
#include <QRectF>

namespace pavage {

class DessinPavage;

// The question's element drawn over the tiling in a wrong answer's correction:
// the axis as a line through its two points across the patch, the vector as an
// arrow from its first point to its second, the centre ringed, and for a
// rotation an arc about the centre, starting towards the given motif and
// turning through the angle in its sense. A child of the drawn tiling, above
// the motifs and their marks, under the numbers and the lettered points; it
// takes no touches and goes with the tiling.
class TraceElement : public QGraphicsObject {
    Q_OBJECT
public:
    // `cadre`: where the axis may run (the patch, a little beyond); `depart`:
    // a point of the given motif, where a rotation's arc starts.
    TraceElement(const ElementQuestion &element, const QRectF &cadre, QPointF depart, QGraphicsItem *parent);

    const ElementQuestion &element() const { return element_; }
    // The axis as drawn, end to end (empty for another element).
    QLineF axe() const { return axe_; }
    // The arc's sweep as drawn, in degrees, counterclockwise when positive.
    double balayage() const { return element_.rotation ? element_.angle : 0; }

    // The straight strokes (an axis, a vector's shaft) broken where they would
    // run through one of `boites` (in its parent's units), a gap either side.
    void interrompre(const QList<QRectF> &boites);

    // What it paints, halo and heads included, as a filled outline in its parent's units.
    QPainterPath encre() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    void construire();

    ElementQuestion element_;
    QRectF cadre_;
    QPointF depart_;
    QList<QRectF> coupures_;
    QLineF axe_;
    QPainterPath trait_;   // stroked
    QPainterPath pointes_; // filled: arrow heads
    QRectF bornes_;
};

// Why the green motif is the one, drawn over `dessin` for a wrong answer to `q`:
// the transformation's element and the numbers of the given motif and of the
// solution, with no stroke through a name: the names move clear, and where a
// number has no room an axis or a shaft breaks round it. All of it lives on the
// drawn tiling, which the next question replaces.
TraceElement *montrerCorrection(DessinPavage &dessin, const QuestionPavage &q);

} // namespace pavage
