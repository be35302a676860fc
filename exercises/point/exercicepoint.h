#pragma once
#include "app/exercice.h"
#include "exercises/point/questionpoint.h"

#include <memory>
#include <optional>

namespace app {
class Application;
class CadreExercice;
}
namespace commun {
class Fleche;
}

namespace point {

std::unique_ptr<app::Exercice> creerExercice(app::CadreExercice &cadre);

// "Image d'un point par une transformation." The question cycle on the frame's
// grid: a point and a transformation, a draggable image point in the top-right
// corner, one validation, the correction, the continue click.
class ExercicePoint : public app::Exercice {
public:
    explicit ExercicePoint(app::CadreExercice &cadre);
    ~ExercicePoint() override;

    void demarrer() override;
    void abandonner() override;

    // Clears the grid and asks the next question; `impose` skips the balancing
    // rule (the code is still counted), for whoever needs one code on screen.
    void nouvelleQuestion(std::optional<CodeTransfo> impose = std::nullopt);
    // The validate button's handler of the question on screen.
    void correction();

    const Question &question() const { return question_; }
    Bornes bornes() const;
    commun::Fleche *fleche() const { return fleche_.get(); }

private:
    void construit(CodeTransfo code);

    app::CadreExercice &cadre_;
    app::Application &app_;
    Question question_;
    std::unique_ptr<commun::Fleche> fleche_;
};

} // namespace point
