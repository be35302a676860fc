#include "platform/artwork.h"
#include "platform/effects.h"
#include "platform/drawahead.h"
#include "platform/frameticker.h"
#include "platform/manualclock.h"
#include "platform/strokes.h"
#include "platform/symbol.h"
#include "platform/tween.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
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
    void untintFadesBackToTheArtwork();
    void blurMatchesPlainBoxBlur_data();
    void blurMatchesPlainBoxBlur();
    void shadowIsKeptUntilSomethingChanges_data();
    void shadowIsKeptUntilSomethingChanges();
    void shadowTweenFadesOneBlur();
    void shadowBlurredAheadIsTakenOnce_data();
    void shadowBlurredAheadIsTakenOnce();
    void partPicturesMatchQtsOwnCache_data();
    void partPicturesMatchQtsOwnCache();
    void partPicturesAreSharedAndFollowTheTransform();
    void preloadReadsInQuietFramesOnly();
    void scalingStandsInThenDrawsExactly();
    void primedPictureStandsInUntilItRests_data();
    void primedPictureStandsInUntilItRests();
    void piecesDrawTheWholeDrawing();
    void roundedStrokesLookLikeThePen_data();
    void roundedStrokesLookLikeThePen();
    void preparedInTurnWithinTheFrameShare_data();
    void preparedInTurnWithinTheFrameShare();
};

void TestPlatform::tweenReachesEndAndCallsBack()
{
    ManualClock clock;
    QGraphicsScene scene;
    auto *c = new Carre;
    scene.addItem(c);
    int done = 0;
    Tween(c, 0.5).pos({100, 50}).scale(2).opacity(0.25).easing(Easing::BackOut).onDone([&] { ++done; }).start();
    clock.advanceBy(250);
    QVERIFY(c->x() > 0 && c->x() < 110);
    QCOMPARE(done, 0);
    clock.advanceBy(300);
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
    clock.advanceBy(1000);
    Tween(c, 0.5).x(100).easing(Easing::Linear).start();
    clock.advanceBy(16);
    QVERIFY2(c->x() < 10, qPrintable(QString::number(c->x())));
    clock.advanceBy(250);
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
    clock.advanceBy(100);
    stopTweens(c);
    const qreal x = c->x();
    clock.advanceBy(500);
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
    clock.advanceBy(600);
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
    clock.advanceBy(500);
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
    clock.advanceBy(300);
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
    clock.advanceBy(200);
    removeTint(c);
    clock.advanceBy(500);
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
    clock.advanceBy(16 * 10);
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

void TestPlatform::untintFadesBackToTheArtwork()
{
    // A pupil moving the choice from one motif to the next: the first fades back to
    // its own colours, and touching it again during the fade tints it once more.
    ManualClock clock;
    QGraphicsScene scene;
    auto *c = new Carre;
    scene.addItem(c);
    Tween(c, 0.4).tint(QColor(0x78CED2)).start();
    clock.advanceBy(400);
    auto *e = qobject_cast<TintShadowEffect *>(c->graphicsEffect());
    QVERIFY(e);
    Tween(c, 0.4).untint().start();
    clock.advanceBy(200);
    QVERIFY2(e->tintStrength() > 0.1 && e->tintStrength() < 0.9, qPrintable(QString::number(e->tintStrength())));
    QCOMPARE(e->tintColor(), QColor(0x78CED2));
    clock.advanceBy(300);
    QCOMPARE(e->tintStrength(), 0.0);
    QCOMPARE(rendre(scene).pixelColor(10, 10).rgb() & 0xFFFFFF, QRgb(0xFF0000));
    QVERIFY(!isTweening(c));

    Tween(c, 0.4).tint(QColor(0x78CED2)).start();
    clock.advanceBy(400);
    Tween(c, 0.4).untint().start();
    clock.advanceBy(100);
    Tween(c, 0.4).tint(QColor(0xEF653B)).start();
    clock.advanceBy(500);
    QCOMPARE(e->tintStrength(), 1.0);
    QCOMPARE(e->tintColor(), QColor(0xEF653B));

    // Untinted while its colour still turns to green: the colour stays where it
    // was, it does not go on to green as it fades.
    Tween(c, 0.4).tint(QColor(0x7BDC8A)).start();
    clock.advanceBy(100);
    Tween(c, 0.4).untint().start();
    clock.advanceBy(500);
    QCOMPARE(e->tintStrength(), 0.0);
    QVERIFY(e->tintColor() != QColor(0x7BDC8A));

    // Nothing to untint: no tween, and no effect put on the object.
    auto *d = new Carre;
    scene.addItem(d);
    QVERIFY(!Tween(d, 0.4).untint().start());
    QVERIFY(!d->graphicsEffect());
    QVERIFY(!isTweening(d));
}

namespace {

// The plain three-pass box blur, one channel and one pixel at a time, to hold the
// fast one to: each pass averages 2r+1 neighbours along rows then along columns,
// rounding down, with zero outside the image.
QImage blurTemoin(const QImage &source, int r)
{
    QImage img = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width(), h = img.height();
    auto octet = [&](int x, int y, int c) -> uchar & { return img.scanLine(y)[x * 4 + c]; };
    for (int passe = 0; passe < 3; ++passe) {
        for (int sens = 0; sens < 2; ++sens) {
            const QImage avant = img.copy();
            auto lu = [&](int x, int y, int c) {
                return x < 0 || y < 0 || x >= w || y >= h ? 0 : int(avant.constScanLine(y)[x * 4 + c]);
            };
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 4; ++c) {
                        int somme = 0;
                        for (int k = -r; k <= r; ++k)
                            somme += sens == 0 ? lu(x + k, y, c) : lu(x, y + k, c);
                        octet(x, y, c) = uchar(somme / (2 * r + 1));
                    }
        }
    }
    return img;
}

} // namespace

