/*
 * Registers with the application each exercise whose VELMORA_EXERCICE_ macro is defined at build
 * time. An exercise left out needs neither its header nor its inscription(), and the void cast
 * avoids an unused parameter warning when none is built.
 */
#include "exercices/installation.h"

#include "app/application.h"

#ifdef VELMORA_EXERCICE_POINT
#include "exercices/point/exercicepoint.h"
#endif
#ifdef VELMORA_EXERCICE_FIGURE
#include "exercices/figure/exercicefigure.h"
#endif
#ifdef VELMORA_EXERCICE_PAVAGE
#include "exercices/pavage/exercicepavage.h"
#endif

namespace exercices {

void installer(app::Application &application)
{
#ifdef VELMORA_EXERCICE_POINT
    application.inscrire(app::TypeExercice::Point, point::inscription());
#endif
#ifdef VELMORA_EXERCICE_FIGURE
    application.inscrire(app::TypeExercice::Figure, figure::inscription());
#endif
#ifdef VELMORA_EXERCICE_PAVAGE
    application.inscrire(app::TypeExercice::Pavage, pavage::inscription());
#endif
    (void)application;
}

} // namespace exercices
