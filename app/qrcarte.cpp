#include "app/qrcarte.h"

#include "app/clavier.h"
#include "app/couche.h"
#include "app/palette.h"
#include "app/qrcode.h"
#include "app/resultatsvue.h"
#include "platform/announcer.h"
#include "platform/fonts.h"
#include "platform/frameticker.h"
#include "platform/log.h"
#include "platform/symbol.h"

#include <QFont>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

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

// The card's hint lines ("Montre ce code à ton professeur.") are set at this
// size, in the card's units: names never go smaller, they wrap instead.
constexpr double tailleIndication = 21;
// Where the letters of the card's hint line rise from (its baseline is at 148):
// the names stay above it.
constexpr double hautIndication = 133;
// How much closer than the font's own spacing two lines of a name sit, in ems.
constexpr double resserrement = 0.3;
// Room kept between the names and the code's white square.
constexpr double margeCode = 24;

// Why a field did not take what was typed, or why the card kept its names.
enum class Refus { TropLong, PointVirgule, Caractere, TropCourt, Vide };

// What the card shows and says of a refusal, naming the field.
QString phraseRefus(int champ, Refus refus)
{
    const QString qui = champ == 0 ? QStringLiteral("Le nom") : QStringLiteral("Le prénom");
    switch (refus) {
    case Refus::TropLong:
        return QStringLiteral("%1 est complet\u202F: %2 caractères au plus.").arg(qui).arg(longueurMaxNom);
    case Refus::PointVirgule:
        return QStringLiteral("%1 ne prend pas de point-virgule.").arg(qui);
    case Refus::Caractere:
        return QStringLiteral("%1 ne prend pas ce caractère.").arg(qui);
    case Refus::TropCourt:
        return QStringLiteral("%1 est trop court\u202F: %2 lettres au moins.").arg(qui).arg(longueurMinNom);
    case Refus::Vide:
        break;
    }
    return QStringLiteral("%1 est vide\u202F: %2 lettres au moins.").arg(qui).arg(longueurMinNom);
}

// Cleans every change of a field, typed or pasted: refused characters never enter
// it and it never grows beyond its limit. It says what this change lost and what
// the field keeps, so the card can tell the pupil why.
class ValidateurNom : public QValidator {
public:
    using Signal = std::function<void(Refus, const QString &garde)>;
    // `majuscules`: the field's name is written in capitals on the card.
    ValidateurNom(bool majuscules, Signal refus, QObject *parent)
        : QValidator(parent), majuscules_(majuscules), refus_(std::move(refus))
    {
    }
    State validate(QString &texte, int &curseur) const override
    {
        const QString propre = nettoyerNom(texte, majuscules_);
        // The field held no refused character before this change.
        if (nomTropLong(texte, majuscules_))
            refus_(Refus::TropLong, propre);
        else if (texte.contains(QLatin1Char(';')))
            refus_(Refus::PointVirgule, propre);
        else if (nomAvecRefuses(texte))
            refus_(Refus::Caractere, propre);
        if (propre != texte) {
            // The cursor stays after what was kept of the text before it.
            curseur = int(std::min<qsizetype>(nettoyerNom(texte.left(curseur), majuscules_).size(), propre.size()));
            texte = propre;
        }
        return Acceptable;
    }

private:
    bool majuscules_;
    Signal refus_;
};

// The field's proxy in the scene: Tab and Shift+Tab go to the other name field
// rather than along the scene's own focus chain; the card hears when the field
// gets the keyboard, by key or by click.
class ProxyChamp : public QGraphicsProxyWidget {
public:
    ProxyChamp(std::function<void()> autreChamp, std::function<void()> entree, QGraphicsItem *parent)
        : QGraphicsProxyWidget(parent), autreChamp_(std::move(autreChamp)), entree_(std::move(entree))
    {
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        entree_();
        QGraphicsProxyWidget::focusInEvent(event);
    }
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int touche = static_cast<QKeyEvent *>(event)->key();
            if (touche == Qt::Key_Tab || touche == Qt::Key_Backtab) {
                autreChamp_();
                event->accept();
                return true;
            }
        }
        return QGraphicsProxyWidget::event(event);
    }

