#pragma once
// Drives the whole program through its real view, the way the soak and the leak
// tests both need it: a fixed window, the animation clock in the test's hands,
// mouse and touch on the viewport, and a look at what the scene holds.
#include "app/application.h"
#include "app/cadreexercice.h"
#include "app/couche.h"
#include "app/qrcode.h"
#include "exercices/installation.h"
#include "geom/pointmobile.h"
#include "platform/manualclock.h"
#include "platform/symbol.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointingDevice>
#include <QWindow>
#include <QtTest>

namespace pilote {

// Qt keeps the test's touch screen registered for the whole run: make it once.
inline QPointingDevice *ecranTactile()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

// Deferred deletions are what the program does after a handler returns; a test
// with no event loop runs them by hand.
inline void viderCorbeille()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// How many receivers a signal has. `receivers` is protected in QObject; a pointer
// to it taken through a subclass may be applied to any object.
inline int recepteurs(const QObject *objet, const char *signal)
{
    struct Acces : QObject {
        static int compter(const QObject *o, const char *s) { return (o->*(&Acces::receivers))(s); }
    };
    return objet ? Acces::compter(objet, signal) : 0;
}

struct Programme {
    platform::ManualClock horloge;
    app::Application app;

    explicit Programme(std::uint64_t graine, QSize ecran = {1366, 768})
        : app(platform::PlatformInfo{QStringLiteral("Linux"), ecran}, graine)
    {
        exercices::installer(app);
        app.show();
        app.vue()->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(app.vue()));
        // Active, so that typed keys reach the field with the keyboard focus.
        QVERIFY(QTest::qWaitForWindowActive(app.vue()));
    }

    void attendre(int ms, int image = 16) { horloge.advanceBy(ms, image); }
    QWidget *viewport() const { return app.vue()->viewport(); }
    QPoint ecran(QPointF scene) const { return app.vue()->mapFromScene(scene); }

    void cliquer(QPointF scene) { QTest::mouseClick(viewport(), Qt::LeftButton, {}, ecran(scene)); }
    void cliquer(const QGraphicsItem *item) { cliquer(item->sceneBoundingRect().center()); }
    void doubleCliquer(QPointF scene) { QTest::mouseDClick(viewport(), Qt::LeftButton, {}, ecran(scene)); }
    // Touches go to the window, as a touch screen's do; positions in the window.
    QWindow *fenetre() const { return app.vue()->window()->windowHandle(); }
    QPoint dansFenetre(QPointF scene) const { return viewport()->mapTo(app.vue()->window(), ecran(scene)); }
    void toucher(QPointF scene)
    {
        QTest::touchEvent(fenetre(), ecranTactile()).press(0, dansFenetre(scene));
        QTest::touchEvent(fenetre(), ecranTactile()).release(0, dansFenetre(scene));
    }
    // A drag in three moves, by the mouse or by a finger.
    void glisser(QPointF de, QPointF a, bool doigt)
    {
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

    QRectF rectScene() const { return app.scene()->sceneRect(); }
};

// The items a pupil can reach, from the top of the stack down: shown, not fully
// transparent, on the screen. `QGraphicsScene::items()` without an area lists
// them in the order of their addresses in memory, which changes from run to run,
// and a walk that draws from such a list does not replay from its seed.
inline QList<QGraphicsItem *> enPile(const QGraphicsScene &scene)
{
    return scene.items(scene.sceneRect(), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
}

// What a pupil could press: every shown, enabled object of the scene that takes the
// left button and covers some of the screen. Symbol parts take clicks only while
// wired, so the list follows what the program armed; a new screen's objects come
// in without the tests knowing them.
inline QList<QGraphicsObject *> cibles(const QGraphicsScene &scene)
{
    QList<QGraphicsObject *> liste;
    for (QGraphicsItem *i : enPile(scene)) {
        QGraphicsObject *o = i->toGraphicsObject();
        if (o && o->isVisible() && o->isEnabled() && (o->acceptedMouseButtons() & Qt::LeftButton))
            liste << o;
    }
    return liste;
}

// The draggable points shown and not frozen.
inline QList<geom::PointMobile *> pointsMobiles(const QGraphicsScene &scene)
{
    QList<geom::PointMobile *> liste;
    for (QGraphicsItem *i : enPile(scene))
        if (auto *p = dynamic_cast<geom::PointMobile *>(i); p && p->isVisible() && p->isEnabled())
            liste << p;
    return liste;
}

inline int compterSymboles(const QGraphicsScene &scene, const QString &nom)
{
    int n = 0;
    for (QGraphicsItem *i : scene.items())
        if (auto *s = dynamic_cast<platform::Symbol *>(i); s && s->name() == nom && s->isVisible())
            ++n;
    return n;
}

// Continue layers shown: the click layers that lie at the continue layer's height.
inline int compterCouchesContinuer(const QGraphicsScene &scene)
{
    int n = 0;
    for (QGraphicsItem *i : scene.items())
        if (auto *c = dynamic_cast<app::CoucheClic *>(i);
            c && c->isVisible() && c->zValue() == app::CadreExercice::zContinuer)
            ++n;
    return n;
}

inline int compterImagesQR(const QGraphicsScene &scene)
{
    int n = 0;
    for (const QGraphicsItem *i : scene.items())
        n += i->type() == app::ImageQR::Type;
    return n;
}

} // namespace pilote
