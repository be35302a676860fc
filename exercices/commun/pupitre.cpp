/*
 * Shows the sentence of a construction's current step under the instruction panel, with a button
 * that starts or replays the construction. The first press asks demande_ for a Tableau and hands
 * it to suit, which listens to its step changes; each change leads to majPhrase, which updates the
 * text and has it announced. Clicks on the button and its keyboard press meet in appuie, and arrow
 * keys go through fleche. disposer lays everything out again when the frame's layout changes or
 * another Tableau is followed, since the text size depends on that Tableau's sentences.
 */
#include "exercices/commun/pupitre.h"

#include "app/cadreexercice.h"
#include "app/clavier.h"
#include "app/palette.h"
#include "exercices/commun/tableau.h"
#include "platform/fonts.h"
#include "platform/keyboardfocus.h"
#include "platform/symbol.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

namespace commun {

namespace {

namespace couleur = app::couleur;

// Reading order: just after the mistake's sentence; the button between Valider and Continuer.
constexpr double kOrdrePhrase = -6.25, kOrdreBouton = 10.5;

// A rounded button with its word, pressed on release as the artwork's buttons are.
class Bouton : public QGraphicsObject {
public:
    Bouton(std::function<void()> presse, QGraphicsItem *parent) : QGraphicsObject(parent), presse_(std::move(presse))
    {
        setAcceptedMouseButtons(Qt::LeftButton);
        setCursor(QCursor(Qt::PointingHandCursor));
    }
    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(couleur::sarcelleFonce));
        p->drawRoundedRect(rect_, rect_.height() / 2, rect_.height() / 2);
        p->setPen(QColor(couleur::blanc));
        p->setFont(police_);
        p->drawText(rect_, Qt::AlignCenter, texte_);
    }
    void setRect(QRectF rect, double taille)
    {
        // Must come before rect_ changes: boundingRect returns rect_, and the scene needs to know
        // the old area is about to be left.
        prepareGeometryChange();
        rect_ = rect;
        police_ = platform::embeddedFont(int(std::lround(taille)), true);
    }
    void setTexte(const QString &t)
    {
        texte_ = t;
        update();
    }
    const QString &texte() const { return texte_; }

protected:
    // Accepting the press makes this item the mouse grabber; without it the release would not be
    // delivered here.
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *e) override
    {
        // The grabber receives the release wherever it happens, so sliding off the button before
        // letting go cancels the press.
        if (boundingRect().contains(e->pos()))
            presse_();
    }

private:
    QRectF rect_;
    QFont police_;
    QString texte_;
    std::function<void()> presse_;
};

const QString kVoir = QStringLiteral("Voir la construction");
const QString kRevoir = QStringLiteral("Revoir");

} // namespace

// The button and the text must both exist before the first disposer, which places them and sets
// their fonts.
Pupitre::Pupitre(app::CadreExercice &cadre, std::function<Tableau *()> demande)
    : QGraphicsObject(cadre.racine()), cadre_(cadre), demande_(std::move(demande))
{
    setZValue(app::CadreExercice::zContinuer + 1);
    setAcceptedMouseButtons(Qt::NoButton);
    auto *b = new Bouton([this] { appuie(); }, this);
    b->setTexte(kVoir);
    bouton_ = b;

    texte_ = new QGraphicsTextItem(this);
    texte_->setAcceptedMouseButtons(Qt::NoButton);
    texte_->setDefaultTextColor(QColor(couleur::ardoise));
    // Without a margin the text starts exactly at its position, and disposer's trial document,
    // also without one, measures the same height.
    texte_->document()->setDocumentMargin(0);
    disposer();
    connect(&cadre, &app::CadreExercice::misEnPage, this, &Pupitre::disposer);

    app::texteLu(texte_, kOrdrePhrase, app::couches::ecran);
    platform::Focusable f;
    // The name is read from the button when asked for, so it follows the change from kVoir to
    // kRevoir.
    f.name = [this] { return texteBouton(); };
    f.press = [this] { appuie(); };
    f.arrow = [this](int touche) { return fleche(touche); };
    f.order = kOrdreBouton;
    f.layer = app::couches::ecran;
    platform::setFocusable(bouton_, std::move(f));
    platform::KeyScope scope;
    scope.layer = app::couches::ecran;
    scope.arrow = [this](int touche) { return fleche(touche); };
    platform::setKeyScope(this, std::move(scope));
}