private:
    std::function<void()> autreChamp_;
    std::function<void()> entree_;
};

// Shown over the hint line while a field refuses what was typed, or after the
// card refused a name.
class AvisLimite : public QGraphicsObject {
public:
    AvisLimite(const QRectF &cadre, QGraphicsItem *parent) : QGraphicsObject(parent), cadre_(cadre)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        texte_ = new QGraphicsTextItem(this);
        texte_->setFont(platform::embeddedFont(int(tailleIndication) - 1, true));
        texte_->setDefaultTextColor(QColor(couleur::blanc));
        texte_->document()->setDocumentMargin(0);
    }
    void dire(const QString &phrase)
    {
        texte_->setPlainText(phrase);
        const QRectF t = texte_->boundingRect();
        texte_->setPos(cadre_.center() - t.center());
    }
    QRectF boundingRect() const override { return cadre_; }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(couleur::rougeOrange));
        p->drawRoundedRect(cadre_, cadre_.height() / 2, cadre_.height() / 2);
    }

private:
    QRectF cadre_;
    QGraphicsTextItem *texte_ = nullptr;
};

// The lines the document is laid out on (QTextDocument::lineCount counts blocks
// with the layout of text items).
int lignesDe(const QTextDocument &document)
{
    document.size(); // lays it out
    int n = 0;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        n += b.layout()->lineCount();
    return n;
}

// Where the refusal note goes on the card, over the hint line below the fields.
const QRectF placeAvisLimite(-320, 120, 640, 34);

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
    new CoucheClic(QRectF(QPointF(0, 0), scene_), gris, this);

    carte_ = new platform::Symbol(symbole, this);
    const QTransform repos = transformRepos(scene_, symbole);
    carte_->setScale(repos.m11());
    carte_->setPos(repos.dx(), repos.dy());

    champs_[0] = creerChamp(idsResultats::chNom);
    champs_[1] = creerChamp(idsResultats::chPrenom);

    mettreEtat(1);
    attacherEtat1();
    // Read, then the first field takes the keyboard, then its text: a screen
    // reader told of a change in a field before it is told of its focus follows
    // the focus there without saying where the typing goes.
    clavierCarte(*this);
    focusNom();
    preremplir(nom_);
}

CarteQR::~CarteQR() = default;

QTransform CarteQR::transformRepos(QSizeF scene, const QString &symbole)
{
    const QSizeF t = platform::ArtworkLibrary::instance().frame(symbole).size();
    const double s = t.isEmpty() ? 1.0 : std::min(0.6 * scene.width() / t.width(), 0.33 * scene.height() / t.height());
    return QTransform(s, 0, 0, s, scene.width() / 2, 0.17 * scene.height());
}

void CarteQR::preparer(QObject *proprietaire, QSizeF scene, QGraphicsView *vue, std::function<bool()> calme,
                       const QString &symbole)
{
    if (!vue)
        return;
    const platform::Placement repos = platform::Placement::on(vue, transformRepos(scene, symbole));
    platform::ArtworkLibrary::instance().prepare(proprietaire, symbole, repos, calme);
    // The fields' parts move with the names once the code is made: their pictures
    // there too, one a frame.
    auto champ = std::make_shared<int>(0);
    platform::FrameTicker::run(proprietaire, [=](double) {
        if (calme && !calme())
            return true;
        platform::ArtworkLibrary &bibliotheque = platform::ArtworkLibrary::instance();
        if (!bibliotheque.isLoaded(symbole))
            return true;
        const platform::Artwork &a = bibliotheque.artwork(symbole);
        const QString id = *champ == 0 ? idsResultats::chNom : idsResultats::chPrenom;
        for (int k = 0; k < int(a.parts.size()); ++k) {
            const platform::ArtworkPart &p = a.parts[std::size_t(k)];
            if (p.id != id || p.drawBounds.isEmpty())
                continue;
            const QPointF cible = *champ == 0 ? placements[1].nom : placements[1].prenom;
            const QPointF pos = cible - p.bounds.topLeft();
            bibliotheque.pictureAt(a, k, repos.within(QTransform::fromTranslate(pos.x(), pos.y())));
        }
        return ++*champ < 2;
    });
}

