#include "app/bilan.h"

#include "app/clavier.h"
#include "app/donutchart.h"
#include "app/palette.h"
#include "app/qrcarte.h"
#include "app/resultatsids.h"
#include "app/resultatsvue.h"
#include "platform/tween.h"

#include <QGraphicsScene>
#include <QGraphicsView>

#include <algorithm>

namespace app {
namespace {

// Where the chart sits in the panel, in the panel's own units, and its ring.
const QPointF centreDonut(240, 40);
constexpr double rayonDonut = 80;
constexpr double epaisseurDonut = 70;

const QColor ombre(couleur::noir);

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

QVariant Bilan::itemChange(GraphicsItemChange change, const QVariant &value)
{
    switch (change) {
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
    platform::ArtworkLibrary::instance().prepare(proprietaire, idsResultats::bilan,
                                                 transformRepos(scene) * vue->viewportTransform(),
                                                 vue->devicePixelRatioF(), vue->renderHints(), std::move(calme));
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
        primeAt(repos * vue->viewportTransform(), vue->devicePixelRatioF(), vue->renderHints());
    }
    platform::Tween(this, 0.3).y(scene_.height() / 2).shadow(ombre, 0.5, 12, 12).start();
    platform::Tween(donut_, 0.7).opacity(1).shadow(ombre, 0.5, 12, 12).start();

    if (auto *b = part(idsResultats::btRetourMenu))
        liens_ << connect(b, &platform::SymbolPart::clicked, this, &Bilan::retourMenu);
    if (auto *b = part(idsResultats::btGenererQR))
        liens_ << connect(b, &platform::SymbolPart::clicked, this, &Bilan::ouvrirCarte);
    clavierBilan(*this);
}

void Bilan::ouvrirCarte()
{
    if (retour_ || carte_)
        return;
    // The card covers the whole screen, so it lies beside the panel, not in it.
    carte_ = new CarteQR(scene_, resultat_, nom_, prenom_, parentItem(), symboleCarte_);
    if (!parentItem() && scene())
        scene()->addItem(carte_);
    mettreAuDessus(carte_);
    connect(carte_, &CarteQR::nomsRetenus, this, [this](const QString &nom, const QString &prenom) {
        nom_ = nom;
        prenom_ = prenom;
        emit nomsRetenus(nom, prenom);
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
