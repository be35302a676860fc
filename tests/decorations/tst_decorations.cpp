// The pictures on the three exercise buttons of the home screen: what each small
// grid shows and where. Positions are written in the grid's own pixels from its
// top-left corner: 16 squares of 35.625 pixels across and 6 rows, so grid point
// (x, y) lies at ((x + 8) * 35.625, (3 - y) * 35.625).
#include "app/accueil.h"
#include "app/application.h"
#include "geom/calque.h"
#include "geom/grille.h"
#include "platform/manualclock.h"
#include "platform/platforminfo.h"
#include "platform/symbol.h"

#include <QtTest>

#include <memory>
#include <optional>

Q_DECLARE_METATYPE(geom::PointDesign)

namespace {

constexpr geom::PointDesign kDesignP{5, 0xFFFFFF, 0xFFFFFF};
constexpr geom::PointDesign kDesignO{5, 0x465058, 0x465058};
constexpr QRgb kCorail = 0xF77C55, kRougeOrange = 0xEF653B, kBleuPale = 0xADECF6, kVert = 0x7BDC8A;

// Positions are rounded to hundredths of a pixel.
bool proches(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 0.0051 && std::abs(a.y() - b.y()) < 0.0051;
}
QString texte(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}
// Either way round: a segment's ends come in the order of its points' names.
bool memesExtremites(QLineF l, QPointF a, QPointF b)
{
    return (proches(l.p1(), a) && proches(l.p2(), b)) || (proches(l.p1(), b) && proches(l.p2(), a));
}

} // namespace

class TestDecorations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void grilles_data();
    void grilles();
    void points_data();
    void points();
    void segments_data();
    void segments();
    void triangles();
    void morceauDePavage();

private:
    geom::Grille *grille(int k) const { return app_->accueil()->deco(k); }

    std::unique_ptr<platform::ManualClock> horloge_;
    std::unique_ptr<app::Application> app_;
};

// The home screen as start-up leaves it: the decorations are drawn before the
// buttons are shown, so nothing needs to run.
void TestDecorations::initTestCase()
{
    horloge_ = std::make_unique<platform::ManualClock>();
    app_ = std::make_unique<app::Application>(platform::PlatformInfo{QStringLiteral("Linux"), {1366, 768}}, 1);
    QVERIFY(app_->accueil());
}

void TestDecorations::cleanupTestCase()
{
    app_.reset();
    horloge_.reset();
}

void TestDecorations::grilles_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("lignes");
    QTest::addColumn<uint>("couleurGrille");
    QTest::addColumn<int>("nbPoints");
    QTest::addColumn<int>("nbSegments");
    QTest::addColumn<int>("nbPolygones");
    QTest::newRow("point") << 1 << true << uint(kRougeOrange) << 3 << 1 << 0;
    QTest::newRow("figure") << 2 << true << uint(kRougeOrange) << 8 << 1 << 2;
    QTest::newRow("pavage") << 3 << false << uint(kCorail) << 0 << 0 << 0;
}

// Each grid lies in its button, centred on the button's origin, 16 by 6 squares
// of 35.625 pixels, and takes no click: a click on a button is the button's.
void TestDecorations::grilles()
{
    QFETCH(int, k);
    QFETCH(bool, lignes);
    QFETCH(uint, couleurGrille);
    QFETCH(int, nbPoints);
    QFETCH(int, nbSegments);
    QFETCH(int, nbPolygones);
    geom::Grille *g = grille(k);
    QVERIFY(g);
    QCOMPARE(g->parentItem(), app_->accueil()->bouton(k));
    QCOMPARE(g->pos(), QPointF(-285, -95));
    QCOMPARE(g->largeur(), 570.0);
    QCOMPARE(g->hauteur(), 213.75); // 245 asked, six whole rows drawn
    QCOMPARE(g->espace(), 35.625);
    QCOMPARE(g->getNbCarresH(), 16);
    QCOMPARE(g->getNbCarresV(), 6);
    // x from -8 to 8 and y from 3 to -3, corner to corner of the drawn grid.
    QCOMPARE(g->getCoordoXY(-8, 3), QPointF(0, 0));
    QVERIFY(proches(g->getCoordoXY(8, -3), QPointF(570, 213.75)));
    QCOMPARE(g->couleurFond(), kCorail);
    QCOMPARE(g->afficheGrille(), lignes);
    QCOMPARE(g->couleurGrille(), QRgb(couleurGrille));
    QCOMPARE(g->lignes()->isVisibleTo(g), lignes);

    QCOMPARE(int(g->arrayPoint().size()), nbPoints);
    QCOMPARE(int(g->arraySegment().size()), nbSegments);
    QCOMPARE(int(g->arrayPolySommets().size()), nbPolygones);
    QCOMPARE(g->acceptedMouseButtons(), Qt::NoButton);
    for (const QGraphicsItem *i : g->childItems())
        QCOMPARE(i->acceptedMouseButtons(), Qt::NoButton);
}

