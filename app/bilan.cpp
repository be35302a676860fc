#include "app/bilan.h"

#include "app/clavier.h"
#include "app/donutchart.h"
#include "app/palette.h"
#include "app/qrcarte.h"
#include "app/resultatsids.h"
#include "app/resultatsvue.h"
#include "platform/effects.h"
#include "platform/frameticker.h"
#include "platform/tween.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Where the chart sits in the panel, in the panel's own units, and its ring.
const QPointF centreDonut(240, 40);
constexpr double rayonDonut = 80;
constexpr double epaisseurDonut = 70;

const QColor ombre(couleur::noir);
constexpr double opaciteOmbre = 0.5;
constexpr double flouOmbre = 12;
constexpr double distanceOmbre = 12;

// The panel as its shadow's source holds it at rest, made from its pictures alone:
// the shadow depends on the panel's opacity only, and its text lies on its opaque
// face. Null while a picture is still to be drawn. Laid out as the effect lays out
// its source: the panel with all it holds, in device pixels, with room for the
// shadow, on whole pixels, within the view.
QImage sourceOmbre(const platform::Artwork &a, const platform::Placement &ici, const QRect &ecran)
{
    const QTransform &repos = ici.world;
    platform::ArtworkLibrary &bibliotheque = platform::ArtworkLibrary::instance();
    QRectF tout = a.frame;
    for (const platform::ArtworkPart &p : a.parts)
        tout |= p.bounds;
    const QRectF source = repos.mapRect(tout);
    const double d = distanceOmbre * std::cos(M_PI / 4);
    const QRect cadre = source.united(source.translated(d, d).adjusted(-flouOmbre, -flouOmbre, flouOmbre, flouOmbre))
                            .toAlignedRect()
                            .intersected(ecran);
    QImage image(cadre.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    // Into the image, its corner at the origin.
    platform::Placement monde = ici;
    monde.world *= QTransform::fromTranslate(-cadre.left(), -cadre.top());
    for (int k = -1; k < int(a.parts.size()); ++k) {
        if (k >= 0) {
            // Drawn only if it and every part around it are shown.
            bool montre = true;
            for (int i = k; i >= 0 && montre; i = a.parts[std::size_t(i)].parent)
                montre = !a.parts[std::size_t(i)].hidden;
            if (!montre || a.parts[std::size_t(k)].drawBounds.isEmpty())
                continue;
        }
        QRect place;
        const QPixmap dessin = bibliotheque.pictureAt(a, k, monde, &place, true);
        if (dessin.isNull())
            return {};
        peintre.drawPixmap(place.topLeft(), dessin);
    }
    return image;
}

} // namespace

Bilan::Bilan(QSizeF scene, Resultat resultat, QGraphicsItem *parent, QGraphicsObject *fondAssombri,
             QString nom, QString prenom)
    : platform::Symbol(idsResultats::bilan, parent), scene_(scene), resultat_(std::move(resultat)),
      textes_(textesBilan(resultat_.nbRepJuste, resultat_.nbQuestions)), fondAssombri_(fondAssombri),
      nom_(std::move(nom)), prenom_(std::move(prenom))
{
    const QColor encre(couleur::ardoise);
    ecrireTexte(part(idsResultats::exoc), titreExercice(resultat_.exercice), encre);
    ecrireTexte(part(idsResultats::rj), textes_.rj, encre);
    ecrireTexte(part(idsResultats::rf), textes_.rf, encre);

    const std::array<bool, 5> cases = casesCochees(resultat_.codes);
    for (int k = 1; k <= 5; ++k)
        if (platform::SymbolPart *c = part(idsResultats::caseCoche, k))
            c->setState(cases[k - 1] ? 2 : 1);

    donut_ = new DonutChart(rayonDonut, epaisseurDonut, couleur::corail,
                            {ChartWedgeInfo(textes_.pourcentage / 100.0, couleur::vert)}, parent);
    donut_->setOpacity(0);
    setFlag(ItemSendsGeometryChanges);
    suivreDonut();
}

