#include "app/cadreexercice.h"

#include "app/application.h"
#include "app/bilan.h"
#include "app/clavier.h"
#include "app/couche.h"
#include "app/ids.h"
#include "app/palette.h"
#include "geom/grille.h"
#include "platform/announcer.h"
#include "platform/fonts.h"
#include "platform/frameticker.h"
#include "platform/symbol.h"
#include "platform/tween.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QPen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace app {

using platform::Easing;
using platform::Symbol;
using platform::SymbolPart;
using platform::Tween;

namespace {

// The score scale's frame, in its own units: a 2-unit stroke with corners of
// radius 6. The score text keeps clear of both, so no digit hides under them.
constexpr double retraitScoreX = 8;
constexpr double retraitScoreY = 2;

QFont police(double pixels, bool gras)
{
    return platform::embeddedFont(std::max(1, int(std::lround(pixels))), gras);
}

int numero(TypeExercice t)
{
    return int(t);
}

// Scales an artwork and puts the top left of its frame, which need not be at its origin, on
// `coin`. With a scale of 2, a frame starting at (-10, 5) and a corner at (0, 0), the origin goes
// to (20, -10), so (-10, 5) lands on (0, 0).
QTransform placement(double echelle, QPointF coin, const QRectF &cadre)
{
    const QPointF origine = coin - cadre.topLeft() * echelle;
    return QTransform(echelle, 0, 0, echelle, origine.x(), origine.y());
}

// An item put where the layout has it rest: scaled, then placed.
void poser(QGraphicsItem *item, const QTransform &repos)
{
    item->setScale(repos.m11());
    item->setPos(repos.dx(), repos.dy());
}

// The score scale inside the panel's score frame, in the panel's units.
QTransform placementGraduations(const QRectF &cadre, const QRectF &graduations)
{
    // Only the width decides the scale, which is the same both ways: a frame 200 wide over
    // graduations 400 wide gives 0.5, and the height follows.
    return placement(cadre.width() / graduations.width(), cadre.topLeft(), graduations);
}

} // namespace

// The exercise screen's one layout, from the screen's size and the artwork's
// frames alone: the screen is built from it, and drawn ahead from it before it
// opens, so what is drawn ahead is what the screen shows. The transforms are
// where the symbols rest, in scene coordinates.
struct ReposCadre {
    QTransform bandeau, consigne, valider;
    bool boutonValider = false; // a button of its own, not the panel's
    double hB = 0;              // the banner's height
    GrilleExercice grille;      // grid screens
    double echelleGrille = 1;   // a grid kept from another size: its new scale
    MiseEnPageExercice exercice;
    MiseEnPagePavage pavage;    // the tiling screen
};

namespace {

// `gardee` is the grid of an exercise under way, laid out again at a new size:
// its rows and the question drawn on it stay, so it is scaled to the square side
// the new size gives, as many of its rows as it has still fitting.
ReposCadre reposCadre(QSizeF ecran, TypeExercice type, ZoneTravail zone, const geom::Grille *gardee = nullptr)
{
    platform::ArtworkLibrary &bibliotheque = platform::ArtworkLibrary::instance();
    const QRectF bandeau = bibliotheque.frame(ids::bandeau + QString::number(numero(type)));
    const QRectF consigne = bibliotheque.frame(ids::consigne + QString::number(numero(type)));
    ReposCadre r;
    const double sB = ecran.width() / bandeau.width();
    r.bandeau = placement(sB, QPointF(), bandeau);
    r.hB = bandeau.height() * sB;
    if (zone == ZoneTravail::Pavage) {
        r.pavage = miseEnPagePavage(ecran, r.hB, consigne.size());
        r.consigne = placement(r.pavage.st, r.pavage.consigne, consigne);
        return r;
    }
    r.grille = grilleExercice(ecran, r.hB);
    QSizeF affichee = geom::Grille::cadrePour(r.grille.largeur, r.grille.hauteur, kCarresExercice).size();
    const QRectF valider = bibliotheque.frame(ids::symboleValider);
    r.exercice = miseEnPageExercice(ecran, r.hB, affichee, consigne.size(), valider.size());
    MiseEnPageExercice &m = r.exercice;
    if (gardee) {
        // Never larger than the grid laid out afresh would be, in the middle of
        // its place.
        const double cote = std::min(r.grille.cote, r.grille.hauteur / gardee->getNbCarresV());
        r.echelleGrille = cote / (gardee->largeur() / kCarresExercice);
        const QSizeF gardeeAffichee = gardee->boundingRect().size() * r.echelleGrille;
        m.grille += QPointF(affichee.width() - gardeeAffichee.width(), affichee.height() - gardeeAffichee.height()) / 2;
        m.masque = masqueGrille(m.grille, gardeeAffichee);
    }
    r.consigne = placement(m.sp, m.consigne, consigne);
    r.valider = QTransform(m.coeffValider, 0, 0, m.coeffValider, m.valider.x(), m.valider.y());
    r.boutonValider = true;
    return r;
}

} // namespace

