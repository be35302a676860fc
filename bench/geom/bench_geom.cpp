// Costs of the exercise grid: building a question's correction and drawing it,
// against drawing the bare grid, and finding a figure by its registry name.
// Run: QT_QPA_PLATFORM=offscreen bench_geom -median 9
#include "geom/grille.h"
#include "platform/fonts.h"

#include <QGraphicsScene>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QtTest>

namespace {

constexpr qreal kLargeur = 1152;
constexpr qreal kHauteur = 864;
const geom::PointDesign kDesign{10, 0xFBC651, 0xFBC651};
const geom::PointDesign kJuste{10, 0xC4E15F, 0xC4E15F};

void rendre(QGraphicsScene &scene, QImage &image)
{
    QPainter p(&image);
    scene.render(&p, QRectF(QPointF(), image.size()), QRectF(-1, -1, kLargeur + 2, kHauteur + 2));
}

// A figure question's correction: a triangle, its image, the dashed joins of a
// half-turn with their marks, and a reflection axis.
void construitCorrection(geom::Grille &g)
{
    g.addPoint("A", -3, 1, kDesign);
    g.addPoint("B", -1, 3, kDesign);
    g.addPoint("O", 0, 0, kDesign);
    g.addPoint("A1", 3, -1, kJuste);
    g.traceSegment("A", "A1", {true, 0xFBC651, 1});
    g.set2code1("A", "A1");
    g.traceSegment("B", "O", {true, 0xFBC651, 1});
    g.set1code2("B", "O");
    g.traceSegment("A", "B", {false, 0xC4E15F, 0.5});
    g.setAngleDroit("A", "B");
    g.traceDroiteAvecEquation(1, 0, false, 0xF77C55);
    g.tracePolySommets({"A", "B", "O"}, {2, 0xC4E15F, 0xC4E15F});
}

} // namespace

class BenchGeom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void grilleNue();
    void correction();
    void rechercheParNom_data();
    void rechercheParNom();
};

void BenchGeom::initTestCase()
{
    QVERIFY(platform::loadEmbeddedFont());
    // The polygon writes its vertices to the log: keep the measure about drawing.
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.geom.debug=false"));
}

void BenchGeom::grilleNue()
{
    QGraphicsScene scene;
    auto *g = new geom::Grille(kLargeur, kHauteur, 12, 0xFFFFFD, true, 0xADECF6);
    scene.addItem(g);
    QImage image(int(kLargeur) + 2, int(kHauteur) + 2, QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        rendre(scene, image);
    }
}

void BenchGeom::correction()
{
    QGraphicsScene scene;
    auto *g = new geom::Grille(kLargeur, kHauteur, 12, 0xFFFFFD, true, 0xADECF6);
    scene.addItem(g);
    QImage image(int(kLargeur) + 2, int(kHauteur) + 2, QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        g->supprimeTout();
        construitCorrection(*g);
        rendre(scene, image);
    }
    QCOMPARE(g->arraySegment().size(), 3);
    // To look at what was measured: VELMORA_GEOM_PNG=correction.png bench_geom correction
    if (const QString fichier = qEnvironmentVariable("VELMORA_GEOM_PNG"); !fichier.isEmpty()) {
        g->addPoint("C", 4, 2, kDesign);
        g->traceCercleCentrePoint("O", "C", 0x465058);
        g->addAngle("O", "A", "A1");
        g->addAngle("O", "C", "B");
        g->addRepere(true, 1);
        image.fill(Qt::transparent);
        rendre(scene, image);
        QVERIFY(image.save(fichier));
    }
}

void BenchGeom::rechercheParNom_data()
{
    QTest::addColumn<int>("nbFigures");
    QTest::newRow("10") << 10;
    QTest::newRow("1000") << 1000;
}

void BenchGeom::rechercheParNom()
{
    QFETCH(int, nbFigures);
    geom::Grille g(kLargeur, kHauteur, 12, 0xFFFFFD, true, 0xADECF6);
    for (int k = 0; k < nbFigures; ++k)
        g.addPoint(QStringLiteral("P%1").arg(k), k % 12 - 6, k % 9 - 4, kDesign);
    for (int k = 1; k < nbFigures; ++k)
        g.traceSegment(QStringLiteral("P%1").arg(k - 1), QStringLiteral("P%1").arg(k), {});
    const QString a = QStringLiteral("P%1").arg(nbFigures / 2);
    const QString b = QStringLiteral("P%1").arg(nbFigures / 2 + 1);
    geom::SegmentG *trouve = nullptr;
    QBENCHMARK {
        trouve = g.idSegment(a, b);
    }
    QVERIFY(trouve);
}

QTEST_MAIN(BenchGeom)
#include "bench_geom.moc"
