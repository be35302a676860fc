#pragma once
#include "app/exercice.h"
#include "exercices/commun/fleche.h"
#include "exercices/commun/question.h"

#include <memory>
#include <optional>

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

protected:
    ExerciceGrille(app::CadreExercice &cadre, VarianteFleche variante);

    // Draws a question of that code and puts it on the grid, its image points included.
    virtual void pose(CodeTransfo code) = 0;
    virtual const QuestionGrille &questionGrille() const = 0;
    virtual QString consigne() const = 0;
    // Where image point i waits before the pupil drags it.
    virtual QPointF depart(int i) const = 0;
    // What the image points draw, for a figure.
    virtual std::optional<Genre> genre() const { return std::nullopt; }
    // What a right answer adds once its points wear the right design.
    virtual void dessineJuste() {}
    // The right images and their construction, once the pupil's points wear the
    // wrong design; the rotation's arrow comes after.
    virtual void dessineFaux() = 0;

    app::CadreExercice &cadre_;
    app::Application &app_;

private:
    // The sentence of the pupil's mistake, if a known one put the points there.
    std::optional<QString> explication(const QList<QPointF> &reponses) const;

    VarianteFleche variante_;
    std::unique_ptr<Fleche> fleche_;
};

} // namespace commun
