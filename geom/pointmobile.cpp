#include "geom/pointmobile.h"

#include "geom/calque.h"
#include "geom/grille.h"
#include "geom/pointclavier.h"
#include "geom/pointg.h"
#include "platform/frameticker.h"

#include <QFocusEvent>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLineF>
#include <QPainterPath>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace geom {

namespace {
constexpr qreal kFacteurZone = 5;
constexpr qreal kOpaciteHalo = 0.4;
// Below one pixel across, the glide stops halving and lands.
constexpr qreal kFinGlissement = 1;
} // namespace

qreal ligneAimantee(const QList<qreal> &lignes, qreal v, qreal e, bool egaliteVersLePlusGrand)
{
    if (lignes.isEmpty())
        return v;
    qreal meilleure = lignes.first();
    qreal ecart = std::abs(v - meilleure);
    for (qreal l : lignes) {
        const qreal d = std::abs(v - l);
        if (d < e / 2)
            return l;
        // Kept for the exact half square, where no line is strictly closer.
        const bool prefere = egaliteVersLePlusGrand ? l > meilleure : l < meilleure;
        if (d < ecart || (d == ecart && prefere)) {
            meilleure = l;
            ecart = d;
        }
    }
    return meilleure;
}

PointMobile::PointMobile(Grille &grille, PointG &point, bool magnetique)
    : QGraphicsObject(&point), grille_(grille), point_(point), nom_(point.getName()), magnetique_(magnetique)
{
    // Above the cross, the letter and the disc, so the whole disc takes the press.
    setZValue(2);
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    dessineZone(false);
    pointAuClavier(*this);
}

PointMobile::~PointMobile()
{
    arreteGlissement();
}

qreal PointMobile::rayon() const
{
    return kFacteurZone * point_.getDesign().taille;
}

QRectF PointMobile::boundingRect() const
{
    const qreal r = rayon();
    return {-r, -r, 2 * r, 2 * r};
}

QPainterPath PointMobile::shape() const
{
    QPainterPath p;
    p.addEllipse(boundingRect());
    return p;
}

void PointMobile::dessineZone(bool halo)
{
    Calque *zone = point_.zone_tactile();
    const QRgb couleur = point_.getDesign().couleurPoint;
    QPainterPath disque;
    disque.addEllipse(boundingRect());
    zone->clear();
    zone->addRemplissage(disque, couleur, 0);
    if (halo)
        zone->addRemplissage(disque, couleur, kOpaciteHalo);
}

void PointMobile::presse(QPointF scene)
{
    // Pressing a gliding point takes it where it is.
    arreteGlissement();
    presse_ = true;
    grille_.metAuDessus(&point_);
    decalage_ = point_.pos() - grille_.mapFromScene(scene);
    dessineZone(true);
    ecouteInterruptions(true);
}

// The window may go while the button is down, which the scene hears of, and the
// system may cancel a touch, which only the view's viewport hears of.
void PointMobile::ecouteInterruptions(bool oui)
{
    QGraphicsScene *s = scene();
    if (!s)
        return;
    QList<QObject *> sources{s};
    for (QGraphicsView *v : s->views())
        sources.append(v->viewport());
    for (QObject *o : sources)
        oui ? o->installEventFilter(this) : o->removeEventFilter(this);
}

void PointMobile::deplace(QPointF scene)
{
    if (!presse_)
        return;
    const QPointF p = grille_.mapFromScene(scene) + decalage_;
    point_.setPos(std::clamp(p.x(), 0.0, grille_.largeur()), std::clamp(p.y(), 0.0, grille_.hauteur()));
    grille_.reconstruitFiguresDe(nom_);
}

void PointMobile::relache()
{
    if (!presse_)
        return;
    presse_ = false;
    ecouteInterruptions(false);
    if (magnetique_) {
        const qreal e = grille_.espace();
        // Ties go up the grid: right in x, and up, that is to the smaller pixel y.
        cible_ = {ligneAimantee(grille_.arrayGrilleX(), point_.x(), e, true),
                  ligneAimantee(grille_.arrayGrilleY(), point_.y(), e, false)};
        glissement_ = platform::FrameTicker::run(this, [this](double) { return pasGlissement(); });
    } else {
        grille_.reconstruitFiguresDe(nom_);
    }
    dessineZone(focusClavier_);
}

