/*
 * Checks segments, lines, circles and angle marks by reading the Qt graphics items they expose,
 * and for some of them also by painting the item and sampling pixels. Table-driven tests take
 * their expected values from the _data slot of the same name, worked out by hand in pixels with y
 * running downwards. The painted checks go through rendu, which maps one scene unit to one pixel,
 * so a sampled pixel can be read straight off the item's coordinates. Each test builds its own
 * objects, and none relies on another having run before it.
 */
#include "tests/support/journal.h"
#include "geom/angle.h"
#include "geom/calque.h"
#include "geom/cercleg.h"
#include "geom/droiteg.h"
#include "geom/segmentg.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPen>
#include <QtTest>

#include <memory>

using geom::CercleG;
using geom::CercleGeometrie;
using geom::Codage;
using geom::DroiteEquation;
using geom::DroiteG;
using geom::Quadrillage;
using geom::SegmentDesign;
using geom::SegmentG;

namespace {

// Renders one item on a white background, antialiased, as the grid shows it.
QImage rendu(QGraphicsItem *item, QSize taille)
{
    // The scene takes ownership of the item and deletes it on return, so callers pass a freshly
    // allocated item and keep no pointer to it. The fixed scene rectangle, the size of the image,
    // stops the scene from fitting itself to the item and shifting the pixels.
    QGraphicsScene scene(QRectF(QPointF(0, 0), taille));
    scene.addItem(item);
    QImage image(taille, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    scene.render(&p, QRectF(QPointF(0, 0), taille), scene.sceneRect());
    // Painting is closed before the image is handed back, because the painter is still alive when
    // the return value is formed.
    p.end();
    return image;
}

// Compares red, green and blue but not alpha, so expected colours can be written as plain
// 0xRRGGBB. The tolerance absorbs blending and rounding: half-opaque blue on white gives 127.5 in
// red and green, which may come out as 0x7F or 0x80.
bool procheDe(QRgb pixel, QRgb attendu, int tolerance = 4)
{
    return qAbs(qRed(pixel) - qRed(attendu)) <= tolerance && qAbs(qGreen(pixel) - qGreen(attendu)) <= tolerance
           && qAbs(qBlue(pixel) - qBlue(attendu)) <= tolerance;
}

// The tolerance is absolute, so a coordinate meant to be zero still matches when a rotation leaves
// a tiny residue in it.
bool procheDe(QPointF a, QPointF b)
{
    return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
}

constexpr QRgb kBlanc = 0xFFFFFF;

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data fills the table for
// its namesake, which then runs once per row. The two names must change together, and so must the
// column names and types that QFETCH reads.
class TestGeomDraw : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { essai::ecouterLeJournal(); }

    void penDuSegment_data();
    void penDuSegment();
    void tiretsRendus_data();
    void tiretsRendus();
    void marques_data();
    void marques();
    void marquesSuiventLesExtremites();
    void angleDroit_data();
    void angleDroit();
    void angleDroitRendu();
    void droiteEquation_data();
    void droiteEquation();
    void droiteParDeuxPoints();
    void rayons_data();
    void rayons();
    void cercleRendu();
    void etiquetteDeLAngle_data();
    void etiquetteDeLAngle();
};

void TestGeomDraw::penDuSegment_data()
{
    QTest::addColumn<bool>("pointille");
    QTest::addColumn<QList<qreal>>("motif");
    QTest::addColumn<Qt::PenCapStyle>("bout");
    // Qt counts dashes in pen widths: 2 x 3 px = 6 px of dash, 6 px of gap.
    QTest::newRow("pointillé") << true << QList<qreal>{2, 2} << Qt::FlatCap;
    // The empty pattern is a placeholder: the test compares patterns only for a dashed segment.
    QTest::newRow("plein") << false << QList<qreal>{} << Qt::RoundCap;
}

void TestGeomDraw::penDuSegment()
{
    QFETCH(bool, pointille);
    QFETCH(QList<qreal>, motif);
    QFETCH(Qt::PenCapStyle, bout);
    const SegmentDesign design{pointille, 0x5F605B, 0.4};
    const SegmentG s(30, 40, 130, 40, design);

    const QPen pen = s.ligne()->pen();
    QCOMPARE(pen.widthF(), 3.0);
    QCOMPARE(pen.style() == Qt::CustomDashLine, pointille);
    if (pointille)
        QCOMPARE(pen.dashPattern(), motif);
    QCOMPARE(pen.capStyle(), bout);
    // QColor::rgb() sets the alpha byte, so it is masked off. Transparency is expected on the
    // item's opacity, not in the pen's colour.
    QCOMPARE(pen.color().rgb() & 0xFFFFFF, 0x5F605Bu);
    QCOMPARE(s.ligne()->opacity(), 0.4);
    // The dashes start on the first end point.
    QCOMPARE(s.ligne()->line(), QLineF(30, 40, 130, 40));
    QCOMPARE(s.getDesign(), design);
    QCOMPARE(s.getLongueur(), 100.0);
}

void TestGeomDraw::tiretsRendus_data()
{
    QTest::addColumn<qreal>("longueur");
    QTest::addColumn<QList<int>>("peints");
    QTest::addColumn<QList<int>>("vides");
    // Segment from x = 10: dashes 10-16, 22-28, ... 94-100, then 106-110 (L = 100)
    // or 106-112 and a gap to 115 (L = 105).
    QTest::newRow("L=100") << 100.0 << QList<int>{12, 25, 97, 107} << QList<int>{18, 90, 102, 112};
    // The segment ends at 115, so 113 is blank because it falls in the gap from 112. In the row
    // above, 112 is blank because that segment has already stopped at 110.
    QTest::newRow("L=105") << 105.0 << QList<int>{12, 108, 110} << QList<int>{102, 113};
}

void TestGeomDraw::tiretsRendus()
{
    QFETCH(qreal, longueur);
    QFETCH(QList<int>, peints);
    QFETCH(QList<int>, vides);
    // The 3 px stroke centred on y = 10 covers 8.5 to 11.5, so pixel row 10 is fully painted and
    // antialiasing does not dilute the sampled colour. Blue at 0.5 over white gives 0x7F7FFF.
    const QImage image = rendu(new SegmentG(10, 10, 10 + longueur, 10, {true, 0x0000FF, 0.5}), {130, 20});
    for (int x : peints)
        QVERIFY2(procheDe(image.pixel(x, 10), 0x7F7FFF), qPrintable(QString::number(x)));
    for (int x : vides)
        QVERIFY2(procheDe(image.pixel(x, 10), kBlanc), qPrintable(QString::number(x)));
}

void TestGeomDraw::marques_data()
{
    QTest::addColumn<QLineF>("segment");
    QTest::addColumn<Codage>("codage");
    // A single mark sits at the middle. With a double one, the first mark lies three quarters of
    // the way from the first end point and the second one quarter: from (0, 100) to (100, 0) that
    // is (75, 25), then (25, 75).
    QTest::addColumn<QPointF>("pos1");
    QTest::addColumn<QPointF>("pos2"); // (-1, -1): no second mark
    // The expected rotation is the segment's direction on screen plus the mark's tilt, which is 20
    // degrees for Deux1 and 10 in the other rows. A vertical segment gives 90 + 10 = 100, a rising
    // one -45 + 10 = -35.
    QTest::addColumn<qreal>("tour");
    QTest::addColumn<QRectF>("forme"); // the mark's extent in its own layer

    // Both extents are centred on the layer's origin, which is why the layer's position is also
    // the centre of the mark. They measure the bare path, without the pen's width.
    const QRectF trait(-5, -5, 10, 10);
    const QRectF doubleTrait(-10, -5, 20, 10);
    const QPointF aucune(-1, -1);
    QTest::newRow("1code1 horizontal") << QLineF(0, 0, 100, 0) << Codage::Un1 << QPointF(50, 0) << aucune
                                       << 10.0 << trait;
    QTest::newRow("1code2 vertical") << QLineF(10, 0, 10, 80) << Codage::Un2 << QPointF(10, 40) << aucune
                                     << 100.0 << doubleTrait;
    QTest::newRow("1code3 oblique") << QLineF(0, 0, 40, 40) << Codage::Un3 << QPointF(20, 20) << aucune << 55.0
                                    << trait;
    QTest::newRow("2code1 horizontal") << QLineF(0, 0, 100, 0) << Codage::Deux1 << QPointF(75, 0)
                                       << QPointF(25, 0) << 20.0 << trait;
    QTest::newRow("2code2 montant") << QLineF(0, 100, 100, 0) << Codage::Deux2 << QPointF(75, 25)
                                    << QPointF(25, 75) << -35.0 << doubleTrait;
    QTest::newRow("2code3 oblique") << QLineF(0, 0, 40, 40) << Codage::Deux3 << QPointF(30, 30)
                                    << QPointF(10, 10) << 55.0 << trait;
    // With both ends on one point there is no direction to measure; the segment counts as
    // vertical, hence 90 + 10 = 100.
    QTest::newRow("point seul") << QLineF(7, 7, 7, 7) << Codage::Un1 << QPointF(7, 7) << aucune << 100.0
                                << trait;
}

void TestGeomDraw::marques()
{
    QFETCH(QLineF, segment);
    QFETCH(Codage, codage);
    QFETCH(QPointF, pos1);
    QFETCH(QPointF, pos2);
    QFETCH(qreal, tour);
    QFETCH(QRectF, forme);
    SegmentG s(segment.x1(), segment.y1(), segment.x2(), segment.y2(), {false, 0x123456, 0.4});
    QVERIFY(!s.hasCode(codage));
    s.addCode(codage);

    std::array<bool, 6> attendu{};
    // The enumerator serves directly as an index, so the values of Codage used here must stay
    // within 0 to 5. Comparing the whole array also shows that adding one code sets no other.
    attendu[std::size_t(codage)] = true;
    QCOMPARE(s.getCode(), attendu);

    // A failing check returns from the lambda only: the null test protects the lines after it,
    // while the test function itself goes on to the second mark.
    const auto verifie = [&](const QGraphicsPathItem *couche, QPointF pos) {
        QVERIFY(couche);
        QVERIFY(procheDe(couche->pos(), pos));
        QCOMPARE(couche->rotation(), tour);
        QCOMPARE(couche->path().boundingRect(), forme);
        QCOMPARE(couche->pen().widthF(), 3.0);
        QCOMPARE(couche->pen().color().rgb() & 0xFFFFFF, 0x123456u);
        QCOMPARE(couche->opacity(), 0.4);
    };
    verifie(s.marque1(), pos1);
    // Without a second mark, either a null layer or a layer with an empty path is accepted.
    if (pos2 == QPointF(-1, -1))
        QVERIFY(!s.marque2() || s.marque2()->path().isEmpty());
    else
        verifie(s.marque2(), pos2);
}

void TestGeomDraw::marquesSuiventLesExtremites()
{
    SegmentG s(0, 0, 100, 0, {true, 0, 1});
    s.add2code1();
    s.addAngleDroit(10);
    // The marks are added before the move, so the checks below show that they are placed again.
    // The segment turns from horizontal to vertical: the double mark goes to y = 75 and 25 with
    // rotation 90 + 20 = 110, the square to the middle with rotation 90.
    s.setExtremites(0, 0, 0, 100);

    QCOMPARE(s.ligne()->line(), QLineF(0, 0, 0, 100));
    QVERIFY(procheDe(s.marque1()->pos(), {0, 75}));
    QVERIFY(procheDe(s.marque2()->pos(), {0, 25}));
    QCOMPARE(s.marque1()->rotation(), 110.0);
    QVERIFY(procheDe(s.angleDroit()->pos(), {0, 50}));
    QCOMPARE(s.angleDroit()->rotation(), 90.0);
    QVERIFY(s.hasCode(Codage::Deux1));
    QVERIFY(s.getAngleDroit());
}

void TestGeomDraw::angleDroit_data()
{
    QTest::addColumn<QLineF>("segment");
    QTest::addColumn<QPointF>("surSegment"); // the square's corner along the segment
    QTest::addColumn<QPointF>("aCote");      // the corner off the segment, from the middle

    // At 45 degrees a side of 10 advances 10 / √2, about 7.07, along each axis.
    const qreal d = 10 / std::sqrt(2.0);
    QTest::newRow("horizontal") << QLineF(20, 20, 100, 20) << QPointF(70, 20) << QPointF(60, 30);
    // Same corners as the row above: swapping the end points must not flip the square to the other
    // side.
    QTest::newRow("horizontal à rebours") << QLineF(100, 20, 20, 20) << QPointF(70, 20) << QPointF(60, 30);
    QTest::newRow("vertical") << QLineF(50, 0, 50, 80) << QPointF(50, 50) << QPointF(40, 40);
    QTest::newRow("descendant") << QLineF(0, 0, 40, 40) << QPointF(20 + d, 20 + d) << QPointF(20 - d, 20 + d);
    QTest::newRow("montant") << QLineF(0, 40, 40, 0) << QPointF(20 + d, 20 - d) << QPointF(20 + d, 20 + d);
}

void TestGeomDraw::angleDroit()
{
    QFETCH(QLineF, segment);
    QFETCH(QPointF, surSegment);
    QFETCH(QPointF, aCote);
    SegmentG s(segment.x1(), segment.y1(), segment.x2(), segment.y2(), {false, 0, 1});
    QVERIFY(!s.getAngleDroit());
    s.addAngleDroit(10);
    QVERIFY(s.getAngleDroit());

    const QGraphicsRectItem *carre = s.angleDroit();
    QCOMPARE(carre->rect(), QRectF(0, 0, 10, 10));
    const QPointF milieu = segment.center();
    // Three corners pin down position, direction and side at once. Mapping them to the scene tests
    // the combined transforms, whatever mix of position and rotation produces them.
    QVERIFY(procheDe(carre->mapToScene(0, 0), milieu));
    QVERIFY(procheDe(carre->mapToScene(10, 0), surSegment));
    QVERIFY(procheDe(carre->mapToScene(0, 10), aCote));
    QCOMPARE(carre->brush().color().rgb() & 0xFFFFFF, 0xFF0000u);
    QCOMPARE(carre->pen().style(), Qt::NoPen);
    QCOMPARE(carre->opacity(), 0.6);
}

void TestGeomDraw::angleDroitRendu()
{
    // A black segment at 0.4: the square keeps its own opacity of 0.6.
    const QImage image = rendu(
        [] {
            // Built inside a lambda so that the mark is already in place when rendu takes the item
            // over.
            auto *s = new SegmentG(20, 20, 100, 20, {false, 0x000000, 0.4});
            s->addAngleDroit(10);
            return s;
        }(),
        {120, 40});
    // The square covers x 60 to 70 and y 20 to 30, and y = 26 is clear of the segment's stroke.
    // Red at 0.6 over white leaves 0.4 x 255 = 102, or 0x66, in green and blue; an opacity
    // multiplied by the segment's 0.4 would look much paler.
    QVERIFY(procheDe(image.pixel(65, 26), 0xFF6666));
    QVERIFY(procheDe(image.pixel(65, 14), kBlanc)); // not above the segment
    QVERIFY(procheDe(image.pixel(55, 26), kBlanc)); // not left of the middle
    // Black at 0.4 over white: 0.6 x 255 = 153, or 0x99.
    QVERIFY(procheDe(image.pixel(40, 20), 0x999999));
}

void TestGeomDraw::droiteEquation_data()
{
    // The equation is in squares with y upwards, the trace in pixels with y downwards: px = 240 +
    // 40x, py = 160 - 40y. The trace is cut at the grid's edges and runs left to right, or top to
    // bottom for a vertical line.
    QTest::addColumn<DroiteEquation>("equation");
    QTest::addColumn<bool>("tracee");
    QTest::addColumn<QLineF>("trace");

    // A 480 x 320 grid of 12 squares: e = 40, 8 rows, origin at pixel (240, 160).
    QTest::newRow("y = x sort par le haut") << DroiteEquation{1, 0, false} << true << QLineF(80, 320, 400, 0);
    QTest::newRow("raide") << DroiteEquation{3, 0, false} << true << QLineF(560.0 / 3, 320, 880.0 / 3, 0);
    // At the top edge y = 4 gives x = -1, pixel 200; at the right edge x = 6 gives y = -3, pixel
    // 280.
    QTest::newRow("y = -x + 3 sort à droite") << DroiteEquation{-1, 3, false} << true << QLineF(200, 0, 480, 280);
    QTest::newRow("plate") << DroiteEquation{0.25, 1, false} << true << QLineF(0, 180, 480, 60);
    QTest::newRow("horizontale") << DroiteEquation{0, -2, false} << true << QLineF(0, 240, 480, 240);
    // For a vertical line the second number is the abscissa, 240 + 2 x 40 = 320, and the first
    // one, 7, has no effect.
    QTest::newRow("verticale") << DroiteEquation{7, 2, true} << true << QLineF(320, 0, 320, 320);
    QTest::newRow("horizontale hors grille") << DroiteEquation{0, 5, false} << false << QLineF();
    QTest::newRow("verticale hors grille") << DroiteEquation{0, -7, true} << false << QLineF();
    // At the left edge, x = -6, the line is already at y = 6, above the top row at 4, and it keeps
    // rising.
    QTest::newRow("oblique hors grille") << DroiteEquation{1, 12, false} << false << QLineF();
}

void TestGeomDraw::droiteEquation()
{
    QFETCH(DroiteEquation, equation);
    QFETCH(bool, tracee);
    QFETCH(QLineF, trace);
    const Quadrillage grille(480, 320, 12);
    const DroiteG d(equation, 0xF77C55, grille);

    QCOMPARE(d.getTrace().has_value(), tracee);
    QCOMPARE(d.ligne()->isVisible(), tracee);
    // Stops here for a line off the grid, since the checks below dereference the trace.
    if (!tracee)
        return;
    QVERIFY(procheDe(d.getTrace()->p1(), trace.p1()));
    QVERIFY(procheDe(d.getTrace()->p2(), trace.p2()));
    QCOMPARE(d.ligne()->line(), *d.getTrace());
    QCOMPARE(d.ligne()->pen().widthF(), 3.0);
    QCOMPARE(d.ligne()->pen().color().rgb() & 0xFFFFFF, 0xF77C55u);
    QCOMPARE(d.ligne()->opacity(), 1.0);
    QCOMPARE(d.getCouleur(), QRgb(0xF77C55));
}

void TestGeomDraw::droiteParDeuxPoints()
{
    const Quadrillage grille(480, 320, 12);
    // The points given right to left: the line still runs from the left edge.
    DroiteG d(QPointF(200, 150), QPointF(100, 100), 0x000000, grille);
    // Built from points, the line has its slope and intercept in pixels with y downwards, unlike
    // the equations in squares above: m = 50 / 100 = 0.5 and p = 100 - 0.5 x 100 = 50, so it
    // reaches 290 at x = 480.
    QCOMPARE(*d.getM(), 0.5);
    QCOMPARE(*d.getP(), 50.0);
    QCOMPARE(*d.getTrace(), QLineF(0, 50, 480, 290));

    d.setPoints({100, 100}, {100, 300});
    QVERIFY(d.estVerticale());
    QVERIFY(!d.getM());
    QCOMPARE(*d.getTrace(), QLineF(100, 0, 100, 320));

    // Must come before the call that logs. The test fails if this exact text is not emitted.
    QTest::ignoreMessage(QtDebugMsg, "Construction impossible : points superposés !");
    d.setPoints({100, 100}, {100, 100});
    // The vertical trace from the previous call must not survive the failed construction.
    QVERIFY(!d.getTrace());
    QVERIFY(!d.ligne()->isVisible());
}

void TestGeomDraw::rayons_data()
{
    QTest::addColumn<CercleGeometrie>("geometrie");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<qreal>("rayon");
    QTest::newRow("centre et point") << CercleGeometrie::centrePoint({100, 100}, {130, 140}) << QPointF(100, 100)
                                     << 50.0;
    QTest::newRow("centre et rayon 2.5 carrés de 40")
        << CercleGeometrie::centreRayon({100, 100}, 2.5, 40) << QPointF(100, 100) << 100.0;
    // The centre is the midpoint and the radius half the distance: sides of 60 and 80 give a
    // diameter of 100.
    QTest::newRow("diamètre") << CercleGeometrie::diametre({100, 100}, {160, 180}) << QPointF(130, 140) << 50.0;
}

void TestGeomDraw::rayons()
{
    QFETCH(CercleGeometrie, geometrie);
    QFETCH(QPointF, centre);
    QFETCH(qreal, rayon);
    CercleG c(geometrie, 0x44787F);

    QCOMPARE(c.getRayon(), rayon);
    QCOMPARE(c.getGeometrie().centre, centre);
    QCOMPARE(c.cercle()->rect(), QRectF(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon));
    QCOMPARE(c.cercle()->pen().widthF(), 3.0);
    QCOMPARE(c.cercle()->brush().style(), Qt::NoBrush);
    QCOMPARE(c.getCouleur(), QRgb(0x44787F));

    // A moved centre carries the circle along with its new radius.
    c.setGeometrie(CercleGeometrie::centrePoint({0, 0}, {0, 20}));
    QCOMPARE(c.getRayon(), 20.0);
    QCOMPARE(c.cercle()->rect(), QRectF(-20, -20, 40, 40));
}

void TestGeomDraw::cercleRendu()
{
    // One square of 30 px gives a radius of 30, so the outline passes through x = 80 and y = 20,
    // while x = 85 lies beyond the 3 px stroke.
    const QImage image = rendu(new CercleG(CercleGeometrie::centreRayon({50, 50}, 1, 30), 0x0000FF), {100, 100});
    QVERIFY(procheDe(image.pixel(80, 50), 0x0000FF)); // on the circle, right
    QVERIFY(procheDe(image.pixel(50, 20), 0x0000FF)); // on the circle, top
    QVERIFY(procheDe(image.pixel(50, 50), kBlanc));   // no fill
    QVERIFY(procheDe(image.pixel(85, 50), kBlanc));
}

void TestGeomDraw::etiquetteDeLAngle_data()
{
    // Angles are in degrees, counterclockwise on screen, and may be negative. From -360 to -90 the
    // bisector is -225, the same direction as 135, so L lies up and to the left; the text shows
    // the difference, 270.
    QTest::addColumn<qreal>("debut");
    QTest::addColumn<qreal>("fin");
    QTest::addColumn<QPointF>("l"); // two thirds of the radius along the bisector, pixels, y down
    QTest::addColumn<bool>("centreX"); // centred across on L, or its left edge on L
    QTest::addColumn<bool>("centreY"); // centred down on L, or its top on L
    QTest::addColumn<QString>("texte");
    // Radius 60: L lies 40 pixels from the vertex. On a vertical bisector the cosine
    // is a hair above zero, so the label is centred across the vertex.
    QTest::newRow("upper half, L straight up") << 0.0 << 180.0 << QPointF(0, -40) << true << false << "180°";
    QTest::newRow("lower half, L straight down") << -180.0 << 0.0 << QPointF(0, 40) << true << true << "180°";
    // Here L is level with the vertex rather than below it, so the label hangs by its top instead
    // of being centred down.
    QTest::newRow("left half, L straight left") << 90.0 << 270.0 << QPointF(-40, 0) << false << false << "180°";
    QTest::newRow("45 degrees, L right and up") << 0.0 << 45.0 << QPointF(36.955, -15.307) << true << false << "45°";
    QTest::newRow("270 degrees, L left and up") << -360.0 << -90.0 << QPointF(-28.284, -28.284) << false << false
                                                << "270°";
    QTest::newRow("99 degrees, L left and down") << 153.0 << 252.0 << QPointF(-36.955, 15.307) << false << true
                                                 << "99°";
    QTest::newRow("60 degrees, L right and down") << -60.0 << 0.0 << QPointF(34.641, 20) << true << true << "60°";
}

// The label of an angle mark stands two thirds of the way along the bisector:
// centred on that point where it lies right of (or below) the vertex, hanging from
// it by its left edge (or its top) otherwise; the sector lies over it.
void TestGeomDraw::etiquetteDeLAngle()
{
    QFETCH(qreal, debut);
    QFETCH(qreal, fin);
    QFETCH(QPointF, l);
    QFETCH(bool, centreX);
    QFETCH(bool, centreY);
    QFETCH(QString, texte);
    const geom::Angle a(60, debut, fin, {0xFF0000, 0.1});
    const QGraphicsSimpleTextItem *e = a.etiquette();
    QCOMPARE(e->text(), texte);
    QVERIFY(e->isVisible());
    const QSizeF t = e->boundingRect().size();
    // With an empty text box, the centred and edge-hung positions would coincide and the position
    // check would prove nothing.
    QVERIFY(t.width() > 10 && t.height() > 10);
    const QPointF attendu(centreX ? l.x() - t.width() / 2 : l.x(), centreY ? l.y() - t.height() / 2 : l.y());
    // The margin of 0.01 allows for the table giving L to three decimals.
    QVERIFY2(qAbs(e->pos().x() - attendu.x()) < 0.01 && qAbs(e->pos().y() - attendu.y()) < 0.01,
             qPrintable(QStringLiteral("at (%1, %2), size %3 x %4").arg(e->pos().x()).arg(e->pos().y())
                            .arg(t.width()).arg(t.height())));
    QVERIFY(e->zValue() < a.secteur()->zValue());
}

// Supplies main() with the application object that fonts and scenes need. The moc output is
// included afterwards because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestGeomDraw)
#include "tst_geomdraw.moc"
