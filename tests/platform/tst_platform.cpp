#include "platform/effects.h"
#include "platform/frameticker.h"
#include "platform/manualclock.h"
#include "platform/symbol.h"
#include "platform/tween.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QtTest>

using namespace platform;

namespace {

// A 40 x 40 item: an opaque red square with a half-transparent blue band.
class Carre : public QGraphicsObject {
public:
    QRectF boundingRect() const override { return {0, 0, 40, 40}; }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->fillRect(QRectF(0, 0, 40, 20), QColor(255, 0, 0));
        p->fillRect(QRectF(0, 20, 40, 20), QColor(0, 0, 255, 128));
    }
};

QImage rendre(QGraphicsScene &scene, QSize size = {80, 80})
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    scene.render(&p, QRectF(QPointF(), size), QRectF(QPointF(), size));
    return img;
}

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void tweenReachesEndAndCallsBack();
    void stopTweensSkipsCallback();
    void idleTimeIsNotCreditedToTheNextTween();
    void newTweenTakesPropertyOver();
    void tintIsFlatAndKeepsAlpha();
    void tintAndShadowTogether();
    void removeTintRestoresArtwork();
    void frameTickerRunsOnTheClock();
    void symbolPartsStatesAndClicks();
};

void TestPlatform::tweenReachesEndAndCallsBack()
{
    ManualClock clock;
    QGraphicsScene scene;
    auto *c = new Carre;
    scene.addItem(c);
    int done = 0;
    Tween(c, 0.5).pos({100, 50}).scale(2).opacity(0.25).easing(Easing::BackOut).onDone([&] { ++done; }).start();
    clock.advance(250);
    QVERIFY(c->x() > 0 && c->x() < 110);
    QCOMPARE(done, 0);
    clock.advance(300);
    QCOMPARE(c->pos(), QPointF(100, 50));
    QCOMPARE(c->scale(), 2.0);
    QCOMPARE(c->opacity(), 0.25);
    QCOMPARE(done, 1);
    QVERIFY(!isTweening(c));
}

void TestPlatform::idleTimeIsNotCreditedToTheNextTween()
{
    // A second with nothing animating, then a 0.5 s tween: one frame later it
    // has only just begun.
    ManualClock clock;
    QGraphicsScene scene;
    auto *c = new Carre;
    scene.addItem(c);
    clock.advance(1000);
    Tween(c, 0.5).x(100).easing(Easing::Linear).start();
    clock.advance(16);
    QVERIFY2(c->x() < 10, qPrintable(QString::number(c->x())));
    clock.advance(250);
    QVERIFY2(c->x() > 40 && c->x() < 60, qPrintable(QString::number(c->x())));
}

void TestPlatform::stopTweensSkipsCallback()
{
    ManualClock clock;
    QGraphicsScene scene;
    auto *c = new Carre;
    scene.addItem(c);
    bool done = false;
    Tween(c, 0.3).x(60).onDone([&] { done = true; }).start();
    clock.advance(100);
    stopTweens(c);
    const qreal x = c->x();
    clock.advance(500);
    QCOMPARE(c->x(), x);
    QVERIFY(!done);
}

void TestPlatform::newTweenTakesPropertyOver()
{
    // A second click on a count button must win over the first one's tint.
    ManualClock clock;
    QGraphicsScene scene;
    auto *c = new Carre;
    scene.addItem(c);
    Tween(c, 0.5).tint(QColor(0x76D1DD)).start();
    Tween(c, 0.5).tint(QColor(0x44787F)).easing(Easing::BackOut).start();
    clock.advance(600);
    auto *e = qobject_cast<TintShadowEffect *>(c->graphicsEffect());
    QVERIFY(e);
    QCOMPARE(e->tintColor(), QColor(0x44787F));
    QCOMPARE(e->tintStrength(), 1.0);
}

void TestPlatform::tintIsFlatAndKeepsAlpha()
{
    ManualClock clock;
    QGraphicsScene scene;
    auto *c = new Carre;
    scene.addItem(c);
    Tween(c, 0.5).tint(QColor(0x7BDC8A)).start();
    clock.advance(500);
    const QImage img = rendre(scene);
    const QColor opaque = img.pixelColor(10, 10), translucide = img.pixelColor(10, 30);
    QCOMPARE(opaque.rgb() & 0xFFFFFF, QRgb(0x7BDC8A));
    QCOMPARE(opaque.alpha(), 255);
    QVERIFY(qAbs(translucide.alpha() - 128) <= 1);
    QVERIFY(qAbs(translucide.red() - 0x7B) <= 2 && qAbs(translucide.green() - 0xDC) <= 2);
    QCOMPARE(img.pixelColor(60, 60).alpha(), 0); // nothing painted outside
}