void CadreExercice::preparer(QObject *proprietaire, const Application &app, TypeExercice type, ZoneTravail zone,
                             std::function<bool()> calme)
{
    const QGraphicsView *vue = app.vue();
    if (!vue)
        return;
    const QSizeF ecran(app.largeurScene, app.hauteurScene);
    const ReposCadre r = reposCadre(ecran, type, zone);
    platform::ArtworkLibrary &bibliotheque = platform::ArtworkLibrary::instance();
    const QString consigne = ids::consigne + QString::number(numero(type));
    const platform::Placement panneau = platform::Placement::on(vue, r.consigne);
    bibliotheque.prepare(proprietaire, ids::bandeau + QString::number(numero(type)),
                         platform::Placement::on(vue, r.bandeau), calme);
    bibliotheque.prepare(proprietaire, consigne, panneau, calme);
    if (r.boutonValider)
        bibliotheque.prepare(proprietaire, ids::symboleValider, platform::Placement::on(vue, r.valider), calme);
    // The score scale rests in the panel's score frame, known once the panel is read.
    platform::FrameTicker::run(proprietaire, [=, &bibliotheque](double) {
        if (!bibliotheque.isLoaded(consigne))
            return true;
        const platform::Artwork &a = bibliotheque.artwork(consigne);
        for (const platform::ArtworkPart &p : a.parts)
            if (p.id == ids::clipReussite) {
                const QTransform repos = placementGraduations(p.bounds, bibliotheque.frame(ids::graduations));
                bibliotheque.prepare(proprietaire, ids::graduations, panneau.within(repos), calme);
            }
        return false;
    });
}

CadreExercice::CadreExercice(Application &app, TypeExercice type, ZoneTravail zone, QGraphicsObject *racine)
    : QObject(racine), app_(app), type_(type), zone_(zone), racine_(racine)
{
    const ReposCadre r = reposCadre(QSizeF(app_.largeurScene, app_.hauteurScene), type, zone);

    // Banner across the top, with its quit button.
    bandeau_ = new Symbol(ids::bandeau + QString::number(numero(type)), racine_);
    poser(bandeau_, r.bandeau);
    hB_ = r.hB;
    if (SymbolPart *quit = bandeau_->part(ids::btQuit))
        connect(quit, &SymbolPart::clicked, this, [this] { quitteExo(); });

    if (zone_ == ZoneTravail::Pavage)
        construirePavage(r);
    else
        construireGrille(r);
    construireScore();
    amorcer();

    majCompteur();
    setConsigne(QString());
    setExplication(QString());
    setSens(0);
    // The warning of a validation without a chosen motif waits until it is needed.
    if (SymbolPart *erreur = consigne_->part(ids::erreurValidation))
        erreur->setVisible(false);
    clavierCadre(*this);
}

CadreExercice::~CadreExercice() = default;

void CadreExercice::amorcer()
{
    // Drawn ahead on the home screen for where it rests: the validate button grows
    // in from that picture. What rests from the start finds its pictures kept.
    const QGraphicsView *vue = app_.vue();
    if (vue && btValider_)
        btValider_->primeAt(platform::Placement::on(vue, btValider_->sceneTransform()));
}

void CadreExercice::lancer(std::unique_ptr<Exercice> exercice)
{
    // Stored before it starts, so code run by `demarrer` already finds it through `exercice()`. A
    // null pointer just drops the former exercise.
    exercice_ = std::move(exercice);
    if (exercice_)
        exercice_->demarrer();
}

