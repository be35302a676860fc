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

    app::CadreExercice &cadre_;
    app::Application &app_;

private:
    // The sentence of the pupil's mistake, if a known one put the points there.
    std::optional<QString> explication(const QList<QPointF> &reponses) const;

    VarianteFleche variante_;
    std::unique_ptr<Fleche> fleche_;
    QSet<QString> posees_; // the instructions of the questions asked so far
    QList<QPointF> departs_; // where the image points of the question on screen started
};

} // namespace commun
