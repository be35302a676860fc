/*
 * Drives draggable grid points through a real view, by mouse and by touch, and checks where they
 * end up. Each test that needs a grid builds its own Plan, so no point or glide carries over from
 * one test to the next. A position goes from grid pixels through the scene to viewport pixels,
 * reaches the point as an input event, and the outcome is read back from the grid by the point's
 * name. Time moves when a test advances the manual clock, so a released magnetic point waits where
 * it was dropped until finirGlissement or advanceBy plays the glide.
 */
#include "tests/support/journal.h"
#include "geom/calque.h"
#include "geom/grille.h"
#include "geom/pointmobile.h"
#include "platform/manualclock.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointingDevice>
#include <QtTest>

using geom::Grille;

namespace {

// Size 10 is what haloPendantLaPression counts on: its touch disc is 100 pixels wide, so points
// one square (40 pixels) apart have overlapping discs.
const geom::PointDesign kDesign{10, 0xFBC651, 0xFBC651};

// A grid of 10 x 8 squares of 40 pixels in a real view, the clock in the test's hands.
struct Plan {
    // Declared first, so it exists before the grid is built and is destroyed after the scene and
    // the items in it. The view likewise needs the scene declared above it.
    platform::ManualClock horloge;
    QGraphicsScene scene;
    QGraphicsView vue{&scene};
    Grille *grille = new Grille(400, 320, 10, 0xFFFFFD, true, 0xADECF6);
    QPointingDevice *doigt = QTest::createTouchDevice();

    Plan()
    {
        // The scene owns the grid from here on and deletes it, so the raw pointer needs no delete.
        scene.addItem(grille);
        // The scene rectangle and the view have the same size, 440 x 360, and the view has no
        // frame or scroll bars to eat into it. One scene unit is then one viewport pixel, with
        // scene (-20, -20) at the top-left corner, and a 20 pixel margin stays around the grid.
        scene.setSceneRect(-20, -20, 440, 360);
        vue.setFrameShape(QFrame::NoFrame);
        vue.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        vue.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        vue.resize(440, 360);
        vue.show();
        // Input goes through the window, so it has to be on screen before the first press.
        QVERIFY(QTest::qWaitForWindowExposed(&vue));
    }
    // The result is in whole pixels: a fractional grid position is rounded, so a press on a
    // gliding point can land a fraction of a pixel off its centre.
    QPoint ecran(QPointF grillePx) const { return vue.mapFromScene(grille->mapToScene(grillePx)); }
    // Grid pixels, with y growing downwards. The coordinates of getCoordoPoint have their origin
    // at pixel (200, 160), 40 pixels a unit and y growing upwards: pixel (80, 160) reads (-3, 0).
    QPointF px(const QString &n) const { return grille->getCoordoPointXY(n); }

    void presse(QPointF a) { QTest::mousePress(vue.viewport(), Qt::LeftButton, {}, ecran(a)); }
    void bouge(QPointF b) { QTest::mouseMove(vue.viewport(), ecran(b)); }
    void lache(QPointF b) { QTest::mouseRelease(vue.viewport(), Qt::LeftButton, {}, ecran(b)); }
    // Presses on the point's centre, moves in two steps, releases at b.
    void glisse(const QString &n, QPointF b)
    {
        const QPointF a = px(n);
        presse(a);
        bouge((a + b) / 2);
        bouge(b);
        lache(b);
    }
    // The same path as glisse with one finger, contact 0. Each touchEvent temporary sends its
    // event when it is destroyed at the end of its statement, so the view gets four separate
    // events, not one merged one.
    void glisseDoigt(const QString &n, QPointF b)
    {
        const QPointF a = px(n);
        QTest::touchEvent(vue.viewport(), doigt).press(0, ecran(a));
        QTest::touchEvent(vue.viewport(), doigt).move(0, ecran((a + b) / 2));
        QTest::touchEvent(vue.viewport(), doigt).move(0, ecran(b));
        QTest::touchEvent(vue.viewport(), doigt).release(0, ecran(b));
    }
    // Frames until the glide ends, at most 60.
    int finirGlissement(const QString &n)
    {
        int images = 0;
        // The point is looked up again at each turn because pointMobile gives null once a point is
        // fixed. A point that is not mobile, or not gliding, returns 0 at once. The limit of 60
        // frames keeps a glide that does not end from hanging the test: the caller sees 60.
        while (grille->pointMobile(n) && grille->pointMobile(n)->enGlissement() && images < 60) {
            horloge.advanceBy(16);
            ++images;
        }
        return images;
    }
};

} // namespace