CarteQR::Champ CarteQR::creerChamp(const QString &id)
{
    Champ c;
    c.part = carte_->part(id);
    c.porteur = c.part;
    QRectF cadre(QPointF(0, 0), tailleChampDefaut);
    if (c.part && !c.part->boundingRect().isEmpty())
        cadre = c.part->boundingRect();
    else
        c.porteur = new Groupe(carte_);

    const int i = id == idsResultats::chNom ? 0 : 1;
    c.proxy = new ProxyChamp([this, i] { focusChamp(1 - i, Qt::TabFocusReason); },
                             [this, i] {
                                 // The note speaks of its own field only.
                                 if (champLimite_ != i)
                                     retirerAvis();
                             },
                             c.porteur);
    // Embedded before anything else, so that screen readers know the field by
    // its place on the card from its first event on.
    c.saisie = new QLineEdit;
    c.proxy->setWidget(c.saisie); // the proxy owns the widget from here
    c.saisie->setFrame(false);
    c.saisie->setValidator(new ValidateurNom(
        i == 0, [this, i](Refus r, const QString &garde) { refuser(i, phraseRefus(i, r), garde); }, c.saisie));
    connect(c.saisie, &QLineEdit::textChanged, this, [this, i](const QString &texte) {
        // The note goes with the first change it does not speak of.
        if (champLimite_ != i || texte != texteAvis_)
            retirerAvis();
    });
    c.saisie->setFont(QFont(QString::fromLatin1(platform::kFontFamily)));
    c.saisie->setAttribute(Qt::WA_InputMethodEnabled, true);
    connect(c.saisie, &QLineEdit::returnPressed, this, &CarteQR::validerCode);
    c.proxy->setPos(cadre.topLeft());
    c.proxy->resize(cadre.size());

    c.affichage = new QGraphicsTextItem(c.porteur);
    c.affichage->setAcceptedMouseButtons(Qt::NoButton);
    c.affichage->setDefaultTextColor(QColor(couleur::blanc));
    c.affichage->document()->setDocumentMargin(0);
    c.affichage->hide();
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
            c.saisie->setText(nomAffiche(c.saisie->text(), i == 0));
            c.saisie->deselect();
            c.saisie->clearFocus();
        }
        ajusterPolice(c);
        // While typing, the field scrolls; on the card the whole name shows,
        // on two lines if it must.
        c.proxy->setVisible(pl.editable);
        c.affichage->setVisible(!pl.editable);
    }
    if (!pl.editable)
        afficherNoms();
    retirerAvis();
}

void CarteQR::ajusterPolice(Champ &c)
{
    QFont police = c.saisie->font();
    police.setPixelSize(std::max(8, int(c.proxy->size().height() * 0.6)));
    c.saisie->setFont(police);
}

double CarteQR::ajusterTexte(QGraphicsTextItem *t, const QString &texte, double largeur, double hauteurMax,
                             double grande)
{
    t->setPlainText(texte);
    t->setTextWidth(largeur);
    QTextOption option = t->document()->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    t->document()->setDefaultTextOption(option);
    QFont police = platform::embeddedFont(1);
    auto tient = [&](double taille, int lignes) {
        police.setPixelSize(int(taille));
        t->setFont(police);
        // The embedded font spaces its lines widely; two lines of a name sit closer.
        QTextBlockFormat format;
        format.setLineHeight(-resserrement * int(taille), QTextBlockFormat::LineDistanceHeight);
        QTextCursor curseur(t->document());
        curseur.select(QTextCursor::Document);
        curseur.mergeBlockFormat(format);
        return lignesDe(*t->document()) <= lignes && t->document()->size().height() <= hauteurMax + 0.5;
    };
    // One line from the field's own size down to the hint's, then two lines; a
    // name too long even then goes smaller rather than out of the card.
    bool place = false;
    for (int lignes = 1; lignes <= 2 && !place; ++lignes)
        for (double taille = grande; taille >= tailleIndication && !place; --taille)
            place = tient(taille, lignes);
    for (double taille = tailleIndication - 1; taille >= 8 && !place; --taille)
        place = tient(taille, 2);
    return t->document()->size().height();
}

