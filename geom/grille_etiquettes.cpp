// Names that stay readable: a corrected question puts points on points and lines
// through names; each covered name moves the least distance that clears it.
#include "geom/calque.h"
#include "geom/etiquettes.h"
#include "geom/grille.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPainterPathStroker>

namespace geom {

namespace {
// A name may move this far, in squares, before it is left where it is.
constexpr qreal kPorteeCarres = 1;
// Air kept around a name's ink, in pixels.
constexpr qreal kAir = 2;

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
// The outline of what a pen draws along `chemin`, dashes taken as one stroke: a
// dash may fall on a name as well as a gap.
QPainterPath contour(const QPainterPath &chemin, const QPen &pen)
{
    if (pen.style() == Qt::NoPen)
        return {};
    QPainterPathStroker s;
    s.setWidth(std::max<qreal>(pen.widthF(), 1));
    s.setCapStyle(pen.capStyle());
    return s.createStroke(chemin);
}

QPainterPath traitDe(const QGraphicsItem *i)
{
    if (auto *l = qgraphicsitem_cast<const QGraphicsLineItem *>(i)) {
        QPainterPath p(l->line().p1());
        p.lineTo(l->line().p2());
        return contour(p, l->pen());
    }
    if (auto *c = qgraphicsitem_cast<const QGraphicsPathItem *>(i))
        return contour(c->path(), c->pen());
    if (auto *r = qgraphicsitem_cast<const QGraphicsRectItem *>(i)) {
        QPainterPath p;
        p.addRect(r->rect());
        return contour(p, r->pen());
    }
    if (auto *e = qgraphicsitem_cast<const QGraphicsEllipseItem *>(i)) {
        QPainterPath p;
        if (e->spanAngle() >= 360 * 16) {
            p.addEllipse(e->rect());
        } else {
            p.arcMoveTo(e->rect(), e->startAngle() / 16.0);
            p.arcTo(e->rect(), e->startAngle() / 16.0, e->spanAngle() / 16.0);
        }
        return contour(p, e->pen());
    }
    if (auto *k = dynamic_cast<const Calque *>(i))
        return k->traits();
    return {};
}

// Every stroke drawn on the grid, and whatever the caller adds: what no name may
// lie under. Segments (dashed ones too), lines, circles, the outlines of
// polygons, coding and right-angle marks, angle marks; not the squares, and not
// the points, whose crosses are kept clear of apart.
Encombrement traitsDessines(const Grille &g, const QPainterPath &ailleurs)
{
    Encombrement traits;
    const QList<const QGraphicsItem *> aPart{g.fond(), g.lignes(), g.axes(), g.graduations()};
    QList<const QGraphicsItem *> aVoir;
    for (const QGraphicsItem *c : g.childItems())
        aVoir.append(c);
    while (!aVoir.isEmpty()) {
        const QGraphicsItem *i = aVoir.takeLast();
        if (!i->isVisible() || aPart.contains(i) || dynamic_cast<const PointG *>(i))
            continue;
        if (const QPainterPath t = traitDe(i); !t.isEmpty())
            traits.ajouteForme(i->mapToItem(&g, t));
        for (const QGraphicsItem *c : i->childItems())
            aVoir.append(c);
    }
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
        // Inside the squares: a point on the border has its name come in, where
        // the grid shows it whole.
        const auto gene = [&](const QRectF &x) {
            return !cadre.contains(x) || places.gene(x) || autres.gene(x) || traits.gene(x);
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
    placePoints(*this, traitsDessines(*this, ailleurs), portee, places);
    // A fill drawn after a name washes it out: the name's point goes above it.
    for (PointG *p : arrayPoint())
        if (sousUnRemplissage(*this, p))
            metAuDessus(p);
}

} // namespace geom
