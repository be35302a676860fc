/*
 * Keeps a list of paths and replays it in the order of adding. addTrait and addRemplissage both go
 * through addForme, which also grows the cached bounds; shape and traits are worked out from the
 * list at each call.
 */
#include "geom/calque.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace geom {

QColor couleurOpaque(QRgb rgb)
{
    // Only the three channels are taken, so 0xFF0000, whose alpha byte is zero, still gives an
    // opaque red.
    return QColor::fromRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

Calque::Calque(QGraphicsItem *parent) : QGraphicsItem(parent) {}

void Calque::clear()
{
    // Must come before the bounds change, since the scene may still index the item under the old
    // rectangle.
    prepareGeometryChange();
    formes_.clear();
    bornes_ = {};
}

void Calque::addForme(const QPainterPath &chemin, const QPen &pen, const QBrush &brush, qreal opacite)
{
    prepareGeometryChange();
    formes_.append({chemin, pen, brush, opacite});
    QRectF r = chemin.boundingRect();
    if (pen.style() != Qt::NoPen) {
        // Half the pen lies outside the path, plus one unit of margin: a pen of 3 adds 2.5 on each
        // side.
        const qreal m = pen.widthF() / 2 + 1;
        r.adjust(-m, -m, m, m);
    }
    bornes_ = bornes_.isNull() ? r : bornes_.united(r);
}

void Calque::addTrait(QPointF a, QPointF b, qreal epaisseur, QRgb couleur, qreal opacite)
{
    QPainterPath p(a);
    p.lineTo(b);
    addForme(p, QPen(couleurOpaque(couleur), epaisseur, Qt::SolidLine, Qt::FlatCap), Qt::NoBrush, opacite);
}

void Calque::addRemplissage(const QPainterPath &chemin, QRgb couleur, qreal opacite)
{
    addForme(chemin, Qt::NoPen, couleurOpaque(couleur), opacite);
}

QRectF Calque::boundingRect() const
{
    return bornes_;
}

QPainterPath Calque::shape() const
{
    QPainterPath tout;
    // An unfilled path is left out here, so its inside is not hit, only its stroke.
    for (const Forme &f : formes_)
        if (f.brush.style() != Qt::NoBrush)
            tout.addPath(f.chemin);
    tout.addPath(traits());
    return tout;
}

QPainterPath Calque::traits() const
{
    QPainterPath tout;
    for (const Forme &f : formes_)
        if (f.pen.style() != Qt::NoPen) {
            QPainterPathStroker s;
            s.setWidth(f.pen.widthF());
            tout.addPath(s.createStroke(f.chemin));
        }
    return tout;
}

void Calque::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal base = painter->opacity();
    for (const Forme &f : formes_) {
        // setOpacity replaces the current value, hence the product: an item at 0.5 paints a shape
        // of 0.4 at 0.2.
        painter->setOpacity(base * f.opacite);
        painter->setPen(f.pen);
        painter->setBrush(f.brush);
        painter->drawPath(f.chemin);
    }
    painter->setOpacity(base);
}

} // namespace geom
