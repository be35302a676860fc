#pragma once
#include "app/exercice.h"
#include "exercices/commun/fleche.h"
#include "exercices/commun/pupitre.h"
#include "exercices/commun/question.h"
#include "exercices/commun/tableau.h"

#include <QPointer>

#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class QGraphicsItem;

namespace app {
class Application;
class CadreExercice;
}

namespace commun {

// The question cycle of the exercises played on the frame's grid: a code chosen
// under the balancing rule, a question drawn and put on the grid with its image
// points to drag, one validation judged exactly, the verdict and the correction of
// a wrong answer, the continue click. An exercise brings its draw and its drawings.
class ExerciceGrille : public app::Exercice {
public:
    ~ExerciceGrille() override;

    void demarrer() override;
    void abandonner() override;

    // Clears the grid and asks the next question; `impose` skips the balancing
    // rule (the code is still counted), for whoever needs one code on screen.
    void nouvelleQuestion(std::optional<CodeTransfo> impose = std::nullopt);
    // The validate button's handler of the question on screen.
    void correction();

    Bornes bornes() const;
    Fleche *fleche() const { return fleche_.get(); }
    // The construction of the question's images on the grid, and what goes with
    // it under the panel: after a wrong answer, from the verdict until the next
    // question; after a right one, once asked for.
    Tableau *tableau() const { return tableau_; }
    Pupitre *pupitre() const { return pupitre_; }

protected:
    ExerciceGrille(app::CadreExercice &cadre, VarianteFleche variante);

    // Draws a question of that code.
    virtual void tire(CodeTransfo code) = 0;
    // Puts the question drawn on the grid, its image points included.
    virtual void pose() = 0;
    virtual const QuestionGrille &questionGrille() const = 0;
    virtual QString consigne() const = 0;
    // Where image point i would wait before the pupil drags it, were that place free.
    virtual QPointF departVoulu(int i) const = 0;
    // Where image point i does wait: its wished place, or the nearest grid point
    // no other point holds. Kept, since the mistake "validated without moving"
    // compares the answer with it.
    QPointF placeDepart(int i);
    // What the image points draw, for a figure.
    virtual std::optional<Genre> genre() const { return std::nullopt; }
    // What a right answer adds once its points wear the right design.
    virtual void dessineJuste() {}
    // The right images and their construction, once the pupil's points wear the
    // wrong design; the rotation's arrow comes after.
    virtual void dessineFaux() = 0;
    // The pupil's own figure as the correction draws it, shown all through the
    // construction beside it; a point has none.
    virtual QGraphicsItem *figureEleve() const { return nullptr; }
    // The construction's last words, once every image point stands: the image
    // figure drawn through them. None for a point, whose last step is its image.
    virtual QString phraseFigure() const { return {}; }

    app::CadreExercice &cadre_;
    app::Application &app_;

private:
    // The sentence of the pupil's mistake, if a known one put the points there.
    std::optional<QString> explication(const QList<QPointF> &reponses) const;
    // Every point's construction in turn, then the figure; `correction` is what
    // its last step shows.
    // The construction's steps for the question on screen, then the construction itself.
    QList<Etape> etapes() const;
    Tableau *construis(const QList<QGraphicsItem *> &correction);
    void retireConstruction();

    VarianteFleche variante_;
    std::unique_ptr<Fleche> fleche_;
    QPointer<Tableau> tableau_;
    QPointer<Pupitre> pupitre_;
    QSet<QString> posees_; // the instructions of the questions asked so far
    QList<QPointF> departs_; // where the image points of the question on screen started
};

} // namespace commun