void CadreExercice::construireGrille(const ReposCadre &r)
{
    const GrilleExercice &g = r.grille;

    // The mask clips everything drawn on the grid to its frame; the grid lives inside it.
    masque_ = new QGraphicsRectItem(racine_);
    masque_->setPen(Qt::NoPen);
    masque_->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    grille_ = new geom::Grille(g.largeur, g.hauteur, kCarresExercice, couleur::blancCasse, true, couleur::quadrillage,
                               masque_);
    const QSizeF affichee = grille_->boundingRect().size();
    const MiseEnPageExercice &m = r.exercice;

    consigne_ = new Symbol(ids::consigne + QString::number(numero(type_)), racine_);
    btValider_ = new Symbol(ids::symboleValider, racine_);
    valider_ = btValider_;

    grille_->setPos(m.grille - grille_->boundingRect().topLeft());
    masque_->setRect(m.masque);

    poser(consigne_, r.consigne);
    consigne_->setState(1);

    coeffValider_ = m.coeffValider;
    poser(btValider_, r.valider);
    btValider_->setOpacity(0);

    xmax_ = kCarresExercice / 2;
    ymax_ = grille_->getNbCarresV() / 2;
    espaceH_ = affichee.width() / (2 * xmax_);
}

void CadreExercice::construirePavage(const ReposCadre &r)
{
    consigne_ = new Symbol(ids::consigne + QString::number(numero(type_)), racine_);
    const MiseEnPagePavage &m = r.pavage;
    st_ = m.st;

    // The tiling container's place, at the nominal 500 x 680; the tiling
    // exercise puts its container in it.
    zonePavage_ = new Groupe(racine_);
    zonePavage_->setScale(st_);
    zonePavage_->setPos(m.pavage);

    poser(consigne_, r.consigne);
    consigne_->setState(1);
    valider_ = consigne_->part(ids::btValider);
    if (valider_) {
        valider_->setTransformOriginPoint(valider_->boundingRect().center());
        valider_->setOpacity(0);
    }
}

void CadreExercice::mettreEnPage()
{
    const double W = app_.largeurScene, H = app_.hauteurScene;
    const ReposCadre r = reposCadre(QSizeF(W, H), type_, zone_, grille_);
    poser(bandeau_, r.bandeau);
    hB_ = r.hB;
    poser(consigne_, r.consigne);
    if (zonePavage_) {
        st_ = r.pavage.st;
        zonePavage_->setScale(st_);
        zonePavage_->setPos(r.pavage.pavage);
    }
    if (grille_) {
        const MiseEnPageExercice &m = r.exercice;
        const QTransform avant = grille_->sceneTransform();
        const double echelleAvant = grille_->scale();
        masque_->setRect(m.masque);
        grille_->setScale(r.echelleGrille);
        grille_->setPos(m.grille - grille_->boundingRect().topLeft() * r.echelleGrille);
        espaceH_ = grille_->boundingRect().width() * r.echelleGrille / (2 * xmax_);
        // What the exercise put above the grid, outside its mask (the rotation
        // arrow and its target), goes with it.
        const QTransform suivi = avant.inverted() * grille_->sceneTransform();
        for (QGraphicsItem *i : racine_->childItems())
            if (i->zValue() == zFleche) {
                i->setPos(suivi.map(i->pos()));
                i->setScale(i->scale() * r.echelleGrille / echelleAvant);
            }
        coeffValider_ = m.coeffValider;
        btValider_->setPos(r.valider.dx(), r.valider.dy());
        if (validerMontre_) {
            platform::stopTweens(btValider_);
            btValider_->setOpacity(1);
            btValider_->setScale(coeffValider_);
        }
    }
    if (btInv_) {
        btInv_->setRect(QRectF(0, 0, W, H));
        btInv_->setPos(0, hB_);
    }
    if (backgroundQuit_)
        backgroundQuit_->setRect(QRectF(0, 0, W, H));
    if (popup_ && popupOuvert_)
        placerPopup();
    if (bilan_)
        bilan_->mettreEnPage(QSizeF(W, H));
    // The results panel is drawn ahead again, for the new size.
    bilanPrepare_ = false;
    emit misEnPage();
}

