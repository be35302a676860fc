#pragma once
#include "geom/pointdesign.h"

#include <QFont>
#include <QGraphicsObject>
#include <QString>

#include <utility>

class QGraphicsSimpleTextItem;

namespace geom {

class Calque;

// The embedded font at a pixel size, as every text of the grid uses it.
QFont policeCalibri(int taillePixels, bool gras);

// The ink of a text box's glyphs, in its parent's coordinates: what two names
// must not share to stay readable.
QRectF encreTexte(const QGraphicsSimpleTextItem *t);

// One named point of a grid: a cross with its name under it. The item's origin
// is the point's position in the grid's pixel space.
class PointG : public QGraphicsObject {
    Q_OBJECT
public:
    PointG(const QString &name, const PointDesign &design, QGraphicsItem *parent = nullptr);

    // Relabels the point; getName() keeps the creation name.
    void setName(const QString &name);
    // Restyles with the design's colours; the creation size is kept.
    void redraw(const PointDesign &design);

    qreal getX() const { return x(); }
    qreal getY() const { return y(); }
    void setX(qreal v) { QGraphicsObject::setX(v); }
    void setY(qreal v) { QGraphicsObject::setY(v); }
    QPointF getCoordo() const { return pos(); }
    QString getName() const { return _name; }
    PointDesign getDesign() const { return {_taille, _colorPoint, _colorLettre}; }

    // The letter box and the suffix box (empty text for plain names).
    QGraphicsSimpleTextItem *lettre() const { return _tf; }
    QGraphicsSimpleTextItem *suffixe() const { return _tf2; }
    Calque *croix() const { return _background; }
    // The press area of a draggable point; empty on a plain point.
    Calque *zone_tactile() const { return zone_tactile_; }

    // The ink of the name (letter and suffix), in the point's coordinates.
    QRectF boiteEtiquette() const;
    // Shifts the name away from its place under the cross; (0, 0) puts it back.
    void decaleEtiquette(QPointF decalage);
    QPointF decalageEtiquette() const { return _decalage; }

    // Which part of a name goes into the letter box: the whole of A and A',
    // the first character of A1 or A''. The rest goes into the suffix box.
    static std::pair<QString, QString> decoupeNom(const QString &name);

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    void drawPoint(const QString &name);
    void dessineCroix(QRgb couleur);
    void miseEnForme(const QString &name);

    QString _name;
    qreal _taille;
    QRgb _colorPoint;
    QRgb _colorLettre;
    Calque *_background;
    QGraphicsSimpleTextItem *_tf;
    QGraphicsSimpleTextItem *_tf2;
    Calque *zone_tactile_;
    QPointF _placeLettre;
    QPointF _placeSuffixe;
    QPointF _decalage;
};

} // namespace geom
