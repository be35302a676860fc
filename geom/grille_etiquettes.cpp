// Names that stay readable: a corrected question puts points on points and lines
// through names; each covered name moves the least distance that clears it.
#include "geom/calque.h"
#include "geom/etiquettes.h"
#include "geom/grille.h"

#include <QGraphicsSimpleTextItem>

namespace geom {

namespace {
// A name may move this far, in squares, before it is left where it is.
constexpr qreal kPorteeCarres = 1;
// Air kept around a name's ink, in pixels.
constexpr qreal kAir = 2;
// Segments are drawn 3 pixels across.
constexpr qreal kTraitSegment = 3;

QRectF aere(const QRectF &r)
{
    return r.adjusted(-kAir, -kAir, kAir, kAir);
}
// What an item and its children draw, in the grid's pixels.
QRectF etendue(const QGraphicsItem *item, const QGraphicsItem *grille)
{
    return item->mapRectToItem(grille, item->boundingRect() | item->childrenBoundingRect());
}
} // namespace

void Grille::degageEtiquettes(const QPainterPath &ailleurs)
{
    const qreal portee = kPorteeCarres * _espaceH;
    const QRectF cadre(0, 0, _width, _height);

    Encombrement traits;
    for (const SegmentG *s : arraySegment())
        if (!s->getDesign().pointille && s->isVisible())
            traits.ajouteTrait(s->getLigne().p1(), s->getLigne().p2(), kTraitSegment);
    traits.ajouteForme(ailleurs);

    Encombrement places;
    for (Angle *a : arrayAngle()) {
        a->decaleEtiquette({});
        const QRectF b = a->boiteEtiquette();
        if (b.isEmpty())
            continue;
        const QRectF r = aere(a->mapRectToParent(b));
        const QPointF d = decalageMinimal(r, [&](const QRectF &x) { return ailleurs.intersects(x); }, portee);
        a->decaleEtiquette(d);
        places.ajouteBoite(r.translated(d));
    }

    const QList<PointG *> points = arrayPoint();
    for (PointG *p : points) {
        p->decaleEtiquette({});
        if (!p->isVisible())
            continue;
        Encombrement croix;
        for (const PointG *q : points)
            // A point on the same spot has its cross where this name expects one.
            if (q != p && q->isVisible() && q->pos() != p->pos()) {
                const qreal s = q->getDesign().taille;
                croix.ajouteBoite(QRectF(q->pos() - QPointF(s, s), q->pos() + QPointF(s, s)));
            }
        const QRectF r = aere(p->mapRectToParent(p->boiteEtiquette()));
        const bool dedans = cadre.contains(r);
        const auto gene = [&](const QRectF &x) {
            return (dedans && !cadre.contains(x)) || places.gene(x) || croix.gene(x) || traits.gene(x);
        };
        const QPointF d = decalageMinimal(r, gene, portee);
        p->decaleEtiquette(d);
        places.ajouteBoite(r.translated(d));
    }

    // A fill drawn after a name washes it out: the name's point goes above it.
    for (PointG *p : points) {
        const QRectF r = p->mapRectToParent(p->boiteEtiquette());
        bool sous = false;
        for (const Polygone *f : arrayPolySommets())
            sous = sous || (f->zValue() > p->zValue() && etendue(f, this).intersects(r));
        for (const Angle *a : arrayAngle())
            sous = sous || (a->zValue() > p->zValue() && etendue(a->secteur(), this).intersects(r));
        if (sous)
            metAuDessus(p);
    }
}

} // namespace geom