// Fill, text and graduations are children of the panel and use its units. If the artwork has no
// score frame, `cadre` is empty and the graduations stay unplaced.
void CadreExercice::construireScore()
{
    SymbolPart *clip = consigne_->part(ids::clipReussite);
    const QRectF cadre = clip ? clip->boundingRect() : QRectF();
    rectangle_ = new QGraphicsRectItem(consigne_);
    rectangle_->setPen(Qt::NoPen);
    rectangle_->setPos(cadre.topLeft());
    affichageScore_ = new QGraphicsTextItem(consigne_);
    affichageScore_->setAcceptedMouseButtons(Qt::NoButton);
    affichageScore_->setDefaultTextColor(QColor(couleur::blanc));
    affichageScore_->setFont(police(std::max(15.0, cadre.height() * 0.6), true));
    affichageScore_->document()->setDocumentMargin(0);
    affichageScore_->setPos(cadre.x(), cadre.y() - 2);
    grad_ = new Symbol(ids::graduations, consigne_);
    if (!cadre.isEmpty() && grad_->size().width() > 0) {
        const QTransform t = placementGraduations(cadre, grad_->frame());
        grad_->setScale(t.m11());
        grad_->setPos(t.dx(), t.dy());
    }
}

double CadreExercice::tailleConsigne() const
{
    const SymbolPart *zone = consigne_->part(ids::txtConsigne);
    return zone ? std::max(18.0, zone->boundingRect().height() / 7) : 18.0;
}

void CadreExercice::setConsigne(const QString &texte)
{
    SymbolPart *zone = consigne_->part(ids::txtConsigne);
    if (!zone)
        return;
    QGraphicsTextItem *t = zone->textBox();
    t->setFont(police(tailleConsigne(), false));
    t->setDefaultTextColor(QColor(couleur::ardoise));
    t->setPlainText(texte);
    annoncer(t);
}

QString CadreExercice::texteConsigne() const
{
    SymbolPart *zone = consigne_->part(ids::txtConsigne);
    return zone ? zone->textBox()->toPlainText() : QString();
}

void CadreExercice::majCompteur()
{
    SymbolPart *zone = consigne_->part(ids::question);
    if (!zone)
        return;
    QGraphicsTextItem *t = zone->textBox();
    t->setFont(police(zone->boundingRect().height() * 0.7, true));
    t->setDefaultTextColor(QColor(couleur::blanc));
    t->document()->setDocumentMargin(0);
    t->setPlainText(QStringLiteral("%1 sur %2").arg(progres_.numQuestion).arg(app_.reglages.nbQuestions));
    annoncer(t);
}

QString CadreExercice::texteCompteur() const
{
    SymbolPart *zone = consigne_->part(ids::question);
    return zone ? zone->textBox()->toPlainText() : QString();
}

void CadreExercice::setEtatConsigne(int etat)
{
    if (etat == 1)
        setExplication(QString());
    consigne_->setState(etat);
    annoncer(consigne_->part(QStringLiteral("etat_") + QString::number(etat)));
}

void CadreExercice::setExplication(const QString &texte)
{
    SymbolPart *carte = consigne_->part(ids::explication);
    SymbolPart *zone = consigne_->part(ids::txtExplication);
    if (!carte || !zone)
        return;
    carte->setVisible(!texte.isEmpty());
    QGraphicsTextItem *t = zone->textBox();
    t->setDefaultTextColor(QColor(couleur::ardoise));
    t->document()->setDocumentMargin(0);
    t->setPlainText(texte);
    // Read as easily as the instruction: at its size (the card holds three lines
    // of it), smaller only for a sentence too long for the card, never out of it.
    const QRectF cadre = zone->boundingRect();
    for (double taille = tailleConsigne(); taille >= 14; taille -= 1) {
        t->setFont(police(taille, false));
        if (t->boundingRect().height() <= cadre.height())
            break;
    }
    const double h = t->boundingRect().height();
    t->setPos(cadre.left(), cadre.top() + std::max(0.0, (cadre.height() - h) / 2));
    if (!texte.isEmpty())
        annoncer(t);
}