Bilan::~Bilan()
{
    // The card and the chart lie beside the panel, not in it; they go with it.
    delete carte_.data();
    delete donut_;
}

void Bilan::suivreDonut()
{
    donut_->setPos(mapToParent(centreDonut));
    donut_->setScale(scale());
    donut_->setVisible(isVisible());
    donut_->setZValue(zValue()); // a later sibling: drawn just above the panel
}

// The panel slides by whole device pixels: Qt then only moves its picture along,
// and its shadow, which depends on the picture's opacity alone, is not blurred
// again at every frame of the slide. Where it rests stays exactly where it was;
// so does its x, which the slide does not move (on a screen scaled to 150 % the
// centre may fall between two device pixels, and rounding it there would leave
// the panel off its resting place).
QPointF Bilan::pixelEntier(QPointF p) const
{
    if (p == QPointF(scene_.width() / 2, scene_.height() / 2) || !scene() || scene()->views().isEmpty())
        return p;
    const QGraphicsView *vue = scene()->views().constFirst();
    const qreal ratio = vue->devicePixelRatioF();
    const QTransform versEcran = vue->viewportTransform() * QTransform::fromScale(ratio, ratio);
    bool inversible = false;
    const QTransform versScene = versEcran.inverted(&inversible);
    if (!inversible)
        return p;
    const QPointF d = versEcran.map(p);
    return {p.x(), versScene.map(QPointF(d.x(), std::round(d.y()))).y()};
}

QVariant Bilan::itemChange(GraphicsItemChange change, const QVariant &value)
{
    switch (change) {
    case ItemPositionChange:
        return pixelEntier(value.toPointF());
    case ItemPositionHasChanged:
    case ItemScaleHasChanged:
    case ItemVisibleHasChanged:
    case ItemZValueHasChanged:
        if (donut_)
            suivreDonut();
        break;
    case ItemSceneHasChanged:
        if (donut_ && !donut_->parentItem() && scene() && donut_->scene() != scene())
            scene()->addItem(donut_);
        break;
    default:
        break;
    }
    return platform::Symbol::itemChange(change, value);
}

QTransform Bilan::transformRepos(QSizeF scene)
{
    const QSizeF t = platform::ArtworkLibrary::instance().frame(idsResultats::bilan).size();
    const double s = t.isEmpty() ? 1.0 : std::min(scene.height() / (1.5 * t.height()), scene.width() / (1.5 * t.width()));
    return QTransform(s, 0, 0, s, scene.width() / 2, scene.height() / 2);
}

void Bilan::preparer(QObject *proprietaire, QSizeF scene, QGraphicsView *vue, std::function<bool()> calme)
{
    if (!vue)
        return;
    const platform::Placement repos = platform::Placement::on(vue, transformRepos(scene));
    platform::ArtworkLibrary::instance().prepare(proprietaire, idsResultats::bilan, repos, calme);
    // Then its shadow, once every picture is there, blurred a step a frame.
    const QRect ecran = vue->viewport()->rect();
    auto flou = std::make_shared<std::unique_ptr<platform::ShadowAhead>>();
    platform::FrameTicker::run(proprietaire, [=](double) {
        if (calme && !calme())
            return true;
        if (*flou)
            return (*flou)->step();
        platform::ArtworkLibrary &bibliotheque = platform::ArtworkLibrary::instance();
        if (!bibliotheque.isLoaded(idsResultats::bilan))
            return true;
        const QImage source = sourceOmbre(bibliotheque.artwork(idsResultats::bilan), repos, ecran);
        if (!source.isNull())
            *flou = std::make_unique<platform::ShadowAhead>(source, ombre, flouOmbre);
        return true;
    });
}

