#pragma once
#include <QGraphicsObject>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>

namespace platform {
class FrameTicker;
}

namespace geom {

class Grille;
class PointG;

// The grid line a released point glides to: the entry of `lignes` (pixel
// positions, spaced `e` apart) strictly less than e/2 from v. On an exact half
// square no line is strictly closer; the larger entry is taken when
// `egaliteVersLePlusGrand` is set, the smaller otherwise, so the point always
// ends on a line.
qreal ligneAimantee(const QList<qreal> &lignes, qreal v, qreal e, bool egaliteVersLePlusGrand);

// What makes a point of the grid draggable. It lives as a child item of the
// point, covering the touch disc (radius 5 times the point's size), so the press
// area is much larger than the cross and dies with the point. While pressed the
// disc shows a translucent halo; the point follows the pointer inside the grid
// and its figures are rebuilt at every move; on release a magnetic point glides
// onto the nearest intersection, halving the distance at every display frame.
class PointMobile : public QGraphicsObject {
    Q_OBJECT
public:
    PointMobile(Grille &grille, PointG &point, bool magnetique);
    ~PointMobile() override;

    bool magnetique() const { return magnetique_; }
    bool estPresse() const { return presse_; }
    bool enGlissement() const { return !glissement_.isNull(); }
    // The intersection of the glide under way (grid pixels).
    QPointF cible() const { return cible_; }
    qreal rayon() const;

    // Ends a running glide on its target at once; nothing when idle.
    void atterrit();

    // The keyboard's moves: one square right (dx 1) or up (dy 1), as a drag
    // would leave it, landing first; false when that leaves the grid.
    bool avance(int dx, int dy);
    // The halo shows while the keyboard's focus is on the point.
    void setFocusClavier(bool focus);
    PointG &point() const { return point_; }
    // Where the point stands, in squares.
    QPointF coordonnees() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    bool sceneEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void presse(QPointF scene);
    void deplace(QPointF scene);
    void relache();
    void ecouteInterruptions(bool oui);
    PointMobile *plusProche(QPointF scene);
    void debut(QPointF scene);
    void suite(QPointF scene);
    void fin();
    void dessineZone(bool halo);
    bool pasGlissement();
    void arreteGlissement();

    Grille &grille_;
    PointG &point_;
    QString nom_;
    bool magnetique_;
    bool presse_ = false;
    bool focusClavier_ = false;
    QPointF decalage_;
    QPointF cible_;
    QPointer<platform::FrameTicker> glissement_;
    // The point this item's press drives: itself, or a neighbour nearer to the press.
    QPointer<PointMobile> tenu_;
};

} // namespace geom
