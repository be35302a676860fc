#include "exercices/pavage/envol.h"

#include "platform/frameticker.h"
#include "platform/tween.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pavage {

QTransform envol(const ElementQuestion &e, double t)
{
    switch (e.forme) {
    case ElementQuestion::Forme::Vecteur: {
        const QPointF v = (e.b - e.a) * t;
        return QTransform::fromTranslate(v.x(), v.y());
    }
    case ElementQuestion::Forme::Centre: {
        // The element's angles turn counterclockwise on the screen, whose y goes down.
        const double angle = e.rotation ? e.angle : 180;
        return QTransform::fromTranslate(-e.a.x(), -e.a.y()) * QTransform().rotate(-angle * t) *
               QTransform::fromTranslate(e.a.x(), e.a.y());
    }
    case ElementQuestion::Forme::Axe: {
        // The distance to the axis goes from d to -d: the motif flattens onto the
        // axis half way, then opens on the other side.
        const QLineF axe(e.a, e.b);
        const double angle = -axe.angle(); // degrees, from the x axis towards y (down)
        const QTransform versAxe = QTransform::fromTranslate(-e.a.x(), -e.a.y()) * QTransform().rotate(-angle);
        return versAxe * QTransform::fromScale(1, 1 - 2 * t) * versAxe.inverted();
    }
    }
    return {};
}

Envol::Envol(const ElementQuestion &e, const QPolygonF &motif, const QColor &couleur, QGraphicsItem *parent)
    : QGraphicsObject(parent), element_(e), motif_(motif), couleur_(couleur)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setZValue(1);
    platform::FrameTicker::run(this, [this](double dt) { return tic(dt); });
}

QPolygonF Envol::polygone() const
{
    return envol(element_, avance_).map(motif_);
}

QRectF Envol::boundingRect() const
{
    return polygone().boundingRect().adjusted(-3, -3, 3, 3);
}

bool Envol::tic(double dt)
{
    temps_ += dt;
    if (temps_ >= kDuree) {
        deleteLater();
        return false;
    }
    prepareGeometryChange();
    avance_ = platform::curveFor(platform::Easing::Gentle).valueForProgress(temps_ / kDuree);
    update();
    return true;
}

void Envol::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QColor fond = couleur_;
    fond.setAlphaF(0.8f);
    painter->setBrush(fond);
    painter->setPen(QPen(QColor(0x46, 0x50, 0x58), 2));
    painter->drawPolygon(polygone());
}

} // namespace pavage