class TestPointMobile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { essai::ecouterLeJournal(); }
    void ligneAimantee_data();
    void ligneAimantee();
    void glisseSurLIntersection_data();
    void glisseSurLIntersection();
    void haloPendantLaPression();
    void nonMagnetiqueResteOuIlEstLache();
    void figuresSuiventAChaqueMouvement();
    void atterritTermineLeGlissement();
    void presserPendantLeGlissement();
    void immobiliser();
    void pointAbsentOuDejaMobile();
    void cloneEtRotation();
    void dragInterrompu_data();
    void dragInterrompu();
    void pressePrendLePlusProche_data();
    void pressePrendLePlusProche();
};

void TestPointMobile::ligneAimantee_data()
{
    QTest::addColumn<qreal>("v");
    QTest::addColumn<bool>("versLePlusGrand");
    QTest::addColumn<qreal>("attendu");
    QTest::newRow("13 px from 80") << 93.0 << true << 80.0;
    QTest::newRow("19 px from 160") << 141.0 << false << 160.0;
    QTest::newRow("19.9 right of a line") << 99.9 << true << 80.0;
    // The half-way mark between 80 and 120 is 100. 99.9 is 19.9 from 80 and goes back; 100.1 is
    // 19.9 from 120 and goes on.
    QTest::newRow("20.1 right of a line") << 100.1 << true << 120.0;
    QTest::newRow("tie in x goes right") << 100.0 << true << 120.0;
    // The flag decides ties alone. In y the smaller pixel value is higher on the screen, so false
    // sends 100 to 80, upwards.
    QTest::newRow("tie in y goes up") << 100.0 << false << 80.0;
    QTest::newRow("left border") << 0.0 << true << 0.0;
    QTest::newRow("right border") << 400.0 << true << 400.0;
}

void TestPointMobile::ligneAimantee()
{
    QFETCH(qreal, v);
    QFETCH(bool, versLePlusGrand);
    QFETCH(qreal, attendu);
    QList<qreal> lignes;
    // Eleven lines for ten squares, 0 to 400: both borders are lines a point can land on.
    for (int k = 0; k <= 10; ++k)
        lignes.append(40.0 * k);
    QCOMPARE(geom::ligneAimantee(lignes, v, 40, versLePlusGrand), attendu);
}

// The same drags by mouse and by finger: the glide takes a few frames, never
// blocks, and ends exactly on a grid intersection, also from beyond the border.
void TestPointMobile::glisseSurLIntersection_data()
{
    QTest::addColumn<bool>("doigt");
    QTest::addColumn<QPointF>("lacher");
    QTest::addColumn<QPointF>("arrivee");
    for (bool doigt : {false, true}) {
        const char *m = doigt ? "touch" : "mouse";
        QTest::addRow("%s (93, 141)", m) << doigt << QPointF(93, 141) << QPointF(80, 160);
        // Both axes tie here, and they break differently: x = 100 goes right to 120, y = 140 goes
        // up to 120.
        QTest::addRow("%s exact middle of a square", m) << doigt << QPointF(100, 140) << QPointF(120, 120);
        // Outside the viewport as well as the grid. The drag has to keep following the pointer
        // there, with the point held at the border.
        QTest::addRow("%s beyond the bottom-right corner", m) << doigt << QPointF(470, 390) << QPointF(400, 320);
        QTest::addRow("%s beyond the top-left corner", m) << doigt << QPointF(-50, -60) << QPointF(0, 0);
    }
}

