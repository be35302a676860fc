#pragma once
#include <QString>

#include <functional>

class QGraphicsObject;

namespace platform {
class Symbol;
class SymbolPart;
}

namespace app {

class Accueil;
class Bilan;
class CadreExercice;
class CarteQR;
class CoucheClic;
class Infos;
struct Reglages;

// What each screen says to the keyboard and to screen readers: its buttons in
// reading order, its texts, and what Escape and Enter do. Each screen calls its
// function once its buttons are wired, so that a key never reaches a button a
// click could not.

// Layers of the screens shown over one another; only the highest one shown takes keys.
namespace couches {
inline constexpr int ecran = 0;
inline constexpr int panneau = 1;     // results panel, about panel
inline constexpr int dialogue = 2;    // quit confirmation, QR card
} // namespace couches

void clavierAccueil(Accueil &accueil, const Reglages &reglages);
void clavierCadre(CadreExercice &cadre);
void clavierContinuer(CadreExercice &cadre, CoucheClic *couche);
void clavierConfirmation(CadreExercice &cadre, platform::Symbol *popup);
void clavierInfos(Infos &infos);
void clavierBilan(Bilan &bilan);
void clavierCarte(CarteQR &carte);

// The button `part` read by its name, pressed as a click.
void boutonClavier(platform::SymbolPart *part, const QString &nom, double ordre, int couche);
// A text read by screen readers, told to them when it changes.
void texteLu(QGraphicsObject *item, double ordre, int couche, const QString &avant = {});
// Says to screen readers what the item reads (a new instruction, the verdict
// that has just come into view) once the screen has changed, without moving the focus.
void annoncer(QGraphicsObject *item);
// The focus goes to the pupil's next step (see KeyboardNavigator::follow).
void suivre(QGraphicsObject *item);
// The work area (the grid, the tiling) read by screen readers as `texte` says:
// its given elements, then the correction.
void zoneLue(QGraphicsObject *zone, std::function<QString()> texte);
// A rotation's sense in words: 1 counterclockwise, 2 clockwise, otherwise empty.
QString sensLu(int etat);

} // namespace app