void CarteQR::afficherNoms()
{
    const Placement &pl = placements[1];
    // As wide as the card leaves beside the code's square.
    double largeur = champs_[0].proxy->size().width();
    if (const platform::SymbolPart *cible = carte_->part(idsResultats::cibleQR))
        largeur = std::max(largeur, cible->boundingRect().left() - margeCode - pl.nom.x());
    // Each name starts where its field's text starts; a name on two lines pushes
    // the first name down, or a first name on two lines rises, within the room
    // above the hint line.
    auto placer = [this](int i, double yCarte) {
        Champ &c = champs_[i];
        c.affichage->setPos(c.proxy->pos().x() + 2, yCarte - c.porteur->y());
    };
    const double grande = std::max(tailleIndication, champs_[0].proxy->size().height() * 0.6);
    // The surname leaves the first name the room it needs at the hint's size.
    const double hPrenomMin = ajusterTexte(champs_[1].affichage, champPrenom()->text(), largeur,
                                           (hautIndication - pl.nom.y()) / 2, tailleIndication);
    const double hNom = ajusterTexte(champs_[0].affichage, champNom()->text(), largeur,
                                     hautIndication - pl.nom.y() - hPrenomMin, grande);
    placer(0, pl.nom.y());
    const double basNom = pl.nom.y() + hNom;
    const double hPrenom =
        ajusterTexte(champs_[1].affichage, champPrenom()->text(), largeur, hautIndication - basNom, grande);
    placer(1, std::clamp(pl.prenom.y(), basNom, std::max(basNom, hautIndication - hPrenom)));
}

void CarteQR::refuser(int i, const QString &phrase, const QString &garde)
{
    if (etat_ != 1)
        return;
    if (!avisLimite_)
        avisLimite_ = new AvisLimite(placeAvisLimite, carte_);
    champLimite_ = i;
    texteAvis_ = garde;
    static_cast<AvisLimite *>(avisLimite_)->dire(phrase);
    avisLimite_->show();
    // A pupil who cannot see the note hears it, without the focus moving.
    platform::Announcer::say(this, phrase);
}

void CarteQR::retirerAvis()
{
    if (avisLimite_)
        avisLimite_->hide();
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
    if (nomAccepte(nom)) {
        champNom()->setText(nom);
        champPrenom()->setText(prenom_);
    } else {
        champNom()->clear();
        champPrenom()->clear();
    }
}

void CarteQR::focusNom()
{
    focusChamp(0, Qt::OtherFocusReason);
}

void CarteQR::focusChamp(int i, Qt::FocusReason raison)
{
    if (etat_ != 1)
        return;
    champs_[i].proxy->setFocus(raison);
    champs_[i].saisie->setFocus(raison);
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
    if (!nomAccepte(nom) || !nomAccepte(prenom)) {
        // The keyboard goes back to the field to finish, so what the pupil types
        // next is not lost, and the note says why.
        const int i = nomAccepte(nom) ? 1 : 0;
        const QString &refuse = i == 0 ? nom : prenom;
        focusChamp(i, Qt::OtherFocusReason);
        refuser(i, phraseRefus(i, nomVisible(refuse) ? Refus::TropCourt : Refus::Vide), refuse);
        return;
    }

    const QString payload = payloadQR(nom, prenom, resultat_);
    MatriceQR matrice = encoderQR(payload);
    if (matrice.estVide()) {
        // Never a card that looks made without its code: stay in name entry.
        qCWarning(lcApp) << "Le code QR n'a pas pu être fabriqué.";
        return;
    }

    nom_ = nomAffiche(nom, true);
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
    // Said once, with the names the code holds, then what to do with it.
    platform::Announcer::say(this, QStringLiteral("QR code prêt pour %1 %2.").arg(nom_.trimmed(), prenom_.trimmed()));
    annoncer(carte_->part(QStringLiteral("etat_2")));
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
    annoncer(carte_->part(QStringLiteral("etat_1")));
    focusNom();
    preremplir(nom_);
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
