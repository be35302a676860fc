#pragma once
#include <functional>
#include <memory>

namespace app {
class CadreExercice;
}

// The steps the point and figure question cycles share around their questions.
namespace commun {

class Fleche;

// The start of every question: the exercise under way, the grid cleared, the
// panel back in its question state without sense indicator, the arrow of the
// last rotation taken off, the counter written.
void effaceQuestion(app::CadreExercice &cadre, std::unique_ptr<Fleche> &fleche);

// The verdict in the instruction panel: state 2 with the right badge (and one
// more right answer counted) or state 3 with the wrong badge, popping in from
// twice its size.
void repjuste(app::CadreExercice &cadre);
void repfausse(app::CadreExercice &cadre);

// The continue step: one click on the continue layer, then `suivante` for the
// next question, or the results panel after the last one.
void nextQuestion(app::CadreExercice &cadre, std::function<void()> suivante);

} // namespace commun
