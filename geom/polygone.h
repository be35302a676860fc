#pragma once
#include <QGraphicsItem>
#include <QList>
#include <QPolygonF>
#include <QRgb>

namespace geom {

// The style of a polygon: [outline thickness, outline colour, fill colour].
struct PolygonDesign {
    qreal epaisseur = 2;
    QRgb couleurContour = 0x000000;
    QRgb couleurRemplissage = 0x000000;

    friend bool operator==(const PolygonDesign &, const PolygonDesign &) = default;
};

// A filled polygon drawn in the grid's pixel space through the vertices' pixel
// positions, copied at creation.
class Polygone : public QGraphicsItem {
public:
    static constexpr qreal kOpaciteRemplissage = 0.3;

    Polygone(const QList<qreal> &xs, const QList<qreal> &ys, const PolygonDesign &design,
             QGraphicsItem *parent = nullptr);

    PolygonDesign getDesign() const { return {_epaisseur, _colorContour, _colorPoly}; }
    QPolygonF sommets() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QList<qreal> _coordoX;
    QList<qreal> _coordoY;
    qreal _epaisseur;
    QRgb _colorContour;
    QRgb _colorPoly;
};

} // namespace geom
