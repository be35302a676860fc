#pragma once
#include <QBrush>
#include <QGraphicsItem>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QRgb>

namespace geom {

// A drawing layer: an item that keeps a list of shapes (stroked and/or filled
// paths, each with its own opacity) and paints them in order. Clearing it and
// drawing again is how figures are restyled.
class Calque : public QGraphicsItem {
public:
    explicit Calque(QGraphicsItem *parent = nullptr);

    void clear();
    void addForme(const QPainterPath &chemin, const QPen &pen, const QBrush &brush, qreal opacite = 1);
    // A straight stroke with flat ends.
    void addTrait(QPointF a, QPointF b, qreal epaisseur, QRgb couleur, qreal opacite = 1);
    // A filled shape without outline.
    void addRemplissage(const QPainterPath &chemin, QRgb couleur, qreal opacite);

    bool estVide() const { return formes_.isEmpty(); }
    int nbFormes() const { return int(formes_.size()); }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    // What its pens draw, as filled outlines, without the fills.
    QPainterPath traits() const;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    struct Forme {
        QPainterPath chemin;
        QPen pen;
        QBrush brush;
        qreal opacite;
    };
    QList<Forme> formes_;
    QRectF bornes_;
};

QColor couleurOpaque(QRgb rgb);

} // namespace geom
