/*
 * Gives the items of each screen a Focusable (name, role, order, layer) for the keyboard and
 * screen readers, and gives most screens a KeyScope for Escape and sometimes Enter. Names and
 * checked states are closures evaluated when asked for, so they follow the live text, settings and
 * panel state. A key press emits the same clicked signal as the mouse, so both run the same
 * handlers. Where a screen announces a text or moves the focus, it first describes that item,
 * because the announcement takes its words from the item's Focusable.
 */
#include "app/clavier.h"

#include "app/accueil.h"
#include "app/application.h"
#include "app/bilan.h"
#include "app/cadreexercice.h"
#include "app/couche.h"
#include "app/ids.h"
#include "app/infos.h"
#include "app/qrcarte.h"
#include "app/reglages.h"
#include "app/resultatsids.h"
#include "platform/announcer.h"
#include "platform/keyboardfocus.h"
#include "platform/scheme.h"
#include "platform/symbol.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QPointer>

namespace app {

using platform::Focusable;
using platform::KeyboardNavigator;
using platform::SymbolPart;

namespace {

// Reading order of the exercise frame: the banner, the panel's texts, the work
// area's points and motifs (order 0), then the panel's buttons.
namespace ordre {
// Lower values are read first. The values are doubles, so an entry can be slipped between two
// others: the work area at -7.5 comes after the instruction (-8) and before the verdict (-7). The
// right, wrong and missing-choice messages all share the verdict's place.
constexpr double quitter = -10, compteur = -9, consigne = -8, zone = -7.5, verdict = -7, explication = -6.5,
                 score = -6;
// Both stay above the 0 of the work area's points and motifs, so the pupil reaches the answers
// before the buttons that act on them.
constexpr double valider = 10, continuer = 11;
} // namespace ordre

// Gives an empty string for null or for an item that is not a text item, since qobject_cast then
// yields null; callers can pass a text box without checking it. The text is reduced to one line
// for speech.
QString texteDe(const QGraphicsObject *item)
{
    const auto *t = qobject_cast<const QGraphicsTextItem *>(item);
    return t ? platform::oneLine(t->toPlainText()) : QString();
}

// Emits the part's own signal instead of calling a handler, so whatever is connected to a mouse
// click runs for a key as well.
void appuyer(SymbolPart *part)
{
    emit part->clicked();
}

// A text read by screen readers while it is shown; it takes no focus.
void lu(QGraphicsObject *item, std::function<QString()> nom, double ordre, int couche)
{
    // A null item is skipped, so callers can pass on the result of a part lookup or a text box
    // without testing it.
    if (!item)
        return;
    Focusable f;
    f.name = std::move(nom);
    f.role = QAccessible::StaticText;
    f.takesFocus = false;
    f.order = ordre;
    f.layer = couche;
    platform::setFocusable(item, std::move(f));
}

// A text written in the artwork, read under its own words.
void texteFixe(QGraphicsObject *item, const QString &texte, double ordre, int couche)
{
    // The text is captured by value: the closure outlives this call and the caller's temporary
    // string.
    lu(item, [texte] { return texte; }, ordre, couche);
}

} // namespace

// A null part is ignored, so a button that is absent from the artwork simply gets no keyboard
// entry. The name is fixed at this call, unlike the texts set by texteLu.
void boutonClavier(SymbolPart *part, const QString &nom, double ordre, int couche)
{
    if (!part)
        return;
    Focusable f;
    f.name = [nom] { return nom; };
    f.press = [part] { appuyer(part); };
    f.order = ordre;
    f.layer = couche;
    platform::setFocusable(part, std::move(f));
}

void texteLu(QGraphicsObject *item, double ordre, int couche, const QString &avant)
{
    // The item's text is fetched each time the name is asked for, so a later change of question or
    // score is read without registering the item again. With `avant` "Question " and a text "3 sur
    // 10", the name is "Question 3 sur 10".
    lu(item, [item, avant] { return avant + texteDe(item); }, ordre, couche);
}

void annoncer(QGraphicsObject *item)
{
    // The words are worked out when the announcer calls back, not here. The item may have been
    // destroyed by then, hence the QPointer; a destroyed item, or one without a Focusable or a
    // name, gives an empty string.
    platform::Announcer::say(item, [item = QPointer<QGraphicsObject>(item)] {
        const Focusable *f = item ? platform::focusableOf(item) : nullptr;
        return f && f->name ? f->name() : QString();
    });
}

void suivre(QGraphicsObject *item)
{
    // Does nothing when the item is null or its scene has no navigator.
    if (KeyboardNavigator *n = item ? KeyboardNavigator::of(item->scene()) : nullptr)
        n->follow(item);
}

void zoneLue(QGraphicsObject *zone, std::function<QString()> texte)
{
    lu(zone, std::move(texte), ordre::zone, couches::ecran);
}

// Codes other than 1 and 2, including 0 for a hidden indicator, give an empty string that callers
// can append as it is.
QString sensLu(int etat)
{
    switch (etat) {
    case 1: return QStringLiteral("dans le sens inverse des aiguilles d’une montre");
    case 2: return QStringLiteral("dans le sens des aiguilles d’une montre");
    default: return {};
    }
}

void clavierAccueil(Accueil &accueil, const Reglages &reglages)
{
    // The order goes up only for items that exist, so a missing one leaves no gap. With all
    // present, the numbers of questions take 1 to 4, the transformation rows 5 to 10, the
    // exercises 11 to 13 and the about button 14.
    double ordre = 1;
    for (int n : {5, 10, 15, 20}) {
        SymbolPart *p = accueil.boutonNombre(n);
        if (!p)
            continue;
        Focusable f;
        f.name = [n] { return QStringLiteral("%1 questions").arg(n); };
        f.role = QAccessible::RadioButton;
        f.press = [p] { appuyer(p); };
        // `reglages` is held by reference and compared at each reading, so it must outlive these
        // buttons. With nbQuestions at 10, the button for 10 reads as checked and the other three
        // do not.
        f.checked = [&reglages, n] { return reglages.nbQuestions == n; };
        f.order = ordre++;
        platform::setFocusable(p, std::move(f));
    }
    // Must stay in the order of the rows: row k takes its name from index k - 1 but its state from
    // tabTransfo[k], so row 3 is "Translation" and reads tabTransfo[3].
    const QStringList lignes{QStringLiteral("Symétrie axiale"), QStringLiteral("Symétrie centrale"),
                             QStringLiteral("Translation"),     QStringLiteral("Rotation"),
                             QStringLiteral("Homothétie"),      QStringLiteral("Toutes les transformations")};
    for (int k = 1; k <= 6; ++k) {
        SymbolPart *box = accueil.caseACocher(k);
        if (!box)
            continue;
        Focusable f;
        f.name = [nom = lignes[k - 1]] { return nom; };
        f.role = QAccessible::CheckBox;
        f.press = [box] { appuyer(box); };
        // Row 6 is the all toggle: on or off, as its row's colour shows.
        f.checked = [&reglages, k] { return reglages.tabTransfo[std::size_t(k)] == 1; };
        // The box is what gets pressed, but the focus ring is drawn round its whole row.
        f.ringItem = accueil.ligne(k);
        f.order = ordre++;
        platform::setFocusable(box, std::move(f));
    }
    const QStringList exercices{QStringLiteral("Exercice 1\u202F: image d’un point par une transformation"),
                                QStringLiteral("Exercice 2\u202F: image d’une figure par une transformation"),
                                QStringLiteral("Exercice 3\u202F: pavage du plan")};
    for (int k = 1; k <= 3; ++k)
        boutonClavier(accueil.bouton(k), exercices[k - 1], ordre++, couches::ecran);
    boutonClavier(accueil.titre()->part(ids::btInfos), QStringLiteral("À propos"), ordre++, couches::ecran);
}

void clavierCadre(CadreExercice &cadre)
{
    platform::Symbol *bandeau = cadre.bandeau();
    SymbolPart *quitter = bandeau->part(ids::btQuit);
    boutonClavier(quitter, QStringLiteral("Quitter l’exercice"), ordre::quitter, couches::ecran);
    if (SymbolPart *zone = cadre.consigne()->part(ids::question))
        texteLu(zone->textBox(), ordre::compteur, couches::ecran, QStringLiteral("Question "));
    // The sense indicator after "dans ce sens :" is read in words.
    if (SymbolPart *zone = cadre.consigne()->part(ids::txtConsigne)) {
        QGraphicsObject *t = zone->textBox();
        // The sense is asked of the frame at each reading, so it matches the indicator of the
        // current question. When there is none, sensLu is empty and trimmed() removes the joining
        // space.
        lu(t, [t, &cadre] { return (texteDe(t) + QLatin1Char(' ') + sensLu(cadre.sens())).trimmed(); },
           ordre::consigne, couches::ecran);
    }
    texteLu(cadre.texteScore(), ordre::score, couches::ecran, QStringLiteral("Réussite\u202F: "));
    // The verdict is the panel's state 2 or 3, written in the artwork.
    const bool pavage = cadre.type() == TypeExercice::Pavage;
    texteFixe(cadre.consigne()->part(QStringLiteral("etat_2")),
              QStringLiteral("Bravo, c’est juste\u202F! Clique pour continuer."), ordre::verdict, couches::ecran);
    texteFixe(cadre.consigne()->part(QStringLiteral("etat_3")),
              // A screen reader hears the right motif's number with the correction, not its colour.
              pavage ? QStringLiteral("Ce n’est pas le bon motif.")
                     : QStringLiteral("Ce n’est pas juste. Regarde la correction, puis clique."),
              ordre::verdict, couches::ecran);
    texteFixe(cadre.consigne()->part(ids::erreurValidation), QStringLiteral("Touche d’abord un motif\u202F!"),
              ordre::verdict, couches::ecran);
    // The mistake's sentence is read just after the verdict it explains.
    if (SymbolPart *zone = cadre.consigne()->part(ids::txtExplication))
        texteLu(zone->textBox(), ordre::explication, couches::ecran);
    boutonClavier(cadre.valider(), QStringLiteral("Valider"), ordre::valider, couches::ecran);

    platform::KeyScope scope;
    scope.layer = couches::ecran;
    // Escape goes through the navigator to the quit button, so it leads to the same confirmation
    // as a click on it and does not leave the exercise directly.
    scope.escape = [&cadre] {
        if (KeyboardNavigator *n = KeyboardNavigator::of(cadre.racine()->scene()))
            n->press(cadre.bandeau()->part(ids::btQuit));
    };
    // Enter validates while the validate button shows, and continues after.
    scope.enter = [&cadre] {
        KeyboardNavigator *n = KeyboardNavigator::of(cadre.racine()->scene());
        // The continue layer is tried only if the validate press was refused, so one Enter cannot
        // both validate and skip the correction. btInv() is null while no continue layer is up.
        if (n && !n->press(cadre.valider()) && cadre.btInv())
            n->press(cadre.btInv());
    };
    platform::setKeyScope(cadre.racine(), std::move(scope));
}

void clavierContinuer(CadreExercice &cadre, CoucheClic *couche)
{
    Focusable f;
    f.name = [] { return QStringLiteral("Continuer"); };
    f.press = [couche] { emit couche->clicked(); };
    // The layer covers the screen: the ring goes round the panel that says "continue".
    f.ringItem = cadre.consigne();
    f.order = ordre::continuer;
    platform::setFocusable(couche, std::move(f));
    suivre(couche);
}

void clavierConfirmation(CadreExercice &cadre, platform::Symbol *popup)
{
    // The whole question is attached to the popup itself at order 0, ahead of Annuler (1) and
    // Quitter (2).
    texteFixe(popup,
              QStringLiteral("Quitter l’exercice\u202F? Veux-tu vraiment quitter l’exercice\u202F? Tes réponses ne seront "
                             "pas gardées."),
              0, couches::dialogue);
    annoncer(popup);
    SymbolPart *annuler = popup->part(ids::btAnnuler);
    SymbolPart *quitter = popup->part(ids::btValider);
    boutonClavier(annuler, QStringLiteral("Annuler"), 1, couches::dialogue);
    boutonClavier(quitter, QStringLiteral("Quitter"), 2, couches::dialogue);
    // Staying is the default, as Enter's is.
    suivre(annuler);
    // The scope sits on the dialogue layer, above the frame's own, so while the popup is shown
    // Escape and Enter act here and not on the exercise underneath.
    platform::KeyScope scope;
    scope.layer = couches::dialogue;
    scope.escape = [&cadre, annuler] {
        if (KeyboardNavigator *n = KeyboardNavigator::of(cadre.racine()->scene()))
            n->press(annuler);
    };
    // Enter alone stays, as Escape does: Tab, Enter, Enter must not throw an
    // exercise away. Quitting takes the Quitter button itself.
    scope.enter = scope.escape;
    platform::setKeyScope(popup, std::move(scope));
}

void clavierInfos(Infos &infos)
{
    platform::Symbol *panneau = infos.panneau();
    texteFixe(panneau,
              QStringLiteral("À propos de Velmora. S’entraîner aux transformations du plan, de 11 à 15 ans."),
              0, couches::panneau);
    annoncer(panneau);
    // The high-contrast switch, at the top of the panel: a check box read with its state.
    if (SymbolPart *b = infos.boutonContraste()) {
        Focusable f;
        f.name = [] { return QStringLiteral("Couleurs contrastées"); };
        f.role = QAccessible::CheckBox;
        f.press = [b] { appuyer(b); };
        f.checked = [] { return platform::highContrast(); };
        // Falls between the panel's introduction at 0 and the address at 1, so the switch is read
        // second without renumbering the others.
        f.order = 0.5;
        f.layer = couches::panneau;
        platform::setFocusable(b, std::move(f));
    }
    texteLu(infos.texteAdresse(), 1, couches::panneau);
    boutonClavier(panneau->part(idsResultats::btMail), QStringLiteral("Envoyer un courriel"), 2, couches::panneau);
    // The focus starts on the contrast switch when the panel has one, otherwise on the mail
    // button.
    suivre(infos.boutonContraste() ? static_cast<QGraphicsObject *>(infos.boutonContraste())
                                   : panneau->part(idsResultats::btMail));
    platform::KeyScope scope;
    scope.layer = couches::panneau;
    scope.escape = [&infos] { infos.fermer(); };
    platform::setKeyScope(panneau, std::move(scope));
}

void clavierBilan(Bilan &bilan)
{
    texteFixe(&bilan, QStringLiteral("Bilan de l’exercice"), 0, couches::panneau);
    annoncer(&bilan);
    double ordre = 1;
    // Pairs each text's identifier with the words read before it; the first is read as it stands.
    // Their order here is both the reading order and the order of the announcements.
    const std::pair<QString, QString> textes[] = {{idsResultats::exoc, QString()},
                                                  {idsResultats::rj, QStringLiteral("Réponses justes\u202F: ")},
                                                  {idsResultats::rf, QStringLiteral("Réponses fausses\u202F: ")}};
    for (const auto &[id, avant] : textes)
        if (SymbolPart *p = bilan.part(id)) {
            texteLu(p->textBox(), ordre++, couches::panneau, avant);
            // Has to follow texteLu, which sets the name that the announcement reads.
            annoncer(p->textBox());
        }
    // The ticks of the transformations practised (state 2 is ticked).
    const QStringList noms{QStringLiteral("Symétrie axiale"), QStringLiteral("Symétrie centrale"),
                           QStringLiteral("Translation"), QStringLiteral("Rotation"), QStringLiteral("Homothétie")};
    // Parts are numbered from 1 and names from 0: k = 3 is "Translation". The tick's state is
    // looked up when read, so it may be set after this call.
    for (int k = 1; k <= 5; ++k)
        if (SymbolPart *c = bilan.part(idsResultats::caseCoche, k))
            lu(c, [c, nom = noms[k - 1]] { return nom + (c->state() == 2 ? QStringLiteral("\u202F: travaillée")
                                                                       : QStringLiteral("\u202F: non travaillée")); },
               ordre++, couches::panneau);
    // Left to right, as they stand.
    boutonClavier(bilan.part(idsResultats::btRetourMenu), QStringLiteral("Retour au menu"), ordre++,
                  couches::panneau);
    boutonClavier(bilan.part(idsResultats::btGenererQR), QStringLiteral("Mon QR code"), ordre++, couches::panneau);
    // The pupil's next step: the code for the teacher.
    suivre(bilan.part(idsResultats::btGenererQR));
}

void clavierCarte(CarteQR &carte)
{
    platform::Symbol *c = carte.carte();
    // The two instructions share order 0 because each belongs to a different state of the card:
    // typing the names, then showing the code.
    texteFixe(c->part(QStringLiteral("etat_1")), QStringLiteral("Écris ton nom et ton prénom (2 lettres au moins)."),
              0, couches::dialogue);
    texteFixe(c->part(QStringLiteral("etat_2")), QStringLiteral("Montre ce code à ton professeur."), 0,
              couches::dialogue);
    annoncer(c->part(QStringLiteral("etat_1")));
    double ordre = 1;
    const std::pair<QLineEdit *, QString> champs[] = {{carte.champNom(), QStringLiteral("Nom")},
                                                      {carte.champPrenom(), QStringLiteral("Prénom")}};
    for (const auto &[saisie, nom] : champs) {
        // A line edit is a widget, not a graphics item; the proxy that embeds it in the scene is
        // what can carry a Focusable. A field without a proxy is skipped.
        QGraphicsProxyWidget *proxy = saisie->graphicsProxyWidget();
        if (!proxy)
            continue;
        // Read as the line edit itself: its text is the text of the field.
        Focusable f;
        // The init-capture makes a copy of its own: `nom` is a structured binding, which a plain
        // capture accepts only from C++20 on.
        f.name = [nom = nom] { return nom; };
        f.role = QAccessible::EditableText;
        f.textInput = true;
        f.order = ordre++;
        f.layer = couches::dialogue;
        platform::setFocusable(proxy, std::move(f));
    }
    // The names as displayed follow the fields: with both fields present these take 3 and 4, and
    // the four buttons 5 to 8.
    texteLu(carte.affichageNom(), ordre++, couches::dialogue);
    texteLu(carte.affichagePrenom(), ordre++, couches::dialogue);
    boutonClavier(c->part(idsResultats::btAnnuler), QStringLiteral("Annuler"), ordre++, couches::dialogue);
    boutonClavier(c->part(idsResultats::btValider), QStringLiteral("Valider et créer le QR code"), ordre++,
                  couches::dialogue);
    boutonClavier(c->part(idsResultats::btModifierQR), QStringLiteral("Modifier les noms"), ordre++,
                  couches::dialogue);
    boutonClavier(c->part(idsResultats::btMenu), QStringLiteral("Fermer la carte"), ordre++, couches::dialogue);
    platform::KeyScope scope;
    scope.layer = couches::dialogue;
    // Escape closes the card directly, without going through a button. No Enter action is set for
    // this scope.
    scope.escape = [&carte] { carte.fermer(); };
    platform::setKeyScope(c, std::move(scope));
}

} // namespace app
