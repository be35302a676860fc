// The construction of a point's image, step by step, checked against the test's
// own geometry: where each line starts, the perpendicular's foot, the arc's
// centre, radius and sense, the vector's ends, the lengths laid off from O; and
// a step half drawn on a grid, growing from its start and sweeping its way.
#include "exercices/commun/construction.h"
#include "exercices/commun/tableau.h"
#include "geom/grille.h"
#include "platform/manualclock.h"
#include "tests/support/geometrie.h"

#include <QGraphicsScene>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QtTest>

#include <cmath>

using commun::Etape;
using commun::Geste;
using commun::Trace;
using geom::Transformation;

Q_DECLARE_METATYPE(geom::DroiteEquation)
Q_DECLARE_METATYPE(commun::Trace)

namespace {

const commun::Noms kNoms{QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("Q")};

bool proche(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1e-9;
}

QList<Trace> tracesDe(const QList<Etape> &etapes, Geste g)
{
    QList<Trace> r;
    for (const Etape &e : etapes)
        for (const Trace &t : e.traces)
            if (t.geste == g)
                r << t;
    return r;
}

// Every construction ends on its image, alone in its last step.
void verifieFin(const QList<Etape> &etapes, QPointF image)
{
    QVERIFY(!etapes.isEmpty());
    const Etape &fin = etapes.last();
    QCOMPARE(fin.traces.size(), 1);
    QCOMPARE(fin.traces.first().geste, Geste::Point);
    QVERIFY2(proche(fin.traces.first().de, image), "the image is not where the test's maths puts it");
    for (const Etape &e : etapes) {
        QVERIFY(!e.phrase.isEmpty());
        QVERIFY2(!e.phrase.contains(QLatin1String(" :")) && !e.phrase.contains(QLatin1Char('\'')) &&
                     !QRegularExpression(QStringLiteral("\\d\\.\\d")).match(e.phrase).hasMatch(),
                 qPrintable(e.phrase));
    }
}

} // namespace

class TestConstruction : public QObject {
    Q_OBJECT
private slots:
    void symetrieAxiale_data();
    void symetrieAxiale();
    void symetrieCentrale();
    void translation_data();
    void translation();
    void rotation_data();
    void rotation();
    void homothetie_data();
    void homothetie();
    void traceAMiChemin_data();
    void traceAMiChemin();
};

void TestConstruction::symetrieAxiale_data()
{
    QTest::addColumn<geom::DroiteEquation>("axe");
    QTest::addColumn<QPointF>("m");
    QTest::newRow("y = x + 1") << geom::DroiteEquation{1, 1, false} << QPointF(3, -1);
    QTest::newRow("y = -x + 3") << geom::DroiteEquation{-1, 3, false} << QPointF(4, 1);
    QTest::newRow("y = 1") << geom::DroiteEquation{0, 1, false} << QPointF(2, 3);
    QTest::newRow("x = 2") << geom::DroiteEquation{0, 2, true} << QPointF(-1, 0);
    QTest::newRow("sur l'axe") << geom::DroiteEquation{1, 0, false} << QPointF(2, 2);
}

void TestConstruction::symetrieAxiale()
{
    QFETCH(geom::DroiteEquation, axe);
    QFETCH(QPointF, m);
    const QPointF image = essai::symetrique(m, axe);
    const auto etapes = commun::etapesConstruction(Transformation::symetrieAxiale(axe), m, kNoms);
    verifieFin(etapes, image);
    if (proche(image, m)) {
        QCOMPARE(etapes.size(), 1); // its own image: nothing to construct
        return;
    }
    // The foot is the middle of [M M'], on the axis; the perpendicular starts at M.
    const QPointF pied = (m + image) / 2;
    const QList<Trace> traits = tracesDe(etapes, Geste::Trait);
    QCOMPARE(traits.size(), 2);
    QVERIFY(proche(traits[0].de, m));
    QVERIFY(proche(traits[0].a, pied));
    QVERIFY(proche(traits[1].de, pied));
    QVERIFY(proche(traits[1].a, image));
    const QPointF direction = axe.vertical ? QPointF(0, 1) : QPointF(1, axe.a);
    QVERIFY(std::abs(QPointF::dotProduct(pied - m, direction)) < 1e-9);
    const QList<Trace> angles = tracesDe(etapes, Geste::AngleDroit);
    QCOMPARE(angles.size(), 1);
    QVERIFY(proche(angles[0].de, pied));
    // The same length on either side of the foot.
    const QList<Trace> marques = tracesDe(etapes, Geste::Egalite);
    QCOMPARE(marques.size(), 2);
    QCOMPARE(QLineF(marques[0].de, marques[0].a).length(), QLineF(marques[1].de, marques[1].a).length());
}