void TestDecorations::points_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QPointF>("coordo");
    QTest::addColumn<QPointF>("pixels");
    QTest::addColumn<geom::PointDesign>("design");
    QTest::addColumn<bool>("visible");
    // A and its image under the half-turn about O.
    QTest::newRow("1 A") << 1 << "A" << QPointF(-6, 1) << QPointF(71.25, 71.25) << kDesignP << true;
    QTest::newRow("1 A'") << 1 << "A'" << QPointF(6, -1) << QPointF(498.75, 142.5) << kDesignP << true;
    QTest::newRow("1 O") << 1 << "O" << QPointF(0, 0) << QPointF(285, 106.875) << kDesignO << true;
    // A triangle, its mirror image, and the two hidden ends of the axis, half-way
    // between grid lines.
    QTest::newRow("2 A") << 2 << "A" << QPointF(-6, 2) << QPointF(71.25, 35.625) << kDesignP << true;
    QTest::newRow("2 B") << 2 << "B" << QPointF(-2, 1) << QPointF(213.75, 71.25) << kDesignP << true;
    QTest::newRow("2 C") << 2 << "C" << QPointF(-4, -1) << QPointF(142.5, 142.5) << kDesignP << true;
    QTest::newRow("2 A'") << 2 << "A'" << QPointF(6, 2) << QPointF(498.75, 35.625) << kDesignP << true;
    QTest::newRow("2 B'") << 2 << "B'" << QPointF(2, 1) << QPointF(356.25, 71.25) << kDesignP << true;
    QTest::newRow("2 C'") << 2 << "C'" << QPointF(4, -1) << QPointF(427.5, 142.5) << kDesignP << true;
    QTest::newRow("2 D") << 2 << "D" << QPointF(0, 2.5) << QPointF(285, 17.8125) << kDesignP << false;
    QTest::newRow("2 E") << 2 << "E" << QPointF(0, -2.5) << QPointF(285, 195.9375) << kDesignP << false;
}

void TestDecorations::points()
{
    QFETCH(int, k);
    QFETCH(QString, nom);
    QFETCH(QPointF, coordo);
    QFETCH(QPointF, pixels);
    QFETCH(geom::PointDesign, design);
    QFETCH(bool, visible);
    const geom::Grille *g = grille(k);
    const geom::PointG *p = g->idPoint(nom);
    QVERIFY2(p, qPrintable(nom));
    QCOMPARE(g->getCoordoPoint(nom), coordo);
    const QPointF ou = g->mapFromItem(p, QPointF());
    QVERIFY2(proches(ou, pixels), qPrintable(texte(ou)));
    QCOMPARE(g->getDesignPoint(nom), std::optional(design));
    // Shown or hidden as a whole: cross and name.
    QCOMPARE(p->isVisibleTo(g), visible);
    QCOMPARE(p->croix()->isVisibleTo(g), visible);
    QCOMPARE(p->lettre()->isVisibleTo(g), visible);
}

