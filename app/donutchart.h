#pragma once
#include <QGraphicsObject>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QRgb>

#include <vector>

// The ring chart of the results panel: a coloured background ring and, above it,
// one wedge per share, running clockwise from 12 o'clock.
namespace app {

// One quadratic curve of an arc: its control point and its end point.
struct CourbeArc {
    QPointF controle;
    QPointF fin;
};

// The curves of a sector of radius r spanning `arc` degrees from (r, 0), turning
// clockwise as seen (screen y downwards). Each curve spans at most 45 degrees and
// its control point is where the tangents at both of its ends meet. An arc beyond
// 360 degrees is drawn as 360; an arc of 0 has no curve.
std::vector<CourbeArc> courbesSecteur(double r, double arc);
// The filled sector: centre, (r, 0), the curves, back to the centre.
QPainterPath cheminSecteur(double r, double arc);
// The ring from radius r − t to r: the outer circle as 12 curves of 30 degrees one
// way, the inner circle the other way, filled even-odd so the inner disc is a hole.
QPainterPath masqueAnneau(double r, double t);

// One share of the chart: a fraction of the whole ring (0 to 1) and its colour.
struct ChartWedgeInfo {
    ChartWedgeInfo(double percent, QRgb color) : percent(percent), color(color) {}
    double percent;
    QRgb color;
};

// A filled sector turned about its own origin, the sector's centre.
class ChartWedge : public QGraphicsPathItem {
public:
    ChartWedge(double r, double arc, QRgb color, QGraphicsItem *parent = nullptr);
    double arc() const { return arc_; }

private:
    double arc_;
};

// The ring chart; its origin is the ring's centre.
class DonutChart : public QGraphicsObject {
    Q_OBJECT
public:
    DonutChart(double r, double t, QRgb background, std::vector<ChartWedgeInfo> wedges = {},
               QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    const QPainterPath &masque() const { return masque_; }
    ChartWedge *fond() const { return fond_; }
    const std::vector<ChartWedgeInfo> &infos() const { return infos_; }
    const std::vector<ChartWedge *> &wedges() const { return wedges_; }

private:
    double r_;
    QPainterPath masque_;
    QGraphicsPathItem *conteneur_; // clipped by the ring mask
    ChartWedge *fond_;
    std::vector<ChartWedgeInfo> infos_;
    std::vector<ChartWedge *> wedges_;
};

} // namespace app
