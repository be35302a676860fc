#pragma once
#include <QGraphicsItem>
#include <QRgb>

class QGraphicsSimpleTextItem;

namespace geom {

class Calque;

// The style of an angle mark: [fill colour, opacity].
struct AngleDesign {
    QRgb couleur = 0xFF0000;
    qreal opacite = 0.1;

    friend bool operator==(const AngleDesign &, const AngleDesign &) = default;
};

// An angle mark drawn around its own origin (the vertex): a translucent sector
// from direction d1 to d2 (degrees, counterclockwise, d1 <= d2) with its size in
// degrees, or a small square when the sweep is a right angle.
class Angle : public QGraphicsItem {
public:
    Angle(qreal rayon, qreal debut, qreal fin, const AngleDesign &design, QGraphicsItem *parent = nullptr);

    AngleDesign getDesign() const { return _design; }
    qreal rayon() const { return _rayon; }
    qreal debut() const { return _debut; }
    qreal fin() const { return _fin; }
    // The sweep shown by the label, "" for a right angle.
    QString texte() const;
    QGraphicsSimpleTextItem *etiquette() const { return _tf; }
    Calque *secteur() const { return _background; }
    // The ink of the label, in the mark's coordinates; empty for a right angle.
    QRectF boiteEtiquette() const;
    // Shifts the label from its place on the bisector; (0, 0) puts it back.
    void decaleEtiquette(QPointF decalage);

    // The point at distance r in direction d (degrees), in pixels, y downwards.
    static QPointF direction(qreal r, qreal degres);

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    void dessine();
    bool estDroit() const;

    qreal _rayon;
    qreal _debut;
    qreal _fin;
    AngleDesign _design;
    Calque *_background;
    QGraphicsSimpleTextItem *_tf;
    QPointF _placeEtiquette;
};

} // namespace geom
