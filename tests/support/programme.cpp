/*
 * Starts the application in a real window and turns scene positions into mouse and touch events
 * for it. Mouse events go to the viewport, touches to the top-level window, each with its own
 * mapping. The gestures leave the animation clock alone; ouvrir() and continuer() move it through
 * attendre().
 */
#include "tests/support/programme.h"

#include "tests/support/scene.h"

#include <QWindow>
#include <QtTest>

namespace essai {

Programme::Programme(std::uint64_t graine, QSize taille, const std::function<void(app::Application &)> &installer)
    : app(platform::PlatformInfo{QStringLiteral("Linux"), taille}, graine)
{
    // An empty std::function, the default here, would throw if called.
    if (installer)
        installer(app);
    app.show();
    app.vue()->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(app.vue()));
    // Active, so that typed keys reach the item with the keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(app.vue()));
}

// The lambda may move `inscription` out because the delegated constructor calls it just once,
// before this body runs.
Programme::Programme(app::TypeExercice type, app::Inscription inscription, std::uint64_t graine, QSize taille)
    : Programme(graine, taille, [&](app::Application &a) { a.inscrire(type, std::move(inscription)); })
{
    type_ = type;
    attendre(1000);
}

void Programme::ouvrir(int nbQuestions, const QStringList &codes)
{
    QVERIFY2(type_, "a program made with one exercise");
    app.reglages.nbQuestions = nbQuestions;
    // Slots count from 1, the list from 0: codes {"SA", "T"} set slots 1 and 3 to 1, the others to
    // 0.
    for (int k = 1; k <= 5; ++k)
        app.reglages.tabTransfo[std::size_t(k)] = codes.contains(kCodesAccueil[k - 1]) ? 1 : 0;
    app.ouvrirExercice(*type_);
    attendre(600);
}

void Programme::cliquer(QPointF scene) { QTest::mouseClick(viewport(), Qt::LeftButton, {}, ecran(scene)); }
void Programme::doubleCliquer(QPointF scene) { QTest::mouseDClick(viewport(), Qt::LeftButton, {}, ecran(scene)); }

QWindow *Programme::fenetre() const { return app.vue()->window()->windowHandle(); }
QPoint Programme::dansFenetre(QPointF scene) const { return viewport()->mapTo(app.vue()->window(), ecran(scene)); }

void Programme::toucher(QPointF scene)
{
    // Each temporary sequence sends its event when destroyed at the end of the statement, so press
    // and release arrive separately.
    QTest::touchEvent(fenetre(), ecranTactile()).press(0, dansFenetre(scene));
    QTest::touchEvent(fenetre(), ecranTactile()).release(0, dansFenetre(scene));
}

void Programme::glisser(QPointF de, QPointF a, bool doigt)
{
    // From (100, 100) to (300, 200), the drag passes through (200, 150).
    const QPointF milieu = (de + a) / 2;
    if (doigt) {
        QTest::touchEvent(fenetre(), ecranTactile()).press(0, dansFenetre(de));
        QTest::touchEvent(fenetre(), ecranTactile()).move(0, dansFenetre(milieu));
        QTest::touchEvent(fenetre(), ecranTactile()).move(0, dansFenetre(a));
        QTest::touchEvent(fenetre(), ecranTactile()).release(0, dansFenetre(a));
        return;
    }
    QTest::mousePress(viewport(), Qt::LeftButton, {}, ecran(de));
    QTest::mouseMove(viewport(), ecran(milieu));
    QTest::mouseMove(viewport(), ecran(a));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, ecran(a));
}

void Programme::continuer()
{
    attendre(300);
    QVERIFY(cadre().btInv());
    cliquer(QPointF(10, app.hauteurScene - 10));
    attendre(600);
}

} // namespace essai
