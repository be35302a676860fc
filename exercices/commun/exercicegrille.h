#pragma once
#include "app/exercice.h"
#include "exercices/commun/fleche.h"
#include "exercices/commun/question.h"

#include <QSet>
#include <QString>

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

    // Draws a question of that code.
    virtual void tire(CodeTransfo code) = 0;
    // Puts the question drawn on the grid, its image points included.
    virtual void pose() = 0;
    virtual const QuestionGrille &questionGrille() const = 0;
    virtual QString consigne() const = 0;
    // What a right answer adds once its points wear the right design.
    virtual void dessineJuste() {}
    // The right images and their construction, once the pupil's points wear the
    // wrong design; the rotation's arrow comes after.
    virtual void dessineFaux() = 0;

    app::CadreExercice &cadre_;
    app::Application &app_;

private:
    VarianteFleche variante_;
    std::unique_ptr<Fleche> fleche_;
    QSet<QString> posees_; // the instructions of the questions asked so far
};

} // namespace commun