void TestPointMobile::glisseSurLIntersection()
{
    QFETCH(bool, doigt);
    QFETCH(QPointF, lacher);
    QFETCH(QPointF, arrivee);
    Plan p;
    p.grille->addMobilePoint(QStringLiteral("A'"), 4, 3, kDesign, true);
    doigt ? p.glisseDoigt(QStringLiteral("A'"), lacher) : p.glisse(QStringLiteral("A'"), lacher);
    // The point is clamped to the grid while it is dragged, not at landing: a drop at (470, 390)
    // already reads (400, 320) before any frame has run.
    const QPointF borne(std::clamp(lacher.x(), 0.0, 400.0), std::clamp(lacher.y(), 0.0, 320.0));
    QCOMPARE(p.px(QStringLiteral("A'")), borne); // still where dropped: nothing ran yet
    const int images = p.finirGlissement(QStringLiteral("A'"));
    // At 16 ms a frame, fewer than 10 frames means a landing in under 160 ms. The lower bound
    // holds for the corner rows too, where the clamped drop is already an intersection: the
    // release still starts a glide, of one frame or more.
    QVERIFY(images >= 1 && images < 10);
    QCOMPARE(p.px(QStringLiteral("A'")), arrivee);
    const QPointF g = p.grille->getCoordoPoint(QStringLiteral("A'"));
    // Whole coordinates show that the landing is an intersection in grid units too, not just the
    // expected pixel.
    QCOMPARE(g, QPointF(std::round(g.x()), std::round(g.y())));
}

void TestPointMobile::haloPendantLaPression()
{
    Plan p;
    p.grille->addMobilePoint(QStringLiteral("A'"), 0, 0, kDesign, true);
    geom::Calque *zone = p.grille->idPoint(QStringLiteral("A'"))->zone_tactile();
    // One shape at rest, the disc; the second one, while pressed, is the halo.
    QCOMPARE(zone->nbFormes(), 1);
    QCOMPARE(zone->boundingRect().width(), 100.0); // radius 5 x size 10
    // Pressed 45 pixels off the centre, far outside the cross, the point still follows.
    const QPointF a = p.px(QStringLiteral("A'"));
    p.presse(a + QPointF(45, 0));
    QCOMPARE(zone->nbFormes(), 2);
    p.bouge(a + QPointF(45 + 40, 40));
    // The point moves by the pointer's displacement and keeps the 45 pixel offset of the press. If
    // it jumped to the pointer it would be at a + (85, 40).
    QCOMPARE(p.px(QStringLiteral("A'")), a + QPointF(40, 40));
    p.lache(a + QPointF(45 + 40, 40));
    QCOMPARE(zone->nbFormes(), 1);
}

void TestPointMobile::nonMagnetiqueResteOuIlEstLache()
{
    Plan p;
    p.grille->addMobilePoint(QStringLiteral("M"), 0, 0, kDesign, false);
    p.glisse(QStringLiteral("M"), {93, 141});
    // Longer than the 160 ms allowed to a magnetic glide, so a glide started by mistake would show
    // in the position.
    p.horloge.advanceBy(200);
    // (93 - 200) / 40 = -2.675 and (160 - 141) / 40 = 0.475, which the coordinates below give as
    // -2.67 and 0.48.
    QCOMPARE(p.px(QStringLiteral("M")), QPointF(93, 141));
    // Hundredths, halves upwards: -2.675 reads -2.67.
    QCOMPARE(p.grille->getCoordoPoint(QStringLiteral("M")), QPointF(-2.67, 0.48));
}

void TestPointMobile::figuresSuiventAChaqueMouvement()
{
    Plan p;
    Grille &g = *p.grille;
    g.addPoint(QStringLiteral("A'"), -3, 0, kDesign);
    g.addPoint(QStringLiteral("C'"), 3, -2, kDesign);
    g.addMobilePoint(QStringLiteral("B'"), 0, 0, kDesign, true);
    g.traceSegment(QStringLiteral("A'"), QStringLiteral("B'"), {});
    // Traced from C' to B', yet looked up below as B', C' with B' as its first end: the order
    // given when tracing does not fix which end is p1.
    g.traceSegment(QStringLiteral("C'"), QStringLiteral("B'"), {true, 0xFBC651, 1});
    g.set2code2(QStringLiteral("B'"), QStringLiteral("C'"));
    const QPointF a = p.px(QStringLiteral("B'"));
    p.presse(a);
    // Both offsets count from the press, not from the previous move, so the second one also shows
    // that moves do not add up.
    for (const QPointF d : {QPointF(13, 7), QPointF(50, -30)}) {
        p.bouge(a + d);
        // Both segments end at the point at every move, the mark kept.
        QCOMPARE(g.idSegment(QStringLiteral("A'"), QStringLiteral("B'"))->getLigne().p2(), a + d);
        QCOMPARE(g.idSegment(QStringLiteral("B'"), QStringLiteral("C'"))->getLigne().p1(), a + d);
        QVERIFY(g.idSegment(QStringLiteral("B'"), QStringLiteral("C'"))->hasCode(geom::Codage::Deux2));
    }
    p.lache(a + QPointF(50, -30));
    p.finirGlissement(QStringLiteral("B'"));
    // Dropped at (250, 130), the point lands on (240, 120), which is a + (40, -40). The segment
    // has followed the glide, not just the drag.
    QCOMPARE(g.idSegment(QStringLiteral("A'"), QStringLiteral("B'"))->getLigne().p2(), a + QPointF(40, -40));
}

