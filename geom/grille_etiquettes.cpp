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
QRectF boiteCroix(const PointG *q)
{
    const qreal s = q->getDesign().taille;
    return {q->pos() - QPointF(s, s), q->pos() + QPointF(s, s)};
}

// What an item and its children draw, in the grid's pixels.
QRectF etendue(const QGraphicsItem *item, const QGraphicsItem *grille)
{
    return item->mapRectToItem(grille, item->boundingRect() | item->childrenBoundingRect());
}
// Solid segments, and whatever the caller adds: what no name may lie under.
Encombrement traitsPleins(const Grille &g, const QPainterPath &ailleurs)
{
    Encombrement traits;
    for (const SegmentG *s : g.arraySegment())
        if (!s->getDesign().pointille && s->isVisible())
            traits.ajouteTrait(s->getLigne().p1(), s->getLigne().p2(), kTraitSegment);
    traits.ajouteForme(ailleurs);
    return traits;
}

// Angle sizes keep clear of the arrow and of every cross; their boxes go into `places`.
void placeAngles(const Grille &g, const QPainterPath &ailleurs, qreal portee, Encombrement &places)
{
    Encombrement croix;
    for (const PointG *q : g.arrayPoint())
        if (q->isVisible())
            croix.ajouteBoite(boiteCroix(q));
    for (Angle *a : g.arrayAngle()) {
        a->decaleEtiquette({});
        const QRectF b = a->boiteEtiquette();
        if (b.isEmpty())
            continue;
        const QRectF r = aere(a->mapRectToParent(b));
        const auto gene = [&](const QRectF &x) { return ailleurs.intersects(x) || croix.gene(x); };
        const QPointF d = decalageMinimal(r, gene, portee);
        a->decaleEtiquette(d);
        places.ajouteBoite(r.translated(d));
    }
}

// Points' names in creation order, each clear of what `places` holds so far.
void placePoints(const Grille &g, const Encombrement &traits, qreal portee, Encombrement &places)
{
    const QRectF cadre(0, 0, g.largeur(), g.hauteur());
    const QList<PointG *> points = g.arrayPoint();
    for (PointG *p : points) {
        p->decaleEtiquette({});
        if (!p->isVisible())
            continue;
        Encombrement autres;
        for (const PointG *q : points)
            // A point on the same spot has its cross where this name expects one.
            if (q != p && q->isVisible() && q->pos() != p->pos())
                autres.ajouteBoite(boiteCroix(q));
        const QRectF r = aere(p->mapRectToParent(p->boiteEtiquette()));
        const bool dedans = cadre.contains(r);
        const auto gene = [&](const QRectF &x) {
            return (dedans && !cadre.contains(x)) || places.gene(x) || autres.gene(x) || traits.gene(x);
        };
        const QPointF d = decalageMinimal(r, gene, portee);
        p->decaleEtiquette(d);
        places.ajouteBoite(r.translated(d));
    }
}

bool sousUnRemplissage(const Grille &g, const PointG *p)
{
    const QRectF r = p->mapRectToParent(p->boiteEtiquette());
    for (const Polygone *f : g.arrayPolySommets())
        if (f->zValue() > p->zValue() && etendue(f, &g).intersects(r))
            return true;
    for (const Angle *a : g.arrayAngle())
        if (a->zValue() > p->zValue() && etendue(a->secteur(), &g).intersects(r))
            return true;
    return false;
}

} // namespace

void Grille::degageEtiquettes(const QPainterPath &ailleurs)
{
    const qreal portee = kPorteeCarres * _espaceH;
    Encombrement places;
    placeAngles(*this, ailleurs, portee, places);
    placePoints(*this, traitsPleins(*this, ailleurs), portee, places);
    // A fill drawn after a name washes it out: the name's point goes above it.
    for (PointG *p : arrayPoint())
        if (sousUnRemplissage(*this, p))
            metAuDessus(p);
}

} // namespace geom