// Under the instruction panel, as wide as it: the button on the right, the
// sentence on its left, at the instruction's size where the screen's height
// leaves room for the construction's longest sentence, smaller (not under
// 12 px) where it does not, the same size for every step.
void Pupitre::disposer()
{
    // Everything is computed in the root's coordinates, which are also this item's own as it is
    // never moved. A panel 500 wide gives taille 21 and marge 12.6, a button 150 by 46.2, and
    // 337.4 left for the sentence.
    const QRectF panneau = cadre_.racine()->mapRectFromScene(cadre_.consigne()->sceneBoundingRect());
    const double taille = panneau.width() * 0.042;
    const double marge = taille * 0.6;
    const QRectF bouton(panneau.right() - panneau.width() * 0.3, panneau.bottom() + marge, panneau.width() * 0.3,
                        taille * 2.2);
    static_cast<Bouton *>(bouton_)->setRect(bouton, taille);
    texte_->setTextWidth(bouton.left() - panneau.left() - marge);
    texte_->setPos(panneau.left(), bouton.top());
    const double bas = cadre_.racine()->mapRectFromScene(cadre_.racine()->scene()->sceneRect()).bottom() - marge;
    const double consigne = cadre_.tailleConsigne() * cadre_.consigne()->scale();
    // A separate document measures the sentences, so the one on the screen is not disturbed. It
    // needs the same width and margin as texte_ for its heights to hold.
    QTextDocument essai;
    essai.setDocumentMargin(0);
    essai.setTextWidth(texte_->textWidth());
    double t = std::max(consigne, taille);
    // Goes down one pixel at a time until every step's sentence ends above bas. With no Tableau
    // there is nothing to measure, and the first size tried is kept.
    for (; t > 12; t -= 1) {
        essai.setDefaultFont(platform::embeddedFont(int(std::lround(t)), false));
        bool tient = true;
        for (const Etape &e : tableau_ ? tableau_->etapes() : QList<Etape>()) {
            essai.setPlainText(e.phrase);
            tient = tient && bouton.top() + essai.size().height() <= bas;
        }
        if (tient)
            break;
    }
    texte_->setFont(platform::embeddedFont(int(std::lround(t)), false));
}

QString Pupitre::texteBouton() const
{
    return static_cast<const Bouton *>(bouton_)->texte();
}

// Accepts null, which brings back the first label and empties the sentence. The layout is redone
// because the new steps may have longer sentences.
void Pupitre::suit(Tableau *tableau)
{
    tableau_ = tableau;
    static_cast<Bouton *>(bouton_)->setTexte(tableau ? kRevoir : kVoir);
    disposer();
    if (tableau)
        connect(tableau, &Tableau::etapeChangee, this, &Pupitre::majPhrase);
    // The Tableau has already settled on a step before this connection, so its current sentence is
    // fetched here rather than awaited.
    majPhrase();
}

// tableau_ is a QPointer: if the Tableau is destroyed, it becomes null and the next press asks for
// a new one. When demande_ returns null, nothing is played.
void Pupitre::appuie()
{
    if (!tableau_)
        suit(demande_());
    if (tableau_)
        tableau_->rejouer();
}

// False means the key was not used: either there is no construction yet or it is not an arrow.
bool Pupitre::fleche(int touche)
{
    if (!tableau_)
        return false;
    if (touche == Qt::Key_Right || touche == Qt::Key_Down)
        tableau_->avance(1);
    else if (touche == Qt::Key_Left || touche == Qt::Key_Up)
        tableau_->avance(-1);
    else
        return false;
    return true;
}

// Tableau also signals when it settles on the step it already shows, as at the end of a replay;
// comparing first keeps the same sentence from being announced twice.
void Pupitre::majPhrase()
{
    const QString phrase = tableau_ ? tableau_->phrase() : QString();
    if (texte_->toPlainText() == phrase)
        return;
    texte_->setPlainText(phrase);
    if (!phrase.isEmpty())
        app::annoncer(texte_);
}

} // namespace commun
