/*
 * Plays a geometric construction step by step over the grid, then leaves the correction in view.
 * The state is a step, etape_, and the time spent in it, temps_; montre sets both, while tic,
 * driven by a frame ticker, advances the time and passes to the next step. From these two values
 * montreCorrection decides which correction items are visible and paint decides how much of each
 * trace to draw. Stepping by hand, replaying and finishing all stop the ticker first, so a running
 * animation can't overwrite the chosen step.
 */
#include "exercices/commun/tableau.h"

#include "app/palette.h"
#include "exercices/commun/designs.h"
#include "geom/grille.h"
#include "geom/pointg.h"
#include "platform/frameticker.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace commun {

namespace {

namespace couleur = app::couleur;

// The sizes of the marks, in squares.
constexpr double kAngleDroit = 0.3;
constexpr double kMarque = 0.3;
constexpr double kEcartMarques = 0.12;
constexpr double kPointe = 0.35;
// In the grid's pixels, as its points are: the image's cross drawn as the
// correction's own, which takes its place at the end; an arrow's head stops
// short of the cross at its end, so that neither hides the other.
constexpr double kCroix = designJuste.taille;
constexpr double kRecul = 1.5 * kCroix;

// Dashes of 6 pixels with gaps of 6 on a 3-pixel line, as the grid's dashed segments.
QPen tirets(QRgb c, double largeur = 3)
{
    // Qt counts dash lengths in pen widths, hence the division: a 2-pixel pen gets 3 units, which
    // is 6 pixels.
    QPen p{QColor(c), largeur, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin};
    p.setDashPattern({6 / largeur, 6 / largeur});
    return p;
}

QPen plein(QRgb c, double largeur = 3)
{
    return QPen{QColor(c), largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// A null vector stays null, so coinciding ends don't cause a division by zero.
QPointF unitaire(QPointF v)
{
    const double l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : QPointF();
}

} // namespace

// Works out in depuis_ from which step each correction item may show, then starts in the finished
// state. An animation begins only with rejouer.
Tableau::Tableau(geom::Grille &grille, QList<Etape> etapes, QList<QGraphicsItem *> correction)
    : QGraphicsObject(&grille), grille_(grille), etapes_(std::move(etapes)), correction_(std::move(correction))
{
    setAcceptedMouseButtons(Qt::NoButton);
    grille.metAuDessus(this);
    // At least one step must exist, as phrase and paint read etapes_ at etape_ without checking.
    if (etapes_.isEmpty())
        etapes_.append(Etape{});
    // Items wait for the last step, except a point that a Point trace has already marked within
    // half a pixel. Steps are searched backwards, so the earliest match wins: with four steps and
    // matches in steps 2 and 1, counted from 0, the item shows from step 1.
    for (QGraphicsItem *i : std::as_const(correction_)) {
        int depuis = nbEtapes() - 1;
        if (dynamic_cast<geom::PointG *>(i))
            for (int e = depuis - 1; e >= 0; --e)
                for (const Trace &t : std::as_const(etapes_[e].traces))
                    if (t.geste == Geste::Point && QLineF(px(t.de), i->pos()).length() < 0.5)
                        depuis = e;
        depuis_.append(depuis);
    }
    termine();
}

Tableau::~Tableau()
{
    // The ticker's callback holds this object, so it must be stopped before the object goes.
    arrete();
}

QRectF Tableau::boundingRect() const
{
    return {0, 0, grille_.largeur(), grille_.hauteur()};
}

QPointF Tableau::px(QPointF g) const
{
    return grille_.getCoordoXY(g.x(), g.y());
}

QString Tableau::phrase() const
{
    return etapes_.at(etape_).phrase;
}

void Tableau::rejouer()
{
    arrete();
    montre(0, 0);
    ticker_ = platform::FrameTicker::run(this, [this](double dt) { return tic(dt); });
}

void Tableau::avance(int pas)
{
    // Stops any replay, then shows the neighbouring step with its time used up, so its traces
    // stand whole. At either end the clamp keeps the same step.
    arrete();
    montre(std::clamp(etape_ + pas, 0, nbEtapes() - 1), kDureeEtape);
}

void Tableau::termine()
{
    arrete();
    montre(nbEtapes() - 1, kDureeEtape);
}

void Tableau::arrete()
{
    if (ticker_)
        ticker_->stop();
    ticker_ = nullptr;
}

// Adds the frame's time; returning true asks for another tick. A step's surplus is carried over:
// 0.02 beyond kDureeEtape starts the next step at 0.02, which keeps the overall pace.
bool Tableau::tic(double dt)
{
    double t = temps_ + dt;
    if (t < kDureeEtape) {
        // Once the step's traces stand whole, nothing moves until the next step.
        const bool enCours = temps_ < kDureeTrace;
        // enCours was taken from the old time, so the frame that crosses kDureeTrace is still
        // repainted and the last trace gets completed.
        temps_ = t;
        montreCorrection();
        if (enCours)
            update();
        return true;
    }
    if (etape_ + 1 < nbEtapes()) {
        montre(etape_ + 1, t - kDureeEtape);
        return true;
    }
    montre(etape_, kDureeEtape);
    ticker_ = nullptr;
    return false;
}

// The signal goes out last, when phrase already returns the new step's sentence.
void Tableau::montre(int etape, double temps)
{
    etape_ = etape;
    temps_ = temps;
    montreCorrection();
    update();
    emit etapeChangee();
}

void Tableau::montreCorrection()
{
    // The last step is the correction itself, at once.
    const bool fin = etape_ == nbEtapes() - 1;
    // A point marked by a trace appears only when its step's drawing time is over, so it doesn't
    // stand there before its cross is drawn.
    for (int k = 0; k < correction_.size(); ++k)
        correction_[k]->setVisible(fin || etape_ > depuis_[k] || (etape_ == depuis_[k] && temps_ >= kDureeTrace));
}

// Redraws everything from the first step on: earlier steps whole, the current one in part. On the
// last step only traces marked reste are drawn, whole and at once.
void Tableau::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setClipRect(boundingRect());
    painter->setRenderHint(QPainter::Antialiasing);
    const bool fin = etape_ == nbEtapes() - 1;
    for (int e = 0; e <= etape_; ++e) {
        const QList<Trace> &traces = etapes_.at(e).traces;
        // The step under way draws its traces one after the other.
        const double part = e < etape_ ? 1 : std::min(1.0, temps_ / kDureeTrace);
        for (int j = 0; j < traces.size(); ++j) {
            if (fin && !traces[j].reste)
                continue;
            // Shares the step's progress out among its traces. With four traces and part at 0.6,
            // the product is 2.4: the first two are whole, the third is at 0.4 and the fourth has
            // not begun.
            const double avance = fin ? 1 : std::clamp(part * double(traces.size()) - j, 0.0, 1.0);
            if (avance > 0)
                dessine(*painter, traces[j], avance);
        }
    }
}

namespace {

// The strokes of a line, an arrow or equal-length marks drawn up to `avance`
// (0 to 1), in pixels from `de` to `a`: what the board shows and what the
// correction's names keep clear of.
QPainterPath chemin(const Trace &t, double avance, QPointF de, QPointF a, double carre)
{
    QPainterPath c(de);
    const QPointF u = unitaire(a - de), n(-u.y(), u.x());
    switch (t.geste) {
    case Geste::Trait: c.lineTo(de + (a - de) * avance); break;
    case Geste::Fleche: {
        const QPointF pointe = de + (a - kRecul * u - de) * avance;
        c.lineTo(pointe);
        // The head grows with the shaft and reaches full size a third of the way along.
        const double s = kPointe * carre * std::min(1.0, 3 * avance);
        c.moveTo(pointe - s * u + 0.6 * s * n);
        c.lineTo(pointe);
        c.lineTo(pointe - s * u - 0.6 * s * n);
        break;
    }
    case Geste::Egalite: {
        c = QPainterPath();
        const QPointF m = (de + a) / 2;
        // Marks appear one by one, each whole: two marks at 0.4 give ceil(0.8), so one is shown.
        const int montrees = int(std::ceil(avance * t.marques));
        for (int k = 0; k < montrees; ++k) {
            // Centres the group on the middle of the segment: two marks stand half a gap either
            // side, 0.06 square each way.
            const QPointF centre = m + (k - (t.marques - 1) / 2.0) * kEcartMarques * carre * u;
            c.moveTo(centre - kMarque / 2 * carre * n);
            c.lineTo(centre + kMarque / 2 * carre * n);
        }
        break;
    }
    default: break;
    }
    return c;
}

} // namespace

void Tableau::dessine(QPainter &p, const Trace &t, double avance) const
{
    const double carre = grille_.espace();
    const QPointF de = px(t.de), a = px(t.a);
    p.setBrush(Qt::NoBrush);
    switch (t.geste) {
    case Geste::Trait:
        // What stays is the line under the correction; the rest, its dashed construction.
        p.setPen(t.reste ? tirets(couleur::grisFonce, 2) : tirets(couleur::ambre));
        p.drawPath(chemin(t, avance, de, a, carre));
        break;
    case Geste::Fleche:
        p.setPen(plein(couleur::grisFonce));
        p.drawPath(chemin(t, avance, de, a, carre));
        break;
    case Geste::Arc: {
        QPainterPath chemin;
        // About one segment for every 3 degrees: a 90-degree sweep has 15 at half way and 30 when
        // complete. At least two are kept for very small sweeps.
        const int n = std::max(2, int(std::abs(t.balayage) * avance / 3));
        for (int i = 0; i <= n; ++i) {
            const double r = (t.depart + t.balayage * avance * i / n) * M_PI / 180;
            // The arc is computed in grid coordinates and each point converted, so px alone deals
            // with the scale and direction of the axes.
            const QPointF q = px(t.de + t.rayon * QPointF(std::cos(r), std::sin(r)));
            if (i == 0)
                chemin.moveTo(q);
            else
                chemin.lineTo(q);
        }
        p.setPen(tirets(couleur::ambre));
        p.drawPath(chemin);
        break;
    }
    case Geste::AngleDroit: {
        // v is u turned by a quarter: for u = (1, 0), v = (0, 1). The mark joins the two sides
        // through the corner opposite de.
        const QPointF u = unitaire(a - de), v(-u.y(), u.x());
        const double s = kAngleDroit * carre * avance;
        p.setPen(plein(couleur::ambre, 2));
        p.drawPolyline(QPolygonF{de + s * u, de + s * (u + v), de + s * v});
        break;
    }
    case Geste::Egalite:
        p.setPen(plein(couleur::ardoise, 2));
        p.drawPath(chemin(t, avance, de, a, carre));
        break;
    case Geste::Point: {
        const double s = kCroix;
        p.setPen(QPen(QColor(couleur::citron), s / 2, Qt::SolidLine, Qt::FlatCap));
        // The two strokes share the progress: at 0.75 the first is whole and the second half
        // drawn.
        const double d1 = std::min(1.0, 2 * avance), d2 = std::clamp(2 * avance - 1, 0.0, 1.0);
        p.drawLine(de + QPointF(-s, -s), de + QPointF(-s, -s) + 2 * s * d1 * QPointF(1, 1));
        if (d2 > 0)
            p.drawLine(de + QPointF(s, -s), de + QPointF(s, -s) + 2 * s * d2 * QPointF(-1, 1));
        break;
    }
    }
}

// Gives the area, in the grid's pixels, of the lines, arrows and equality marks that stay under
// the correction. Each is widened into an outline because a bare line encloses no area to keep
// clear of.
QPainterPath tracesRestantes(const geom::Grille &grille, const QList<Etape> &etapes)
{
    QPainterPath traits;
    QPainterPathStroker contour;
    contour.setWidth(3);
    for (const Etape &e : etapes)
        for (const Trace &t : e.traces)
            if (t.reste && (t.geste == Geste::Trait || t.geste == Geste::Fleche || t.geste == Geste::Egalite))
                traits.addPath(contour.createStroke(chemin(t, 1, grille.getCoordoXY(t.de.x(), t.de.y()),
                                                           grille.getCoordoXY(t.a.x(), t.a.y()), grille.espace())));
    return traits;
}

} // namespace commun
