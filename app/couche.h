#pragma once
#include <QBrush>
#include <QGraphicsObject>

namespace app {

// An item that draws nothing and groups a screen's items, so that a screen is
// taken off in one piece.
class Groupe : public QGraphicsObject {
    Q_OBJECT
public:
    explicit Groupe(QGraphicsItem *parent = nullptr);
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};

// A filled rectangle that takes every click falling on it: the continue layer
// (white at opacity 0) and the dim layer (blue-grey at half opacity).
class CoucheClic : public QGraphicsObject {
    Q_OBJECT
public:
    CoucheClic(const QRectF &rect, const QColor &couleur, QGraphicsItem *parent);
    QRectF boundingRect() const override { return rect_; }
    void setRect(const QRectF &rect)
    {
        prepareGeometryChange();
        rect_ = rect;
    }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

signals:
    void clicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QRectF rect_;
    QColor couleur_;
};

} // namespace app
