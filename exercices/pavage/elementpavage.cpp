#include "exercices/pavage/elementpavage.h"

#include "app/palette.h"
#include "exercices/pavage/pavage.h"
#include "exercices/pavage/pavagedonnees.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pavage {

namespace {

constexpr double kRayonCentre = 15;  // the ring round a centre
constexpr double kRayonArc = 58;     // a rotation's arc, at most
constexpr double kRetrait = 11;      // the vector's ends keep clear of the point marks
constexpr double kPointe = 18;       // arrow heads: length
constexpr double kDemiPointe = 9;    //              half width
constexpr double kTrait = 4.5, kHalo = 10;

// The stretch [t0, t1] of the line a + t (b - a) inside `r` (Liang-Barsky), t0 >
// t1 when the line misses it.
std::pair<double, double> dansLeCadre(QPointF a, QPointF b, const QRectF &r)
{
    const QPointF d = b - a;
    double t0 = -1e9, t1 = 1e9;
    const auto borne = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return true;
    };
    if (!borne(-d.x(), a.x() - r.left()) || !borne(d.x(), r.right() - a.x()) || !borne(-d.y(), a.y() - r.top()) ||
        !borne(d.y(), r.bottom() - a.y()))
        return {1, 0};
    return {t0, t1};
}

// The part of the line (a b) inside `r`, or a null line.
QLineF traverser(QPointF a, QPointF b, const QRectF &r)
{
    const auto [t0, t1] = dansLeCadre(a, b, r);
    if (t0 >= t1)
        return {};
    return {a + t0 * (b - a), a + t1 * (b - a)};
}

// The segment [a b] as a path, less its stretches through `boites`, each grown
// by half a halo so the cut ends' round caps stay clear of them.
QPainterPath coupe(QPointF a, QPointF b, const QList<QRectF> &boites)
{
    std::vector<std::pair<double, double>> trous;
    for (const QRectF &r : boites) {
        const auto [t0, t1] = dansLeCadre(a, b, r.adjusted(-kHalo / 2, -kHalo / 2, kHalo / 2, kHalo / 2));
        if (t0 < t1 && t1 > 0 && t0 < 1)
            trous.emplace_back(t0, t1);
    }
    std::sort(trous.begin(), trous.end());
    QPainterPath p;
    double t = 0;
    for (const auto &[t0, t1] : trous) {
        if (t0 > t) {
            p.moveTo(a + t * (b - a));
            p.lineTo(a + t0 * (b - a));
        }
        t = std::max(t, t1);
    }
    if (t < 1) {
        p.moveTo(a + t * (b - a));
        p.lineTo(b);
    }
    return p;
}

// A filled arrow head whose tip is at `pointe`, pointing along `direction`.
QPolygonF tete(QPointF pointe, QPointF direction)
{
    const double l = std::hypot(direction.x(), direction.y());
    if (l == 0)
        return {};
    const QPointF u = direction / l, n(-u.y(), u.x());
    const QPointF base = pointe - kPointe * u;
    return QPolygonF{pointe, base + kDemiPointe * n, base - kDemiPointe * n};
}

} // namespace

TraceElement::TraceElement(const ElementQuestion &element, const QRectF &cadre, QPointF depart, QGraphicsItem *parent)
    : QGraphicsObject(parent), element_(element), cadre_(cadre), depart_(depart)
{
    setObjectName(QStringLiteral("element"));
    setAcceptedMouseButtons(Qt::NoButton);
    setZValue(1.8); // over the outlines and the verdict's marks, under numbers and letters
    construire();
}

void TraceElement::interrompre(const QList<QRectF> &boites)
{
    coupures_.clear();
    for (const QRectF &b : boites)
        coupures_.append(mapRectFromParent(b));
    construire();
}

