#pragma once
#include "exercices/pavage/erreurspavage.h"

#include <QGraphicsObject>
#include <QPainterPath>
#include <QRectF>

namespace pavage {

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

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    ElementQuestion element_;
    QLineF axe_;
    QPainterPath trait_;   // stroked
    QPainterPath pointes_; // filled: arrow heads
    QRectF bornes_;
};

} // namespace pavage
