#pragma once
#include "app/exercice.h"
#include "app/miseenpage.h"
#include "geom/transformation.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

class QGraphicsObject;
class QGraphicsRectItem;
class QGraphicsTextItem;

namespace platform {
class Symbol;
class SymbolPart;
}
namespace geom {
class Grille;
}

namespace app {

struct ReposCadre;

// The progress of the exercise under way.
struct Progres {
    int numQuestion = 1;
    int nbRepJuste = 0;
    std::map<geom::CodeTransfo, int> nbParCode; // nbSA, nbSC, nbT, nbR, nbH
};

class Application;
class Bilan;
class CoucheClic;

// The frame shared by the three exercise screens: banner with its quit button,
// work area (exercise grid, or the tiling container's place), instruction panel
// with question counter, instruction text and score bar, validate button,
// continue layer, dim layer and quit confirmation. The exercise plugged into it
// builds the questions; the frame runs everything around them.
class CadreExercice : public QObject {
    Q_OBJECT
public:
    CadreExercice(Application &app, TypeExercice type, ZoneTravail zone, QGraphicsObject *racine);
    ~CadreExercice() override;

    // Draws ahead, in `calme`'s frames, the pictures an exercise screen of this type
    // shows as it opens, for where they rest: the click that opens it draws no
    // artwork. The drawing stops with `proprietaire`.
    static void preparer(QObject *proprietaire, const Application &app, TypeExercice type, ZoneTravail zone,
                         std::function<bool()> calme);

    // Lays the screen out again for the application's new size, the exercise
    // going on where it was: the grid keeps its rows and the question on it and
    // is scaled to the new square side; an open results panel is scaled whole.
    void mettreEnPage();

    // Takes the exercise and asks its first question.
    void lancer(std::unique_ptr<Exercice> exercice);

    Application &app() const { return app_; }

    // The question under way and the score: counted here alone.
    const Progres &progres() const { return progres_; }
    // The questions asked so far of each code, which the draw balances.
    std::map<geom::CodeTransfo, int> &compteurs() { return progres_.nbParCode; }
    void compterJuste() { ++progres_.nbRepJuste; }
    // On to the next question: false after the last one.
    bool questionSuivante();
    // The progress of an exercise played elsewhere, for the screenshot tool and
    // the tests that show a given score.
    void imposerProgres(int numQuestion, int nbRepJuste);
    Exercice *exercice() const { return exercice_.get(); }
    TypeExercice type() const { return type_; }
    QGraphicsObject *racine() const { return racine_; }
    platform::Symbol *bandeau() const { return bandeau_; }
    geom::Grille *grille() const { return grille_; }           // null on the tiling screen
    QGraphicsObject *zonePavage() const { return zonePavage_; } // null on grid screens
    platform::Symbol *consigne() const { return consigne_; }
    platform::SymbolPart *valider() const { return valider_; }
    double st() const { return st_; }

    // Layout values of the grid screens: half-extents in squares, one square in pixels.
    int xmax() const { return xmax_; }
    int ymax() const { return ymax_; }
    double espaceH() const { return espaceH_; }

    // Instruction panel.
    void setConsigne(const QString &texte);
    QString texteConsigne() const;
    void majCompteur(); // "k sur N"
    QString texteCompteur() const;
    // State 1 is the question (and takes the mistake's sentence off), 2 right, 3 wrong.
    void setEtatConsigne(int etat);
    // The sentence naming the pupil's mistake, under the wrong badge's text (state
    // 3); empty shows none. It goes when the panel is back to its question.
    void setExplication(const QString &texte);
    QString texteExplication() const;
    // 0 hides the sense indicator, 1 counterclockwise, 2 clockwise; shown, it
    // stands after the instruction's text, as high as its line.
    void setSens(int etat);
    int sens() const { return sens_; }
    // What a screen reader reads of the work area beyond the instruction (the
    // given elements, then the correction); `annonce`, if any, is said at once.
    void setLecture(const QString &texte, const QString &annonce = {});
    QString lecture() const { return lecture_; }
    // The instruction's text size, in the panel's units.
    double tailleConsigne() const;