// Visibility is asked relative to the parent because an ancestor hidden by the panel's state would
// make a plain isVisible false even with the card switched on.
QString CadreExercice::texteExplication() const
{
    SymbolPart *carte = consigne_->part(ids::explication);
    SymbolPart *zone = consigne_->part(ids::txtExplication);
    // Whether the card is on, whatever state the panel shows.
    return carte && zone && carte->isVisibleTo(carte->parentItem()) ? zone->textBox()->toPlainText() : QString();
}

void CadreExercice::setLecture(const QString &texte, const QString &annonce)
{
    lecture_ = texte;
    QGraphicsObject *zone = grille_ ? static_cast<QGraphicsObject *>(grille_) : zonePavage_;
    if (!zone)
        return;
    // The grid is made afresh for each question: it is described each time.
    zoneLue(zone, [this] { return lecture_; });
    if (!annonce.isEmpty())
        platform::Announcer::say(zone, annonce);
}

void CadreExercice::setSens(int etat)
{
    sens_ = etat;
    SymbolPart *sens = consigne_->part(ids::sensRotation);
    if (!sens)
        return;
    sens->setVisible(etat > 0);
    if (etat > 0) {
        sens->setState(etat);
        placerSens();
    }
}

void CadreExercice::placerSens()
{
    // Just after the instruction's last words ("dans ce sens :"), on that line and
    // as high as it, where the pupil reads it; first on the next line when the
    // line has no room left.
    SymbolPart *zone = consigne_->part(ids::txtConsigne);
    SymbolPart *sens = consigne_->part(ids::sensRotation);
    if (!zone || !sens || !sens->parentItem())
        return;
    QGraphicsTextItem *texte = zone->textBox();
    QTextDocument *doc = texte->document();
    const QTextBlock bloc = doc->lastBlock();
    const QTextLayout *mise = bloc.layout();
    if (!mise || mise->lineCount() == 0)
        return;
    const QPointF origine = doc->documentLayout()->blockBoundingRect(bloc).topLeft();
    const QTextLine ligne = mise->lineAt(mise->lineCount() - 1);
    QGraphicsItem *parent = sens->parentItem();
    const QRectF lu = texte->mapRectToItem(parent, ligne.naturalTextRect().translated(origine));
    const QRectF cadre = zone->mapRectToItem(parent, zone->boundingRect());
    sens->setScale(1);
    const QRectF mesure = sens->mapRectToItem(parent, sens->boundingRect());
    if (mesure.height() <= 0)
        return;
    sens->setScale(lu.height() / mesure.height());
    const QRectF disque = sens->mapRectToItem(parent, sens->boundingRect());
    const qreal rayon = disque.width() / 2;
    QPointF centre(lu.right() + 0.3 * lu.height() + rayon, lu.center().y());
    if (centre.x() + rayon > cadre.right())
        centre = QPointF(cadre.left() + rayon, lu.bottom() + disque.height() / 2);
    sens->setPos(sens->pos() + centre - disque.center());
}

// Detaching first keeps to one handler: without it a second call would run both corrections on one
// click.
void CadreExercice::attacherValider(std::function<void()> correction)
{
    detacherValider();
    if (valider_)
        correction_ = connect(valider_, &SymbolPart::clicked, this, std::move(correction));
}

void CadreExercice::detacherValider()
{
    if (correction_)
        disconnect(correction_);
    correction_ = {};
}

void CadreExercice::addValider()
{
    if (!valider_)
        return;
    platform::stopTweens(valider_);
    validerMontre_ = true;
    valider_->setOpacity(0);
    valider_->setScale(0.5);
    const double fin = zone_ == ZoneTravail::Pavage ? 1.0 : coeffValider_;
    Tween(valider_, 0.5).opacity(1).scale(fin).start();
}

void CadreExercice::removeValider(std::function<void()> ensuite)
{
    if (!valider_)
        return;
    validerMontre_ = false;
    Tween(valider_, 0.2).opacity(0).scale(0.5).onDone(std::move(ensuite)).start();
}

bool CadreExercice::questionSuivante()
{
    if (progres_.numQuestion >= app_.reglages.nbQuestions)
        return false;
    ++progres_.numQuestion;
    return true;
}

void CadreExercice::imposerProgres(int numQuestion, int nbRepJuste)
{
    progres_.numQuestion = numQuestion;
    progres_.nbRepJuste = nbRepJuste;
}

