#include "geom/polygone.h"

#include "geom/calque.h"
#include "platform/strokes.h"

#include <QPainter>

namespace geom {

Polygone::Polygone(const QList<qreal> &xs, const QList<qreal> &ys, const PolygonDesign &design,
                   QGraphicsItem *parent)
    : QGraphicsItem(parent), _coordoX(xs), _coordoY(ys), _epaisseur(design.epaisseur),
      _colorContour(design.couleurContour), _colorPoly(design.couleurRemplissage)
{
}

QPolygonF Polygone::sommets() const
{
    QPolygonF p;
    for (qsizetype i = 0; i < qMin(_coordoX.size(), _coordoY.size()); ++i)
        p << QPointF(_coordoX.at(i), _coordoY.at(i));
    return p;
}

QRectF Polygone::boundingRect() const
{
    const qreal m = _epaisseur / 2 + 1;
    return sommets().boundingRect().adjusted(-m, -m, m, m);
}

void Polygone::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QPolygonF p = sommets();
    painter->setRenderHint(QPainter::Antialiasing);
    // The fill's opacity goes in the colour: the same blend as a painter opacity,
    // on the raster engine's fast path for solid fills.
    QColor remplissage = couleurOpaque(_colorPoly);
    remplissage.setAlphaF(kOpaciteRemplissage);
    painter->setPen(Qt::NoPen);
    painter->setBrush(remplissage);
    painter->drawPolygon(p);
    painter->setBrush(Qt::NoBrush);
    // Closed outline: the side back to the first vertex is stroked too.
    QList<QLineF> cotes;
    for (qsizetype i = 0; i < p.size(); ++i)
        cotes << QLineF(p[i], p[(i + 1) % p.size()]);
    if (!platform::strokeRounded(painter, cotes, couleurOpaque(_colorContour), _epaisseur)) {
        painter->setPen(QPen(couleurOpaque(_colorContour), _epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPolygon(p);
    }
}

} // namespace geom