void TestDecorations::segments_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QPointF>("pixelsA");
    QTest::addColumn<QPointF>("pixelsB");
    QTest::addColumn<bool>("pointille");
    QTest::addColumn<uint>("couleur");
    QTest::addColumn<bool>("deuxTraits");
    // [AA'] dashed, with the marks that show its two halves equal.
    QTest::newRow("1 [AA']") << 1 << "A" << "A'" << QPointF(71.25, 71.25) << QPointF(498.75, 142.5) << true
                             << uint(kBleuPale) << true;
    // The axis stops half a square short of the top and bottom edges.
    QTest::newRow("2 [DE]") << 2 << "D" << "E" << QPointF(285, 17.8125) << QPointF(285, 195.9375) << false
                            << uint(kVert) << false;
}

void TestDecorations::segments()
{
    QFETCH(int, k);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QPointF, pixelsA);
    QFETCH(QPointF, pixelsB);
    QFETCH(bool, pointille);
    QFETCH(uint, couleur);
    QFETCH(bool, deuxTraits);
    const geom::Grille *g = grille(k);
    const geom::SegmentG *s = g->idSegment(a, b);
    QVERIFY(s);
    const QLineF l = s->getLigne();
    const QLineF dansGrille(g->mapFromItem(s, l.p1()), g->mapFromItem(s, l.p2()));
    QVERIFY2(memesExtremites(dansGrille, pixelsA, pixelsB), qPrintable(texte(dansGrille.p1()) + texte(dansGrille.p2())));
    QCOMPARE(s->getDesign(), (geom::SegmentDesign{pointille, couleur, 1}));
    QVERIFY(s->isVisibleTo(g));
    // The two-stroke marks, one on each half, and no other mark.
    const std::array<bool, 6> codes{false, false, false, deuxTraits, false, false};
    QCOMPARE(s->getCode(), codes);
    QVERIFY(!s->getAngleDroit());
}

// The triangle and its mirror image, outlined 2 pixels thick and filled in pale blue.
void TestDecorations::triangles()
{
    const geom::Grille *g = grille(2);
    const struct {
        const char *nom;
        QPolygonF sommets;
    } attendus[] = {
        {"poly_A_B_C", QPolygonF({{71.25, 35.625}, {213.75, 71.25}, {142.5, 142.5}})},
        {"poly_A'_B'_C'", QPolygonF({{498.75, 35.625}, {356.25, 71.25}, {427.5, 142.5}})},
    };
    for (const auto &[nom, sommets] : attendus) {
        const geom::Polygone *p = g->idPolySommetsByName(QLatin1String(nom));
        QVERIFY2(p, nom);
        QCOMPARE(p->getDesign(), (geom::PolygonDesign{2, kBleuPale, kBleuPale}));
        QVERIFY(p->isVisibleTo(g));
        const QPolygonF dessine = p->mapToItem(g, p->sommets());
        QCOMPARE(dessine.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(proches(dessine.at(i), sommets.at(i)), qPrintable(QStringLiteral("%1 sommet %2 : %3").arg(nom).arg(i).arg(texte(dessine.at(i)))));
    }
}

// The third grid shows a piece of tiling from its top-left corner, over the grid.
void TestDecorations::morceauDePavage()
{
    const geom::Grille *g = grille(3);
    const platform::Symbol *clip = nullptr;
    for (QGraphicsItem *i : g->childItems())
        if (auto *s = dynamic_cast<const platform::Symbol *>(i); s && s->name() == QLatin1String("Clip_pavage"))
            clip = s;
    QVERIFY2(clip, "pas de Clip_pavage sur le troisième bouton");
    QVERIFY(clip->isValid());
    QVERIFY(clip->isVisibleTo(g));
    QVERIFY(!clip->frame().isEmpty());
    QCOMPARE(clip->mapToItem(g, clip->frame().topLeft()), QPointF(0, 0));
    QVERIFY(clip->zValue() >= g->fond()->zValue());
}

QTEST_MAIN(TestDecorations)
#include "tst_decorations.moc"
