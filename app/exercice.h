#pragma once
#include <QString>

#include <functional>
#include <memory>

namespace app {

class CadreExercice;

enum class TypeExercice { Point = 1, Figure = 2, Pavage = 3 };

// What an exercise brings to the shared frame: its question maker. The frame is
// built first; `demarrer` then asks the first question. The frame runs the
// validate button, the score bar, the continue layer and the quit confirmation.
class Exercice {
public:
    virtual ~Exercice() = default;
    virtual void demarrer() = 0;
    // The pupil confirmed quitting: take off the screen what the exercise put
    // outside the frame (the rotation arrow, for one).
    virtual void abandonner() {}
};

using FabriqueExercice = std::function<std::unique_ptr<Exercice>(CadreExercice &)>;

// Where an exercise is played: on a grid under the instruction panel, or in the
// tiling's area beside it. The frame lays that area out before the exercise starts.
enum class ZoneTravail { Grille, Pavage };

// What the application knows of an exercise before it opens it.
struct Inscription {
    ZoneTravail zone = ZoneTravail::Grille;
    FabriqueExercice fabrique;
};

} // namespace app
