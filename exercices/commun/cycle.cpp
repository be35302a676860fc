/*
 * Carries a question from a cleared grid to its verdict and on to the next one, by driving the
 * exercise frame and its instruction panel. effaceQuestion comes first, then repjuste or
 * repfausse, then nextQuestion, whose stored callback either starts another question or ends the
 * exercise.
 */
#include "exercices/commun/cycle.h"

#include "app/application.h"
#include "app/cadreexercice.h"
#include "app/ids.h"
#include "exercices/commun/fleche.h"
#include "geom/grille.h"
#include "platform/symbol.h"
#include "platform/tween.h"

namespace commun {

namespace {
void montreBadge(app::CadreExercice &cadre, const QString &id, Badge badge)
{
    platform::SymbolPart *b = cadre.consigne()->part(id);
    if (!b)
        return;
    // Scaling about the badge's own middle keeps it in place while it shrinks.
    b->setTransformOriginPoint(b->boundingRect().center());
    b->setScale(badge.depart);
    platform::Tween(b, 0.2).scale(badge.fin).start();
}
} // namespace

void effaceQuestion(app::CadreExercice &cadre, std::unique_ptr<Fleche> &fleche)
{
    cadre.grille()->supprimeTout();
    cadre.setEtatConsigne(1);
    cadre.setSens(0);
    if (cadre.app().isRotationFleche)
        retireFleche(cadre, fleche);
    cadre.majCompteur();
}

void repjuste(app::CadreExercice &cadre, Badge badge)
{
    cadre.compterJuste();
    cadre.setEtatConsigne(2);
    montreBadge(cadre, app::ids::reponseJ, badge);
}

void repfausse(app::CadreExercice &cadre, Badge badge)
{
    cadre.setEtatConsigne(3);
    montreBadge(cadre, app::ids::reponseF, badge);
}

void nextQuestion(app::CadreExercice &cadre, std::function<void()> suivante, std::function<void()> avantLaFin)
{
    // The callback outlives this call: the two functions are moved into it, but the frame is held
    // by reference and must still exist at the click.
    cadre.ajoutBtInv([&cadre, suivante = std::move(suivante), avantLaFin = std::move(avantLaFin)] {
        if (cadre.questionSuivante()) {
            suivante();
            return;
        }
        if (avantLaFin)
            avantLaFin();
        cadre.finExercice();
    });
}

} // namespace commun
