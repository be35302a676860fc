/*
 * Gives screens a contentless parent for grouping items, and a rectangle that takes left clicks
 * and signals them on release.
 */
#include "app/couche.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace app {

Groupe::Groupe(QGraphicsItem *parent) : QGraphicsObject(parent)
{
    setFlag(ItemHasNoContents);
}

CoucheClic::CoucheClic(const QRectF &rect, const QColor &couleur, QGraphicsItem *parent)
    : QGraphicsObject(parent), rect_(rect), couleur_(couleur)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(false);
}

void CoucheClic::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // A fully transparent layer skips the fill yet still takes clicks, since hit testing follows
    // the bounding rectangle.
    if (couleur_.alpha() == 0)
        return;
    painter->fillRect(rect_, couleur_);
}

void CoucheClic::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting the press brings the release here too, even when the pointer has left the
    // rectangle.
    event->accept();
}

void CoucheClic::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (rect_.contains(event->pos()))
        emit clicked();
}

} // namespace app
