/*
 * Makes named points draggable or fixed again, ends their glides, copies them and turns them about
 * a centre. Draggability is no flag: it is a PointMobile found among the point's child items, so
 * pointMobile searches there and the other methods rely on it. An unknown name is logged and
 * changes nothing.
 */
#include "geom/grille.h"
#include "geom/pointmobile.h"

#include <QGraphicsSimpleTextItem>
#include <QTransform>

namespace geom {

namespace {
void pointAbsent(const QString &name)
{
    journal(QStringLiteral("Le point ") + name + QStringLiteral(" n'existe pas..."));
}
} // namespace

void Grille::addMobilePoint(const QString &name, qreal gx, qreal gy, const PointDesign &design, bool magnetique)
{
    addPoint(name, gx, gy, design);
    setMobilePoint(name, magnetique);
}

void Grille::setMobilePoint(const QString &nom, bool magnetique)
{
    PointG *p = idPoint(nom);
    if (!p) {
        pointAbsent(nom);
        return;
    }
    // A point already draggable keeps its PointMobile, and with it its first `magnetique` setting.
    if (pointMobile(nom))
        return;
    new PointMobile(*this, *p, magnetique);
}

PointMobile *Grille::pointMobile(const QString &name) const
{
    const PointG *p = idPoint(name);
    if (!p)
        return nullptr;
    for (QGraphicsItem *c : p->childItems())
        if (auto *m = dynamic_cast<PointMobile *>(c))
            return m;
    return nullptr;
}

void Grille::setImmobilePoint(const QString &name)
{
    if (!idPoint(name)) {
        pointAbsent(name);
        return;
    }
    // Style and place must be read before removePoint. The point added back is a new object, so
    // pointers to the old one no longer hold.
    const PointDesign design = getDesignPoint(name).value_or(PointDesign{});
    const QPointF g = getCoordoPoint(name);
    removePoint(name);
    addPoint(name, g.x(), g.y(), design);
}

void Grille::termineGlissements()
{
    for (PointG *p : arrayPoint())
        if (PointMobile *m = pointMobile(p->getName()))
            m->atterrit();
}

PointG *Grille::clonePoint(const QString &name)
{
    const PointG *p = idPoint(name);
    if (!p) {
        pointAbsent(name);
        return nullptr;
    }
    // The copy is not registered here: idPoint still answers with the original, and the returned
    // pointer is the way to reach the copy.
    auto *copie = new PointG(p->getName(), p->getDesign(), this);
    copie->setPos(p->pos());
    return copie;
}

PointG *Grille::setRotation(const QString &name, const QString &centre, qreal angle, const QString &nouveauNom,
                            const PointDesign &design)
{
    PointG *p = idPoint(name);
    const PointG *c = idPoint(centre);
    if (!p || !c) {
        pointAbsent(p ? centre : name);
        // nullptr when the point is missing, the untouched point when only the centre is.
        return p;
    }
    const QPointF o(c->getX(), c->getY());
    // Read from the right: centre to origin, turn, back. With y downwards, 90 degrees about (100,
    // 100) takes (150, 100) to (100, 150).
    p->setPos(QTransform().translate(o.x(), o.y()).rotate(angle).translate(-o.x(), -o.y()).map(p->pos()));
    p->setRotation(p->rotation() + angle);
    p->redraw(design);
    p->setName(nouveauNom);
    // Both boxes turn back about the point's centre, so the label reads upright
    // and sits under the point as on a point that was never turned.
    for (QGraphicsSimpleTextItem *t : {p->lettre(), p->suffixe()}) {
        t->setTransformOriginPoint(t->mapFromParent(QPointF(0, 0)));
        t->setRotation(-p->rotation());
    }
    return p;
}

} // namespace geom