void TraceElement::construire()
{
    prepareGeometryChange();
    trait_ = QPainterPath();
    pointes_ = QPainterPath();
    using Forme = ElementQuestion::Forme;
    switch (element_.forme) {
    case Forme::Axe:
        axe_ = traverser(element_.a, element_.b, cadre_);
        trait_ = coupe(axe_.p1(), axe_.p2(), coupures_);
        break;
    case Forme::Vecteur: {
        const QLineF v(element_.a, element_.b);
        const QPointF u = (element_.b - element_.a) / std::max(1e-9, v.length());
        const QPointF debut = element_.a + kRetrait * u, pointe = element_.b - kRetrait * u;
        trait_ = coupe(debut, pointe - 0.6 * kPointe * u, coupures_); // the shaft stops inside the head
        pointes_.addPolygon(tete(pointe, u));
        break;
    }
    case Forme::Centre: {
        const QPointF c = element_.a;
        trait_.addEllipse(c, kRayonCentre, kRayonCentre);
        if (element_.rotation) {
            // Qt's arc angles turn counterclockwise on the screen, as the element's do.
            const QPointF d = depart_ - c;
            // Inside the given motif's number, so the arc starts in sight of it.
            const double rayon = std::clamp(0.6 * std::hypot(d.x(), d.y()), 30.0, kRayonArc);
            const double debut = std::atan2(-d.y(), d.x()) * 180 / std::numbers::pi;
            const double fin = (debut + element_.angle) * std::numbers::pi / 180;
            const QRectF cercle(c.x() - rayon, c.y() - rayon, 2 * rayon, 2 * rayon);
            // The arc stops short of its end, where the head takes over.
            const double recul = (kPointe * 0.6 / rayon) * 180 / std::numbers::pi;
            const double balaye = element_.angle - std::copysign(recul, element_.angle);
            trait_.arcMoveTo(cercle, debut);
            trait_.arcTo(cercle, debut, balaye);
            const QPointF bout = c + rayon * QPointF(std::cos(fin), -std::sin(fin));
            // The tangent in the turn's sense at the arc's end.
            const double s = element_.angle > 0 ? 1 : -1;
            pointes_.addPolygon(tete(bout, s * QPointF(-std::sin(fin), -std::cos(fin))));
        }
        break;
    }
    }
    bornes_ = trait_.boundingRect().united(pointes_.boundingRect()).adjusted(-kHalo, -kHalo, kHalo, kHalo);
    update();
}

QPainterPath TraceElement::encre() const
{
    QPainterPathStroker s;
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    s.setWidth(kHalo);
    QPainterPath p = s.createStroke(trait_);
    p.setFillRule(Qt::WindingFill);
    s.setWidth(kHalo - kTrait);
    p.addPath(s.createStroke(pointes_));
    p.addPath(pointes_);
    if (element_.forme == ElementQuestion::Forme::Centre)
        p.addEllipse(element_.a, kRayonCentre, kRayonCentre);
    return mapToParent(p);
}

QRectF TraceElement::boundingRect() const
{
    return bornes_;
}

void TraceElement::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    p->setRenderHint(QPainter::Antialiasing);
    const QColor encre(app::couleur::sarcelleFonce);
    QColor halo(app::couleur::blanc);
    halo.setAlpha(230);
    // A white halo first, so the element reads over any shade, tint or hatching.
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(halo, kHalo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->drawPath(trait_);
    p->setPen(QPen(halo, kHalo - kTrait, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->drawPath(pointes_);
    if (element_.forme == ElementQuestion::Forme::Centre) {
        QColor fond(app::couleur::blanc);
        fond.setAlpha(150);
        p->setPen(Qt::NoPen);
        p->setBrush(fond);
        p->drawEllipse(element_.a, kRayonCentre, kRayonCentre);
    }
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(encre, kTrait, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->drawPath(trait_);
    p->setPen(QPen(encre, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(encre);
    p->drawPath(pointes_);
}

TraceElement *montrerCorrection(DessinPavage &dessin, const QuestionPavage &q)
{
    const DonneesPavage &donnees = donneesPavage(dessin.numero());
    const MotifDonnees *donne = donnees.motif(q.donne);
    // The axis runs a little past the patch, never past the board's rounded edge.
    const QRectF cadre = donnees.cadre.boundingRect()
                             .adjusted(-18, -18, 18, 18)
                             .intersected(dessin.boundingRect().adjusted(10, 10, -10, -10));
    auto *trace = new TraceElement(elementQuestion(q), cadre, donne ? donne->etiquette : QPointF(), &dessin);
    for (int n : {q.donne, q.solution})
        if (QGraphicsObject *e = dessin.etiquette(n))
            e->setVisible(true);
    // A number with no room clear of the element: an axis or a shaft breaks round it.
    trace->interrompre(dessin.degageNoms(trace->encre()));
    return trace;
}

} // namespace pavage
