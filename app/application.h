#pragma once
#include "app/exercice.h"
#include "app/reglages.h"
#include "platform/platforminfo.h"
#include "platform/randomsource.h"

#include <QGraphicsView>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <map>
#include <memory>

class QGraphicsScene;
class QGraphicsObject;

namespace app {

class Accueil;
class CadreExercice;
class Fenetre;

// The application object: the root of everything shown and the holder of every
// setting. It moves between the home screen and the three
// exercise screens; each entry of the home screen runs start-up again.
class Application : public QObject {
    Q_OBJECT
public:
    explicit Application(const platform::PlatformInfo &plateforme, std::uint64_t graine);
    explicit Application(const platform::PlatformInfo &plateforme);
    ~Application() override;

    QGraphicsScene *scene() const { return scene_; }
    QGraphicsView *vue() const { return vue_.get(); }
    // Opens the window: full screen on Windows, at the measured size elsewhere.
    void show();
    // Opens the program's own window: full screen on Windows; elsewhere fitted,
    // frame included, in the screen's available area, and free to be maximised.
    void ouvrirFenetre();
    Fenetre *fenetre() const { return fenetre_; }
    // The drawing area changed size (window fitted, maximised, full screen): the
    // screen under way is laid out again at the new size, its state kept.
    void redimensionner(QSize taille);

    // Start-up: defaults back, home screen built afresh.
    void demarrage();
    // Leaves the home screen for an exercise, if at least one code is chosen.
    void ouvrirExercice(TypeExercice type);
    void inscrire(TypeExercice type, Inscription inscription);
    // Closes the program's window for good (its close button asked first).
    void quitter();

    const platform::PlatformInfo &plateforme() const { return plateforme_; }
    platform::RandomSource &hasard() { return hasard_; }
    Accueil *accueil() const { return accueil_; }
    CadreExercice *cadre() const { return cadre_; }

    // Settings and pupil.
    Reglages reglages;
    // The chosen codes, in slot order, from the settings.
    QList<geom::CodeTransfo> codesChoisis() const { return reglages.recapTransfo(); }
    bool isRotationFleche = false;

    // Measured at start-up.
    double largeurScene = 0, hauteurScene = 0;

private:
    void libererEcran();
    // The scene's size from the drawing area's, and the view fitted to it.
    void mesurer();
    void adapterVue(QSizeF vue);
    void preparerEcrans();

    platform::PlatformInfo plateforme_;
    platform::RandomSource hasard_;
    QGraphicsScene *scene_ = nullptr;
    std::unique_ptr<QGraphicsView> vue_;
    QGraphicsObject *racine_ = nullptr; // the current screen's items
    Accueil *accueil_ = nullptr;
    CadreExercice *cadre_ = nullptr;
    Fenetre *fenetre_ = nullptr;
    QHash<int, Inscription> inscriptions_;
    bool fermetureAccordee_ = false;
};

} // namespace app