void CadreExercice::updateScore()
{
    const Progres &p = progres_;
    const double reussite = std::floor(100.0 * p.nbRepJuste / p.numQuestion + 0.5);
    SymbolPart *clip = consigne_->part(ids::clipReussite);
    const QRectF cadre = clip ? clip->boundingRect() : QRectF();
    QRgb teinte = couleur::rougeOrange;
    if (reussite >= 75)
        teinte = couleur::vert;
    else if (reussite >= 50)
        teinte = couleur::turquoise;
    else if (reussite >= 25)
        teinte = couleur::corail;
    rectangle_->setBrush(QColor(teinte));
    rectangle_->setRect(0, 0, cadre.width() * reussite / 100, cadre.height());

    affichageScore_->setPlainText(QString::number(reussite) + QStringLiteral(" %"));
    placerTexteScore(cadre, reussite);
    annoncer(affichageScore_);
    // Fill, then scale, then the text on top, so the ticks never cross a digit.
    rectangle_->setZValue(1);
    grad_->setZValue(2);
    affichageScore_->setZValue(3);
    // The results panel ends every exercise: its pictures are drawn while the
    // first correction shows, a part a frame, long before it opens.
    if (!bilanPrepare_) {
        bilanPrepare_ = true;
        Bilan::preparer(this, QSizeF(app_.largeurScene, app_.hauteurScene), app_.vue(), {});
    }
}

// In a frame at x = 10, 200 wide, with graduations at scale 1, the free part runs from 18 to 202.
// A text 40 wide goes to 10 + 100 - 40 = 70 at 50 %, to 18 at 10 %, and at 100 % the wanted 170 is
// held back to 162.
void CadreExercice::placerTexteScore(const QRectF &cadre, double reussite)
{
    // Right edge on the fill's end from 25 %, else at the bar's start; always
    // inside the frame, so "0 %" and "100 %" stay whole.
    const QRectF libre = partieLibreScore(cadre);
    const QSizeF taille = affichageScore_->boundingRect().size();
    const double voulu = reussite >= 25 ? cadre.x() + rectangle_->rect().width() - taille.width() : libre.left();
    // std::clamp needs an upper bound not below the lower one, which a text wider than the free
    // part would break without the inner max.
    const double x = std::clamp(voulu, libre.left(), std::max(libre.left(), libre.right() - taille.width()));
    affichageScore_->setPos(x, cadre.y() + (cadre.height() - taille.height()) / 2);
}

QRectF CadreExercice::partieLibreScore(const QRectF &cadre) const
{
    const double s = grad_ ? grad_->scale() : 1.0;
    return cadre.adjusted(retraitScoreX * s, retraitScoreY * s, -retraitScoreX * s, -retraitScoreY * s);
}

// Replaces a layer already there, so at most one is live. It is as big as the scene but starts
// under the banner, which leaves the quit button uncovered.
void CadreExercice::ajoutBtInv(std::function<void()> clic)
{
    removeBtInv();
    btInv_ = new CoucheClic(QRectF(0, 0, app_.largeurScene, app_.hauteurScene), QColor(255, 255, 255, 0), racine_);
    btInv_->setPos(0, hB_);
    // Beneath the dim layer and the quit confirmation, whatever their order of coming.
    btInv_->setZValue(zContinuer);
    connect(btInv_, &CoucheClic::clicked, this, [this, clic = std::move(clic)] {
        // Removed before `clic` runs: the handler may put up a new layer, which a later removal
        // would take away instead.
        removeBtInv();
        clic();
    });
    clavierContinuer(*this, btInv_);
}

void CadreExercice::removeBtInv()
{
    if (!btInv_)
        return;
    // Deletion waits for the event loop, so the layer is cut off and hidden now; otherwise a
    // second click could still reach the handler.
    btInv_->disconnect(this);
    btInv_->setVisible(false);
    btInv_->deleteLater(); // may be inside its own click
    btInv_ = nullptr;
}

// Works on the direct children of each area, and Qt carries the disabled state down to their
// descendants. A child added after the freeze is not covered, and unfreezing enables every direct
// child whatever its state was before.
void CadreExercice::figer(bool fige)
{
    for (QGraphicsItem *c : bandeau_->childItems())
        c->setEnabled(!fige);
    if (grille_)
        for (QGraphicsItem *c : grille_->childItems())
            c->setEnabled(!fige);
    if (zonePavage_)
        for (QGraphicsItem *c : zonePavage_->childItems())
            c->setEnabled(!fige);
    if (valider_)
        valider_->setEnabled(!fige);
}

