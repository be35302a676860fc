/*
 * Runs the about panel through four states: Ferme, Ouverture, Ouvert, Fermeture. showApropos, mail
 * and fermer each act in one of them only and return at once in the others. Opening builds the
 * background and the panel and slides them in; the scene's event filter and the mail button are
 * connected when the panel's slide ends. From there a click leads to fermer, directly or through
 * mail, and the closing slide ends in retirer, which drops both items and rearms the info button.
 */
#include "app/infos.h"

#include "app/clavier.h"
#include "app/couche.h"
#include "app/palette.h"
#include "app/resultatsids.h"
#include "app/resultatsvue.h"
#include "platform/fonts.h"
#include "platform/symbol.h"
#include "platform/tween.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>

#ifndef VELMORA_CONTACT
#error "VELMORA_CONTACT (the about panel's contact address) is set by CMake"
#endif

namespace app {
namespace {

// Where the address goes on the panel, in its own units: under "Écris-nous :".
const QPointF placeAdresse(-540, 266);
constexpr double tailleAdresse = 24;
constexpr double tailleAvis = 22;

const QString texteEchec = QStringLiteral("Le courriel n’a pas pu s’ouvrir.");

QGraphicsTextItem *ligne(const QString &texte, double taille, bool gras, QRgb couleur, QGraphicsItem *parent)
{
    auto *t = new QGraphicsTextItem(texte, parent);
    t->setFont(platform::embeddedFont(int(taille), gras));
    t->setDefaultTextColor(QColor(couleur));
    // The margin would otherwise shift the text from the item's position and add to the heights
    // that AvisMail stacks.
    t->document()->setDocumentMargin(0);
    t->setAcceptedMouseButtons(Qt::NoButton);
    return t;
}

// Shrinks a line until it fits the width: the address is set at build time and
// may be long.
void ajusterLargeur(QGraphicsTextItem *t, double largeur)
{
    // Goes down one pixel at a time and stops at 10, even if the text is still too wide then.
    QFont police = t->font();
    while (police.pixelSize() > 10 && t->document()->idealWidth() > largeur) {
        police.setPixelSize(police.pixelSize() - 1);
        t->setFont(police);
    }
}

// The note that takes the mail button's place when no mail program took the
// link: what happened, and the address to write to by hand.
class AvisMail : public QGraphicsObject {
public:
    AvisMail(const QRectF &cadre, QGraphicsItem *parent) : QGraphicsObject(parent), cadre_(cadre)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        const double marge = 14;
        auto *haut = ligne(texteEchec, tailleAvis, true, couleur::rougeOrange, this);
        auto *bas = ligne(QStringLiteral("Écris-nous à ") + Infos::adresse(), tailleAvis, false,
                          couleur::ardoise, this);
        for (QGraphicsTextItem *t : {haut, bas})
            ajusterLargeur(t, cadre_.width() - 2 * marge);
        // Read after the fitting, since a smaller font makes a lower line. The two lines are
        // centred as one block: in a frame 100 high, lines of 30 and 26 give h = 56, and the first
        // starts 22 below the top.
        const double h = haut->boundingRect().height() + bas->boundingRect().height();
        const double y = cadre_.top() + (cadre_.height() - h) / 2;
        haut->setPos(cadre_.left() + marge, y);
        bas->setPos(cadre_.left() + marge, y + haut->boundingRect().height());
    }
    QRectF boundingRect() const override { return cadre_; }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->setPen(QPen(QColor(couleur::rougeOrange), 3));
        p->setBrush(QColor(couleur::blanc));
        // Inset by half the pen's width of 3, so the stroke stays inside boundingRect.
        p->drawRoundedRect(cadre_.adjusted(1.5, 1.5, -1.5, -1.5), 18, 18);
    }

private:
    QRectF cadre_;
};

} // namespace

Infos::Infos(QSizeF scene, double hauteurTitre, platform::SymbolPart *btInfos, QGraphicsItem *parent)
    : QGraphicsObject(parent), scene_(scene), hauteurTitre_(hauteurTitre), btInfos_(btInfos),
      ouvreur_([](const QUrl &lien) { return QDesktopServices::openUrl(lien); })
{
    setFlag(ItemHasNoContents);
    armer(true);
}

