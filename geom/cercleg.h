#pragma once
#include <QGraphicsItem>
#include <QPointF>
#include <QRgb>

class QGraphicsEllipseItem;

namespace geom {

// Where a circle is drawn, in the grid's pixels: its centre and one point it
// passes through. The named constructors are the grid's three kinds of circle.
struct CercleGeometrie {
    QPointF centre;
    QPointF passage;

    // Centre C through the point M.
    static CercleGeometrie centrePoint(QPointF c, QPointF m) { return {c, m}; }
    // Centre C, radius rho squares of side e: through (XC + rho * e, YC).
    static CercleGeometrie centreRayon(QPointF c, qreal rho, qreal e) { return {c, c + QPointF(rho * e, 0)}; }
    // On the diameter [AB]: centred on the pixel midpoint, through A.
    static CercleGeometrie diametre(QPointF a, QPointF b) { return {(a + b) / 2, a}; }

    qreal rayon() const;

    friend bool operator==(const CercleGeometrie &, const CercleGeometrie &) = default;
};

// A drawn circle of the grid: 3 pixels thick, one colour, full opacity, no fill.
// It sits at the grid's origin and draws in the grid's pixels (y down). Its
// positions are copies of the points' positions: a moved point means a new
// geometry (setGeometrie).
class CercleG : public QGraphicsItem {
public:
    static constexpr qreal kEpaisseur = 3;

    CercleG(const CercleGeometrie &geometrie, QRgb couleur, QGraphicsItem *parent = nullptr);

    void setGeometrie(const CercleGeometrie &geometrie);

    CercleGeometrie getGeometrie() const { return {{_x1, _y1}, {_x2, _y2}}; }
    QRgb getCouleur() const { return _colorCercle; }
    // The radius in pixels, computed again from the two positions.
    qreal getRayon() const { return getGeometrie().rayon(); }

    const QGraphicsEllipseItem *cercle() const { return _background; }
    // Drawn only inside `cadre` (the grid's squares): a circle running off the
    // grid stops at its border, as its lines do.
    void limiterA(const QRectF &cadre);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    qreal _x1 = 0, _y1 = 0, _x2 = 0, _y2 = 0;
    QRgb _colorCercle;
    qreal _rayon = 0;
    QRectF _cadre;
    QGraphicsEllipseItem *_background = nullptr;
};

} // namespace geom