bool PointMobile::pasGlissement()
{
    if (std::abs(point_.x() - cible_.x()) > kFinGlissement) {
        point_.setPos((point_.pos() + cible_) / 2);
        grille_.reconstruitFiguresDe(nom_);
        return true;
    }
    point_.setPos(cible_);
    grille_.reconstruitFiguresDe(nom_);
    glissement_ = nullptr;
    return false;
}

void PointMobile::arreteGlissement()
{
    if (platform::FrameTicker *t = glissement_.data()) {
        glissement_ = nullptr;
        t->stop();
    }
}

bool PointMobile::avance(int dx, int dy)
{
    atterrit();
    const qreal e = grille_.espace();
    const QPointF p = point_.pos() + QPointF(dx * e, -dy * e);
    constexpr qreal jeu = 1e-6;
    if (p.x() < -jeu || p.y() < -jeu || p.x() > grille_.largeur() + jeu || p.y() > grille_.hauteur() + jeu)
        return false;
    grille_.metAuDessus(&point_);
    point_.setPos(p);
    grille_.reconstruitFiguresDe(nom_);
    return true;
}

void PointMobile::setFocusClavier(bool focus)
{
    focusClavier_ = focus;
    if (focus)
        grille_.metAuDessus(&point_);
    dessineZone(focus || presse_);
}

QPointF PointMobile::coordonnees() const
{
    return grille_.quadrillage().versGrille(point_.x(), point_.y());
}

void PointMobile::atterrit()
{
    if (!enGlissement())
        return;
    arreteGlissement();
    point_.setPos(cible_);
    grille_.reconstruitFiguresDe(nom_);
}

// Discs overlap when points stand close (the figure's image points start one
// square apart): the press goes to the nearest point whose disc holds it, the
// topmost one on a tie.
PointMobile *PointMobile::plusProche(QPointF scene)
{
    const QPointF ici = grille_.mapFromScene(scene);
    PointMobile *choisi = this;
    qreal meilleure = QLineF(ici, point_.pos()).length();
    for (PointG *p : grille_.arrayPoint()) {
        PointMobile *m = grille_.pointMobile(p->getName());
        if (!m || m == this || !p->isVisible())
            continue;
        const qreal d = QLineF(ici, p->pos()).length();
        if (d <= m->rayon() && d < meilleure) {
            choisi = m;
            meilleure = d;
        }
    }
    return choisi;
}

void PointMobile::debut(QPointF scene)
{
    tenu_ = plusProche(scene);
    tenu_->presse(scene);
}

void PointMobile::suite(QPointF scene)
{
    if (tenu_)
        tenu_->deplace(scene);
}

void PointMobile::fin()
{
    if (PointMobile *t = tenu_.data()) {
        tenu_ = nullptr;
        t->relache();
    }
}

void PointMobile::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    debut(event->scenePos());
    event->accept();
}

void PointMobile::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    suite(event->scenePos());
}

void PointMobile::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    suite(event->scenePos());
    fin();
}

bool PointMobile::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::TouchCancel) {
        relache();
        return false;
    }
    if (event->type() == QEvent::WindowDeactivate ||
        (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)) {
        // The item that took the press keeps the mouse until told: a stale grab
        // would swallow the pupil's next click anywhere on the screen.
        if (QGraphicsItem *g = scene() ? scene()->mouseGrabberItem() : nullptr; dynamic_cast<PointMobile *>(g))
            g->ungrabMouse();
        relache();
    }
    return false;
}

// Touch screens whose view takes touch events send them here; otherwise Qt turns
// the touch into the mouse events above.
bool PointMobile::sceneEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto *t = static_cast<QTouchEvent *>(event);
        if (t->points().isEmpty())
            return false;
        const QPointF scene = t->points().first().scenePosition();
        if (event->type() == QEvent::TouchBegin)
            debut(scene);
        else
            suite(scene);
        if (event->type() == QEvent::TouchEnd)
            fin();
        event->accept();
        return true;
    }
    // A mouse grab another item took or the view let go ends the drag as a
    // release does: the point is never left held between grid lines.
    case QEvent::UngrabMouse:
        fin();
        return QGraphicsObject::sceneEvent(event);
    default:
        return QGraphicsObject::sceneEvent(event);
    }
}

} // namespace geom