void TestConstruction::symetrieCentrale()
{
    const QPointF m(-3, 1), o(-1, 2), image(1, 3); // worked example: O is the middle of [M M']
    const auto etapes = commun::etapesConstruction(Transformation::symetrieCentrale(o), m, kNoms);
    verifieFin(etapes, image);
    const QList<Trace> traits = tracesDe(etapes, Geste::Trait);
    QCOMPARE(traits.size(), 2);
    QVERIFY(proche(traits[0].de, m));
    QVERIFY(proche(traits[0].a, o));
    QVERIFY(proche(traits[1].de, o));
    QVERIFY(proche(traits[1].a, image));
}

void TestConstruction::translation_data()
{
    QTest::addColumn<QPointF>("m");
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<QPointF>("q");
    QTest::addColumn<QString>("carreaux");
    QTest::newRow("droite, haut") << QPointF(1, 1) << QPointF(-2, -1) << QPointF(0, 2)
                                  << QString::fromUtf8("2 carreaux vers la droite, 3 vers le haut");
    QTest::newRow("gauche, bas") << QPointF(0, 0) << QPointF(3, 2) << QPointF(2, 0)
                                 << QString::fromUtf8("1 carreau vers la gauche, 2 vers le bas");
}

void TestConstruction::translation()
{
    QFETCH(QPointF, m);
    QFETCH(QPointF, p);
    QFETCH(QPointF, q);
    QFETCH(QString, carreaux);
    const QPointF image = m + (q - p);
    const auto etapes = commun::etapesConstruction(Transformation::translation(p, q), m, kNoms);
    verifieFin(etapes, image);
    // The vector from P to Q first, then the same arrow from M, its head on the image.
    const QList<Trace> fleches = tracesDe(etapes, Geste::Fleche);
    QCOMPARE(fleches.size(), 2);
    QVERIFY(proche(fleches[0].de, p));
    QVERIFY(proche(fleches[0].a, q));
    QVERIFY(proche(fleches[1].de, m));
    QVERIFY(proche(fleches[1].a, image));
    QVERIFY(fleches[0].reste && fleches[1].reste);
    QVERIFY2(etapes.first().phrase.contains(carreaux), qPrintable(etapes.first().phrase));
}

void TestConstruction::rotation_data()
{
    QTest::addColumn<double>("angle");
    for (double a : {90.0, -90.0, 180.0, 270.0, -270.0})
        QTest::addRow("%g", a) << a;
}

void TestConstruction::rotation()
{
    QFETCH(double, angle);
    const QPointF m(3, 2), o(1, 1);
    const auto etapes = commun::etapesConstruction(Transformation::rotation(o, angle), m, kNoms);
    verifieFin(etapes, essai::tourne(m, o, angle));
    QCOMPARE(tracesDe(etapes, Geste::Trait).first().de, o);
    const QList<Trace> arcs = tracesDe(etapes, Geste::Arc);
    QCOMPARE(arcs.size(), 1);
    const Trace &arc = arcs.first();
    QCOMPARE(arc.de, o);
    QVERIFY(std::abs(arc.rayon - std::sqrt(5.0)) < 1e-9);
    const auto sur = [&](double degres) {
        const double r = degres * M_PI / 180;
        return o + arc.rayon * QPointF(std::cos(r), std::sin(r));
    };
    // It starts on M, ends on the image and goes the rotation's way round: its
    // middle is M turned by half the angle (270 and -90 end on the same point).
    QVERIFY(QLineF(sur(arc.depart), m).length() < 1e-6);
    QVERIFY(QLineF(sur(arc.depart + arc.balayage), essai::tourne(m, o, angle)).length() < 0.1);
    QVERIFY(QLineF(sur(arc.depart + arc.balayage / 2), essai::tourne(m, o, angle / 2)).length() < 0.1);
}

void TestConstruction::homothetie_data()
{
    QTest::addColumn<QPointF>("m");
    QTest::addColumn<QPointF>("o");
    QTest::addColumn<double>("k");
    QTest::newRow("1,5") << QPointF(3, 1) << QPointF(1, -1) << 1.5;
    QTest::newRow("-0,5") << QPointF(3, 1) << QPointF(1, -1) << -0.5;
    QTest::newRow("0,5") << QPointF(3, 1) << QPointF(1, -1) << 0.5;
    QTest::newRow("-2,5") << QPointF(3, 1) << QPointF(1, -1) << -2.5;
    QTest::newRow("2") << QPointF(2, 1) << QPointF(1, -1) << 2.0;
    QTest::newRow("-1") << QPointF(2, 1) << QPointF(1, -1) << -1.0;
    QTest::newRow("-3") << QPointF(2, 1) << QPointF(1, 0) << -3.0;
}