void TestPlatform::blurMatchesPlainBoxBlur_data()
{
    QTest::addColumn<QColor>("haut");
    QTest::addColumn<QColor>("bas");
    QTest::addColumn<int>("rayon");
    QTest::newRow("ombre noire") << QColor(0, 0, 0) << QColor(0, 0, 0) << 6;
    QTest::newRow("bleu opaque et translucide") << QColor(0, 0, 255) << QColor(0, 0, 255, 128) << 1;
    QTest::newRow("rouge sur bleu") << QColor(255, 0, 0) << QColor(0, 0, 255, 128) << 3;
    QTest::newRow("couleurs quelconques") << QColor(200, 120, 40, 180) << QColor(30, 60, 90) << 2;
    QTest::newRow("rayon plus grand que l'image") << QColor(255, 255, 255) << QColor(90, 0, 90, 200) << 30;
}

void TestPlatform::blurMatchesPlainBoxBlur()
{
    QFETCH(QColor, haut);
    QFETCH(QColor, bas);
    QFETCH(int, rayon);
    QImage img(37, 29, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillRect(QRect(8, 6, 20, 8), haut);
    p.fillRect(QRect(3, 14, 25, 9), bas);
    p.end();
    const QImage attendu = blurTemoin(img, rayon);
    blurImage(img, rayon);
    QCOMPARE(img, attendu);
}

namespace {

// A 40 x 40 item with an opaque square somewhere inside it.
class Tache : public QGraphicsObject {
public:
    QRectF boundingRect() const override { return {0, 0, 40, 40}; }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override { p->fillRect(carre, couleur); }
    void change(const QRect &c, const QColor &k)
    {
        carre = c;
        couleur = k;
        update();
    }
    QRect carre;
    QColor couleur;
};

QImage rendrePremultiplie(QGraphicsScene &scene)
{
    QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    scene.render(&p, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
    return img;
}

// The square's shadow made with the plain blur, d px right and down, and the square on top.
QImage ombreAttendue(const QRect &carre, const QColor &couleur, const QColor &ombre, int flou, int d = 20)
{
    QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter(&img).fillRect(carre.translated(d, d), ombre);
    img = blurTemoin(img, int(std::lround(flou / 2.0)));
    QPainter(&img).fillRect(carre, couleur);
    return img;
}

} // namespace

void TestPlatform::shadowIsKeptUntilSomethingChanges_data()
{
    // Each row starts from a black shadow of blur 4, 20 px off, under a red square at (15, 15),
    // tinted throughout when the row has a tint, then changes what it says.
    QTest::addColumn<QColor>("teinte");
    QTest::addColumn<QColor>("ombre");
    QTest::addColumn<int>("flou");
    QTest::addColumn<int>("decalage");
    QTest::addColumn<QRect>("carre");
    QTest::addColumn<QColor>("couleur");
    QTest::addColumn<bool>("ombreRefaite");
    const QColor noir(0, 0, 0), rouge(255, 0, 0), aucune;
    const QRect ici(15, 15, 10, 10);
    QTest::newRow("rien ne change") << aucune << noir << 4 << 20 << ici << rouge << false;
    QTest::newRow("couleur de l'ombre") << aucune << QColor(20, 60, 200) << 4 << 20 << ici << rouge << true;
    QTest::newRow("flou") << aucune << noir << 8 << 20 << ici << rouge << true;
    // The same padded source, so only the blur itself tells the shadows apart.
    QTest::newRow("flou plus fort, ombre plus proche") << aucune << noir << 8 << 16 << ici << rouge << true;
    QTest::newRow("carré déplacé") << aucune << noir << 4 << 20 << QRect(12, 18, 10, 10) << rouge << true;
    QTest::newRow("carré agrandi") << aucune << noir << 4 << 20 << QRect(15, 15, 11, 10) << rouge << true;
    QTest::newRow("carré d'une autre couleur") << aucune << noir << 4 << 20 << ici << QColor(0, 160, 0) << false;
    QTest::newRow("teinté, rien ne change") << QColor(0x7BDC8A) << noir << 4 << 20 << ici << rouge << false;
    QTest::newRow("teinté, carré déplacé") << QColor(0x7BDC8A) << noir << 4 << 20 << QRect(12, 18, 10, 10) << rouge << true;
}

void TestPlatform::shadowIsKeptUntilSomethingChanges()
{
    QFETCH(QColor, teinte);
    QFETCH(QColor, ombre);
    QFETCH(int, flou);
    QFETCH(int, decalage);
    QFETCH(QRect, carre);
    QFETCH(QColor, couleur);
    QFETCH(bool, ombreRefaite);
    QGraphicsScene scene;
    auto *t = new Tache;
    scene.addItem(t);
    t->change(QRect(15, 15, 10, 10), QColor(255, 0, 0));
    TintShadowEffect *e = TintShadowEffect::of(t);
    e->setShadowColor(Qt::black);
    e->setShadowOpacity(1);
    e->setShadowBlur(4);
    e->setShadowDistance(20 * std::sqrt(2.0));
    if (teinte.isValid()) {
        e->setTintColor(teinte);
        e->setTintStrength(1);
    }
    const QColor dessus = teinte.isValid() ? teinte : QColor(255, 0, 0);
    QCOMPARE(rendrePremultiplie(scene), ombreAttendue(QRect(15, 15, 10, 10), dessus, Qt::black, 4));
    QCOMPARE(e->shadowRenders(), 1);

    e->setShadowColor(ombre);
    e->setShadowBlur(flou);
    e->setShadowDistance(decalage * std::sqrt(2.0));
    if (carre != t->carre || couleur != t->couleur)
        t->change(carre, couleur);
    QCOMPARE(rendrePremultiplie(scene), ombreAttendue(carre, teinte.isValid() ? teinte : couleur, ombre, flou, decalage));
    QCOMPARE(e->shadowRenders(), ombreRefaite ? 2 : 1);
}

void TestPlatform::shadowBlurredAheadIsTakenOnce_data()
{
    // A shadow blurred ahead for the source `carre` (of the 64 px square the effect
    // lays out: the 40 px item, 20 px off, blur 4 around it), in `ombre` and `flou`;
    // then the red square at (15, 15) is drawn with a black shadow of blur 4.
    QTest::addColumn<QRect>("carre");
    QTest::addColumn<QColor>("ombre");
    QTest::addColumn<int>("flou");
    QTest::addColumn<int>("floutees");
    QTest::addColumn<bool>("enEtapes"); // blurred a step a frame rather than at once
    QTest::newRow("the same opacity") << QRect(15, 15, 10, 10) << QColor(Qt::black) << 4 << 0 << false;
    QTest::newRow("the same, in steps") << QRect(15, 15, 10, 10) << QColor(Qt::black) << 4 << 0 << true;
    QTest::newRow("a pixel off") << QRect(16, 15, 10, 10) << QColor(Qt::black) << 4 << 1 << false;
    QTest::newRow("a pixel off, in steps") << QRect(16, 15, 10, 10) << QColor(Qt::black) << 4 << 1 << true;
    QTest::newRow("another colour") << QRect(15, 15, 10, 10) << QColor(Qt::blue) << 4 << 1 << false;
    QTest::newRow("another blur") << QRect(15, 15, 10, 10) << QColor(Qt::black) << 8 << 1 << false;
}

void TestPlatform::shadowBlurredAheadIsTakenOnce()
{
    QFETCH(QRect, carre);
    QFETCH(QColor, ombre);
    QFETCH(int, flou);
    QFETCH(int, floutees);
    QFETCH(bool, enEtapes);
    QImage source(64, 64, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::transparent);
    QPainter(&source).fillRect(carre, QColor(0, 200, 0));
    if (enEtapes) {
        ShadowAhead ahead(source, ombre, flou);
        int etapes = 1;
        while (ahead.step())
            ++etapes;
        QVERIFY(etapes > 2); // spread over frames, not done at once
    } else {
        TintShadowEffect::blurAhead(source, ombre, flou);
    }
    const QImage attendue = ombreAttendue(QRect(15, 15, 10, 10), QColor(255, 0, 0), Qt::black, 4);
    for (int fois : {floutees, 1}) { // a second item finds nothing kept
        QGraphicsScene scene;
        auto *t = new Tache;
        scene.addItem(t);
        t->change(QRect(15, 15, 10, 10), QColor(255, 0, 0));
        TintShadowEffect *e = TintShadowEffect::of(t);
        e->setShadowColor(Qt::black);
        e->setShadowOpacity(1);
        e->setShadowBlur(4);
        e->setShadowDistance(20 * std::sqrt(2.0));
        QCOMPARE(rendrePremultiplie(scene), attendue);
        QCOMPARE(e->shadowRenders(), fois);
    }
    // Nothing left that a later test could take.
    QImage rien(1, 1, QImage::Format_ARGB32_Premultiplied);
    rien.fill(Qt::transparent);
    TintShadowEffect::blurAhead(rien, Qt::black, 4);
}

void TestPlatform::shadowTweenFadesOneBlur()
{
    // A panel's shadow fades in at its final blur and distance: blurred once,
    // however many frames the fade is drawn in.
    ManualClock clock;
    QGraphicsScene scene;
    auto *t = new Tache;
    scene.addItem(t);
    t->change(QRect(15, 15, 10, 10), QColor(255, 0, 0));
    Tween(t, 0.3).shadow(Qt::black, 1, 4, 20 * std::sqrt(2.0)).start();
    for (int k = 0; k < 6; ++k) {
        clock.advanceBy(50);
        rendrePremultiplie(scene);
    }
    QCOMPARE(rendrePremultiplie(scene), ombreAttendue(QRect(15, 15, 10, 10), QColor(255, 0, 0), Qt::black, 4));
    QCOMPARE(TintShadowEffect::of(t)->shadowRenders(), 1);
}

namespace {

// The disc of Disque.svg drawn straight from the whole file and kept by Qt's own
// device coordinate cache: what every symbol part looked like before the pictures
// were shared. Its bounds are the circle's, stroke included, written by hand.
class DisqueQt : public QGraphicsObject {
public:
    DisqueQt() : svg_(QStringLiteral(":/symbols/Disque.svg")) { setCacheMode(DeviceCoordinateCache); }
    QRectF boundingRect() const override { return {9.25, 4.25, 21.5, 21.5}; }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        svg_.render(p, QStringLiteral("disque"), boundingRect());
    }

private:
    mutable QSvgRenderer svg_;
};

QImage rendreScene(QGraphicsScene &scene)
{
    QImage img(120, 90, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    scene.render(&p, QRectF(0, 0, 120, 90), QRectF(0, 0, 120, 90));
    return img;
}

} // namespace

void TestPlatform::partPicturesMatchQtsOwnCache_data()
{
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<double>("echelle");
    QTest::addColumn<double>("rotation");
    QTest::newRow("whole pixels") << QPointF(10, 20) << 1.0 << 0.0;
    QTest::newRow("between pixels, scaled") << QPointF(13.37, 7.71) << 1.73 << 0.0;
    QTest::newRow("shrunk") << QPointF(40.5, 30.25) << 0.61 << 0.0;
    QTest::newRow("quarter turn") << QPointF(70.2, 5.9) << 1.0 << 90.0;
    QTest::newRow("quarter turn, scaled") << QPointF(70.2, 5.9) << 1.2 << 90.0;
    QTest::newRow("turned a little") << QPointF(30.6, 12.1) << 1.4 << 17.0;
}

void TestPlatform::partPicturesMatchQtsOwnCache()
{
    QFETCH(QPointF, place);
    QFETCH(double, echelle);
    QFETCH(double, rotation);
    auto poser = [&](QGraphicsItem *i) {
        i->setPos(place);
        i->setScale(echelle);
        i->setRotation(rotation);
    };
    QGraphicsScene attendue, vue;
    auto *qt = new DisqueQt;
    poser(qt);
    attendue.addItem(qt);
    auto *s = new Symbol(QStringLiteral("Disque"));
    QVERIFY(s->part(QStringLiteral("disque")));
    poser(s);
    vue.addItem(s);
    QCOMPARE(rendreScene(vue), rendreScene(attendue));
    // Moved by a whole pixel and a fraction: the picture moves along, as Qt's does.
    qt->moveBy(1.45, 2.3);
    s->moveBy(1.45, 2.3);
    QCOMPARE(rendreScene(vue), rendreScene(attendue));
}

void TestPlatform::partPicturesAreSharedAndFollowTheTransform()
{
    QPixmapCache::clear();
    ArtworkLibrary &library = ArtworkLibrary::instance();
    QGraphicsScene scene;
    auto *a = new Symbol(QStringLiteral("Disque"));
    a->setPos(5.25, 5.5);
    scene.addItem(a);
    // The symbol's own drawing and its disc: two pictures.
    int avant = library.picturesDrawn();
    const QImage premier = rendreScene(scene);
    QCOMPARE(library.picturesDrawn() - avant, 2);

    struct Cas {
        const char *quoi;
        std::function<void()> changer;
        int dessinees;
    };
    Symbol *b = nullptr, *apart = nullptr;
    const Cas cas[] = {
        {"drawn again unchanged", [] {}, 0},
        {"moved by whole pixels", [&] { a->moveBy(7, 3); }, 0},
        {"a second symbol at the same fraction of a pixel",
         [&] {
             b = new Symbol(QStringLiteral("Disque"));
             b->setPos(55.25, 40.5);
             scene.addItem(b);
         },
         0},
        {"scaled", [&] { a->setScale(1.5); }, 2},
        {"scaled back", [&] { a->setScale(1); }, 0},
        {"a tinted part", [&] { TintShadowEffect::of(a->part(QStringLiteral("disque")))->setTintStrength(0.5); }, 0},
        // A symbol apart draws its own pictures and leaves none in the cache.
        {"a symbol apart, where a shared one would share",
         [&] {
             apart = new Symbol(QStringLiteral("Disque"));
             apart->setApart(true);
             apart->setPos(75.25, 2.5);
             scene.addItem(apart);
         },
         2},
        {"the symbol apart drawn again", [] {}, 0},
        {"the symbol apart, turned", [&] { apart->setRotation(30); }, 2},
        {"a shared symbol just where the one apart stands",
         [&] {
             auto *c = new Symbol(QStringLiteral("Disque"));
             c->setPos(apart->pos());
             c->setRotation(30);
             scene.addItem(c);
         },
         2},
    };
    for (const Cas &c : cas) {
        avant = library.picturesDrawn();
        c.changer();
        rendreScene(scene);
        QVERIFY2(library.picturesDrawn() - avant == c.dessinees, c.quoi);
    }
    // The shared pictures show what the first one did: the second disc is the first
    // one's pixels, 50 px right and 35 down.
    const QImage image = rendreScene(scene);
    QCOMPARE(image.copy(QRect(55, 40, 40, 30)), premier.copy(QRect(5, 5, 40, 30)));
}

void TestPlatform::preloadReadsInQuietFramesOnly()
{
    ManualClock clock;
    ArtworkLibrary &library = ArtworkLibrary::instance();
    QVERIFY(!library.isLoaded(QStringLiteral("Lot")));
    QObject ecran;
    bool calme = false;
    library.preload(&ecran, {QStringLiteral("Lot")}, [&] { return calme; });
    clock.advanceBy(16 * 5);
    QVERIFY(!library.isLoaded(QStringLiteral("Lot")));
    calme = true;
    clock.advanceBy(16 * 2);
    QVERIFY(library.isLoaded(QStringLiteral("Lot"))); // asked for first, read first
    // Read ahead or read on the spot, the artwork draws the same.
    QGraphicsScene lue, attendue;
    auto *s = new Symbol(QStringLiteral("Lot"));
    s->setPos(3.3, 4.4);
    lue.addItem(s);
    auto *qt = new DisqueQt;
    qt->setPos(3.3, 4.4);
    attendue.addItem(qt);
    QCOMPARE(rendreScene(lue), rendreScene(attendue));
}

void TestPlatform::scalingStandsInThenDrawsExactly()
{
    // A button growing in, frame after frame: the first picture is drawn scaled
    // while it stays near, and once the scale holds still the part looks exactly
    // as Qt's own cache would have drawn it at its last scale.
    QPixmapCache::clear();
    ArtworkLibrary &library = ArtworkLibrary::instance();
    QGraphicsScene attendue, vue;
    auto *qt = new DisqueQt;
    attendue.addItem(qt);
    auto *s = new Symbol(QStringLiteral("Disque"));
    vue.addItem(s);
    const int avant = library.picturesDrawn();
    for (double echelle : {1.0, 1.04, 1.09, 1.13, 1.15}) {
        for (QGraphicsItem *i : {static_cast<QGraphicsItem *>(qt), static_cast<QGraphicsItem *>(s)}) {
            i->setScale(echelle);
            i->setPos(11.3 * echelle, 7.6);
        }
        rendreScene(attendue);
        rendreScene(vue);
    }
    QCOMPARE(library.picturesDrawn() - avant, 2); // the symbol's drawing and its disc, once
    // Then it slides a little: a move keeps the picture of its last scale.
    qt->moveBy(1.3, 0.45);
    s->moveBy(1.3, 0.45);
    QCOMPARE(rendreScene(vue), rendreScene(attendue));
}

namespace {

// The render hints rendreScene paints with, as a painter reports them.
QPainter::RenderHints indicesRendu()
{
    QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    return p.renderHints();
}

} // namespace

void TestPlatform::primedPictureStandsInUntilItRests_data()
{
    // The symbol comes in from `depart`, scaled `echelleDepart`, towards its
    // resting place (35.3, 20.6) at scale 1.3 that its pictures were drawn for,
    // and stops at `arret`.
    QTest::addColumn<QPointF>("depart");
    QTest::addColumn<double>("echelleDepart");
    QTest::addColumn<QPointF>("arret");
    QTest::addColumn<double>("echelleArret");
    QTest::addColumn<int>("dessinees");
    QTest::newRow("slides in to rest") << QPointF(35.3, -40.27) << 1.3 << QPointF(35.3, 20.6) << 1.3 << 0;
    QTest::newRow("grows in to rest") << QPointF(35.3, 20.6) << 0.2 << QPointF(35.3, 20.6) << 1.3 << 0;
    QTest::newRow("stops short") << QPointF(35.3, -40.27) << 1.3 << QPointF(35.3, 11.45) << 1.3 << 2;
    QTest::newRow("stops smaller") << QPointF(35.3, 20.6) << 0.2 << QPointF(35.3, 20.6) << 0.9 << 2;
}

void TestPlatform::primedPictureStandsInUntilItRests()
{
    QFETCH(QPointF, depart);
    QFETCH(double, echelleDepart);
    QFETCH(QPointF, arret);
    QFETCH(double, echelleArret);
    QFETCH(int, dessinees);
    QPixmapCache::clear();
    ManualClock clock;
    ArtworkLibrary &library = ArtworkLibrary::instance();
    const QTransform repos(1.3, 0, 0, 1.3, 35.3, 20.6);
    QObject ecran;
    library.prepare(&ecran, QStringLiteral("Disque"), {repos, 1, indicesRendu()});
    clock.advanceBy(16 * 4);

    QGraphicsScene vue, attendue;
    auto *s = new Symbol(QStringLiteral("Disque"));
    vue.addItem(s);
    s->setPos(depart);
    s->setScale(echelleDepart);
    s->primeAt({repos, 1, indicesRendu()});
    QCOMPARE(s->primedParts(), 2); // the symbol's drawing and its disc
    const int avant = library.picturesDrawn();
    for (int k = 0; k <= 8; ++k) {
        const double t = k / 8.0;
        s->setPos(depart + (arret - depart) * t);
        s->setScale(echelleDepart + (echelleArret - echelleDepart) * t);
        rendreScene(vue);
        clock.advanceBy(16);
    }
    rendreScene(vue); // it has held still for a frame
    QCOMPARE(library.picturesDrawn() - avant, dessinees);
    QCOMPARE(s->primedParts(), 0);
    // At rest it looks as Qt's own cache draws it there at once.
    auto *qt = new DisqueQt;
    qt->setPos(arret);
    qt->setScale(echelleArret);
    attendue.addItem(qt);
    QCOMPARE(rendreScene(vue), rendreScene(attendue));
}

// Symbols drawn ahead together share the frames: a step at a time, in order, and
// one waiting for its screen's quiet frames holds none of the others up. With no
// share of the frame left to them, a frame takes one step; with the program's
// share, a frame takes several of the small pictures.
void TestPlatform::preparedInTurnWithinTheFrameShare_data()
{
    QTest::addColumn<bool>("partDuProgramme");
    QTest::newRow("une étape par image") << false;
    QTest::newRow("la part du programme") << true;
}

void TestPlatform::preparedInTurnWithinTheFrameShare()
{
    QFETCH(bool, partDuProgramme);
    QPixmapCache::clear();
    ManualClock clock;
    ArtworkLibrary &library = ArtworkLibrary::instance();
    DrawAhead &file = DrawAhead::instance();
    file.setFrameShare(partDuProgramme ? DrawAhead::kFrameShare : std::chrono::nanoseconds(0));
    QObject ecran;
    bool calme = false;
    library.prepare(&ecran, QStringLiteral("Disque"), {QTransform::fromScale(1.1, 1.1), 1, indicesRendu()},
                    [&calme] { return calme; });
    library.prepare(&ecran, QStringLiteral("Disque"), {QTransform::fromScale(1.2, 1.2), 1, indicesRendu()});
    library.prepare(&ecran, QStringLiteral("Disque"), {QTransform::fromScale(1.3, 1.3), 1, indicesRendu()});
    const int avant = library.picturesDrawn();
    for (int k = 0; k < 12; ++k) {
        const int n = library.picturesDrawn();
        clock.advanceBy(16);
        if (!partDuProgramme)
            QVERIFY2(library.picturesDrawn() - n <= 1, "two pictures in one frame");
        else if (k == 0) // more than one step, however slow the machine
            QVERIFY(library.picturesDrawn() - n >= 2);
    }
    QCOMPARE(library.picturesDrawn() - avant, 4); // the two free symbols, two pictures each
    calme = true;
    clock.advanceBy(16 * 4);
    QCOMPARE(library.picturesDrawn() - avant, 6);
    QVERIFY(file.isEmpty());
    file.setFrameShare(DrawAhead::kFrameShare);
}

void TestPlatform::piecesDrawTheWholeDrawing()
{
    // The about panel's drawing, drawn ahead a piece a frame, is the same picture.
    const Artwork &a = ArtworkLibrary::instance().artwork(QStringLiteral("Infos"));
    QVERIFY(a.valid);
    QVERIFY(a.pieces() > 1);
    auto dessin = [&](bool morceaux) {
        QImage img(700, 400, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        for (int k = 0; k < (morceaux ? a.pieces() : 1); ++k) {
            QPainter p(&img);
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            p.setWorldTransform(QTransform(0.57, 0, 0, 0.57, 350.3, 200.45));
            if (morceaux)
                a.drawPiece(&p, k);
            else
                a.draw(&p, -1);
        }
        return img;
    };
    const QImage entier = dessin(false);
    QVERIFY(entier.pixel(350, 200) != 0);
    QCOMPARE(dessin(true), entier);

    // Drawn ahead frame by frame, it is the picture drawn on the spot.
    QPixmapCache::clear();
    ManualClock clock;
    ArtworkLibrary &library = ArtworkLibrary::instance();
    const QTransform repos(0.57, 0, 0, 0.57, 350.3, 200.45);
    QObject ecran;
    library.prepare(&ecran, QStringLiteral("Infos"), {repos, 1, indicesRendu()});
    clock.advanceBy(16 * (a.pieces() + 2 + int(a.parts.size())));
    const QPixmap avance = library.pictureAt(a, -1, {repos, 1, indicesRendu()}, nullptr, true);
    QVERIFY(!avance.isNull());
    QPixmapCache::clear();
    QCOMPARE(avance.toImage(), library.pictureAt(a, -1, {repos, 1, indicesRendu()}).toImage());
}

namespace {

// A zigzag of short strokes, as a tiling's outlines or a figure's sides: the
// ends and joins are much of what is drawn.
QImage zigzag(const std::function<void(QPainter &, const QList<QLineF> &)> &dessin, qreal opacite)
{
    QList<QLineF> traits;
    for (int i = 0; i < 12; ++i)
        traits << QLineF(10.3 + 9 * i, i % 2 ? 14.6 : 31.2, 19.3 + 9 * i, i % 2 ? 31.2 : 14.6);
    QImage img(130, 46, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(opacite);
    dessin(p, traits);
    return img;
}

} // namespace

void TestPlatform::roundedStrokesLookLikeThePen_data()
{
    QTest::addColumn<QColor>("couleur");
    QTest::addColumn<qreal>("opacite");
    QTest::addColumn<bool>("dessine");
    QTest::newRow("opaque") << QColor(0x99, 0x66, 0x11) << 1.0 << true;
    QTest::newRow("translucent colour") << QColor(0x99, 0x66, 0x11, 128) << 1.0 << false;
    QTest::newRow("fading painter") << QColor(0x99, 0x66, 0x11) << 0.5 << false;
}

// Flat-ended lines and one disc at each end look as the round-capped pen does,
// within a shade at the edges; where a disc would show through a line, nothing
// is drawn and the caller's pen strokes.
void TestPlatform::roundedStrokesLookLikeThePen()
{
    QFETCH(QColor, couleur);
    QFETCH(qreal, opacite);
    QFETCH(bool, dessine);
    const qreal largeur = 3.2;
    const QImage stylo = zigzag([&](QPainter &p, const QList<QLineF> &t) {
        p.setPen(QPen(couleur, largeur, Qt::SolidLine, Qt::RoundCap));
        p.drawLines(t);
    }, opacite);
    bool dessinee = false;
    const QImage rapide = zigzag([&](QPainter &p, const QList<QLineF> &t) {
        dessinee = platform::strokeRounded(&p, t, couleur, largeur);
    }, opacite);
    QCOMPARE(dessinee, dessine);
    if (!dessine) {
        QImage blanc(rapide.size(), rapide.format());
        blanc.fill(Qt::white);
        QCOMPARE(rapide, blanc);
        return;
    }
    // How much ink each picture lays, and how far apart they are at worst.
    qint64 encreStylo = 0, encreRapide = 0;
    int pire = 0;
    for (int y = 0; y < stylo.height(); ++y)
        for (int x = 0; x < stylo.width(); ++x) {
            const int a = qGray(stylo.pixel(x, y)), b = qGray(rapide.pixel(x, y));
            encreStylo += 255 - a;
            encreRapide += 255 - b;
            pire = std::max(pire, std::abs(a - b));
        }
    const QByteArray ecart = QStringLiteral("ink %1 against the pen's %2, worst pixel %3 apart")
                                 .arg(encreRapide).arg(encreStylo).arg(pire).toUtf8();
    QVERIFY2(std::abs(encreRapide - encreStylo) * 100 < encreStylo * 3, ecart.constData());
    QVERIFY2(pire < 64, ecart.constData());
}

QTEST_MAIN(TestPlatform)

#include "tst_platform.moc"
