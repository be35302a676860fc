#pragma once
#include "exercices/pavage/erreurspavage.h"

#include <QColor>
#include <QGraphicsObject>
#include <QPolygonF>
#include <QTransform>

#include <functional>

namespace pavage {

// Where the given motif stands at `t` (0 to 1) of its way onto its image, in the
// drawn tiling's coordinates: it slides along the vector, turns about the centre
// (a half-turn for a half-turn's or a dilation's centre), or folds over the axis.
// At 1 it is the transformation itself.
QTransform envol(const ElementQuestion &e, double t);

// A copy of the given motif travelling onto its image after a wrong answer; it
// goes once it has landed, and the right motif shows as before. A child of the
// drawn tiling, above its motifs; it takes no touches.
class Envol : public QGraphicsObject {
    Q_OBJECT
public:
    static constexpr double kDuree = 2.0;

    Envol(const ElementQuestion &e, const QPolygonF &motif, const QColor &couleur, QGraphicsItem *parent);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;
    // Where it is on its way, 0 to 1, and the motif drawn there.
    double avance() const { return avance_; }
    QPolygonF polygone() const;

private:
    bool tic(double dt);

    ElementQuestion element_;
    QPolygonF motif_;
    QColor couleur_;
    double temps_ = 0, avance_ = 0;
};

} // namespace pavage
