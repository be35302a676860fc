// bench_point: medians and worst cases, in microseconds.
//   drag: one pointer move on the real view while a point is dragged, with the
//         repaint it causes at 1920x1080; with and without dependent figures.
//   build: building a point question (draw loop and figures) for each code,
//          10,000 seeded builds each.
#include "app/application.h"
#include "app/cadreexercice.h"
#include "app/designs.h"
#include "bench/point/charge.h"
#include "exercices/installation.h"
#include "exercices/point/exercicepoint.h"
#include "geom/grille.h"
#include "platform/manualclock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Mesure {
    std::vector<double> us;
    void ajouter(qint64 ns) { us.push_back(ns / 1000.0); }
    void afficher(const char *quoi)
    {
        std::sort(us.begin(), us.end());
        std::printf("%-44s median %8.1f us   worst %8.1f us   (%zu runs)\n", quoi, us[us.size() / 2], us.back(),
                    us.size());
    }
};

app::CadreExercice *ouvrir(app::Application &a, platform::ManualClock &h)
{
    exercices::installer(a);
    a.show();
    if (!QTest::qWaitForWindowExposed(a.vue()))
        std::printf("window not exposed: repaints are not measured\n");
    h.advanceBy(1000);
    a.ouvrirExercice(app::TypeExercice::Point);
    h.advanceBy(1000);
    return a.cadre();
}

using banc::Charge;
using banc::dessinerCharge;

void glisser(Charge charge, const char *quoi)
{
    platform::ManualClock h;
    app::Application a({QStringLiteral("Linux"), {1920, 1080}}, 1);
    app::CadreExercice *c = ouvrir(a, h);
    geom::Grille *g = c->grille();
    g->supprimeTout();
    g->addMobilePoint(QStringLiteral("A'"), 0, 0, app::designs::design1, true);
    dessinerCharge(g, charge);
    QWidget *vp = a.vue()->viewport();
    const QPoint depart = a.vue()->mapFromScene(g->mapToScene(g->getCoordoXY(0, 0)));
    QTest::mousePress(vp, Qt::LeftButton, {}, depart);
    Mesure m;
    const int n = qEnvironmentVariableIsSet("BENCH_COURT") ? 200 : 2000;
    for (int i = 0; i < n; ++i) {
        // Small steps around the start, as a finger moves between two frames.
        const QPoint p = depart + QPoint((i % 40) - 20, (i % 24) - 12);
        QElapsedTimer t;
        t.start();
        QMouseEvent move(QEvent::MouseMove, p, vp->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        // The update the move schedules, and the paint of its region, as the
        // event loop would do them for the next frame.
        QCoreApplication::processEvents();
        m.ajouter(t.nsecsElapsed());
    }
    QTest::mouseRelease(vp, Qt::LeftButton, {}, depart);
    m.afficher(quoi);
}

void construire()
{
    platform::ManualClock h;
    app::Application a({QStringLiteral("Linux"), {1920, 1080}}, 7);
    app::CadreExercice *c = ouvrir(a, h);
    auto *ex = dynamic_cast<point::ExercicePoint *>(c->exercice());
    if (!ex)
        return;
    for (geom::CodeTransfo code : {geom::CodeTransfo::SA, geom::CodeTransfo::SC, geom::CodeTransfo::T,
                                   geom::CodeTransfo::R, geom::CodeTransfo::H}) {
        Mesure m;
        for (int i = 0; i < 10000; ++i) {
            QElapsedTimer t;
            t.start();
            ex->nouvelleQuestion(code);
            m.ajouter(t.nsecsElapsed());
            // Let a frame pass now and then, so finished tweens and removed figures
            // are cleaned up as they are between a pupil's questions.
            if (i % 16 == 0)
                h.advanceBy(16);
        }
        const QString quoi = QStringLiteral("build a question, ") + geom::texteCode(code);
        m.afficher(qPrintable(quoi));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false"));
    glisser(Charge::Aucune, "drag move + repaint, nothing attached");
    glisser(Charge::Segment, "drag move + repaint, image segment");
    glisser(Charge::Triangle, "drag move + repaint, image triangle");
    glisser(Charge::Cercle, "drag move + repaint, image circle");
    glisser(Charge::Tout, "drag move + repaint, five large figures");
    if (!qEnvironmentVariableIsSet("BENCH_COURT"))
        construire();
    return 0;
}
