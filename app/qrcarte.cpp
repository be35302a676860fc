#include "app/qrcarte.h"

#include "app/couche.h"
#include "app/palette.h"
#include "app/qrcode.h"
#include "app/resultatsvue.h"
#include "platform/fonts.h"
#include "platform/log.h"
#include "platform/symbol.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>
#include <array>

namespace app {
namespace {

// Where the two fields go in each state, in the card's own units.
struct Placement {
    QPointF nom, prenom;
    QRgb couleur;
    bool editable;
};
const std::array<Placement, 2> placements{{
    {{-305.2, 64}, {28.8, 64}, couleur::ardoise, true},
    {{-328.2, 26.5}, {-328.2, 85.2}, couleur::blanc, false},
}};

// Size of a field when the artwork has no part for it.
constexpr QSizeF tailleChampDefaut(290, 46);

// Cleans every change of a field, typed or pasted: refused characters never enter
// it and it never grows beyond its limit.
class ValidateurNom : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &texte, int &curseur) const override
    {
        const QString propre = nettoyerNom(texte);
        if (propre != texte) {
            // The cursor stays after what was kept of the text before it.
            curseur = int(std::min<qsizetype>(nettoyerNom(texte.left(curseur)).size(), propre.size()));
            texte = propre;
        }
        return Acceptable;
    }
};

QString styleChamp(QRgb couleur)
{
    return QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }")
        .arg(QColor(couleur).name());
}

} // namespace

CarteQR::CarteQR(QSizeF scene, Resultat resultat, QString nom, QString prenom, QGraphicsItem *parent,
                 const QString &symbole)
    : QGraphicsObject(parent), scene_(scene), resultat_(std::move(resultat)), nom_(std::move(nom)),
      prenom_(std::move(prenom))
{
    setFlag(ItemHasNoContents);
    QColor gris(couleur::ardoise);
    gris.setAlphaF(0.85);
    couche_ = new CoucheClic(QRectF(QPointF(0, 0), scene_), gris, this);

    carte_ = new platform::Symbol(symbole, this);
    const QSizeF taille = carte_->size();
    if (!taille.isEmpty())
        carte_->setScale(std::min(0.6 * scene_.width() / taille.width(), 0.33 * scene_.height() / taille.height()));
    carte_->setPos(scene_.width() / 2, 0.17 * scene_.height());

    champs_[0] = creerChamp(idsResultats::chNom);
    champs_[1] = creerChamp(idsResultats::chPrenom);

    mettreEtat(1);
    attacherEtat1();
    preremplir(nom_);
    focusNom();
}

CarteQR::~CarteQR() = default;

CarteQR::Champ CarteQR::creerChamp(const QString &id)
{
    Champ c;
    c.part = carte_->part(id);
    c.porteur = c.part;
    QRectF cadre(QPointF(0, 0), tailleChampDefaut);
    if (c.part && !c.part->boundingRect().isEmpty())
        cadre = c.part->boundingRect();
    else
        c.porteur = new Calque(carte_);

    c.saisie = new QLineEdit;
    c.saisie->setFrame(false);
    c.saisie->setValidator(new ValidateurNom(c.saisie));
    c.saisie->setFont(QFont(QString::fromLatin1(platform::kFontFamily)));
    c.saisie->setAttribute(Qt::WA_InputMethodEnabled, true);

    c.proxy = new QGraphicsProxyWidget(c.porteur);
    c.proxy->setWidget(c.saisie); // the proxy owns the widget from here
    c.proxy->setPos(cadre.topLeft());
    c.proxy->resize(cadre.size());
    return c;
}

void CarteQR::mettreEtat(int etat)
{
    etat_ = etat;
    carte_->setState(etat);
    const Placement &pl = placements[etat - 1];
    const QPointF cibles[2] = {pl.nom, pl.prenom};
    for (int i = 0; i < 2; ++i) {
        Champ &c = champs_[i];
        // The part moves with its field, so what the artwork draws under it follows.
        const QPointF origine = c.part && c.porteur == c.part ? c.part->boundingRect().topLeft() : QPointF();
        c.porteur->setPos(cibles[i] - origine);
        c.saisie->setStyleSheet(styleChamp(pl.couleur));
        c.saisie->setReadOnly(!pl.editable);
        c.saisie->setFocusPolicy(pl.editable ? Qt::StrongFocus : Qt::NoFocus);
        c.saisie->setAttribute(Qt::WA_TransparentForMouseEvents, !pl.editable);
        c.proxy->setAcceptedMouseButtons(pl.editable ? Qt::AllButtons : Qt::NoButton);
        if (!pl.editable) {
            if (i == 0)
                c.saisie->setText(c.saisie->text().toUpper());
            c.saisie->deselect();
            c.saisie->clearFocus();
            c.saisie->setCursorPosition(0); // shows the start of a long name
        }
        ajusterPolice(c, !pl.editable);
    }
}

