/*
 * Builds a ring chart from full pie sectors that a parent item clips to a ring. Sector outlines
 * are chains of quadratic curves sized from the arc, while the ring mask uses fixed 30 degree
 * curves. The chart's constructor does all the work in order: mask, background, then wedges, each
 * turned to start where the previous one ends.
 */
#include "app/donutchart.h"

#include <QBrush>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {
namespace {

constexpr double parDegre = std::numbers::pi / 180;

QPointF polaire(double r, double degres)
{
    return {r * std::cos(degres * parDegre), r * std::sin(degres * parDegre)};
}

// tan 15° to three decimals: how far a 30° curve's control point lies from its end
// along the tangent.
constexpr double tan15 = 0.268;

} // namespace

std::vector<CourbeArc> courbesSecteur(double r, double arc)
{
    const double a = std::clamp(arc, -360.0, 360.0);
    // Rounding up keeps each curve within 45 degrees: an arc of 100 gives 3 curves of 33.3. A
    // negative arc keeps a positive count and gets a negative step.
    const int n = int(std::ceil(std::abs(a) / 45));
    std::vector<CourbeArc> courbes;
    if (n == 0)
        return courbes;
    const double pas = a / n;
    // The end tangents meet on the span's bisector, at r / cos(half span): about 1.082 r for 45
    // degrees.
    const double distanceControle = r / std::cos(pas / 2 * parDegre);
    for (int i = 1; i <= n; ++i) {
        const double theta = i * pas;
        courbes.push_back({polaire(distanceControle, theta - pas / 2), polaire(r, theta)});
    }
    return courbes;
}

QPainterPath cheminSecteur(double r, double arc)
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(r, 0);
    for (const CourbeArc &c : courbesSecteur(r, arc))
        p.quadTo(c.controle, c.fin);
    p.closeSubpath();
    return p;
}

QPainterPath masqueAnneau(double r, double t)
{
    QPainterPath p;
    p.setFillRule(Qt::OddEvenFill);
    p.moveTo(0, 0);
    p.lineTo(r, 0);
    for (int k = 1; k <= 12; ++k) {
        const QPointF fin = polaire(r, 30 * k);
        // Angles grow here, so 30k - 90 points back along the tangent at the end point; the inner
        // loop runs the other way and uses + 90.
        p.quadTo(fin + polaire(tan15 * r, 30 * k - 90), fin);
    }
    const double ri = r - t;
    p.moveTo(0, 0);
    p.lineTo(ri, 0);
    for (int k = 12; k >= 1; --k) {
        const QPointF fin = polaire(ri, 30 * (k - 1));
        p.quadTo(fin + polaire(tan15 * ri, 30 * (k - 1) + 90), fin);
    }
    return p;
}

ChartWedge::ChartWedge(double r, double arc, QRgb color, QGraphicsItem *parent)
    : QGraphicsPathItem(cheminSecteur(r, arc), parent), arc_(arc)
{
    setPen(Qt::NoPen);
    setBrush(QColor(color));
}

DonutChart::DonutChart(double r, double t, QRgb background, std::vector<ChartWedgeInfo> wedges,
                       QGraphicsItem *parent)
    : QGraphicsObject(parent), r_(r), masque_(masqueAnneau(r, t)), infos_(std::move(wedges))
{
    setFlag(ItemHasNoContents);
    // The holder draws nothing: its shape is the ring, and it clips the wedges to it.
    conteneur_ = new QGraphicsPathItem(masque_, this);
    conteneur_->setPen(Qt::NoPen);
    conteneur_->setBrush(Qt::NoBrush);
    conteneur_->setFlag(ItemClipsChildrenToShape);

    // Created before the wedges, because siblings of equal z stack in insertion order and the
    // background must lie underneath.
    fond_ = new ChartWedge(r, 360, background, conteneur_);
    double rotation = 0;
    for (const ChartWedgeInfo &info : infos_) {
        auto *w = new ChartWedge(r, info.percent * 360, info.color, conteneur_);
        w->setRotation(rotation);
        // Shares of 0.25 and 0.5 start at 0 and 90 degrees; a third would start at 270.
        rotation += w->arc();
        wedges_.push_back(w);
    }
    // The first wedge starts at 12 o'clock.
    setRotation(-90);
}

QRectF DonutChart::boundingRect() const
{
    return {-r_, -r_, 2 * r_, 2 * r_};
}

} // namespace app
