// bench_figure: medians and worst cases, in microseconds, at 1920x1080.
//   build: nouvelleQuestion for each (transformation, figure kind): draw loop,
//          figures, image points, instruction; 10,000 seeded builds each.
//   drag:  one pointer move on the real view while the image point A' of a
//          triangle or circle question is dragged, with the repaint it causes.
// With BENCH_IMAGES=<folder> it writes instead, for each of the twenty, the
// question and the correction of a wrong answer (A' one square aside) as PNG.
#include "app/application.h"
#include "app/cadreexercice.h"
#include "exercices/figure/exercicefigure.h"
#include "exercices/installation.h"
#include "geom/grille.h"
#include "platform/manualclock.h"
#include "platform/symbol.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QLoggingCategory>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using figure::Genre;
using geom::CodeTransfo;

struct Mesure {
    std::vector<double> us;
    void ajouter(qint64 ns) { us.push_back(ns / 1000.0); }
    void afficher(const QString &quoi)
    {
        std::sort(us.begin(), us.end());
        std::printf("%-28s median %8.1f us   worst %8.1f us   (%zu runs)\n", qPrintable(quoi), us[us.size() / 2],
                    us.back(), us.size());
    }
};

struct Ecran {
    platform::ManualClock horloge;
    app::Application app{{QStringLiteral("Linux"), {1920, 1080}}, 7};
    Ecran()
    {
        exercices::installer(app);
        app.show();
        if (!QTest::qWaitForWindowExposed(app.vue()))
            std::printf("window not exposed: repaints are not measured\n");
        horloge.advanceBy(1000);
        app.ouvrirExercice(app::TypeExercice::Figure);
        horloge.advanceBy(1000);
    }
    figure::ExerciceFigure &exercice() { return *dynamic_cast<figure::ExerciceFigure *>(app.cadre()->exercice()); }
};

void construire(Ecran &e, int n)
{
    for (const figure::Ligne &l : figure::table()) {
        Mesure m;
        for (int i = 0; i < n; ++i) {
            QElapsedTimer t;
            t.start();
            e.exercice().nouvelleQuestion(l.code, l.genre);
            m.ajouter(t.nsecsElapsed());
            // One frame between two builds: finished tweens and removed figures are
            // cleaned up as between a pupil's questions, without timing 30 frames
            // of animation for each of the 200,000 builds.
            e.horloge.advanceBy(16);
        }
        m.afficher(QStringLiteral("build %1 %2").arg(geom::texteCode(l.code), figure::texteGenre(l.genre)));
    }
}

void glisser(Ecran &e, CodeTransfo code, Genre genre, int n)
{
    e.exercice().nouvelleQuestion(code, genre);
    e.horloge.advanceBy(1000);
    geom::Grille *g = e.app.cadre()->grille();
    const QString nom = e.exercice().question().image(0);
    QWidget *vp = e.app.vue()->viewport();
    const QPoint depart = e.app.vue()->mapFromScene(g->mapToScene(g->getCoordoPointXY(nom)));
    QTest::mousePress(vp, Qt::LeftButton, {}, depart);
    Mesure m;
    for (int i = 0; i < n; ++i) {
        // Small steps towards the middle of the grid, as a finger moves between two frames.
        const QPoint p = depart - QPoint(i % 120, (i % 60));
        QElapsedTimer t;
        t.start();
        QMouseEvent move(QEvent::MouseMove, p, vp->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        QCoreApplication::processEvents(); // the update and paint of the next frame
        m.ajouter(t.nsecsElapsed());
    }
    QTest::mouseRelease(vp, Qt::LeftButton, {}, depart);
    e.horloge.advanceBy(1000);
    m.afficher(QStringLiteral("drag %1 %2").arg(geom::texteCode(code), figure::texteGenre(genre)));
}

void images(Ecran &e, const QString &dossier)
{
    for (const figure::Ligne &l : figure::table()) {
        const QString nom = dossier + QStringLiteral("/%1-%2").arg(geom::texteCode(l.code), figure::texteGenre(l.genre));
        e.exercice().nouvelleQuestion(l.code, l.genre);
        e.horloge.advanceBy(1000);
        e.app.vue()->grab().save(nom + QStringLiteral("-question.png"));
        const figure::Question &q = e.exercice().question();
        geom::Grille *g = e.app.cadre()->grille();
        for (int i = 0; i < q.nbPoints(); ++i) {
            const QPointF juste = q.solutions[i];
            const QPointF s = juste + (i == 0 ? QPointF(juste.x() > 0 ? -1 : 1, 0) : QPointF());
            g->idPoint(q.image(i))->setPos(g->getCoordoXY(s.x(), s.y()));
            g->reconstruitFiguresDe(q.image(i));
        }
        emit e.app.cadre()->valider()->clicked();
        e.horloge.advanceBy(1000);
        e.app.vue()->grab().save(nom + QStringLiteral("-faux.png"));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication qapp(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false"));
    const bool court = qEnvironmentVariableIsSet("BENCH_COURT");
    Ecran e;
    if (const QString dossier = qEnvironmentVariable("BENCH_IMAGES"); !dossier.isEmpty()) {
        images(e, dossier);
        return 0;
    }
    construire(e, court ? 500 : 10000);
    glisser(e, CodeTransfo::SC, Genre::Triangle, court ? 200 : 2000);
    glisser(e, CodeTransfo::T, Genre::Cercle, court ? 200 : 2000);
    return 0;
}