void CadreExercice::assombrirEtFiger()
{
    QColor c(couleur::bleuGris);
    c.setAlphaF(0.5);
    backgroundQuit_ = new CoucheClic(QRectF(0, 0, app_.largeurScene, app_.hauteurScene), c, racine_);
    backgroundQuit_->setZValue(zFond);
    backgroundQuit_->setOpacity(0);
    Tween(backgroundQuit_, 0.3).opacity(1).start();
    figer(true);
}

void CadreExercice::finExercice()
{
    const Progres &p = progres_;
    assombrirEtFiger();
    if (SymbolPart *quit = bandeau_->part(ids::btQuit))
        quit->setEnabled(false);
    const Resultat resultat{type_, app_.codesChoisis(), p.numQuestion, p.nbRepJuste};
    // The panel keeps the pupil's names while it is shown; home forgets them.
    bilan_ = new Bilan(QSizeF(app_.largeurScene, app_.hauteurScene), resultat, racine_, backgroundQuit_);
    bilan_->setZValue(zBilan);
    connect(bilan_, &Bilan::retourAccueil, this, [this] {
        if (exercice_)
            exercice_->abandonner();
        app_.demarrage();
    });
    bilan_->setBilan();
}

void CadreExercice::quitteExo(Sortie sortie)
{
    // Asked by the close button while it is open already, it closes the program.
    if (sortie == Sortie::Programme)
        sortie_ = sortie;
    if (popup_)
        return; // the quit button is frozen while the confirmation is open
    assombrirEtFiger();
    popup_ = new Symbol(ids::popup, racine_);
    popupOuvert_ = true;
    popup_->setZValue(zPopup);
    placerPopup();
    if (SymbolPart *annuler = popup_->part(ids::btAnnuler))
        connect(annuler, &SymbolPart::clicked, this, &CadreExercice::closePopup, Qt::UniqueConnection);
    if (SymbolPart *valider = popup_->part(ids::btValider))
        connect(valider, &SymbolPart::clicked, this, &CadreExercice::closeExo, Qt::UniqueConnection);
    clavierConfirmation(*this, popup_);
}

void CadreExercice::placerPopup()
{
    // Its height a third of the screen's, sliding down from just above the
    // screen to its middle; laid out again at a new size, it slides from where
    // it stands.
    const double W = app_.largeurScene, H = app_.hauteurScene;
    const double s = (H / 3) / popup_->size().height();
    platform::stopTweens(popup_);
    popup_->setScale(s);
    popup_->setPos(W / 2, popup_->isVisible() && popup_->y() > 0 ? popup_->y() : -popup_->size().height() * s);
    Tween(popup_, 0.3).y(H / 2).shadow(QColor(couleur::noir), 0.5, 12, 12).start();
}

void CadreExercice::fermerPopup(std::function<void()> ensuite)
{
    if (!popup_)
        return;
    Symbol *popup = popup_;
    CoucheClic *fond = backgroundQuit_;
    popupOuvert_ = false;
    // One answer per opening: the buttons are disarmed as soon as one is pressed.
    for (SymbolPart *p : popup->parts())
        p->disconnect(this);
    const double h = popup->size().height() * popup->scale();
    Tween(fond, 0.3).opacity(0).start();
    Tween(popup, 0.3).y(-h).onDone([this, popup, fond, ensuite = std::move(ensuite)] {
        popup->setVisible(false);
        popup->deleteLater();
        fond->setVisible(false);
        fond->deleteLater();
        if (popup_ == popup)
            popup_ = nullptr;
        if (backgroundQuit_ == fond)
            backgroundQuit_ = nullptr;
        ensuite();
    }).start();
}

void CadreExercice::closePopup()
{
    sortie_ = Sortie::Accueil;
    fermerPopup([this] { figer(false); });
}

void CadreExercice::closeExo()
{
    fermerPopup([this] {
        if (exercice_)
            exercice_->abandonner();
        if (sortie_ == Sortie::Programme)
            app_.quitter();
        else
            app_.demarrage();
    });
}

} // namespace app
