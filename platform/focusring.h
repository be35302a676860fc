#pragma once
#include <QColor>
#include <QGraphicsObject>
#include <QPainterPath>

namespace platform {

// The keyboard's focus ring: a thick rounded outline in two colours (a dark edge
// outside a bright band, with a soft glow), so it reads on the pale grid, on the
// coloured buttons and on the tilings alike. It lies above everything, in scene
// coordinates, and takes no clicks.
class FocusRing : public QGraphicsObject {
    Q_OBJECT
public:
    FocusRing(QColor outer, QColor inner);
    // The program's colour scheme changed.
    void setColours(QColor outer, QColor inner);

    // The outline the ring follows, in scene coordinates.
    void setOutline(const QPainterPath &outline);
    QPainterPath outline() const { return outline_; }

    // A rounded frame round `rect`, a little outside it.
    static QPainterPath frameAround(const QRectF &rect);
    static QPainterPath circleAround(const QRectF &rect);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    QPainterPath outline_;
    QColor outer_, inner_;
};

} // namespace platform
