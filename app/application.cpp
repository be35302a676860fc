#include "app/application.h"

#include "app/accueil.h"
#include "app/cadreexercice.h"
#include "app/couche.h"
#include "app/fenetre.h"
#include "app/ids.h"
#include "app/infos.h"
#include "app/palette.h"
#include "app/resultatsids.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/frameticker.h"
#include "platform/keyboardfocus.h"
#include "platform/log.h"

#include <QGraphicsScene>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace app {

Application::Application(const platform::PlatformInfo &plateforme, std::uint64_t graine)
    : plateforme_(plateforme), hasard_(graine)
{
    if (!platform::loadEmbeddedFont())
        qCWarning(lcApp, "La police Calibri embarquée est introuvable.");
    // The pictures, artwork and tilings alike, are kept as pixmaps in the screen's
    // device pixels: room for about ten screens' worth, so the pictures the home
    // screen draws ahead for every screen it opens, and its own, are still there
    // when they are shown; never less than 64 MiB, what the five tilings' pictures
    // take at the sizes they are shown at.
    const QScreen *ecranPrincipal = QGuiApplication::primaryScreen();
    const double ratio = ecranPrincipal ? ecranPrincipal->devicePixelRatio() : 1.0;
    const QSize ecran = plateforme_.screenSize;
    const double ecranKio = 4 * ecran.width() * ratio * ecran.height() * ratio / 1024;
    QPixmapCache::setCacheLimit(std::max({QPixmapCache::cacheLimit(), 64 * 1024, int(10 * ecranKio)}));
    scene_ = new QGraphicsScene(this);
    scene_->setItemIndexMethod(QGraphicsScene::NoIndex); // items move and change a lot
    vue_ = std::make_unique<QGraphicsView>(scene_);
    vue_->setWindowTitle(QStringLiteral("Velmora"));
    vue_->setFrameShape(QFrame::NoFrame);
    vue_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue_->setAlignment(Qt::AlignCenter);
    vue_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Only the rectangle that changed is repainted: a dragged point redraws a
    // small region, not the whole screen.
    vue_->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    vue_->setBackgroundBrush(QColor(couleur::bleuPale));
    // Smaller than the smallest layout only where the screen is: the screens are
    // then shown scaled down whole.
    vue_->setMinimumSize(platform::kMinimumWindow.boundedTo(plateforme_.screenSize));
    vue_->setFocusPolicy(Qt::StrongFocus);
    new platform::KeyboardNavigator(vue_.get(), {QColor(couleur::ardoise), QColor(couleur::ambre)});
    fenetre_ = new Fenetre(vue_.get(), plateforme_.screenSize, [this](QSize t) { redimensionner(t); }, this);
    // In the middle of an exercise the window's close button asks first, as the
    // quit button does; its confirmation then closes the program.
    fenetre_->setFermeture([this] {
        if (fermetureAccordee_ || !cadre_ || !cadre_->enCours())
            return true;
        cadre_->quitteExo(CadreExercice::Sortie::Programme);
        return false;
    });
    demarrage();
}

Application::Application(const platform::PlatformInfo &plateforme)
    : Application(plateforme, std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()))
{
}

Application::~Application()
{
    // The screens' controllers first, then their items with the scene.
    delete cadre_;
    delete accueil_;
}

void Application::show()
{
    if (plateforme_.isWindows()) {
        vue_->showFullScreen();
    } else {
        // Elsewhere the window opens at the size the layout was computed for.
        vue_->resize(plateforme_.screenSize);
        vue_->show();
    }
}

void Application::ouvrirFenetre()
{
    if (plateforme_.isWindows())
        vue_->showFullScreen();
    else
        fenetre_->montrer();
}

void Application::redimensionner(QSize taille)
{
    if (taille.isEmpty() || taille == plateforme_.screenSize)
        return;
    plateforme_.screenSize = taille;
    // A home screen still coming in (the window just framed, or maximised
    // straight away) has nothing chosen yet: it is built afresh. Otherwise the
    // screen under way is laid out again at the new size, keeping every setting,
    // the answer in progress and the exercise where it was.
    if (!cadre_ && !(accueil_ && accueil_->estCable())) {
        demarrage();
        return;
    }
    mesurer();
    if (cadre_)
        cadre_->mettreEnPage();
    else if (accueil_)
        accueil_->mettreEnPage();
    preparerEcrans();
}

