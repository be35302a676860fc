#include "geom/segmentg.h"

#include <QBrush>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <numbers>

namespace geom {

namespace {

// The marks in their own layer's pixels, before the layer is turned.
QPainterPath trait()
{
    QPainterPath p;
    p.moveTo(-5, -5);
    p.lineTo(5, 5);
    return p;
}

QPainterPath doubleTrait()
{
    QPainterPath p;
    p.moveTo(-10, -5);
    p.lineTo(0, 5);
    p.moveTo(0, -5);
    p.lineTo(10, 5);
    return p;
}

QPainterPath rond()
{
    QPainterPath p;
    p.addEllipse(QPointF(0, 0), 5, 5);
    return p;
}

struct FormeCode {
    QPainterPath forme;
    bool deuxMarques; // at one and three quarters rather than at the middle
    qreal tourEnPlus; // degrees added to the segment's direction
};

FormeCode formeCode(Codage codage)
{
    switch (codage) {
    case Codage::Un1: return {trait(), false, 10};
    case Codage::Un2: return {doubleTrait(), false, 10};
    case Codage::Un3: return {rond(), false, 10};
    case Codage::Deux1: return {trait(), true, 20};
    case Codage::Deux2: return {doubleTrait(), true, 10};
    case Codage::Deux3: return {rond(), true, 10};
    }
    return {};
}

} // namespace

SegmentG::SegmentG(qreal x1, qreal y1, qreal x2, qreal y2, const SegmentDesign &design,
                   QGraphicsItem *parent)
    : QGraphicsItem(parent), _x1(x1), _y1(y1), _x2(x2), _y2(y2), _design(design)
{
    setFlag(ItemHasNoContents);
    _background = new QGraphicsLineItem(this);
    QPen pen(QColor(_design.couleur), kEpaisseur);
    if (_design.pointille) {
        // Qt counts dash lengths in pen widths; flat ends keep each dash exactly
        // 6 pixels and the pattern starts with a dash on the first end point.
        pen.setDashPattern({kTiret / kEpaisseur, kEspace / kEpaisseur});
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setCapStyle(Qt::RoundCap);
    }
    _background->setPen(pen);
    _background->setOpacity(_design.opacite);
    traceLigne();
}

void SegmentG::setExtremites(qreal x1, qreal y1, qreal x2, qreal y2)
{
    prepareGeometryChange();
    _x1 = x1;
    _y1 = y1;
    _x2 = x2;
    _y2 = y2;
    traceLigne();
    placeMarques();
    placeAngleDroit();
}

qreal SegmentG::getLongueur() const
{
    return std::hypot(_x2 - _x1, _y2 - _y1);
}

qreal SegmentG::getAnglePourCode() const
{
    if (_x1 == _x2)
        return 90;
    return std::atan((_y2 - _y1) / (_x2 - _x1)) * 180 / std::numbers::pi;
}

QGraphicsPathItem *SegmentG::nouvelleCouche()
{
    // Layers are made on first use so that they stack in the order their marks
    // were added.
    auto *couche = new QGraphicsPathItem(this);
    QPen pen(QColor(_design.couleur), kEpaisseur);
    pen.setCapStyle(Qt::RoundCap);
    couche->setPen(pen);
    couche->setBrush(Qt::NoBrush);
    couche->setOpacity(_design.opacite);
    return couche;
}

void SegmentG::addCode(Codage codage)
{
    prepareGeometryChange();
    _codes[std::size_t(codage)] = true;
    _dernierCode = codage;
    if (!_background1)
        _background1 = nouvelleCouche();
    if (formeCode(codage).deuxMarques && !_background2)
        _background2 = nouvelleCouche();
    placeMarques();
}

void SegmentG::addAngleDroit(qreal cote)
{
    prepareGeometryChange();
    _angleDroit = cote;
    if (!_backgroundAngle) {
        _backgroundAngle = new QGraphicsRectItem(this);
        _backgroundAngle->setPen(Qt::NoPen);
        _backgroundAngle->setBrush(QColor(kCouleurAngleDroit));
        _backgroundAngle->setOpacity(kOpaciteAngleDroit);
    }
    _backgroundAngle->setRect(0, 0, cote, cote);
    placeAngleDroit();
}

void SegmentG::traceLigne()
{
    _background->setLine(_x1, _y1, _x2, _y2);
}

void SegmentG::placeMarques()
{
    if (!_dernierCode)
        return;
    // Both mark layers show the last mark added: marks are never stacked on one
    // segment, one mark per segment is all the exercises ask for.
    const FormeCode f = formeCode(*_dernierCode);
    const qreal tour = getAnglePourCode() + f.tourEnPlus;
    const QPointF milieu((_x1 + _x2) / 2, (_y1 + _y2) / 2);
    const QPointF troisQuarts((_x1 + 3 * _x2) / 4, (_y1 + 3 * _y2) / 4);
    const QPointF unQuart((3 * _x1 + _x2) / 4, (3 * _y1 + _y2) / 4);

    _background1->setPath(f.forme);
    _background1->setPos(f.deuxMarques ? troisQuarts : milieu);
    _background1->setRotation(tour);
    if (_background2) {
        _background2->setPath(f.deuxMarques ? f.forme : QPainterPath());
        _background2->setPos(unQuart);
        _background2->setRotation(tour);
    }
}

void SegmentG::placeAngleDroit()
{
    if (!_backgroundAngle)
        return;
    // Turned by the segment's direction only: the square's first side lies
    // along the segment, the second on the clockwise side.
    _backgroundAngle->setPos((_x1 + _x2) / 2, (_y1 + _y2) / 2);
    _backgroundAngle->setRotation(getAnglePourCode());
}

QRectF SegmentG::boundingRect() const
{
    return childrenBoundingRect();
}

void SegmentG::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Everything is drawn by the layers.
}

} // namespace geom