void TestConstruction::homothetie()
{
    QFETCH(QPointF, m);
    QFETCH(QPointF, o);
    QFETCH(double, k);
    const QPointF image = o + k * (m - o);
    const auto etapes = commun::etapesConstruction(Transformation::homothetie(o, k), m, kNoms);
    verifieFin(etapes, image);
    // The line through O holds O, M and the image.
    const Trace droite = tracesDe(etapes, Geste::Trait).first();
    QVERIFY(droite.reste);
    const QLineF l(droite.de, droite.a);
    for (QPointF x : {o, m, image}) {
        const QPointF d = x - l.p1(), v = l.p2() - l.p1();
        QVERIFY(std::abs(d.x() * v.y() - d.y() * v.x()) < 1e-9);
        const double s = QPointF::dotProduct(d, v) / QPointF::dotProduct(v, v);
        QVERIFY(s > 0 && s < 1);
    }
    // OM laid off from O, end to end, on M's side for k > 0 and on the other side
    // for k < 0, |k| times in all.
    const QList<Trace> reports = tracesDe(etapes, Geste::Egalite);
    QVERIFY(!reports.isEmpty());
    const double om = QLineF(o, m).length();
    QPointF bout = o;
    double total = 0;
    for (const Trace &t : reports) {
        QVERIFY(proche(t.de, bout));
        QVERIFY(QPointF::dotProduct(t.a - t.de, m - o) * k > 0);
        total += QLineF(t.de, t.a).length();
        bout = t.a;
    }
    QVERIFY(proche(bout, image));
    QVERIFY(std::abs(total - std::abs(k) * om) < 1e-9);
}

void TestConstruction::traceAMiChemin_data()
{
    QTest::addColumn<Trace>("trace");
    QTest::addColumn<QRgb>("couleur");
    QTest::addColumn<QPointF>("trace_"); // on the half drawn
    QTest::addColumn<QPointF>("vide");   // on the half still to come
    Trace trait;
    trait.de = QPointF(-2, 1);
    trait.a = QPointF(2, 1);
    QTest::newRow("line from its start") << trait << QRgb(0xFBC651) << QPointF(-1.2, 1) << QPointF(1.2, 1);
    Trace fleche = trait;
    fleche.geste = Geste::Fleche;
    QTest::newRow("arrow from its tail") << fleche << QRgb(0x5F605B) << QPointF(-1.2, 1) << QPointF(1.2, 1);
    // A quarter turn from (2, 0) about the origin: half way, the arc has reached 45°.
    Trace arc;
    arc.geste = Geste::Arc;
    arc.rayon = 2;
    arc.balayage = 90;
    const QPointF plus20(2 * std::cos(M_PI / 9), 2 * std::sin(M_PI / 9)), moins20(plus20.x(), -plus20.y());
    QTest::newRow("arc counterclockwise") << arc << QRgb(0xFBC651) << plus20 << moins20;
    arc.balayage = -90;
    QTest::newRow("arc clockwise") << arc << QRgb(0xFBC651) << moins20 << plus20;
}

// One step of one trace, half way through its drawing, rendered on a plain grid of
// 40-pixel squares: its colour near the drawn half, none near the other.
void TestConstruction::traceAMiChemin()
{
    QFETCH(Trace, trace);
    QFETCH(QRgb, couleur);
    QFETCH(QPointF, trace_);
    QFETCH(QPointF, vide);
    platform::ManualClock horloge;
    QGraphicsScene scene(0, 0, 480, 320);
    auto *grille = new geom::Grille(480, 320, 12, 0xFFFFFF, false, 0xFFFFFF);
    scene.addItem(grille);
    commun::Tableau tableau(*grille, {Etape{{trace}, QStringLiteral("…")}, Etape{}}, {});
    tableau.rejouer();
    horloge.advanceBy(int(1000 * commun::Tableau::kDureeTrace / 2));
    QImage image(480, 320, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    scene.render(&peintre, QRectF(0, 0, 480, 320), QRectF(0, 0, 480, 320));
    peintre.end();
    // The pixels of that colour within 8 pixels of a point: a dash and a gap are 6 each.
    const auto teintes = [&](QPointF g) {
        const QPoint c = grille->mapToScene(grille->getCoordoXY(g.x(), g.y())).toPoint();
        int n = 0;
        for (int y = c.y() - 8; y <= c.y() + 8; ++y)
            for (int x = c.x() - 8; x <= c.x() + 8; ++x) {
                const QRgb p = image.pixel(x, y);
                n += qAbs(qRed(p) - qRed(couleur)) + qAbs(qGreen(p) - qGreen(couleur)) +
                         qAbs(qBlue(p) - qBlue(couleur)) < 24;
            }
        return n;
    };
    QVERIFY2(teintes(trace_) > 0, "nothing drawn where the half drawn lies");
    QCOMPARE(teintes(vide), 0);
}

QTEST_MAIN(TestConstruction)
#include "tst_construction.moc"
