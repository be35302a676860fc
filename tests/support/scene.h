#pragma once
// A look at what the program's scene holds, as the tests that walk it need: what
// a pupil could press, what is shown, and the deferred work a handler leaves.
#include "app/cadreexercice.h"
#include "app/couche.h"
#include "app/qrcode.h"
#include "geom/pointmobile.h"
#include "platform/symbol.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPointingDevice>
#include <QtTest>

namespace essai {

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

} // namespace essai
