#pragma once
#include "exercices/commun/exercicegrille.h"
#include "exercices/figure/questionfigure.h"

#include <memory>
#include <optional>

namespace figure {

std::unique_ptr<app::Exercice> creerExercice(app::CadreExercice &cadre);
inline app::Inscription inscription()
{
    return {app::ZoneTravail::Grille, &creerExercice};
}

// "Image d'une figure par une transformation." A segment, a line, a triangle or a
// circle and a transformation, the image points to drag from the top-right corner.
class ExerciceFigure : public commun::ExerciceGrille {
public:
    explicit ExerciceFigure(app::CadreExercice &cadre);

    using ExerciceGrille::nouvelleQuestion;
    // `genre` skips the figure-kind draw as well, for whoever needs one question
    // on screen.
    void nouvelleQuestion(std::optional<CodeTransfo> code, std::optional<Genre> genre);

    const Question &question() const { return question_; }

private:
    void tire(CodeTransfo code) override;
    void pose() override;
    const commun::QuestionGrille &questionGrille() const override { return question_; }
    QString consigne() const override { return texteConsigne(question_); }
    QPointF departVoulu(int i) const override { return figure::depart(question_, i, bornes()); }
    std::optional<Genre> genre() const override { return question_.genre; }
    void dessineJuste() override;
    void dessineFaux() override;
    QGraphicsItem *figureEleve() const override;
    QString phraseFigure() const override;

    Question question_;
    std::optional<Genre> genreImpose_;
};

} // namespace figure
