#pragma once
#include "app/miseenpage.h"
#include "app/reglages.h"
#include "platform/placement.h"

#include <QObject>
#include <QTransform>

#include <array>
#include <functional>

class QGraphicsObject;
class QGraphicsRectItem;

namespace platform {
class Symbol;
class SymbolPart;
}
namespace geom {
class Grille;
}

namespace app {

class Application;
class Infos;

// The home screen: title banner, home background, the three exercise buttons
// with their decorative grids, and the settings panel. Built afresh at each
// start-up; clicks are wired only once the panel has faded in.
class Accueil : public QObject {
    Q_OBJECT
public:
    Accueil(Application &app, QGraphicsObject *racine);

    platform::Symbol *titre() const { return titre_; }
    platform::Symbol *menu01() const { return menu01_; }
    platform::Symbol *bouton(int k) const { return bt_[std::size_t(k - 1)]; }
    geom::Grille *deco(int k) const { return deco_[std::size_t(k - 1)]; }
    bool estCable() const { return cable_; }
    // Wired and done coming in: its frames are free for drawing what comes next.
    bool auRepos() const;

    // Count button n (5, 10, 15, 20), check box k (1..6), setting row k (1..6).
    platform::SymbolPart *boutonNombre(int n) const;
    platform::SymbolPart *caseACocher(int k) const;
    platform::SymbolPart *ligne(int k) const;

    Infos *infos() const { return infos_; } // null until the clicks are wired

    // Lays the screen out again for the application's new size, keeping what
    // the pupil chose and the about panel as it is.
    void mettreEnPage();

private:
    // The title banner and the home background, across the whole width.
    void placerFond();
    void entreeTitre();
    void affichageBoutons();
    // The home screen's one layout, which it is drawn ahead from and built from.
    MiseEnPageAccueil miseEnPage() const;
    // Where each button and the settings panel rest once in, in device
    // coordinates of the view: the buttons, then the panel.
    std::array<platform::Placement, 4> reposEcran(const MiseEnPageAccueil &m) const;
    // The settings panel's origin, from the corner of its frame.
    QPointF origineMenu(const MiseEnPageAccueil &m) const;
    void initMenu();
    void choixNbQuestions(int n);
    void appliquer(const ChangementReglage &c);
    void decorerBoutons();

    Application &app_;
    QGraphicsObject *racine_;
    platform::Symbol *titre_ = nullptr;
    QGraphicsRectItem *fond_ = nullptr;
    QGraphicsRectItem *bande_ = nullptr;
    std::array<platform::Symbol *, 3> bt_{};
    std::array<geom::Grille *, 3> deco_{};
    platform::Symbol *menu01_ = nullptr;
    double hT_ = 0;
    Infos *infos_ = nullptr;
    bool cable_ = false;
};

} // namespace app
