#pragma once
#include "app/exercice.h"
#include "exercises/figure/questionfigure.h"

#include <memory>
#include <optional>

namespace app {
class Application;
class CadreExercice;
}
namespace commun {
class Fleche;
}

namespace figure {

std::unique_ptr<app::Exercice> creerExercice(app::CadreExercice &cadre);

// "Image d'une figure par une transformation." The question cycle on the frame's
// grid: a segment, a line, a triangle or a circle and a transformation, the image
// points to drag from the top-right corner, one validation, the correction, the
// continue click.
class ExerciceFigure : public app::Exercice {
public:
    explicit ExerciceFigure(app::CadreExercice &cadre);
    ~ExerciceFigure() override;

    void demarrer() override;
    void abandonner() override;

    // Clears the grid and asks the next question. `code` skips the balancing rule
    // (the code is still counted) and `genre` the figure-kind draw, for whoever
    // needs one question on screen.
    void nouvelleQuestion(std::optional<CodeTransfo> code = std::nullopt, std::optional<Genre> genre = std::nullopt);
    // The validate button's handler of the question on screen.
    void correction();

    const Question &question() const { return question_; }
    Bornes bornes() const;
    commun::Fleche *fleche() const { return fleche_.get(); }

private:
    void construit(CodeTransfo code, Genre genre);
    void corrigeFaux();

    app::CadreExercice &cadre_;
    app::Application &app_;
    Question question_;
    std::unique_ptr<commun::Fleche> fleche_;
};

} // namespace figure
