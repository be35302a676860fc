#pragma once
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <functional>

namespace geom {

// The shortest shift of a label's box that clears everything `gene` reports as
// in the way, tried on rings of `pas` pixels out to `portee`; (0, 0) when the box
// is clear where it stands, and (0, 0) too when nothing within reach is clear.
// Among shifts of the same length the one nearest to straight down wins, then
// the one nearest to the right: a moved name keeps to the side of its point
// where names are read.
QPointF decalageMinimal(const QRectF &boite, const std::function<bool(const QRectF &)> &gene, qreal portee,
                        qreal pas = 1);

// What labels must keep clear of, in one coordinate space: boxes of other
// labels, and drawn strokes as filled outlines.
class Encombrement {
public:
    void ajouteBoite(const QRectF &r) { boites_.append(r); }
    // A stroke from a to b, `epaisseur` pixels across.
    void ajouteTrait(QPointF a, QPointF b, qreal epaisseur);
    // A filled shape, each of its pieces taken as closed.
    void ajouteForme(const QPainterPath &p);
    bool gene(const QRectF &r) const;

private:
    static QPainterPath vide();

    QList<QRectF> boites_;
    QPainterPath formes_ = vide();
};

} // namespace geom
