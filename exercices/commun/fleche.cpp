#include "exercices/commun/fleche.h"

#include "app/application.h"
#include "app/cadreexercice.h"
#include "geom/grille.h"
#include "platform/symbol.h"

#include <QGraphicsObject>
#include <QLineF>
#include <QPolygonF>
#include <QtMath>

#include <cmath>

namespace commun {

namespace {
constexpr int kPasMax = 360;
constexpr double kPasDegres = 1;

QPointF surEcran(app::CadreExercice &cadre, const QString &nom)
{
    geom::Grille *g = cadre.grille();
    return cadre.racine()->mapFromScene(g->mapToScene(g->getCoordoPointXY(nom)));
}
} // namespace

int etatFleche(double angle)
{
    switch (int(std::lround(angle))) {
    case -90: return 1;
    case 180: return 2;
    case -270: return 3;
    case 90: return 4;
    case 270: return 5;
    default: return 0;
    }
}

double facteurCible(VarianteFleche variante, QPointF o, QPointF l)
{
    if (variante == VarianteFleche::Point)
        return 0.9;
    return (o.x() == l.x() || o.y() == l.y()) ? 1.0 : 0.95;
}

Fleche::Fleche(QGraphicsItem *parent, QPointF o, QPointF l, double espaceH, double angle, VarianteFleche variante)
    : fleche_(new platform::Symbol(kSymboleFleche, parent)), angle_(angle),
      cible_(new platform::Symbol(kSymboleRond, parent))
{
    // Each correction turns and places them its own way: their pictures would
    // never serve again.
    fleche_->setApart(true);
    cible_->setApart(true);
    // The artwork's frame is the extent of the first state: one square wide.
    fleche_->setState(1);
    fleche_->setRotation(0);
    if (fleche_->size().width() > 0)
        fleche_->setScale(espaceH / fleche_->size().width());
    fleche_->setPos(o);
    fleche_->setZValue(app::CadreExercice::zFleche);

    // A 1 x 1 pixel disc centred on the ray, just inside one square from O.
    if (cible_->size().width() > 0)
        cible_->setScale(1 / cible_->size().width());
    const double d = std::hypot(l.x() - o.x(), l.y() - o.y());
    const double f = facteurCible(variante, o, l);
    if (d > 0)
        cible_->setPos(o + f * (l - o) * espaceH / d);
    else
        cible_->setPos(o);
    cible_->setZValue(app::CadreExercice::zFleche);

    fleche_->setState(etatFleche(angle));
    cherche(angle);
}

Fleche::~Fleche()
{
    delete fleche_.data();
    delete cible_.data();
}

// The start tick's axis, from the centre of the turn through the tick's middle,
// in screen coordinates.
QLineF Fleche::axeDuDepart() const
{
    const platform::SymbolPart *bout = fleche_->part(kIdCible);
    if (!bout)
        return {};
    return {fleche_->scenePos(), bout->mapToScene(bout->boundingRect().center())};
}

bool Fleche::touche() const
{
    const platform::SymbolPart *bout = fleche_->part(kIdCible);
    return bout && bout->mapToScene(bout->boundingRect()).containsPoint(cible_->sceneBoundingRect().center(),
                                                                        Qt::OddEvenFill);
}

// How far the tick's axis stands from the target's direction, in degrees.
double Fleche::ecart() const
{
    const QLineF axe = axeDuDepart();
    const double a = axe.angleTo(QLineF(axe.p1(), cible_->sceneBoundingRect().center()));
    return std::min(a, 360 - a);
}

void Fleche::cherche(double angle)
{
    // Turning against the arrow's own sense, the first orientation whose start
    // reaches the ray is the one that sweeps from the ray through the angle. The
    // tick is long and turned, so its bounding box meets the target degrees early:
    // what counts is the tick's axis coming within a step of the ray.
    const double sens = (angle == -90 || angle == -270) ? -1 : 1;
    // With the target on the centre there is no ray to find: a full turn that
    // never touched, back where it started.
    const bool surLeCentre = QLineF(fleche_->scenePos(), cible_->sceneBoundingRect().center()).length() < 1e-6;
    if (!fleche_->part(kIdCible) || surLeCentre) {
        pas_ = kPasMax;
        return;
    }
    for (pas_ = 1; pas_ <= kPasMax; ++pas_) {
        const double avant = ecart();
        fleche_->setRotation(fleche_->rotation() + sens);
        if (ecart() <= kPasDegres) {
            // Of the two orientations either side, the nearer to the ray.
            if (avant < ecart())
                fleche_->setRotation(fleche_->rotation() - sens);
            return;
        }
    }
    pas_ = kPasMax;
}

QPainterPath Fleche::trace() const
{
    if (!fleche_)
        return {};
    // In the artwork's units: every state's band, 10 units wide on a radius of
    // 80, and its head lie between radii 60 and 96, from straight up through
    // the angle (positive counterclockwise as seen).
    constexpr double kInterieur = 60, kExterieur = 96;
    const QRectF ext(-kExterieur, -kExterieur, 2 * kExterieur, 2 * kExterieur);
    const QRectF inte(-kInterieur, -kInterieur, 2 * kInterieur, 2 * kInterieur);
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.arcMoveTo(ext, 90);
    p.arcTo(ext, 90, angle_);
    p.arcTo(inte, 90 + angle_, -angle_);
    p.closeSubpath();
    if (const platform::SymbolPart *bout = fleche_->part(kIdCible))
        p.addRect(bout->mapRectToItem(fleche_, bout->boundingRect()));
    return fleche_->sceneTransform().map(p);
}

std::unique_ptr<Fleche> addFleche(app::CadreExercice &cadre, const QString &lettre, double angle,
                                  VarianteFleche variante)
{
    geom::Grille *g = cadre.grille();
    if (!g)
        return nullptr;
    const QString image = lettre + QStringLiteral("1");
    if (variante == VarianteFleche::Figure) {
        if (angle > 0)
            g->addAngle(QStringLiteral("O"), lettre, image);
        else
            g->addAngle(QStringLiteral("O"), image, lettre);
    }
    cadre.app().isRotationFleche = true;
    return std::make_unique<Fleche>(cadre.racine(), surEcran(cadre, QStringLiteral("O")), surEcran(cadre, lettre),
                                    cadre.espaceH(), angle, variante);
}

void degageEtiquettes(app::CadreExercice &cadre, const Fleche *fleche, const QPainterPath &autres)
{
    geom::Grille *g = cadre.grille();
    if (!g)
        return;
    QPainterPath ailleurs = autres;
    if (fleche)
        ailleurs.addPath(g->mapFromScene(fleche->trace()));
    g->degageEtiquettes(ailleurs);
}

void retireFleche(app::CadreExercice &cadre, std::unique_ptr<Fleche> &fleche)
{
    fleche.reset();
    cadre.app().isRotationFleche = false;
}

} // namespace commun