    // Validate button: one handler at a time; a correction detaches it first thing.
    void attacherValider(std::function<void()> correction);
    void detacherValider();
    void addValider();
    // Pops the button out; `ensuite` is called when the pop-out has ended.
    void removeValider(std::function<void()> ensuite);

    // The score bar, from nbRepJuste and numQuestion.
    void updateScore();
    QGraphicsRectItem *remplissageScore() const { return rectangle_; }
    QGraphicsTextItem *texteScore() const { return affichageScore_; }

    // Continue layer: one click anywhere below the banner calls `clic` once.
    void ajoutBtInv(std::function<void()> clic);
    void removeBtInv();
    CoucheClic *btInv() const { return btInv_; }

    // Quit confirmation: its "Quitter" leads home, or closes the program when it
    // was the window's close button that asked.
    enum class Sortie { Accueil, Programme };
    void quitteExo(Sortie sortie = Sortie::Accueil);
    // A question is under way: the quit button answers (not once the results show).
    bool enCours() const { return !bilan_; }
    void closePopup();
    void closeExo();
    platform::Symbol *popup() const { return popup_; }
    CoucheClic *backgroundQuit() const { return backgroundQuit_; }

    // After the last question: the results panel over the dimmed, frozen screen.
    void finExercice();
    Bilan *bilan() const { return bilan_; }

    // Dims the screen and freezes the exercise (also used by the results panel).
    void assombrirEtFiger();
    void figer(bool fige);

    // Z order of what comes on top of the frame as the exercise goes.
    static constexpr double zFleche = 10, zContinuer = 20, zFond = 30, zBilan = 40, zPopup = 50;

signals:
    // The screen was laid out again: what an exercise put beside the panel follows.
    void misEnPage();

private:
    void amorcer();
    void construireGrille(const ReposCadre &repos);
    void construirePavage(const ReposCadre &repos);
    void construireScore();
    void placerTexteScore(const QRectF &cadre, double reussite);
    void placerSens();
    QRectF partieLibreScore(const QRectF &cadre) const;
    void fermerPopup(std::function<void()> ensuite);
    void placerPopup();

    Application &app_;
    Progres progres_;
    TypeExercice type_;
    ZoneTravail zone_;
    QGraphicsObject *racine_;
    std::unique_ptr<Exercice> exercice_;

    platform::Symbol *bandeau_ = nullptr;
    QGraphicsRectItem *masque_ = nullptr;
    geom::Grille *grille_ = nullptr;
    QGraphicsObject *zonePavage_ = nullptr;
    platform::Symbol *consigne_ = nullptr;
    platform::Symbol *btValider_ = nullptr;   // separate button of the grid screens
    platform::SymbolPart *valider_ = nullptr; // what is pressed (the button, or the panel's own)
    QGraphicsRectItem *rectangle_ = nullptr;
    QGraphicsTextItem *affichageScore_ = nullptr;
    platform::Symbol *grad_ = nullptr;
    CoucheClic *btInv_ = nullptr;
    CoucheClic *backgroundQuit_ = nullptr;
    platform::Symbol *popup_ = nullptr;
    Bilan *bilan_ = nullptr;
    bool bilanPrepare_ = false; // its pictures are being drawn ahead
    bool validerMontre_ = false;
    bool popupOuvert_ = false;  // open and not yet closing
    Sortie sortie_ = Sortie::Accueil;
    int sens_ = 0;
    QString lecture_;
    QMetaObject::Connection correction_;
    double hB_ = 0, st_ = 1, coeffValider_ = 1;
    int xmax_ = 0, ymax_ = 0;
    double espaceH_ = 0;
};

} // namespace app
