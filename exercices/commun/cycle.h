#pragma once
#include <functional>
#include <memory>

namespace app {
class CadreExercice;
}

// The steps every question cycle shares: the start of a question on the grid, the
// verdict and its badge, the continue click.
namespace commun {

class Fleche;

// The start of every question: the exercise under way, the grid cleared, the
// panel back in its question state without sense indicator, the arrow of the
// last rotation taken off, the counter written.
void effaceQuestion(app::CadreExercice &cadre, std::unique_ptr<Fleche> &fleche);

// How the verdict's badge pops in: from `depart` times its size down to `fin`.
struct Badge {
    double depart = 2;
    double fin = 1;
};

// The verdict in the instruction panel: state 2 with the right badge (and one
// more right answer counted) or state 3 with the wrong badge.
void repjuste(app::CadreExercice &cadre, Badge badge = {});
void repfausse(app::CadreExercice &cadre, Badge badge = {});

// The continue step: one click on the continue layer, then `suivante` for the
// next question, or the results panel after the last one.
// `avantLaFin`, if given, runs just before the results panel opens.
void nextQuestion(app::CadreExercice &cadre, std::function<void()> suivante, std::function<void()> avantLaFin = {});

} // namespace commun