void Application::mesurer()
{
    const QSize miseEnPage = platform::layoutSize(plateforme_.screenSize);
    largeurScene = miseEnPage.width();
    hauteurScene = miseEnPage.height();
    scene_->setSceneRect(0, 0, largeurScene, hauteurScene);
    adapterVue(plateforme_.screenSize);
}

void Application::adapterVue(QSizeF vue)
{
    // Below the smallest layout: the screen laid out for that layout enlarged to
    // this one's shape, shown whole and centred.
    const double k = std::min(vue.width() / largeurScene, vue.height() / hauteurScene);
    vue_->setTransform(std::abs(k - 1) < 1e-9 ? QTransform() : QTransform::fromScale(k, k));
}

void Application::libererEcran()
{
    // Called from click and animation handlers of the screen being left: its
    // items are taken off at once and deleted once the handler has returned.
    if (cadre_)
        cadre_->deleteLater();
    if (accueil_)
        accueil_->deleteLater();
    cadre_ = nullptr;
    accueil_ = nullptr;
    if (racine_) {
        racine_->setVisible(false);
        racine_->setEnabled(false);
        racine_->deleteLater();
        racine_ = nullptr;
    }
}

void Application::demarrage()
{
    libererEcran();
    // Defaults: nothing survives a visit to an exercise.
    reglages = Reglages();
    isRotationFleche = false;
    mesurer();

    racine_ = new Groupe;
    scene_->addItem(racine_);
    accueil_ = new Accueil(*this, racine_);
    // The home screen shows its first frame before its artwork is read: the title
    // fades in while its own artwork is read, one a frame, and once it is wired,
    // its quiet frames read the artwork of the screens it opens, so opening one
    // reads nothing; the about panel first, the soonest it can open.
    platform::ArtworkLibrary &artwork = platform::ArtworkLibrary::instance();
    artwork.preload(accueil_, {ids::titre, ids::menu01, ids::clipPavage, ids::boutonExercice + QLatin1Char('1'),
                               ids::boutonExercice + QLatin1Char('2'), ids::boutonExercice + QLatin1Char('3')});
    Accueil *accueil = accueil_;
    artwork.preload(accueil_, QStringList{idsResultats::infos} + platform::ArtworkLibrary::allArtwork(),
                    [accueil] { return accueil->estCable(); });
    preparerEcrans();
}

void Application::preparerEcrans()
{
    // Once the home screen is wired (the about panel, the soonest to open, is
    // drawn ahead first), the pictures each exercise screen opens with, in its
    // quiet frames: the click that opens one draws none. Again after a resize,
    // for the new size.
    Accueil *accueil = accueil_;
    if (!accueil)
        return;
    platform::FrameTicker::run(accueil_, [this, accueil](double) {
        if (!accueil->estCable())
            return true;
        for (const TypeExercice type : {TypeExercice::Point, TypeExercice::Figure, TypeExercice::Pavage})
            if (const auto i = inscriptions_.constFind(int(type)); i != inscriptions_.cend())
                CadreExercice::preparer(accueil, *this, type, i->zone, [accueil] { return accueil->auRepos(); });
        return false;
    });
}

void Application::quitter()
{
    fermetureAccordee_ = true;
    vue_->close();
}

void Application::inscrire(TypeExercice type, Inscription inscription)
{
    inscriptions_.insert(int(type), std::move(inscription));
}

void Application::ouvrirExercice(TypeExercice type)
{
    if (codesChoisis().isEmpty())
        return;
    libererEcran();
    racine_ = new Groupe;
    scene_->addItem(racine_);
    const Inscription inscription = inscriptions_.value(int(type));
    cadre_ = new CadreExercice(*this, type, inscription.zone, racine_);
    if (inscription.fabrique)
        cadre_->lancer(inscription.fabrique(*cadre_));
}

} // namespace app