void Infos::preparer(std::function<bool()> calme)
{
    // The pictures are prepared for a place on a view, so without a scene and a view this does
    // nothing.
    if (QGraphicsScene *sc = scene(); sc && !sc->views().isEmpty()) {
        const QGraphicsView *vue = sc->views().constFirst();
        platform::ArtworkLibrary::instance().prepare(
            this, idsResultats::infos, platform::Placement::on(vue, repos() * sceneTransform()), std::move(calme));
    }
}

QTransform Infos::repos() const
{
    const double hR = scene_.height() - hauteurTitre_;
    const QSizeF t = platform::ArtworkLibrary::instance().frame(idsResultats::infos).size();
    // The largest scale that keeps the panel within 98 % of the room, in height and in width. For
    // a 1000 x 800 scene, a banner of 100 and a 1000 x 500 frame: min(686 / 500, 980 / 1000) =
    // 0.98, with the origin at (500, 450). An empty frame gives 1, which avoids a division by
    // zero.
    const double s = t.isEmpty() ? 1.0 : std::min(0.98 * hR / t.height(), 0.98 * scene_.width() / t.width());
    return QTransform(s, 0, 0, s, scene_.width() / 2, hauteurTitre_ + hR / 2);
}

void Infos::mettreEnPage(QSizeF scene, double hauteurTitre)
{
    scene_ = scene;
    hauteurTitre_ = hauteurTitre;
    // Coming or going, it finishes its slide first: it is placed when it is in.
    if (etat_ == Etat::Ouvert)
        placer();
    preparer({});
}

// Needs fond_ and panneau_, which exist from showApropos until retirer.
void Infos::placer()
{
    const double hR = scene_.height() - hauteurTitre_;
    fond_->setRect(QRectF(0, 0, scene_.width(), hR));
    fond_->setPos(0, hauteurTitre_);
    const QTransform repos = this->repos();
    panneau_->setScale(repos.m11());
    panneau_->setPos(repos.dx(), repos.dy());
}

Infos::~Infos()
{
    if (filtre_)
        filtre_->removeEventFilter(this);
    armer(false);
}

QString Infos::adresse()
{
    return QStringLiteral(VELMORA_CONTACT);
}

QUrl Infos::lienMail()
{
    return QUrl(QStringLiteral("mailto:") + adresse() + QStringLiteral("?subject=Velmora"));
}

void Infos::armer(bool arme)
{
    // Dropped first, so arming twice never leaves two connections. btInfos_ reads as null if no
    // button was given or if it has since been deleted.
    disconnect(lienInfos_);
    if (arme && btInfos_)
        lienInfos_ = connect(btInfos_, &platform::SymbolPart::clicked, this, &Infos::showApropos);
}

void Infos::showApropos()
{
    if (etat_ != Etat::Ferme)
        return;
    etat_ = Etat::Ouverture;
    armer(false);
    mettreAuDessus(this);

    const double hR = scene_.height() - hauteurTitre_;
    fond_ = new CoucheClic(QRectF(0, 0, scene_.width(), hR), QColor(couleur::turquoise), this);
    // One full height up: the lower edge starts at y = 0, just above the scene.
    fond_->setPos(0, -hR);

    panneau_ = new platform::Symbol(idsResultats::infos, this);
    const QTransform repos = this->repos();
    panneau_->setScale(repos.m11());
    panneau_->setPos(scene_.width() / 2, -hR);
    // Its pictures, drawn ahead for where it rests, stand in while it slides down.
    if (QGraphicsScene *sc = scene(); sc && !sc->views().isEmpty()) {
        const QGraphicsView *vue = sc->views().constFirst();
        panneau_->primeAt(platform::Placement::on(vue, repos * sceneTransform()));
    }
    ecrireAdresse();
    clavierInfos(*this);

    platform::Tween(fond_, 0.5).y(hauteurTitre_).start();
    // Both slides last as long, but this one alone carries the end of the opening. Until it is
    // done the state stays Ouverture, so mettreEnPage leaves the items alone and fermer does
    // nothing.
    platform::Tween(panneau_, 0.5)
        .y(hauteurTitre_ + hR / 2)
        .onDone([this] {
            etat_ = Etat::Ouvert;
            placer(); // the size may have changed as it slid
            if (QGraphicsScene *s = scene()) {
                s->installEventFilter(this);
                filtre_ = s;
            }
            if (auto *b = panneau_->part(idsResultats::btMail))
                lienMail_ = connect(b, &platform::SymbolPart::clicked, this, &Infos::mail);
        })
        .start();
}

