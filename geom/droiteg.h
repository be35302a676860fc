#pragma once
#include "geom/arrondi.h"
#include "geom/transformation.h"

#include <QGraphicsItem>
#include <QLineF>
#include <QRgb>

#include <array>
#include <optional>

class QGraphicsLineItem;

namespace geom {

// A drawn straight line of the grid, 3 pixels thick, one colour, full opacity,
// running across the whole grid and cut at its border. It sits at the grid's
// origin and draws in the grid's pixels (y down). Through two equal points it
// logs "Construction impossible : points superposés !" and draws nothing, yet
// stays a valid figure of the grid. Its points are copies: a moved point means
// new points (setPoints).
class DroiteG : public QGraphicsItem {
public:
    static constexpr qreal kEpaisseur = 3;

    DroiteG(QPointF p1, QPointF p2, QRgb couleur, const Quadrillage &grille, QGraphicsItem *parent = nullptr);
    DroiteG(const DroiteEquation &equation, QRgb couleur, const Quadrillage &grille,
            QGraphicsItem *parent = nullptr);

    // The two pixel points a line by equation is drawn through: the grid points
    // (b, 2) and (b, -2) for the vertical line x = b, otherwise (0, b) and
    // (2, 2a + b).
    static std::array<QPointF, 2> pointsEquation(const DroiteEquation &equation, const Quadrillage &grille);

    void setPoints(QPointF p1, QPointF p2);

    QRgb getCouleur() const { return _colorDroite; }
    QPointF getPoint1() const { return {_x1, _y1}; }
    QPointF getPoint2() const { return {_x2, _y2}; }
    bool estVerticale() const { return _x1 == _x2; }
    // Slope in pixel space; none for a vertical line.
    std::optional<qreal> getM() const { return _m; }
    // Pixel y where the line meets the grid's left edge; none for a vertical line.
    std::optional<qreal> getP() const { return _p; }
    // The part drawn inside the grid's rectangle, from its left end (top end for
    // a vertical line); none when the points coincide or the line misses the grid.
    std::optional<QLineF> getTrace() const { return _trace; }

    const QGraphicsLineItem *ligne() const { return _background; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void trace();

    qreal _x1 = 0, _y1 = 0, _x2 = 0, _y2 = 0;
    std::optional<qreal> _m;
    std::optional<qreal> _p;
    QRgb _colorDroite;
    qreal _largeur;
    qreal _hauteur;
    std::optional<QLineF> _trace;
    QGraphicsLineItem *_background = nullptr;
};

} // namespace geom
