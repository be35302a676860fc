#pragma once
// The whole program as a pupil meets it, for the tests: shown at a fixed screen
// size, the animation clock in the test's hands, driven through its real view by
// mouse and finger.
#include "app/application.h"
#include "app/cadreexercice.h"
#include "app/exercice.h"
#include "exercices/commun/exercicegrille.h"
#include "exercices/commun/fleche.h"
#include "geom/grille.h"
#include "platform/manualclock.h"
#include "platform/platforminfo.h"
#include "platform/symbol.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QRegularExpression>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class QWindow;

namespace essai {

// The codes in the order of the home screen's slots 1 to 5.
inline const QStringList kCodesAccueil{"SA", "SC", "T", "R", "H"};

class Programme {
public:
    platform::ManualClock horloge;
    app::Application app;

    // On its home screen, with the exercises `installer` registers: none by
    // default, every one with exercices::installer.
    explicit Programme(std::uint64_t graine = 42, QSize taille = {1366, 768},
                       const std::function<void(app::Application &)> &installer = {});
    // With one exercise, the home screen settled: ouvrir() opens it.
    Programme(app::TypeExercice type, app::Inscription inscription, std::uint64_t graine, QSize taille);

    // The settings a pupil would choose on the home screen, then the exercise opened.
    void ouvrir(int nbQuestions, const QStringList &codes);

    void attendre(int ms, int image = 16) { horloge.advanceBy(ms, image); }
    app::CadreExercice &cadre() const { return *app.cadre(); }
    QRectF rectScene() const { return app.scene()->sceneRect(); }

    QWidget *viewport() const { return app.vue()->viewport(); }
    QPoint ecran(QPointF scene) const { return app.vue()->mapFromScene(scene); }
    void cliquer(QPointF scene);
    void cliquer(const QGraphicsItem *item) { cliquer(item->sceneBoundingRect().center()); }
    void doubleCliquer(QPointF scene);
    // Touches go to the window, as a touch screen's do; positions in the window.
    QWindow *fenetre() const;
    QPoint dansFenetre(QPointF scene) const;
    void toucher(QPointF scene);
    // A drag in three moves, by the mouse or by a finger.
    void glisser(QPointF de, QPointF a, bool doigt);

    // Once the verdict is shown: the click on the continue layer, then time for the
    // next question's validate button to pop in.
    void continuer();

private:
    std::optional<app::TypeExercice> type_;
};

// The exercises played on the grid: points found on it and dragged onto its
// intersections, the rotation arrow counted on the screen.
class ProgrammeGrille : public Programme {
public:
    using Programme::Programme;

    geom::Grille &grille() const { return *app.cadre()->grille(); }
    QPointF scenePoint(const QString &n) const { return grille().mapToScene(grille().getCoordoPointXY(n)); }
    QPointF sceneGrille(QPointF g) const { return grille().mapToScene(grille().getCoordoXY(g.x(), g.y())); }

    // Drags point n by the mouse, or by a finger, and drops it a few pixels off
    // intersection g.
    void deposer(const QString &n, QPointF g, bool doigt = false)
    {
        glisser(scenePoint(n), sceneGrille(g) + QPointF(7, -6), doigt);
    }

    // The transformation as the pupil reads it on screen: the red line, the two
    // points of the vector, or the centre O with the angle and its sense indicator,
    // or the ratio. `motSA` and `motSC` are the words of the instruction that tell
    // a reflection and a half-turn.
    template <class Question>
    void lireTransformation(Question &q, const QString &motSA, const QString &motSC) const
    {
        const QString t = cadre().texteConsigne();
        const geom::Grille &g = grille();
        if (t.contains(motSA)) {
            q.code = geom::CodeTransfo::SA;
            const QString d = g.nomsDroitesE().value(0);
            q.axe = {geom::Grille::getCoeffDirecteurDroiteEquation(d), geom::Grille::getOrdonneeDroiteEquation(d),
                     geom::Grille::getVerticalDroiteEquation(d)};
        } else if (t.contains(QStringLiteral("translation"))) {
            q.code = geom::CodeTransfo::T;
            const auto m = QRegularExpression(QStringLiteral("transforme (\\w) en (\\w)\\.$")).match(t);
            q.lettreP = m.captured(1);
            q.lettreQ = m.captured(2);
            q.depart = g.getCoordoPoint(q.lettreP).toPoint();
            q.arrivee = g.getCoordoPoint(q.lettreQ).toPoint();
        } else {
            q.centre = g.getCoordoPoint(QStringLiteral("O")).toPoint();
            if (t.contains(motSC)) {
                q.code = geom::CodeTransfo::SC;
            } else if (t.contains(QStringLiteral("rotation"))) {
                q.code = geom::CodeTransfo::R;
                q.angle = QRegularExpression(QStringLiteral("d’angle (\\d+)°")).match(t).captured(1).toDouble();
                const platform::SymbolPart *sens = cadre().consigne()->part(QStringLiteral("sensRotation"));
                if (q.angle != 180 && sens->isVisible() && sens->state() == 2)
                    q.angle = -q.angle;
            } else {
                q.code = geom::CodeTransfo::H;
                // Written the French way: "−2,5".
                QString k = QRegularExpression(QStringLiteral("de rapport (−?[0-9,]+)\\.$")).match(t).captured(1);
                q.rapport = k.replace(QChar(0x2212), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            }
        }
    }

    // The construction of the question on screen, if one is drawn.
    commun::Tableau *tableau() const
    {
        const auto *e = dynamic_cast<const commun::ExerciceGrille *>(cadre().exercice());
        return e ? e->tableau() : nullptr;
    }
    // Time for the construction under way to draw its last step.
    void finirConstruction()
    {
        if (commun::Tableau *t = tableau())
            attendre(int(1000 * commun::Tableau::kDureeEtape * t->nbEtapes()) + 100);
    }

    int flechesAffichees() const
    {
        int n = 0;
        for (QGraphicsItem *i : app.scene()->items())
            if (auto *s = dynamic_cast<platform::Symbol *>(i); s && s->name() == commun::kSymboleFleche && s->isVisible())
                ++n;
        return n;
    }
};

} // namespace essai
