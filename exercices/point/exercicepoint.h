#pragma once
#include "exercices/commun/exercicegrille.h"
#include "exercices/point/questionpoint.h"

#include <memory>

namespace point {

std::unique_ptr<app::Exercice> creerExercice(app::CadreExercice &cadre);
inline app::Inscription inscription()
{
    return {app::ZoneTravail::Grille, &creerExercice};
}

// "Image d'un point par une transformation." A point and a transformation, a
// draggable image point in the top-right corner.
class ExercicePoint : public commun::ExerciceGrille {
public:
    explicit ExercicePoint(app::CadreExercice &cadre);

    const Question &question() const { return question_; }

private:
    void tire(CodeTransfo code) override;
    void pose() override;
    const commun::QuestionGrille &questionGrille() const override { return question_; }
    QString consigne() const override { return texteConsigne(question_); }
    QPointF departVoulu(int) const override;
    void dessineFaux() override;

    Question question_;
};

} // namespace point