void TestPointMobile::atterritTermineLeGlissement()
{
    Plan p;
    p.grille->addMobilePoint(QStringLiteral("A'"), 0, 0, kDesign, true);
    p.glisse(QStringLiteral("A'"), {93, 141});
    p.horloge.advanceBy(16);
    // Checks that the glide is still under way; otherwise termineGlissements would have nothing to
    // cut short and the test would prove nothing.
    QVERIFY(p.grille->pointMobile(QStringLiteral("A'"))->enGlissement());
    p.grille->termineGlissements();
    QCOMPARE(p.px(QStringLiteral("A'")), QPointF(80, 160));
    QVERIFY(!p.grille->pointMobile(QStringLiteral("A'"))->enGlissement());
    // A frame still pending from the ended glide would move the point here.
    p.horloge.advanceBy(100);
    QCOMPARE(p.px(QStringLiteral("A'")), QPointF(80, 160));
}

void TestPointMobile::presserPendantLeGlissement()
{
    Plan p;
    p.grille->addMobilePoint(QStringLiteral("A'"), 0, 0, kDesign, true);
    p.glisse(QStringLiteral("A'"), {93, 141});
    p.horloge.advanceBy(32);
    const QPointF ici = p.px(QStringLiteral("A'"));
    // Strictly between the drop and the target, so the press below really catches the point in
    // mid-glide.
    QVERIFY(ici != QPointF(93, 141) && ici != QPointF(80, 160));
    p.presse(ici);
    QVERIFY(!p.grille->pointMobile(QStringLiteral("A'"))->enGlissement());
    p.horloge.advanceBy(100);
    QCOMPARE(p.px(QStringLiteral("A'")), ici); // the glide is over; the new drag holds it
    p.bouge(ici + QPointF(100, 0));
    // The press and the move are rounded to viewport pixels by the same fraction, so their
    // difference is exactly 100 and the point keeps its own fractional position.
    QCOMPARE(p.px(QStringLiteral("A'")), ici + QPointF(100, 0));
    p.lache(ici + QPointF(100, 0));
    p.finirGlissement(QStringLiteral("A'"));
    // x is now between 180 and 193, nearest to 200, and y between 141 and 160, nearest to 160.
    QCOMPARE(p.px(QStringLiteral("A'")), QPointF(200, 160));
}

void TestPointMobile::immobiliser()
{
    Plan p;
    Grille &g = *p.grille;
    g.addMobilePoint(QStringLiteral("A'"), 0, 0, kDesign, true);
    p.glisse(QStringLiteral("A'"), {93, 141});
    p.finirGlissement(QStringLiteral("A'"));
    g.setImmobilePoint(QStringLiteral("A'"));
    // The point keeps the place it was dragged to, (80, 160), and does not go back to its starting
    // (0, 0).
    QCOMPARE(g.getCoordoPoint(QStringLiteral("A'")), QPointF(-3, 0));
    QVERIFY(!g.pointMobile(QStringLiteral("A'")));
    QVERIFY(g.idPoint(QStringLiteral("A'"))->zone_tactile()->estVide());
    // With its touch area emptied and its behaviour gone, the point ignores the same gesture that
    // moved it before.
    p.glisse(QStringLiteral("A'"), {300, 40});
    QCOMPARE(g.getCoordoPoint(QStringLiteral("A'")), QPointF(-3, 0));

    // Fixed during its glide: it stays where the glide had got to.
    g.addMobilePoint(QStringLiteral("B'"), 0, 0, kDesign, true);
    p.glisse(QStringLiteral("B'"), {93, 141});
    p.horloge.advanceBy(32);
    const QPointF ici = g.getCoordoPoint(QStringLiteral("B'"));
    g.setImmobilePoint(QStringLiteral("B'"));
    p.horloge.advanceBy(200);
    QCOMPARE(g.getCoordoPoint(QStringLiteral("B'")), ici);
    // Without this the comparison above would also pass for a glide that had already landed on -3.
    QVERIFY(ici.x() != std::round(ici.x()));
}