void CarteQR::ajusterPolice(Champ &c, bool toutMontrer)
{
    // While typing, the field scrolls; on the card the whole name must show.
    const double hauteur = c.proxy->size().height();
    QFont police = c.saisie->font();
    int taille = std::max(8, int(hauteur * 0.6));
    police.setPixelSize(taille);
    const double largeur = c.proxy->size().width() - 8; // the field's own margins
    while (toutMontrer && taille > 8 && QFontMetricsF(police).horizontalAdvance(c.saisie->text()) > largeur)
        police.setPixelSize(--taille);
    c.saisie->setFont(police);
}

void CarteQR::attacherEtat1()
{
    if (auto *b = carte_->part(idsResultats::btAnnuler))
        liens_ << connect(b, &platform::SymbolPart::clicked, this, &CarteQR::fermer);
    if (auto *b = carte_->part(idsResultats::btValider))
        liens_ << connect(b, &platform::SymbolPart::clicked, this, &CarteQR::validerCode);
}

void CarteQR::attacherEtat2()
{
    if (auto *b = carte_->part(idsResultats::btMenu))
        liens_ << connect(b, &platform::SymbolPart::clicked, this, &CarteQR::fermer);
    if (auto *b = carte_->part(idsResultats::btModifierQR))
        liens_ << connect(b, &platform::SymbolPart::clicked, this, &CarteQR::modifier);
}

void CarteQR::detacher()
{
    for (const QMetaObject::Connection &l : std::as_const(liens_))
        disconnect(l);
    liens_.clear();
}

void CarteQR::preremplir(const QString &nom)
{
    if (longueurNom(nom) >= longueurMinNom) {
        champNom()->setText(nom);
        champPrenom()->setText(prenom_);
    } else {
        champNom()->clear();
        champPrenom()->clear();
    }
}

void CarteQR::focusNom()
{
    champs_[0].proxy->setFocus(Qt::OtherFocusReason);
    champNom()->setFocus(Qt::OtherFocusReason);
}

void CarteQR::retirerImage()
{
    delete image_;
    image_ = nullptr;
    payload_.clear();
}

void CarteQR::validerCode()
{
    if (etat_ != 1 || fermee_)
        return;
    const QString nom = champNom()->text();
    const QString prenom = champPrenom()->text();
    if (!nomAccepte(nom) || !nomAccepte(prenom))
        return; // refused silently: the pupil goes on typing

    const QString payload = payloadQR(nom, prenom, resultat_);
    MatriceQR matrice = encoderQR(payload);
    if (matrice.estVide()) {
        // Never a card that looks made without its code: stay in name entry.
        qCWarning(lcApp) << "Le code QR n'a pas pu être fabriqué.";
        return;
    }

    nom_ = nom.toUpper();
    prenom_ = prenom;
    detacher();
    mettreEtat(2);
    attacherEtat2();

    retirerImage();
    platform::SymbolPart *cible = carte_->part(idsResultats::cibleQR);
    const QRectF zone = cible ? cible->boundingRect() : QRectF();
    image_ = new ImageQR(std::move(matrice), zone.width(), carte_);
    image_->setPos(zone.topLeft());
    payload_ = payload;
    emit nomsRetenus(nom_, prenom_);
}

void CarteQR::modifier()
{
    if (etat_ != 2 || fermee_)
        return;
    detacher();
    mettreEtat(1);
    retirerImage();
    attacherEtat1();
    preremplir(nom_.toUpper());
    focusNom();
}

void CarteQR::fermer()
{
    if (fermee_)
        return;
    fermee_ = true;
    detacher();
    // Hidden at once; whoever holds the card deletes it later, since this may run
    // inside one of its own buttons' click.
    setVisible(false);
    emit fermee();
}

} // namespace app