void Infos::ecrireAdresse()
{
    texteAdresse_ = ligne(adresse(), tailleAdresse, true, couleur::sarcelleFonce, panneau_);
    texteAdresse_->setPos(placeAdresse);
    if (const platform::SymbolPart *b = panneau_->part(idsResultats::btMail))
        ajusterLargeur(texteAdresse_, b->boundingRect().left() - placeAdresse.x() - 20);
}

bool Infos::clicSurMail(const QEvent *event) const
{
    // The mail button's own click decides for itself whether the panel closes.
    const platform::SymbolPart *b = panneau_ ? panneau_->part(idsResultats::btMail) : nullptr;
    const QGraphicsScene *s = scene();
    // The filter runs before the scene handles the release, so the grabber is still the item that
    // was pressed. A press begun elsewhere and released over the button is thus an ordinary click,
    // which closes the panel.
    if (!b || !b->isVisible() || !s || s->mouseGrabberItem() != b)
        return false;
    // The cast holds because eventFilter tests the event's type before it calls this; keep that
    // order.
    const auto *souris = static_cast<const QGraphicsSceneMouseEvent *>(event);
    return b->boundingRect().contains(b->mapFromScene(souris->scenePos()));
}

bool Infos::eventFilter(QObject *objet, QEvent *event)
{
    // Any click closes; the event goes on, so the mail button still gets it.
    if (objet == filtre_ && event->type() == QEvent::GraphicsSceneMouseRelease && !clicSurMail(event))
        fermer();
    return false;
}

void Infos::mail()
{
    if (etat_ != Etat::Ouvert)
        return;
    if (ouvreur_(lienMail()))
        fermer();
    else
        montrerEchec();
}

void Infos::montrerEchec()
{
    // The pupil or the teacher still learns where to write.
    platform::SymbolPart *b = panneau_->part(idsResultats::btMail);
    // A note already up is kept, and without a button there is no place to put one.
    if (avisEchec_ || !b)
        return;
    // Made a child of the panel, with the button's frame mapped to it: as a child of the button it
    // would be hidden along with it.
    avisEchec_ = new AvisMail(b->mapRectToItem(panneau_, b->boundingRect()), panneau_);
    b->hide();
}

void Infos::fermer()
{
    if (etat_ != Etat::Ouvert)
        return;
    // Set before the slides start, so a second click cannot start another closing and run retirer
    // twice.
    etat_ = Etat::Fermeture;
    if (filtre_)
        filtre_->removeEventFilter(this);
    filtre_ = nullptr;

    const double horsEcran = -fond_->boundingRect().height();
    platform::Tween(fond_, 0.5).y(horsEcran).start();
    platform::Tween(panneau_, 0.5).y(horsEcran).onDone([this] { retirer(); }).start();
}

void Infos::retirer()
{
    disconnect(lienMail_);
    // Taken off now and deleted later: this runs inside the panel's own tween.
    for (QGraphicsObject *o : {static_cast<QGraphicsObject *>(fond_), static_cast<QGraphicsObject *>(panneau_)}) {
        o->hide();
        // Once out of its parent and its scene, the item has no other owner, and deleteLater is
        // its one deletion.
        o->setParentItem(nullptr);
        if (o->scene())
            o->scene()->removeItem(o);
        o->deleteLater();
    }
    fond_ = nullptr;
    panneau_ = nullptr;
    // The address and the note are children of the panel and are deleted with it; only the
    // pointers need clearing.
    texteAdresse_ = nullptr;
    avisEchec_ = nullptr;
    etat_ = Etat::Ferme;
    armer(true);
}

} // namespace app
