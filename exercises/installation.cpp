/*
 * Registers with the application a factory for each exercise whose macro is defined at build time.
 * An exercise's include and its registration sit under the same macro, so one that is left out
 * needs none of its headers.
 */
#include "exercises/installation.h"

#include "app/application.h"

#ifdef VELMORA_EXERCICE_POINT
#include "exercises/point/exercicepoint.h"
#endif
#ifdef VELMORA_EXERCICE_FIGURE
#include "exercises/figure/exercicefigure.h"
#endif
#ifdef VELMORA_EXERCICE_TILING
#include "exercises/tiling/exercicetiling.h"
#endif

namespace exercices {

void installer(app::Application &application)
{
#ifdef VELMORA_EXERCICE_POINT
    application.setFabrique(app::TypeExercice::Point, &point::creerExercice);
#endif
#ifdef VELMORA_EXERCICE_FIGURE
    application.setFabrique(app::TypeExercice::Figure, &figure::creerExercice);
#endif
#ifdef VELMORA_EXERCICE_TILING
    application.setFabrique(app::TypeExercice::Pavage, &pavage::creerExercice);
#endif
    (void)application;
}

} // namespace exercices