void TestPlatform::tintAndShadowTogether()
{
    ManualClock clock;
    QGraphicsScene scene;
    auto *c = new Carre;
    scene.addItem(c);
    Tween(c, 0.3).tint(QColor(0xEF653B)).shadow(Qt::black, 0.5, 12, 12).start();
    clock.advance(300);
    const QImage img = rendre(scene);
    QCOMPARE(img.pixelColor(10, 10).rgb() & 0xFFFFFF, QRgb(0xEF653B));
    // Below and right of the square, the shadow: dark and translucent.
    const QColor ombre = img.pixelColor(45, 45);
    QVERIFY2(ombre.alpha() > 20 && ombre.alpha() < 160, qPrintable(QString::number(ombre.alpha())));
    QVERIFY(ombre.red() < 40 && ombre.green() < 40);
}

void TestPlatform::removeTintRestoresArtwork()
{
    ManualClock clock;
    QGraphicsScene scene;
    auto *c = new Carre;
    scene.addItem(c);
    Tween(c, 0.5).tint(QColor(0x7BDC8A)).start();
    clock.advance(200);
    removeTint(c);
    clock.advance(500);
    QCOMPARE(rendre(scene).pixelColor(10, 10).rgb() & 0xFFFFFF, QRgb(0xFF0000));
}

void TestPlatform::frameTickerRunsOnTheClock()
{
    ManualClock clock;
    QObject owner;
    int frames = 0;
    double temps = 0;
    FrameTicker::run(&owner, [&](double dt) {
        ++frames;
        temps += dt;
        return frames < 5;
    });
    clock.advance(16 * 10);
    QCOMPARE(frames, 5);
    // Five frames of 16 ms, the first one counted from the ticker's start.
    QVERIFY2(temps >= 0.080 - 1e-9 && temps <= 0.096 + 1e-9, qPrintable(QString::number(temps)));
}

void TestPlatform::symbolPartsStatesAndClicks()
{
    QGraphicsScene scene;
    auto *s = new Symbol(QStringLiteral("Essai"));
    scene.addItem(s);
    QVERIFY(s->isValid());
    QCOMPARE(s->frame(), QRectF(-50, -20, 100, 40));
    SymbolPart *bouton = s->part(QStringLiteral("bouton"));
    QVERIFY(bouton);
    SymbolPart *coche = bouton->part(QStringLiteral("coche"));
    QVERIFY(coche);
    QCOMPARE(coche->parentItem(), bouton);
    QVERIFY(!s->part(QStringLiteral("degrade"))); // ids inside <defs> are not parts
    QCOMPARE(bouton->boundingRect(), QRectF(-40, -10, 30, 20));

    QCOMPARE(s->stateCount(), 2);
    QVERIFY(!s->part(QStringLiteral("etat_2"))->isVisible());
    s->setState(2);
    QVERIFY(s->part(QStringLiteral("etat_2"))->isVisible());
    QVERIFY(!s->part(QStringLiteral("etat_1"))->isVisible());

    // A part takes clicks only while someone listens; a click is a press and a
    // release both on the part, through the view as a pupil makes it.
    QGraphicsView vue(&scene);
    vue.setFrameShape(QFrame::NoFrame);
    vue.setSceneRect(s->frame());
    vue.setFixedSize(100, 40);
    vue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vue));
    const QPoint surBouton = vue.mapFromScene(QPointF(-15, 0)); // on the button, off its tick
    const QPoint horsBouton = vue.mapFromScene(QPointF(15, 10));
    QCOMPARE(bouton->acceptedMouseButtons(), Qt::NoButton);
    int clics = 0;
    auto c = QObject::connect(bouton, &SymbolPart::clicked, [&] { ++clics; });
    QCOMPARE(bouton->acceptedMouseButtons(), Qt::LeftButton);
    QTest::mouseClick(vue.viewport(), Qt::LeftButton, {}, surBouton);
    QCOMPARE(clics, 1);
    QTest::mousePress(vue.viewport(), Qt::LeftButton, {}, surBouton);
    QTest::mouseRelease(vue.viewport(), Qt::LeftButton, {}, horsBouton);
    QCOMPARE(clics, 1); // let go beside the button: no click
    QTest::mousePress(vue.viewport(), Qt::LeftButton, {}, horsBouton);
    QTest::mouseRelease(vue.viewport(), Qt::LeftButton, {}, surBouton);
    QCOMPARE(clics, 1); // pressed beside it: no click either
    QTest::mouseClick(vue.viewport(), Qt::LeftButton, {}, surBouton);
    QCOMPARE(clics, 2);
    QObject::disconnect(c);
    QCOMPARE(bouton->acceptedMouseButtons(), Qt::NoButton);

    // The cut-out nested part is drawn once, by its own item.
    QImage img(100, 40, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    scene.render(&p, QRectF(0, 0, 100, 40), QRectF(-50, -20, 100, 40));
    p.end();
    QCOMPARE(img.pixelColor(20, 20).rgb() & 0xFFFFFF, QRgb(0x00FF00));
    coche->setVisible(false);
    img.fill(Qt::transparent);
    p.begin(&img);
    scene.render(&p, QRectF(0, 0, 100, 40), QRectF(-50, -20, 100, 40));
    p.end();
    QCOMPARE(img.pixelColor(20, 20).rgb() & 0xFFFFFF, QRgb(0xFF0000));
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