void Bilan::setBilan()
{
    const QSizeF t = size();
    const QTransform repos = transformRepos(scene_);
    setScale(repos.m11());
    const double hauteur = scale() * t.height();
    setPos(scene_.width() / 2, -hauteur);
    mettreAuDessus(this);
    show();
    // Its pictures were drawn ahead for where it rests: they stand in while it
    // slides in, and its last frame draws no artwork.
    if (scene() && !scene()->views().isEmpty()) {
        const QGraphicsView *vue = scene()->views().constFirst();
        primeAt(platform::Placement::on(vue, repos));
    }
    platform::Tween(this, 0.3).y(scene_.height() / 2).shadow(ombre, opaciteOmbre, flouOmbre, distanceOmbre).start();
    platform::Tween(donut_, 0.7).opacity(1).shadow(ombre, 0.5, 12, 12).start();
    preparerCarte();

    if (auto *b = part(idsResultats::btRetourMenu))
        liens_ << connect(b, &platform::SymbolPart::clicked, this, &Bilan::retourMenu);
    if (auto *b = part(idsResultats::btGenererQR))
        liens_ << connect(b, &platform::SymbolPart::clicked, this, &Bilan::ouvrirCarte);
    clavierBilan(*this);
}

// The card's pictures are drawn while the panel rests, a part a frame, so that the
// card opens, and shows its code, without drawing artwork.
void Bilan::preparerCarte()
{
    if (!scene() || scene()->views().isEmpty())
        return;
    QGraphicsView *vue = scene()->views().constFirst();
    auto calme = [this] { return !carte_ && !retour_ && !platform::isTweening(this); };
    platform::FrameTicker::run(this, [this, vue = QPointer<QGraphicsView>(vue), calme](double) {
        if (!calme())
            return !retour_;
        CarteQR::preparer(this, scene_, vue, calme, symboleCarte_);
        return false;
    });
}

void Bilan::mettreEnPage(QSizeF scene)
{
    scene_ = scene;
    if (!retour_) {
        const bool glisse = platform::isTweening(this);
        platform::stopTweens(this);
        const QTransform repos = transformRepos(scene_);
        setScale(repos.m11());
        if (glisse) {
            setX(repos.dx());
            platform::Tween(this, 0.3).y(repos.dy()).shadow(ombre, opaciteOmbre, flouOmbre, distanceOmbre).start();
        } else {
            setPos(repos.dx(), repos.dy());
        }
    }
    if (carte_) {
        const double k = std::min(scene.width() / sceneCarte_.width(), scene.height() / sceneCarte_.height());
        carte_->setTransform(QTransform(k, 0, 0, k, (scene.width() - k * sceneCarte_.width()) / 2,
                                        (scene.height() - k * sceneCarte_.height()) / 2));
    }
}

void Bilan::ouvrirCarte()
{
    if (retour_ || carte_)
        return;
    // The card covers the whole screen, so it lies beside the panel, not in it.
    sceneCarte_ = scene_;
    carte_ = new CarteQR(scene_, resultat_, nom_, prenom_, parentItem(), symboleCarte_);
    if (!parentItem() && scene())
        scene()->addItem(carte_);
    mettreAuDessus(carte_);
    connect(carte_, &CarteQR::nomsRetenus, this, [this](const QString &nom, const QString &prenom) {
        nom_ = nom;
        prenom_ = prenom;
    });
    connect(carte_, &CarteQR::fermee, this, &Bilan::fermerCarte);
}

void Bilan::fermerCarte()
{
    if (carte_)
        carte_->deleteLater();
    carte_ = nullptr;
}

void Bilan::retourMenu()
{
    if (retour_)
        return;
    retour_ = true;
    for (const QMetaObject::Connection &l : std::as_const(liens_))
        disconnect(l);
    liens_.clear();
    platform::Tween(this, 0.5).y(-scale() * size().height()).onDone([this] { emit retourAccueil(); }).start();
    if (fondAssombri_)
        platform::Tween(fondAssombri_, 0.5).opacity(0).start();
}

} // namespace app