void TestPointMobile::pointAbsentOuDejaMobile()
{
    Plan p;
    // Must come before the call that logs. It also makes the message compulsory: the test fails if
    // it is not logged.
    QTest::ignoreMessage(QtDebugMsg, "Le point Z n'existe pas...");
    p.grille->setMobilePoint(QStringLiteral("Z"), true);
    QVERIFY(p.grille->arrayPoint().isEmpty());
    p.grille->addMobilePoint(QStringLiteral("A'"), 0, 0, kDesign, false);
    p.grille->setMobilePoint(QStringLiteral("A'"), true);
    // Still one behaviour, still not magnetic.
    int comportements = 0;
    // Counts the children themselves, since pointMobile returns a single behaviour and would not
    // reveal a second one.
    for (QGraphicsItem *c : p.grille->idPoint(QStringLiteral("A'"))->childItems())
        comportements += dynamic_cast<geom::PointMobile *>(c) != nullptr;
    QCOMPARE(comportements, 1);
    QVERIFY(!p.grille->pointMobile(QStringLiteral("A'"))->magnetique());
}

void TestPointMobile::cloneEtRotation()
{
    Plan p;
    Grille &g = *p.grille;
    g.addPoint(QStringLiteral("O"), 0, 0, kDesign);
    g.addPoint(QStringLiteral("A"), 2, 1, kDesign);
    geom::PointG *copie = g.clonePoint(QStringLiteral("A"));
    QVERIFY(copie);
    QCOMPARE(copie->pos(), p.px(QStringLiteral("A")));
    QCOMPARE(g.arrayPoint().size(), 2); // in no registry

    // 90 degrees clockwise on screen takes (2, 1) to (1, -2).
    const geom::PointDesign vert{10, 0xC4E15F, 0xC4E15F};
    geom::PointG *turned = g.setRotation(QStringLiteral("A"), QStringLiteral("O"), 90, QStringLiteral("A1"), vert);
    // On screen A is at (80, -40) from O. With y downwards, a clockwise quarter turn takes (x, y)
    // to (-y, x), giving (40, 80), which is (1, -2) in coordinates. The name A now gives the
    // turned place.
    QCOMPARE(g.getCoordoPoint(QStringLiteral("A")), QPointF(1, -2));
    QCOMPARE(turned->rotation(), 90.0);
    QCOMPARE(turned->lettre()->text(), QStringLiteral("A"));
    QCOMPARE(turned->suffixe()->text(), QStringLiteral("1"));
    // The label reads upright, under the point.
    const QTransform t = turned->lettre()->sceneTransform();
    // The angle comes from the whole scene transform, so 0 means that the label's own rotation
    // cancels the 90 degrees of its point.
    QCOMPARE(qRound(std::atan2(t.m12(), t.m11()) * 180 / M_PI), 0);
    QVERIFY(turned->lettre()->sceneBoundingRect().top() > turned->scenePos().y());
}

// How a drag can end without a release: the system cancels the touch (an edge
// swipe, palm rejection), another item takes the mouse, or the window goes.
enum class Interruption { AnnulationTactile, SaisiePerdue, FenetreQuittee };
Q_DECLARE_METATYPE(Interruption)

void TestPointMobile::dragInterrompu_data()
{
    QTest::addColumn<Interruption>("interruption");
    QTest::newRow("touch cancelled") << Interruption::AnnulationTactile;
    QTest::newRow("mouse grab taken") << Interruption::SaisiePerdue;
    QTest::newRow("window deactivated") << Interruption::FenetreQuittee;
}

