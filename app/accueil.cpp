#include "app/accueil.h"

#include "app/application.h"
#include "app/clavier.h"
#include "app/designs.h"
#include "app/ids.h"
#include "app/infos.h"
#include "app/miseenpage.h"
#include "app/palette.h"
#include "geom/grille.h"
#include "platform/frameticker.h"
#include "platform/symbol.h"
#include "platform/tween.h"

#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QPen>

namespace app {

using platform::Easing;
using platform::Symbol;
using platform::SymbolPart;
using platform::Tween;

namespace {
// Each value is both the number of questions and the index of its button in the panel's artwork.
// Wiring and recolouring both loop over this list, and a value with no matching part is skipped.
constexpr int kNombres[] = {5, 10, 15, 20};
}

Accueil::Accueil(Application &app, QGraphicsObject *racine) : QObject(racine), app_(app), racine_(racine)
{
    // Title banner, fading in; the rest of the screen follows its fade.
    titre_ = new Symbol(ids::titre, racine_);
    titre_->setOpacity(0);
    titre_->setZValue(2);

    // Home background: pale blue, its bottom quarter red-orange.
    fond_ = new QGraphicsRectItem(racine_);
    fond_->setPen(Qt::NoPen);
    fond_->setBrush(QColor(couleur::bleuPale));
    bande_ = new QGraphicsRectItem(fond_);
    bande_->setPen(Qt::NoPen);
    bande_->setBrush(QColor(couleur::rougeOrange));
    placerFond();
    entreeTitre();

    for (int k = 1; k <= 3; ++k) {
        auto *b = new Symbol(ids::boutonExercice + QString::number(k), racine_);
        b->setVisible(false);
        b->setZValue(3);
        bt_[std::size_t(k - 1)] = b;
    }
    decorerBoutons();

    menu01_ = new Symbol(ids::menu01, racine_);
    menu01_->setVisible(false);
    menu01_->setZValue(4);

    // While the title fades in, once their artwork is read, the buttons' and the
    // settings panel's pictures are drawn for where they will rest: they come in
    // without drawing any artwork.
    platform::FrameTicker::run(this, [this](double) {
        platform::ArtworkLibrary &bibliotheque = platform::ArtworkLibrary::instance();
        const std::array<Symbol *, 4> symboles{bt_[0], bt_[1], bt_[2], menu01_};
        for (const Symbol *s : symboles)
            if (!bibliotheque.isLoaded(s->name()))
                return true;
        const QGraphicsView *vue = app_.vue();
        if (!vue)
            return false;
        const std::array<platform::Placement, 4> repos = reposEcran(miseEnPage());
        for (std::size_t k = 0; k < symboles.size(); ++k)
            bibliotheque.prepare(this, symboles[k]->name(), repos[k]);
        return false;
    });
}

void Accueil::placerFond()
{
    const double W = app_.largeurScene, H = app_.hauteurScene;
    const double sT = W / titre_->size().width();
    titre_->setScale(sT);
    hT_ = titre_->size().height() * sT;
    titre_->setPos(-titre_->frame().topLeft() * sT);
    const double hF = H - hT_;
    fond_->setRect(0, 0, W, hF);
    fond_->setPos(0, hT_);
    bande_->setRect(0, 0.75 * hF, W, hF - 0.75 * hF);
}

void Accueil::mettreEnPage()
{
    placerFond();
    // The buttons and the panel where the layout has them rest, their coming-in
    // cut short: nothing else on them moves.
    const MiseEnPageAccueil m = miseEnPage();
    if (menu01_->isVisible()) {
        for (int k = 0; k < 3; ++k) {
            Symbol *b = bt_[std::size_t(k)];
            platform::stopTweens(b);
            b->setPos(m.x[k], m.y);
            b->setScale(m.s);
            b->setOpacity(1);
        }
        menu01_->setScale(m.sm);
        menu01_->setPos(origineMenu(m));
    }
    if (infos_)
        infos_->mettreEnPage(QSizeF(app_.largeurScene, app_.hauteurScene), hT_);
}

void Accueil::entreeTitre()
{
    // The title's pictures are drawn first, a piece a frame, and only then does it
    // fade in: the frame it first shows in draws no artwork. A few frames at most,
    // so the screen never waits long for its title.
    constexpr double kAttenteMax = 0.15;
    platform::FrameTicker::run(this, [this, attente = 0.0, demande = platform::Placement(),
                                      prepare = false](double dt) mutable {
        platform::ArtworkLibrary &bibliotheque = platform::ArtworkLibrary::instance();
        const QGraphicsView *vue = app_.vue();
        attente += dt;
        if (vue && attente < kAttenteMax) {
            const platform::Placement repos = platform::Placement::on(vue, titre_->sceneTransform());
            if (!bibliotheque.isLoaded(ids::titre))
                return true;
            if (!bibliotheque.isPrepared(ids::titre, repos)) {
                if (!prepare || repos != demande)
                    bibliotheque.prepare(this, ids::titre, repos);
                prepare = true;
                demande = repos;
                return true;
            }
        }
        Tween(titre_, 0.5).opacity(1).onDone([this] { affichageBoutons(); }).start();
        return false;
    });
}

MiseEnPageAccueil Accueil::miseEnPage() const
{
    const QSizeF ecran(app_.largeurScene, app_.hauteurScene);
    const Symbol *b1 = bt_[0];
    // Button 1 measured at scale 1 with its decorative grid.
    const QRectF mesure = b1->frame().united(b1->childrenBoundingRect());
    return miseEnPageAccueil(ecran, hT_, mesure.size(), menu01_->size());
}

QPointF Accueil::origineMenu(const MiseEnPageAccueil &m) const
{
    return m.menu - menu01_->frame().topLeft() * m.sm;
}

std::array<platform::Placement, 4> Accueil::reposEcran(const MiseEnPageAccueil &m) const
{
    const QGraphicsView *vue = app_.vue();
    std::array<platform::Placement, 4> repos;
    for (std::size_t k = 0; k < 3; ++k)
        repos[k] = platform::Placement::on(vue, QTransform(m.s, 0, 0, m.s, m.x[k], m.y) * racine_->sceneTransform());
    const QPointF coin = origineMenu(m);
    repos[3] =
        platform::Placement::on(vue, QTransform(m.sm, 0, 0, m.sm, coin.x(), coin.y()) * racine_->sceneTransform());
    return repos;
}

bool Accueil::auRepos() const
{
    // Once the first button has come in, the others only grow: frames to spare.
    return cable_ && !platform::isTweening(bt_[0]);
}

SymbolPart *Accueil::boutonNombre(int n) const
{
    // The index is the count itself, such as 10, not a rank. Callers test the result for null.
    return menu01_->part(ids::btq, n);
}

SymbolPart *Accueil::caseACocher(int k) const
{
    return menu01_->part(ids::bt, k);
}

SymbolPart *Accueil::ligne(int k) const
{
    return menu01_->part(ids::fond, k);
}

void Accueil::decorerBoutons()
{
    using geom::PolygonDesign;
    using geom::SegmentDesign;
    using namespace designs;
    for (int k = 1; k <= 3; ++k) {
        const bool grilleVisible = k != 3;
        auto *g = new geom::Grille(570, 245, 16, couleur::corail, grilleVisible,
                                   grilleVisible ? couleur::rougeOrange : couleur::corail, bt_[std::size_t(k - 1)]);
        // 285 is half of 570, which centres the grid across the button's origin.
        g->setPos(-285, -95);
        // A click anywhere on a button is the button's click.
        g->setAcceptedMouseButtons(Qt::NoButton);
        deco_[std::size_t(k - 1)] = g;
    }

    // 1: a point and its image under a half-turn about O.
    geom::Grille *g1 = deco_[0];
    // The half-turn sends (x, y) to (-x, -y): A (-6, 1) gives A' (6, -1).
    g1->addPoint(QStringLiteral("A"), -6, 1, designP);
    g1->addPoint(QStringLiteral("A'"), 6, -1, designP);
    g1->addPoint(QStringLiteral("O"), 0, 0, designO);
    g1->traceSegment(QStringLiteral("A"), QStringLiteral("A'"), SegmentDesign{true, couleur::bleuPale, 1});
    g1->set2code2(QStringLiteral("A"), QStringLiteral("A'"));

    // 2: a triangle and its mirror image, the axis between hidden end points.
    geom::Grille *g2 = deco_[1];
    const PolygonDesign triangle{2, couleur::bleuPale, couleur::bleuPale};
    // The mirror sends (x, y) to (-x, y): C (-4, -1) gives C' (4, -1). The axis is therefore x =
    // 0, the line through D and E.
    g2->addPoint(QStringLiteral("A"), -6, 2, designP);
    g2->addPoint(QStringLiteral("B"), -2, 1, designP);
    g2->addPoint(QStringLiteral("C"), -4, -1, designP);
    g2->tracePolySommets({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, triangle);
    g2->addPoint(QStringLiteral("A'"), 6, 2, designP);
    g2->addPoint(QStringLiteral("B'"), 2, 1, designP);
    g2->addPoint(QStringLiteral("C'"), 4, -1, designP);
    g2->tracePolySommets({QStringLiteral("A'"), QStringLiteral("B'"), QStringLiteral("C'")}, triangle);
    g2->addPoint(QStringLiteral("D"), 0, 2.5, designP);
    g2->addPoint(QStringLiteral("E"), 0, -2.5, designP);
    g2->affichePoint(QStringLiteral("D"), false);
    g2->affichePoint(QStringLiteral("E"), false);
    g2->traceSegment(QStringLiteral("D"), QStringLiteral("E"), SegmentDesign{false, couleur::vert, 1});

    // 3: a piece of tiling, at the grid's top-left corner.
    if (QFile::exists(QStringLiteral(":/symbols/Clip_pavage.svg"))) {
        auto *clip = new Symbol(QStringLiteral("Clip_pavage"), deco_[2]);
        clip->setPos(-clip->frame().topLeft());
        deco_[2]->metAuDessus(clip);
    }
    // Has to come after every point, segment and clip is added, since it reaches only the direct
    // children present now. One added later could take the click instead of the button.
    for (geom::Grille *g : deco_)
        for (QGraphicsItem *i : g->childItems())
            i->setAcceptedMouseButtons(Qt::NoButton);
}

void Accueil::affichageBoutons()
{
    const MiseEnPageAccueil m = miseEnPage();
    const std::array<platform::Placement, 4> repos = reposEcran(m);
    const QGraphicsView *vue = app_.vue();

    const double durees[] = {0.5, 1.0, 1.5};
    for (int k = 0; k < 3; ++k) {
        Symbol *b = bt_[std::size_t(k)];
        b->setPos(m.x[k], m.y);
        b->setScale(0.2);
        b->setOpacity(0);
        b->setVisible(true);
        if (vue) // drawn ahead while the title faded in: they stand in as it grows
            b->primeAt(repos[std::size_t(k)]);
        Tween(b, durees[k]).scale(m.s).opacity(1).easing(Easing::BackOut).start();
    }

    menu01_->setOpacity(0);
    menu01_->setScale(m.sm);
    menu01_->setPos(origineMenu(m));
    menu01_->setVisible(true);
    if (vue)
        menu01_->primeAt(repos[3]);
    Tween(menu01_, 0.3).opacity(1).onDone([this] { initMenu(); }).start();

    // The panel's start look.
    if (SymbolPart *p = boutonNombre(10))
        Tween(p, 0.5).tint(QColor(couleur::sarcelleFonce)).easing(Easing::BackOut).start();
    for (int k : {5, 6})
        if (SymbolPart *r = ligne(k))
            Tween(r, 0.5).tint(QColor(couleur::sarcelleClair)).start();
    for (int k = 1; k <= 6; ++k) {
        SymbolPart *box = caseACocher(k);
        if (!box)
            continue;
        const bool coche = k <= 4;
        if (SymbolPart *c = box->part(ids::coche, k))
            c->setVisible(k != 6 && coche), c->setOpacity(1);
        if (SymbolPart *n = box->part(ids::nonCoche, k))
            n->setVisible(k != 6 && !coche), n->setOpacity(1);
    }
}

// Must run once per home screen: a second call would connect every click twice.
void Accueil::initMenu()
{
    for (int n : kNombres)
        if (SymbolPart *p = boutonNombre(n))
            connect(p, &SymbolPart::clicked, this, [this, n] { choixNbQuestions(n); });
    for (int k = 1; k <= 5; ++k)
        if (SymbolPart *box = caseACocher(k))
            connect(box, &SymbolPart::clicked, this, [this, k] { appliquer(app_.reglages.choixTransfo(k)); });
    if (SymbolPart *box = caseACocher(6))
        connect(box, &SymbolPart::clicked, this, [this] { appliquer(app_.reglages.choixTransfo6()); });
    // In button order. If no transformation is chosen, ouvrirExercice() returns at once and the
    // home screen stays.
    const TypeExercice types[] = {TypeExercice::Point, TypeExercice::Figure, TypeExercice::Pavage};
    for (int k = 0; k < 3; ++k) {
        const TypeExercice t = types[k];
        // Safe from inside the click: the home screen is taken off at once and
        // deleted only after the handler has returned.
        connect(bt_[std::size_t(k)], &SymbolPart::clicked, this, [this, t] { app_.ouvrirExercice(t); });
    }
    // The about panel arms the info button itself.
    infos_ = new Infos(QSizeF(app_.largeurScene, app_.hauteurScene), hT_, titre_->part(ids::btInfos), racine_);
    infos_->setZValue(10);
    infos_->preparer([this] { return auRepos(); });
    // Set after the about panel has asked for its pictures: Application polls this flag before
    // preparing the exercise screens, so the panel's request comes first.
    cable_ = true;
    clavierAccueil(*this, app_.reglages);
}

void Accueil::choixNbQuestions(int n)
{
    // Button n is included here, so its dark tween must be started after this loop, not before.
    for (int m : kNombres)
        if (SymbolPart *p = boutonNombre(m))
            Tween(p, 0.5).tint(QColor(couleur::sarcelleClair)).start();
    if (SymbolPart *p = boutonNombre(n))
        Tween(p, 0.5).tint(QColor(couleur::sarcelleFonce)).easing(Easing::BackOut).start();
    // Also tells accueilIntact() that a setting differs from the defaults, in which case a resize
    // keeps this screen instead of rebuilding it.
    app_.reglages.nbQuestions = n;
}

// Shows a change that the settings have already made; rows and boxes not listed in c keep their
// look.
void Accueil::appliquer(const ChangementReglage &c)
{
    for (const auto &[k, teinte] : c.lignes)
        if (SymbolPart *r = ligne(k))
            Tween(r, 0.5).tint(QColor(teinte)).start();
    for (const auto &[k, coche] : c.coches) {
        SymbolPart *box = caseACocher(k);
        if (!box)
            continue;
        SymbolPart *tick = box->part(ids::coche, k);
        SymbolPart *vide = box->part(ids::nonCoche, k);
        if (tick) {
            // affichageBoutons() may have hidden this mark, and opacity alone would not bring it
            // back. From here on both marks stay visible and opposite opacities tell them apart:
            // ticked gives 1 and 0, unticked 0 and 1.
            tick->setVisible(true);
            Tween(tick, 0.5).opacity(coche ? 1 : 0).start();
        }
        if (vide) {
            vide->setVisible(true);
            Tween(vide, 0.5).opacity(coche ? 0 : 1).start();
        }
    }
}

} // namespace app
