/*
 * Shows a circle through an ellipse child and, once limiterA has set a frame, clips that child to
 * it. setGeometrie copies the two points and derives the radius and the ellipse's rectangle from
 * them; boundingRect and shape both follow the frame.
 */
#include "geom/cercleg.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QPen>

#include <cmath>

namespace geom {

qreal CercleGeometrie::rayon() const
{
    return std::hypot(passage.x() - centre.x(), passage.y() - centre.y());
}

CercleG::CercleG(const CercleGeometrie &geometrie, QRgb couleur, QGraphicsItem *parent)
    : QGraphicsItem(parent), _colorCercle(couleur)
{
    setFlag(ItemHasNoContents);
    _background = new QGraphicsEllipseItem(this);
    _background->setPen(QPen(QColor(couleur), kEpaisseur));
    _background->setBrush(Qt::NoBrush);
    setGeometrie(geometrie);
}

void CercleG::setGeometrie(const CercleGeometrie &geometrie)
{
    prepareGeometryChange();
    _x1 = geometrie.centre.x();
    _y1 = geometrie.centre.y();
    _x2 = geometrie.passage.x();
    _y2 = geometrie.passage.y();
    _rayon = geometrie.rayon();
    // Centre (100, 80) through (130, 120) has radius 50, so the square starts at (50, 30) with
    // side 100.
    _background->setRect(_x1 - _rayon, _y1 - _rayon, 2 * _rayon, 2 * _rayon);
}

void CercleG::limiterA(const QRectF &cadre)
{
    prepareGeometryChange();
    _cadre = cadre;
    // A null frame turns clipping off again and the whole circle shows.
    setFlag(ItemClipsChildrenToShape, !cadre.isNull());
}

QRectF CercleG::boundingRect() const
{
    // What its circle layer draws, within its frame (not childrenBoundingRect(),
    // which asks a clipping item for its own bounds).
    const QRectF r = _background->mapRectToParent(_background->boundingRect());
    return _cadre.isNull() ? r : r.intersected(_cadre);
}

QPainterPath CercleG::shape() const
{
    if (_cadre.isNull())
        return QGraphicsItem::shape();
    // Qt clips the children to this path, so it has to be the frame and not the circle's outline.
    QPainterPath p;
    p.addRect(_cadre);
    return p;
}

void CercleG::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Drawn by its circle layer.
}

} // namespace geom