// The interrupted drag ends as a release does: halo gone, and the point glides
// onto the nearest intersection instead of staying held between grid lines.
void TestPointMobile::dragInterrompu()
{
    QFETCH(Interruption, interruption);
    Plan p;
    const QString n = QStringLiteral("A'");
    p.grille->addMobilePoint(n, 0, 0, kDesign, true);
    const QPointF a = p.px(n);
    const QPointF lacher(93, 141);
    if (interruption == Interruption::AnnulationTactile) {
        QTest::touchEvent(p.vue.viewport(), p.doigt).press(0, p.ecran(a));
        QTest::touchEvent(p.vue.viewport(), p.doigt).move(0, p.ecran(lacher));
        QTouchEvent annule(QEvent::TouchCancel, p.doigt);
        // sendEvent delivers the cancel before it returns, so the checks below see its effect
        // without an event loop turn.
        QCoreApplication::sendEvent(p.vue.viewport(), &annule);
    } else {
        p.presse(a);
        p.bouge(lacher);
    }
    // Declared outside the branches so that the other window is still open, and active, while the
    // checks run.
    QWidget ailleurs;
    if (interruption == Interruption::SaisiePerdue) {
        auto *autre = p.scene.addRect(0, 0, 5, 5);
        // The scene takes the grab away from the dragged point, which learns of it through an
        // ungrab event and not a release.
        autre->grabMouse();
    } else if (interruption == Interruption::FenetreQuittee) {
        ailleurs.show();
        QApplication::setActiveWindow(&ailleurs);
    }
    geom::PointMobile *m = p.grille->pointMobile(n);
    QVERIFY(!m->estPresse());
    // Nor does it keep the mouse: the next press goes where the pupil clicks.
    QVERIFY(!dynamic_cast<geom::PointMobile *>(p.scene.mouseGrabberItem()));
    QCOMPARE(p.grille->idPoint(n)->zone_tactile()->nbFormes(), 1);
    p.finirGlissement(n);
    QCOMPARE(p.px(n), QPointF(80, 160));
    QCOMPARE(p.grille->getCoordoPoint(n), QPointF(-3, 0));
    // Moving the pointer afterwards no longer carries the point.
    p.bouge({300, 40});
    QCOMPARE(p.px(n), QPointF(80, 160));
}

void TestPointMobile::pressePrendLePlusProche_data()
{
    QTest::addColumn<bool>("doigt");
    QTest::addColumn<qreal>("decalage"); // right of A', which lies one square left of B'
    QTest::addColumn<QString>("attendu");
    for (bool doigt : {false, true}) {
        const char *m = doigt ? "touch" : "mouse";
        // A' and B' are 40 pixels apart with discs of radius 50. This press is 10 from A' and 30
        // from B'; at 19 and 21 pixels the nearer point changes, either side of the middle at 20.
        QTest::addRow("%s 10 px right of A' (under B's disc)", m) << doigt << 10.0 << QStringLiteral("A'");
        QTest::addRow("%s 19 px right of A'", m) << doigt << 19.0 << QStringLiteral("A'");
        QTest::addRow("%s 21 px right of A'", m) << doigt << 21.0 << QStringLiteral("B'");
        QTest::addRow("%s 10 px left of A' (both discs)", m) << doigt << -10.0 << QStringLiteral("A'");
    }
}

// The figure's image points start one square apart, so their discs overlap: a
// press takes the point nearest to it, not the one drawn last.
void TestPointMobile::pressePrendLePlusProche()
{
    QFETCH(bool, doigt);
    QFETCH(qreal, decalage);
    QFETCH(QString, attendu);
    Plan p;
    Grille &g = *p.grille;
    g.addMobilePoint(QStringLiteral("A'"), 2, 2, kDesign, true);
    g.addMobilePoint(QStringLiteral("B'"), 3, 2, kDesign, true);
    const QString autre = attendu == QLatin1String("A'") ? QStringLiteral("B'") : QStringLiteral("A'");
    const QPointF depart = p.px(attendu), reste = p.px(autre);
    const QPointF a = p.px(QStringLiteral("A'")) + QPointF(decalage, 0);
    // Two whole squares down: the chosen point keeps its offset from the press and is dropped on
    // an intersection, so the glide adds no displacement to the expected result.
    const QPointF b = a + QPointF(0, 80);
    if (doigt) {
        QTest::touchEvent(p.vue.viewport(), p.doigt).press(0, p.ecran(a));
        QTest::touchEvent(p.vue.viewport(), p.doigt).move(0, p.ecran(b));
        QTest::touchEvent(p.vue.viewport(), p.doigt).release(0, p.ecran(b));
    } else {
        p.presse(a);
        p.bouge(b);
        p.lache(b);
    }
    p.finirGlissement(attendu);
    QCOMPARE(p.px(attendu), depart + QPointF(0, 80));
    // The other point must not move at all, which rules out a press that takes both.
    QCOMPARE(p.px(autre), reste);
    QVERIFY(!g.pointMobile(attendu)->estPresse());
    QCOMPARE(g.idPoint(attendu)->zone_tactile()->nbFormes(), 1);
}

QTEST_MAIN(TestPointMobile)
#include "tst_pointmobile.moc"
