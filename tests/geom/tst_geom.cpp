/*
 * Checks the drawing grid from its arithmetic up to its pixels: rounding and number text,
 * conversion between grid units and pixels, transformations of points, then the figures a grid
 * registers, names, redraws, stacks and removes. Most tests come in pairs, a table of rows and a
 * body that fetches one row, and those that need a grid build their own, so no figure passes from
 * one test to the next. Figures are then reached through registry names such as
 * segment_pointA_pointB. Two helpers carry the failure tests: a scoped log catcher holds the lines
 * the grid wrote, and a text snapshot of the grid, taken before and after an operation, shows
 * whether anything moved or vanished.
 */
#include "tests/support/journal.h"
#include "geom/calque.h"
#include "geom/grille.h"
#include "platform/fonts.h"
#include "platform/randomsource.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <functional>

using geom::DroiteEquation;
using geom::Grille;
using geom::PointDesign;
using geom::Transformation;

namespace {

// Colours are written as 0xRRGGBB with the top byte at zero. A colour read back from a pixel or a
// brush carries its alpha there, which is why the comparisons below mask with 0xFFFFFF first.
constexpr QRgb kFond = 0xFFFFFD;
constexpr QRgb kBleu = 0xADECF6;
// The first number is the size, half the width of the cross (10 gives a 20 x 20 cross), and the
// last colour is the one the name is written in. kDesignFaux differs in size and in both colours,
// so that restyleGardeLaTaille can tell which parts of a new design are taken up.
const PointDesign kDesign1{10, 0xFBC651, 0xFBC651};
const PointDesign kDesignFaux{5, 0xEF653B, 0x123456};

// Collects the lines the grid writes to its log while it lives.
class Journal {
public:
    Journal()
    {
        // The list is static and outlives the object, so each new Journal must empty it first.
        // Lines caught by an earlier Journal would otherwise be counted against the next
        // operation.
        lignes().clear();
        precedent_ = qInstallMessageHandler(&Journal::capte);
    }
    // Puts back the handler found at construction. Two Journals therefore have to end in the
    // reverse order of their creation, which block scopes give for free. The lines stay readable
    // after this, until another Journal is made.
    ~Journal() { qInstallMessageHandler(precedent_); }
    // Static because Qt's message handler is a plain function pointer: capte has no object to
    // write into and needs a list it can reach by itself.
    static QStringList &lignes()
    {
        static QStringList l;
        return l;
    }

private:
    static void capte(QtMsgType, const QMessageLogContext &ctx, const QString &msg)
    {
        // The category may be null, so it is tested before the comparison. A message of another
        // category is dropped here and does not reach the previous handler while the Journal
        // lives.
        if (ctx.category && QByteArray(ctx.category) == "velmora.geom")
            lignes().append(msg);
    }
    QtMessageHandler precedent_;
};

// The registry names of every figure but the points.
QStringList nomsFigures(const Grille &g)
{
    // The kinds are joined in a fixed order, so comparing the result with a one-name list proves
    // two things at once: the figure has that name, and no other registry received anything.
    return g.nomsSegments() + g.nomsDroites() + g.nomsDroitesE() + g.nomsCercles() + g.nomsCerclesR() +
           g.nomsCerclesD() + g.nomsPolySommets() + g.nomsAngles();
}

// What a pupil could see of a grid's figures: registry names, positions, marks.
QStringList etat(const Grille &g)
{
    // The snapshot keeps registry order, and a grid without points or figures gives an empty list.
    // Colours, sizes and the geometry of figures are not part of it: a test that cares about those
    // has to compare them itself.
    QStringList s;
    // A visible point B at grid position (2, 0) of a 480-pixel grid with 12 squares reads
    // "pointB@320,240". %g keeps six significant digits, so a smaller shift would not show.
    for (const geom::PointG *p : g.arrayPoint())
        s << g.nomRegistre(p) + QString::asprintf("@%g,%g", p->x(), p->y()) + (p->isVisible() ? "" : "(cache)");
    s << g.nomsSegments() << g.nomsDroites() << g.nomsDroitesE() << g.nomsCercles() << g.nomsCerclesR()
      << g.nomsCerclesD() << g.nomsPolySommets() << g.nomsAngles();
    for (const geom::SegmentG *seg : g.arraySegment()) {
        // Each segment adds seven entries: its right-angle mark, then its six code flags. They
        // carry no name, so they mean something only by their place after the registry names.
        s << QString::number(seg->getAngleDroit());
        for (bool f : seg->getCode())
            s << QString::number(f);
    }
    return s;
}

QStringList textes(const QList<QGraphicsItem *> &items)
{
    // childItems() gives the children in stacking order, and the texts keep that order. Children
    // that are not simple texts are skipped.
    QStringList l;
    for (QGraphicsItem *i : items)
        if (auto *t = dynamic_cast<QGraphicsSimpleTextItem *>(i))
            l << t->text();
    return l;
}

QImage rendre(QGraphicsItem *item, QSize taille)
{
    // Source and target rectangles are the same, so one scene unit is one pixel and the probes can
    // use scene coordinates. The transparent fill lets a caller check the alpha of what was
    // painted.
    QGraphicsScene scene;
    scene.addItem(item);
    QImage img(taille, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    scene.render(&p, QRectF(QPointF(), taille), QRectF(QPointF(), taille));
    p.end();
    // A scene deletes the items it still holds when it is destroyed. Taking the item out first
    // hands it back to the caller, who deletes it; without this line that delete would be the
    // second one.
    scene.removeItem(item);
    return img;
}

// A test row takes each value by its type, so a point has to arrive as a QPointF. A bare brace
// list cannot follow the << operator.
QPointF pt(double x, double y)
{
    return {x, y};
}

} // namespace

// Allows the type as a column in droiteDeLAxe_data. The macro specialises a Qt template, so it
// must stand outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(geom::EquationGenerale)

class TestGeom : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot first, then the others in the order they are declared. A slot named
    // X_data is not a test but the table for X: rename one and the other must follow, or X runs
    // without its rows.
    void initTestCase();

    void arrondi_data();
    void arrondi();
    void texteNombre_data();
    void texteNombre();
    void dimensions_data();
    void dimensions();
    void versPixels_data();
    void versPixels();
    void versGrille_data();
    void versGrille();
    void graduations_data();
    void graduations();
    void repereEtSupprimeTout();
    void bordureSansQuadrillage();

    void transformations_data();
    void transformations();
    void transformationsInvolutives();
    void droiteDeLAxe_data();
    void droiteDeLAxe();
    void imagesEntieres();
    void formesNommees();

    void etiquettes_data();
    void etiquettes();
    void renommage();
    void restyleGardeLaTaille();
    void pointsEtMilieu();
    void lignesDePointAbsent_data();
    void lignesDePointAbsent();

    void nomsDeRegistre_data();
    void nomsDeRegistre();
    void segments();
    void droitesEtCercles();
    void equationDuNom_data();
    void equationDuNom();
    void suitUnPointDeplace();
    void supprimeToutVideLesRegistres();

    void polygones();
    void polygoneAbsent_data();
    void polygoneAbsent();
    void angles_data();
    void angles();
    void angleDroitEtAbsents();
    void empilement();
};

void TestGeom::initTestCase()
{
    // Loaded before any label exists, because several tests measure text: the centring of names
    // and graduations depends on the width of the glyphs. A failure in initTestCase makes Qt Test
    // skip the tests that follow.
    QVERIFY(platform::loadEmbeddedFont());
    essai::ecouterLeJournal();
}

// --- Rounding and coordinates ------------------------------------------------------

void TestGeom::arrondi_data()
{
    // Halves go towards plus infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2. With
    // decimals the same rule applies to the scaled value: -0.125 to hundredths is -12.5, which
    // goes to -12 and gives -0.12, while 106.875 is 10687.5 and gives 106.88. The row -2.6 shows
    // that anything past the half still goes to the nearest number.
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<double>("attendu");
    QTest::newRow("2.5") << 2.5 << 0 << 3.0;
    QTest::newRow("-2.5 vers le haut") << -2.5 << 0 << -2.0;
    QTest::newRow("-2.6") << -2.6 << 0 << -3.0;
    QTest::newRow("centiemes 106.875") << 106.875 << 2 << 106.88;
    QTest::newRow("centiemes -0.125") << -0.125 << 2 << -0.12;
    QTest::newRow("dixiemes 0.25") << 0.25 << 1 << 0.3;
    QTest::newRow("dixiemes -0.25") << -0.25 << 1 << -0.2;
}

void TestGeom::arrondi()
{
    QFETCH(double, v);
    QFETCH(int, decimales);
    QFETCH(double, attendu);
    // QCOMPARE allows doubles a tiny relative difference, so results such as 0.3 that have no
    // exact binary form can be compared with their literal.
    QCOMPARE(geom::arrondi(v, decimales), attendu);
}

void TestGeom::texteNombre_data()
{
    // These strings use a decimal point and the ASCII minus sign, the spelling also seen in
    // registry names such as droiteE_0_0.5_true. The graduations a pupil reads use a comma and
    // U+2212 instead, and are tested separately.
    QTest::addColumn<double>("v");
    QTest::addColumn<QString>("texte");
    QTest::newRow("entier") << 2.0 << "2";
    QTest::newRow("negatif") << -1.0 << "-1";
    QTest::newRow("demi") << 0.5 << "0.5";
    // Minus zero equals zero as a number, so both have to give the same text. A "-0" would make
    // two spellings, and two names, for one value.
    QTest::newRow("moins zero") << -0.0 << "0";
    QTest::newRow("dixieme") << 0.1 << "0.1";
    QTest::newRow("grand") << 1250.0 << "1250";
    QTest::newRow("petit negatif") << -2.25 << "-2.25";
}

void TestGeom::texteNombre()
{
    QFETCH(double, v);
    QFETCH(QString, texte);
    QCOMPARE(geom::texteNombre(v), texte);
}

void TestGeom::dimensions_data()
{
    // The side of a square is the width over the number of columns, and only whole rows are drawn.
    // For the first row 570 / 16 = 35.625; 245 / 35.625 is about 6.9, so 6 rows and a drawn height
    // of 6 x 35.625 = 213.75. The square length as an integer is cut to 35, and the displayed box
    // is 2 pixels larger each way. In the last row not even one square fits: zero rows, height 0,
    // and a box still 2 pixels high.
    QTest::addColumn<double>("largeur");
    QTest::addColumn<double>("hauteur");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("e");
    QTest::addColumn<int>("r");
    QTest::addColumn<double>("hauteurTracee");
    QTest::addColumn<int>("longueurCarre");
    QTest::addColumn<QSizeF>("affichee");
    QTest::newRow("bouton") << 570.0 << 245.0 << 16 << 35.625 << 6 << 213.75 << 35 << QSizeF(572, 215.75);
    QTest::newRow("impair") << 500.0 << 350.0 << 5 << 100.0 << 3 << 300.0 << 100 << QSizeF(502, 302);
    QTest::newRow("exercice 1920") << 1152.0 << 864.0 << 12 << 96.0 << 9 << 864.0 << 96 << QSizeF(1154, 866);
    QTest::newRow("moins d'un carre") << 100.0 << 10.0 << 2 << 50.0 << 0 << 0.0 << 50 << QSizeF(102, 2);
}

void TestGeom::dimensions()
{
    QFETCH(double, largeur);
    QFETCH(double, hauteur);
    QFETCH(int, n);
    QFETCH(double, e);
    QFETCH(int, r);
    QFETCH(double, hauteurTracee);
    QFETCH(int, longueurCarre);
    QFETCH(QSizeF, affichee);
    Grille g(largeur, hauteur, n, kFond, true, kBleu);
    QCOMPARE(g.getNbCarresH(), n);
    QCOMPARE(g.getNbCarresV(), r);
    QCOMPARE(g.espace(), e);
    QCOMPARE(g.hauteur(), hauteurTracee);
    QCOMPARE(g.largeur(), largeur);
    QCOMPARE(g.getLongueurCarre(), longueurCarre);
    QCOMPARE(g.boundingRect().size(), affichee);
    QCOMPARE(g.arrayGrilleX().size(), n + 1);
    QCOMPARE(g.arrayGrilleX().last(), largeur);
    // There are two more y values than rows, against one more x value than columns. The bottom
    // edge is therefore read at index r and not with last(): for 6 rows the list has 8 values and
    // at(6) is 213.75.
    QCOMPARE(g.arrayGrilleY().size(), r + 2);
    QCOMPARE(g.arrayGrilleY().at(r), hauteurTracee);
    // Vertical lines stop before the right edge; horizontal lines include both edges.
    QCOMPARE(g.lignes()->nbFormes(), n + r + 1);
}

void TestGeom::versPixels_data()
{
    // The y axis points up on the grid and down in pixels. With 16 columns of 35.625 the origin is
    // at (285, 106.875), so (3, -2) lies at 285 + 106.875 = 391.875 and 106.875 + 71.25 = 178.125,
    // rounded to (391.88, 178.13). With an odd count the origin is moved onto a grid line: 5
    // columns of 100 put it at x = 200, 3 rows at y = 200, half a square left of and below the
    // centre. Positions outside the grid are converted too, with negative halves going up: -35.625
    // gives -35.62.
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("largeur");
    QTest::addColumn<double>("hauteur");
    QTest::addColumn<QPointF>("grille");
    QTest::addColumn<QPointF>("pixels");
    QTest::newRow("bouton origine") << 16 << 570.0 << 245.0 << pt(0, 0) << pt(285, 106.88);
    QTest::newRow("bouton (3,-2)") << 16 << 570.0 << 245.0 << pt(3, -2) << pt(391.88, 178.13);
    QTest::newRow("moitie negative en y") << 16 << 570.0 << 245.0 << pt(0, 4) << pt(285, -35.62);
    QTest::newRow("moitie negative en x") << 16 << 570.0 << 245.0 << pt(-9, 0) << pt(-35.62, 106.88);
    QTest::newRow("demi ordonnee") << 16 << 570.0 << 245.0 << pt(1, 2.5) << pt(320.63, 17.81);
    QTest::newRow("impair origine") << 5 << 500.0 << 350.0 << pt(0, 0) << pt(200, 200);
    QTest::newRow("impair coin bas gauche") << 5 << 500.0 << 350.0 << pt(-2, -1) << pt(0, 300);
    QTest::newRow("impair coin haut droit") << 5 << 500.0 << 350.0 << pt(3, 2) << pt(500, 0);
    QTest::newRow("exercice r impair") << 12 << 1152.0 << 864.0 << pt(-6, -4) << pt(0, 864);
}

void TestGeom::versPixels()
{
    QFETCH(int, n);
    QFETCH(double, largeur);
    QFETCH(double, hauteur);
    QFETCH(QPointF, grille);
    QFETCH(QPointF, pixels);
    Grille g(largeur, hauteur, n, kFond, true, kBleu);
    const QPointF p = g.getCoordoXY(grille.x(), grille.y());
    QCOMPARE(p.x(), pixels.x());
    QCOMPARE(p.y(), pixels.y());
    // A point placed there reads back as the grid position it was given.
    g.addPoint("A", grille.x(), grille.y(), kDesign1);
    QCOMPARE(g.getCoordoPointXY("A"), p);
    // Pixels are held to hundredths, so the way back is not exact before rounding: 391.88 gives
    // (391.88 - 285) / 35.625 = 3.0001. Rounding the grid position to hundredths as well absorbs
    // this and returns 3.
    QCOMPARE(g.getCoordoPoint("A"), grille);
}

void TestGeom::versGrille_data()
{
    // The inverse conversion, rounded to hundredths of a square. For (400, 50): (400 - 285) /
    // 35.625 = 3.228 gives 3.23, and (106.875 - 50) / 35.625 = 1.596 gives 1.6. The last two rows
    // sit exactly on a half: with squares of 25 pixels, 99.875 is -0.005 from the origin and goes
    // up to 0, 100.125 is 0.005 and goes up to 0.01.
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("largeur");
    QTest::addColumn<double>("hauteur");
    QTest::addColumn<QPointF>("pixels");
    QTest::addColumn<QPointF>("grille");
    QTest::newRow("bouton (400,50)") << 16 << 570.0 << 245.0 << pt(400, 50) << pt(3.23, 1.6);
    QTest::newRow("impair milieu de case") << 5 << 500.0 << 350.0 << pt(250, 250) << pt(0.5, -0.5);
    QTest::newRow("impair bord") << 5 << 500.0 << 350.0 << pt(0, 0) << pt(-2, 2);
    QTest::newRow("demi centieme negatif monte") << 8 << 200.0 << 200.0 << pt(99.875, 100) << pt(0, 0);
    QTest::newRow("demi centieme positif monte") << 8 << 200.0 << 200.0 << pt(100.125, 100) << pt(0.01, 0);
}

void TestGeom::versGrille()
{
    QFETCH(int, n);
    QFETCH(double, largeur);
    QFETCH(double, hauteur);
    QFETCH(QPointF, pixels);
    QFETCH(QPointF, grille);
    // The conversion belongs to Quadrillage, which needs no graphics item, so no Grille is built
    // here.
    const geom::Quadrillage q(largeur, hauteur, n);
    const QPointF g = q.versGrille(pixels.x(), pixels.y());
    QCOMPARE(g.x(), grille.x());
    QCOMPARE(g.y(), grille.y());
}

void TestGeom::graduations_data()
{
    // The expected list holds the x labels from left to right, then the y labels from top to
    // bottom, so 0 comes twice. The lines on the edges get no label: 16 columns run from -8 to 8
    // but read -7 to 7, and their 6 rows read 2 to -2. With 5 columns the axis runs from -2 to 3
    // and reads -1 to 2. A step of 0.5 changes the numbers, not the places: 4 columns read -0.5, 0
    // and 0.5.
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("largeur");
    QTest::addColumn<double>("hauteur");
    QTest::addColumn<double>("pas");
    QTest::addColumn<QStringList>("etiquettes");
    // As a French pupil reads them: the minus sign (U+2212) and the decimal comma.
    const QString m = QString(QChar(0x2212));
    QTest::newRow("16 carres")
        << 16 << 570.0 << 245.0 << 1.0
        << QStringList{m + "7", m + "6", m + "5", m + "4", m + "3", m + "2", m + "1", "0", "1", "2", "3", "4", "5",
                       "6", "7", "2", "1", "0", m + "1", m + "2"};
    QTest::newRow("impairs") << 5 << 500.0 << 350.0 << 1.0 << QStringList{m + "1", "0", "1", "2", "1", "0"};
    QTest::newRow("pas 0.5") << 4 << 400.0 << 400.0 << 0.5 << QStringList{m + "0,5", "0", "0,5", "0,5", "0", m + "0,5"};
}

void TestGeom::graduations()
{
    QFETCH(int, n);
    QFETCH(double, largeur);
    QFETCH(double, hauteur);
    QFETCH(double, pas);
    QFETCH(QStringList, etiquettes);
    Grille g(largeur, hauteur, n, kFond, true, kBleu);
    g.addRepere(true, pas);
    QVERIFY(g.graduations());
    QCOMPARE(textes(g.graduations()->childItems()), etiquettes);
    QCOMPARE(g.graduations()->opacity(), 0.5);
    QCOMPARE(g.axes()->nbFormes(), 2);
    // Labels hang 10 pixels under the x axis, centred on their tick.
    const qreal ya = g.getCoordoXY(0, 0).y();
    for (QGraphicsItem *i : g.graduations()->childItems()) {
        auto *t = dynamic_cast<QGraphicsSimpleTextItem *>(i);
        if (t && t->y() == ya + 10) {
            // Remainders need care near a tick. A centre at 35.6249999999 for squares of 35.625
            // would leave almost a whole square as remainder; adding 1e-9 carries it past the
            // tick, so the remainder is close to 0 and under the 1e-6 allowed.
            const qreal centre = t->x() + t->boundingRect().width() / 2;
            QCOMPARE(std::fmod(centre + 1e-9, g.espace()) < 1e-6, true);
        }
        if (t)
            QCOMPARE(t->font().pixelSize(), 12);
    }
    QVERIFY(g.graduations()->zValue() > g.axes()->zValue());
}

void TestGeom::repereEtSupprimeTout()
{
    Grille g(570, 245, 16, kFond, true, kBleu);
    // With false nothing is drawn, and the grid notes that its axes are not centred. removeRepere,
    // further down, sets that note back to true.
    g.addRepere(false, 1);
    QVERIFY(!g.graduations());
    QVERIFY(g.axes()->estVide());
    QVERIFY(!g.axesCentres());

    g.addRepere(true, 2);
    g.addPoint("A", 1, 1, kDesign1);
    g.addPoint("B", 2, 1, kDesign1);
    // Two points are enough to fill both registries: A is given twice to reach the three names a
    // polygon requires, and the angle takes A as its vertex and as one of its arms.
    g.tracePolySommets({"A", "B", "A"}, {2, 1, 1});
    g.addAngle("A", "B", "A");
    g.supprimeTout();
    QVERIFY(g.arrayPoint().isEmpty());
    QVERIFY(g.arrayPolySommets().isEmpty());
    QVERIFY(g.arrayAngle().isEmpty());
    // supprimeTout clears points and figures but leaves the axes and their graduations, which
    // belong to the grid itself. removeRepere is the call that takes those away.
    QVERIFY(g.graduations());
    QCOMPARE(g.axes()->nbFormes(), 2);
    g.supprimeTout(); // an empty grid stays as it is
    // The four children left are the background, the grid lines, the axes layer and the
    // graduations. After removeRepere the graduations are gone and the emptied axes layer stays,
    // hence 3.
    QCOMPARE(g.childItems().size(), 4);

    g.removeRepere();
    QVERIFY(!g.graduations());
    QVERIFY(g.axes()->estVide());
    QVERIFY(g.axesCentres());
    // The step given to addRepere outlives the axes: removing them does not put it back to 1.
    QCOMPARE(g.pas(), 2.0);
    g.removeRepere(); // nothing attached: nothing happens
    QCOMPARE(g.childItems().size(), 3);
}

void TestGeom::bordureSansQuadrillage()
{
    // Squares of 50 pixels on a 200 x 100 grid; probe the border, a grid line and
    // the middle of a square.
    for (const bool affiche : {true, false}) {
        // The grid is 200 x 100 and the image 4 pixels larger each way, which leaves room for the
        // border on the right and at the bottom. rendre returns the grid outside any scene, so it
        // has to be deleted here.
        auto *g = new Grille(200, 100, 4, 0xF77C55, affiche, 0x0000FF);
        const QImage img = rendre(g, {204, 104});
        delete g;
        QCOMPARE(QColor(img.pixel(0, 50)).rgb() & 0xFFFFFF, 0x0000FFu);     // left border, outer half
        QCOMPARE(QColor(img.pixel(100, 100)).rgb() & 0xFFFFFF, 0x0000FFu);  // bottom border
        QCOMPARE(QColor(img.pixel(25, 25)).rgb() & 0xFFFFFF, 0xF77C55u);    // inside a square
        const QRgb ligne = QColor(img.pixel(50, 25)).rgb() & 0xFFFFFF;      // on the line x = 50
        // The colour on the line is not fixed, only compared with the background. It must differ
        // when the squares are shown and be the plain background when they are not, while the
        // border checked above is there in both cases.
        QCOMPARE(ligne != 0xF77C55u, affiche);
    }
}

// --- Transformations ----------------------------------------------------------------

void TestGeom::transformations_data()
{
    QTest::addColumn<QPointF>("obtenu");
    QTest::addColumn<QPointF>("attendu");
    // The results are computed while the table is built, so each row already holds an obtained
    // point and an expected one, and the body has only to compare them.
    auto ligne = [](const char *nom, QPointF o, QPointF a) { QTest::newRow(nom) << o << a; };
    ligne("SC", Grille::getSymetrieCentraleAvecCoordo(3, -1, 1, 2), pt(-1, 5));
    // Angles are in degrees, counterclockwise on the grid. From the centre (1, 1) the point (3, 1)
    // is at (2, 0); a quarter turn makes it (0, 2), so the image is (1, 3), and -90 gives (1, -1).
    ligne("R 90", Grille::getRotationAvecCoordo(3, 1, 1, 1, 90), pt(1, 3));
    ligne("R -90", Grille::getRotationAvecCoordo(3, 1, 1, 1, -90), pt(1, -1));
    ligne("R 180", Grille::getRotationAvecCoordo(2, 1, 0, 0, 180), pt(-2, -1));
    ligne("R 45", Grille::getRotationAvecCoordo(2, 0, 0, 0, 45), pt(1.4, 1.4));
    ligne("T", Grille::getTranslationAvecCoordo(1, 1, 0, 0, 2, -3), pt(3, -2));
    ligne("H -0.5", Grille::getHomothetieAvecCoordo(3, 1, 1, 1, -0.5), pt(0, 1));
    ligne("H 0.5", Grille::getHomothetieAvecCoordo(2, 3, 0, 0, 0.5), pt(1, 1.5));
    // Images are rounded to tenths, halves upwards as in arrondi. Here (0.25, 0.75) becomes (0.3,
    // 0.8); with a ratio of -0.25 on the next row, -0.25 becomes -0.2 and not -0.3.
    ligne("H 0.25 moities", Grille::getHomothetieAvecCoordo(1, 3, 0, 0, 0.25), pt(0.3, 0.8));
    ligne("H -0.25 moities", Grille::getHomothetieAvecCoordo(1, 1, 0, 0, -0.25), pt(-0.2, -0.2));
    ligne("SA y=x", Grille::getSymetrieAxialeEquationAvecCoordo(3, 1, {1, 0, false}), pt(1, 3));
    // A vertical axis keeps its x in the second field and the first one plays no part: {0, 2,
    // true} is x = 2 and {0, 2, false} is y = 2.
    ligne("SA x=2", Grille::getSymetrieAxialeEquationAvecCoordo(3, 1, {0, 2, true}), pt(1, 1));
    ligne("SA y=2", Grille::getSymetrieAxialeEquationAvecCoordo(0, 0, {0, 2, false}), pt(0, 4));
    ligne("SA y=-x+1", Grille::getSymetrieAxialeEquationAvecCoordo(3, 1, {-1, 1, false}), pt(0, -2));
    ligne("sur l'axe", Grille::getSymetrieAxialeEquationAvecCoordo(2, 3, {1, 1, false}), pt(2, 3));
    ligne("centre SC", Grille::getSymetrieCentraleAvecCoordo(2, -3, 2, -3), pt(2, -3));
    ligne("centre R", Grille::getRotationAvecCoordo(2, -3, 2, -3, 73), pt(2, -3));
    ligne("centre H", Grille::getHomothetieAvecCoordo(2, -3, 2, -3, 3), pt(2, -3));
}

void TestGeom::droiteDeLAxe_data()
{
    // The general form is read as alpha x + beta y = gamma. Dividing by beta gives the reduced
    // line: 2x + 3y = 6 becomes y = -2/3 x + 2. When beta is 0 the line is vertical and b holds
    // its x: 2x = 8 gives x = 4. The last row goes the other way first, from a reduced line to the
    // general form and back.
    QTest::addColumn<geom::EquationGenerale>("axe");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("verticale");
    QTest::newRow("2x + 3y = 6: y = -2/3 x + 2") << geom::EquationGenerale{2, 3, 6} << -2.0 / 3 << 2.0 << false;
    QTest::newRow("2x = 8: x = 4") << geom::EquationGenerale{2, 0, 8} << 0.0 << 4.0 << true;
    QTest::newRow("2y = 6: y = 3") << geom::EquationGenerale{0, 2, 6} << 0.0 << 3.0 << false;
    QTest::newRow("par (1, 1) et (3, 5): y = 2x - 1") << geom::EquationGenerale::parDeuxPoints({1, 1}, {3, 5}) << 2.0
                                                    << -1.0 << false;
    QTest::newRow("par (-2, 0) et (-2, 4): x = -2") << geom::EquationGenerale::parDeuxPoints({-2, 0}, {-2, 4}) << 0.0
                                                    << -2.0 << true;
    QTest::newRow("y = -x + 3 tel quel") << geom::EquationGenerale::depuis({-1, 3, false}) << -1.0 << 3.0 << false;
}

// Whatever form an axis is given in, the line the grid draws is that axis.
void TestGeom::droiteDeLAxe()
{
    QFETCH(geom::EquationGenerale, axe);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, verticale);
    const geom::DroiteEquation d = Transformation::symetrieAxiale(axe).droite();
    // A vertical line has no slope, so the flag is checked first and the slope is compared for the
    // other lines only. b is compared in both cases, as an ordinate or as the x of the line.
    QCOMPARE(d.vertical, verticale);
    if (!verticale)
        QCOMPARE(d.a, a);
    QCOMPARE(d.b, b);
}

void TestGeom::transformations()
{
    QFETCH(QPointF, obtenu);
    QFETCH(QPointF, attendu);
    QCOMPARE(obtenu.x(), attendu.x());
    QCOMPARE(obtenu.y(), attendu.y());
}

namespace {

// Whole grid values in [-k, k].
double entier(platform::RandomSource &r, int k)
{
    // Cuts [0, 1) into 2k + 1 equal parts, one for each whole value: for k = 1, draws under 1/3
    // give -1, then 0, then 1 from 2/3. It relies on uniform() staying under 1, since a 1 would
    // give k + 1.
    return std::floor(r.uniform() * (2 * k + 1)) - k;
}

QPointF pointEntier(platform::RandomSource &r)
{
    // A brace list is evaluated from left to right, so x is drawn before y. Together with fixed
    // seeds this makes each run see the same points; an ordinary function call would not promise
    // that order.
    return {entier(r, 12), entier(r, 12)};
}

bool estEntier(QPointF p)
{
    return p.x() == std::floor(p.x()) && p.y() == std::floor(p.y());
}

} // namespace

void TestGeom::transformationsInvolutives()
{
    // The seed is fixed, so a failure comes back on the next run. Adding or moving a draw in the
    // loop changes the points that follow it.
    platform::RandomSource r(20240611);
    const double rapports[] = {2, 0.5, -2, -0.5, 4, 0.25, -1};
    for (int i = 0; i < 4000; ++i) {
        const QPointF p = pointEntier(r);
        const QPointF c = pointEntier(r);
        const QPointF u = pointEntier(r);
        const QPointF v = pointEntier(r);
        // Slopes are limited to -1, 0 and 1, where whole points have whole mirror images. Other
        // slopes can give fractions that are rounded to tenths, and a second reflection would then
        // not return exactly to the start.
        const DroiteEquation axe{entier(r, 1), entier(r, 6), r.uniform() < 0.3};

        const Transformation sa = Transformation::symetrieAxiale(axe);
        QCOMPARE(sa.image(sa.image(p)), p);
        const Transformation sc = Transformation::symetrieCentrale(c);
        QCOMPARE(sc.image(sc.image(p)), p);
        const Transformation quart = Transformation::rotation(c, 90);
        QCOMPARE(quart.image(quart.image(quart.image(quart.image(p)))), p);
        // A translation is given by two points, from the first to the second, so swapping them
        // gives the inverse.
        QCOMPARE(Transformation::translation(v, u).image(Transformation::translation(u, v).image(p)), p);
        const double k = rapports[i % 7];
        // The image is already rounded to tenths, which can lose the way back. With ratio 0.25, a
        // point 1 unit from the centre goes to 0.25, rounded to 0.3, and multiplying by 4 gives
        // 1.2. Two units away the image is exactly 0.5 and returns to 2. The condition below keeps
        // the exact cases, and takes ratios of 1 or more in size without asking, since these are
        // whole numbers here and give whole images.
        const QPointF h = Transformation::homothetie(c, k).image(p);
        // Dilations by a half or a quarter land on tenths only when they are exact.
        if (estEntier(Transformation::homothetie(c, k).imageExacte(p) * 10) || std::abs(k) >= 1)
            QCOMPARE(Transformation::homothetie(c, 1 / k).image(h), p);
    }
}

void TestGeom::imagesEntieres()
{
    platform::RandomSource r(7);
    // Multiples of a quarter turn, in both directions, send whole points to whole points around a
    // whole centre. Dilations are absent from this test because a ratio such as 0.5 does not.
    const double angles[] = {-270, -90, 90, 180, 270};
    for (int i = 0; i < 5000; ++i) {
        const QPointF p = pointEntier(r);
        const QPointF c = pointEntier(r);
        const QPointF u = pointEntier(r);
        const DroiteEquation axe{entier(r, 1), entier(r, 6), r.uniform() < 0.3};
        for (const Transformation &t :
             {Transformation::symetrieAxiale(axe), Transformation::symetrieCentrale(c),
              Transformation::translation(u, c), Transformation::rotation(c, angles[i % 5])}) {
            const QPointF img = t.image(p);
            // Whole means exactly whole, with no tolerance: a 2.1 left by the rounding to tenths
            // fails. QFAIL leaves the test at the first such image, with the kind of
            // transformation, the point and its image in the message.
            if (!estEntier(img))
                QFAIL(qPrintable(QString("%1 de (%2,%3) : (%4,%5)")
                                     .arg(geom::texteCode(t.code()))
                                     .arg(p.x())
                                     .arg(p.y())
                                     .arg(img.x())
                                     .arg(img.y())));
        }
    }
}

void TestGeom::formesNommees()
{
    // Named forms read the points' grid coordinates, so they must agree with the
    // coordinate forms on every point of a grid.
    Grille g(1152, 864, 12, kFond, true, kBleu);
    platform::RandomSource r(99);
    for (int i = 0; i < 200; ++i) {
        // The same three names return at each turn. A grid accepts a name twice and a lookup then
        // gives the lower point in the stack, so without this line the named forms would go on
        // reading the first turn's points.
        g.supprimeTout();
        const QPointF a = pointEntier(r);
        const QPointF o = pointEntier(r);
        const QPointF b = pointEntier(r);
        // Squares are 96 pixels wide here, so whole grid positions fall on whole pixels and are
        // read back unchanged. Otherwise the two forms could differ by rounding alone. Points
        // beyond the edges, up to 12 units from the origin, are placed like the others.
        g.addPoint("A", a.x(), a.y(), kDesign1);
        g.addPoint("O", o.x(), o.y(), kDesign1);
        g.addPoint("B", b.x(), b.y(), kDesign1);
        const double angle = entier(r, 180);
        const DroiteEquation axe{entier(r, 2), entier(r, 4), i % 4 == 0};
        QCOMPARE(g.getSymetrieCentrale("A", "O"), Grille::getSymetrieCentraleAvecCoordo(a.x(), a.y(), o.x(), o.y()));
        QCOMPARE(g.getRotation("A", "O", angle), Grille::getRotationAvecCoordo(a.x(), a.y(), o.x(), o.y(), angle));
        QCOMPARE(g.getTranslation("A", "O", "B"),
                 Grille::getTranslationAvecCoordo(a.x(), a.y(), o.x(), o.y(), b.x(), b.y()));
        QCOMPARE(g.getHomothetie("A", "O", -1.5), Grille::getHomothetieAvecCoordo(a.x(), a.y(), o.x(), o.y(), -1.5));
        QCOMPARE(g.getSymetrieAxialeEquation("A", axe), Grille::getSymetrieAxialeEquationAvecCoordo(a.x(), a.y(), axe));
        // The line through O and B, as an equation when it is not vertical.
        DroiteEquation ob{0, o.x(), true};
        // When O and B share their x, including when they are the same point, the vertical line
        // prepared above is kept, which also avoids dividing by zero. Otherwise the line goes
        // through B with the slope of OB: O (0, 1) and B (2, 5) give a slope of 2 and an ordinate
        // of 5 - 2 x 2 = 1.
        if (o.x() != b.x()) {
            const double m = (b.y() - o.y()) / (b.x() - o.x());
            ob = {m, b.y() - m * b.x(), false};
        }
        QCOMPARE(g.getSymetrieAxialePoint("A", "O", "B"), Grille::getSymetrieAxialeEquationAvecCoordo(a.x(), a.y(), ob));
    }
}

// --- Points -----------------------------------------------------------------------

void TestGeom::etiquettes_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("lettre");
    QTest::addColumn<QString>("suffixe");
    // A single prime stays with the letter, but two primes or digits move to a smaller suffix:
    // "A'" is one text, "A''" is "A" followed by "''".
    QTest::newRow("A") << "A" << "A" << "";
    QTest::newRow("A'") << "A'" << "A'" << "";
    QTest::newRow("A1") << "A1" << "A" << "1";
    QTest::newRow("A''") << "A''" << "A" << "''";
    QTest::newRow("B12") << "B12" << "B" << "12";
}

void TestGeom::etiquettes()
{
    QFETCH(QString, nom);
    QFETCH(QString, lettre);
    QFETCH(QString, suffixe);
    const geom::PointG p(nom, kDesign1);
    QCOMPARE(p.lettre()->text(), lettre);
    QCOMPARE(p.lettre()->font().pixelSize(), 28);
    QVERIFY(p.lettre()->font().bold());
    QCOMPARE(p.lettre()->y(), 5.0); // top of the name half a size under the centre
    QCOMPARE(p.lettre()->x() + p.lettre()->boundingRect().width() / 2, 0.0);
    QCOMPARE(p.suffixe()->text(), suffixe);
    // The suffix item exists for each name and is hidden when it has nothing to show. renommage
    // depends on this when a name gains or loses its digits.
    QCOMPARE(p.suffixe()->isVisible(), !suffixe.isEmpty());
    if (!suffixe.isEmpty()) {
        QCOMPARE(p.suffixe()->font().pixelSize(), 20);
        // The two texts have their own origins, so their boxes are brought into the point's
        // coordinates before being compared. The suffix shares the bottom of the letter's box and
        // starts 3 pixels inside its right edge.
        const QRectF l = p.lettre()->mapRectToParent(p.lettre()->boundingRect());
        const QRectF s = p.suffixe()->mapRectToParent(p.suffixe()->boundingRect());
        QCOMPARE(s.bottom(), l.bottom());
        QCOMPARE(s.left(), l.right() - 3);
    }
    // A size-10 cross spans 20 x 20 pixels with 5-pixel strokes.
    QCOMPARE(p.croix()->nbFormes(), 2);
    QVERIFY(p.croix()->boundingRect().contains(QRectF(-10, -10, 20, 20)));
    QVERIFY(p.zone_tactile()->estVide());
    QCOMPARE(p.lettre()->brush().color().rgb() & 0xFFFFFF, 0xFBC651u);
}

void TestGeom::renommage()
{
    Grille g(1152, 864, 12, kFond, true, kBleu);
    g.addPoint("A1", 1, 1, kDesign1);
    g.addPoint("A", 2, 2, kDesign1);
    // Renaming moves the registry entry and rewrites the label, so "A1" is free again and "B"
    // shows no suffix. The name given at creation stays in getName, which makes idPoint the way to
    // find a point by its current name.
    g.renamePoint("A1", "B");
    QVERIFY(!g.checkPoint("A1"));
    geom::PointG *b = g.idPoint("B");
    QVERIFY(b);
    QCOMPARE(b->lettre()->text(), "B");
    QVERIFY(!b->suffixe()->isVisible());
    QCOMPARE(b->getName(), "A1"); // the creation name stays
    // The name just released is taken by the other point. Its label has to split into "A" and "1"
    // and its suffix, hidden so far, has to appear, while its position does not change.
    g.renamePoint("A", "A1");
    geom::PointG *a1 = g.idPoint("A1");
    QCOMPARE(a1->lettre()->text(), "A");
    QCOMPARE(a1->suffixe()->text(), "1");
    QVERIFY(a1->suffixe()->isVisible());
    QCOMPARE(g.getCoordoPoint("A1"), pt(2, 2));
    QCOMPARE(g.nomRegistre(a1), "pointA1");
    QCOMPARE(g.arrayPoint().size(), 2);
}

void TestGeom::restyleGardeLaTaille()
{
    Grille g(1152, 864, 12, kFond, true, kBleu);
    g.addPoint("A1", 0, 0, kDesign1);
    const QRectF avant = g.idPoint("A1")->croix()->boundingRect();
    // A new design changes colours and nothing else: the cross keeps its size of 10 although 5 is
    // asked for, and getDesignPoint goes on returning the design given at creation.
    g.setDesignPoint("A1", kDesignFaux);
    geom::PointG *p = g.idPoint("A1");
    QCOMPARE(p->croix()->boundingRect(), avant);
    QCOMPARE(g.getDesignPoint("A1"), std::optional<PointDesign>(kDesign1));
    QCOMPARE(p->lettre()->brush().color().rgb() & 0xFFFFFF, 0x123456u);
    QCOMPARE(p->suffixe()->brush().color().rgb() & 0xFFFFFF, 0x123456u);
}

void TestGeom::pointsEtMilieu()
{
    Grille g(1152, 864, 12, kFond, true, kBleu);
    g.addPoint("A", 2, -1, kDesign1);
    // Nine rows: the origin is the line half a square below the centre, y = 480.
    QCOMPARE(g.getCoordoPointXY("A"), QPointF(g.arrayGrilleX().at(8), g.arrayGrilleY().at(6)));
    QCOMPARE(g.getCoordoPoint("A"), pt(2, -1));
    // setPos works in pixels and skips the grid conversion. getMilieu is in pixels too: (100 +
    // 160) / 2 = 130 and (40 + 80) / 2 = 60.
    g.idPoint("A")->setPos(100, 40);
    g.addPoint("B", 0, 0, kDesign1);
    g.idPoint("B")->setPos(160, 80);
    QCOMPARE(g.getMilieu("A", "B"), std::optional<QPointF>(pt(130, 60)));
    // Hiding is not removing: the point stays in the registry and can still be found by name.
    g.affichePoint("A", false);
    QVERIFY(!g.idPoint("A")->isVisible());
    QVERIFY(g.checkPoint("A"));
    g.removePoint("A");
    QVERIFY(!g.checkPoint("A"));
    QCOMPARE(g.arrayPoint().size(), 1);
    g.removeAllPoints();
    QVERIFY(g.arrayPoint().isEmpty());
}

void TestGeom::lignesDePointAbsent_data()
{
    // Each row is one operation that must fail on the grid built in lignesDePointAbsent, with the
    // single line it has to log. The text is compared whole, including the spaces around the
    // colons, so changing a message means changing its row.
    QTest::addColumn<std::function<void(Grille &)>>("operation");
    QTest::addColumn<QString>("ligne");
    using Op = std::function<void(Grille &)>;
    QTest::newRow("removePoint") << Op([](Grille &g) { g.removePoint("Z"); })
                                 << "Le point Z n'existe pas : suppression impossible.";
    QTest::newRow("renamePoint") << Op([](Grille &g) { g.renamePoint("Z", "Y"); })
                                 << "Le point Z n'existe pas :Renommage impossible";
    QTest::newRow("setDesignPoint") << Op([](Grille &g) { g.setDesignPoint("Z", kDesign1); })
                                    << "Le point Z n'existe pas :Retracage impossible";
    // Operations that return a value check it inside the lambda: an empty optional, 0, false or a
    // default design stands for "not found". A failed check leaves the lambda alone, but Qt Test
    // still marks the test as failed.
    QTest::newRow("getDesignPoint") << Op([](Grille &g) { QVERIFY(!g.getDesignPoint("Z")); })
                                    << "Le point Z n'existe pas : pas de design";
    QTest::newRow("affichePoint") << Op([](Grille &g) { g.affichePoint("Z", false); })
                                  << "Le point Z n'existe pas...";
    QTest::newRow("getMilieu") << Op([](Grille &g) { QVERIFY(!g.getMilieu("A", "Z")); })
                               << "Impossible de trouver le milieu, l'un des deux points n'existe pas";
    QTest::newRow("getAngleAvecH") << Op([](Grille &g) { QCOMPARE(g.getAngleAvecH("Z", "A"), 0); })
                                   << "Pas d'angle : Au moins 1 des points n'existe pas";
    QTest::newRow("addAngle") << Op([](Grille &g) { g.addAngle("A", "B", "Z"); })
                              << "Angle impossible à construire : Au moins 1 des points n'existe pas";
    // The grid does have an angle at A between C and B. The order of the arms is part of the name,
    // so asking for B then C finds nothing.
    QTest::newRow("removeAngle") << Op([](Grille &g) { g.removeAngle("A", "B", "C"); })
                                 << "L'angle n'existe pas : suppression impossible.";
    QTest::newRow("removeAngleByName") << Op([](Grille &g) { g.removeAngleByName("angle_pointB_pointA_pointC"); })
                                       << "L'angle n'existe pas : suppression impossible.";
    QTest::newRow("tracePolySommets 2 noms") << Op([](Grille &g) { g.tracePolySommets({"A", "B"}, {}); })
                                             << "Polygone non tracé : il faut au moins trois points";
    QTest::newRow("traceSegment") << Op([](Grille &g) { g.traceSegment("Z", "A", {}); })
                                  << "Segment [ZA] : Construction impossible, au moins un point manquant";
    QTest::newRow("removeSegment") << Op([](Grille &g) { g.removeSegment("C", "A"); })
                                   << "Le segment [CA] n'existe pas : suppression impossible.";
    QTest::newRow("removeSegmentByName") << Op([](Grille &g) { g.removeSegmentByName("segment_pointA_pointC"); })
                                         << "Le segment [segment_pointA_pointC] n'existe pas : suppression impossible.";
    QTest::newRow("getDesignSegment")
        << Op([](Grille &g) { QCOMPARE(g.getDesignSegment("C", "B"), (geom::SegmentDesign{false, 0, 1})); })
        << "Le segment [CB] n'existe pas :Pas de design";
    QTest::newRow("getDesignSegmentByName")
        << Op([](Grille &g) { QCOMPARE(g.getDesignSegmentByName("segment_pointB_pointA"), geom::SegmentDesign{}); })
        << "Le segment [segment_pointB_pointA] n'existe pas : pas de design";
    QTest::newRow("getCodeSegmentByName")
        << Op([](Grille &g) { QCOMPARE(g.getCodeSegmentByName("x"), (std::array<bool, 6>{})); })
        << "Le segment [x] n'existe pas : pas de code";
    QTest::newRow("getAngleDroitSegmentByName") << Op([](Grille &g) { QVERIFY(!g.getAngleDroitSegmentByName("x")); })
                                                << "Le segment [x] n'existe pas : pas d'angle droit";
    QTest::newRow("set2code2") << Op([](Grille &g) { g.set2code2("A", "C"); })
                               << "Le Segment [AC] n'existe pas : Codage impossible";
    QTest::newRow("set1code1 point absent") << Op([](Grille &g) { g.set1code1("A", "Z"); })
                                            << "Le Segment [AZ] n'existe pas : Codage impossible";
    QTest::newRow("setAngleDroit") << Op([](Grille &g) { g.setAngleDroit("B", "C"); })
                                   << "Le Segment [BC] n'existe pas : Pas d'angle droit";
    QTest::newRow("traceDroite") << Op([](Grille &g) { g.traceDroite("A", "Z", 0); })
                                 << "Droite (AZ) : Construction impossible, au moins un point manquant";
    QTest::newRow("removeDroite") << Op([](Grille &g) { g.removeDroite("B", "A"); })
                                  << "La droite (BA) n'existe pas : suppression impossible.";
    QTest::newRow("removeDroiteByName") << Op([](Grille &g) { g.removeDroiteByName("droite_pointA_pointB"); })
                                        << "La droite (droite_pointA_pointB) n'existe pas : suppression impossible.";
    QTest::newRow("getCouleurDroite") << Op([](Grille &g) { QCOMPARE(g.getCouleurDroite("A", "B"), 0u); })
                                      << "La droite (AB) n'existe pas...:pas de couleur !";
    QTest::newRow("getCouleurDroiteByName") << Op([](Grille &g) { QCOMPARE(g.getCouleurDroiteByName("d"), 0u); })
                                            << "La droite (d) n'existe pas : pas de couleur";
    // The grid has a line with the same two numbers but not vertical. The flag is part of the
    // identity of the line, so this one is missing.
    QTest::newRow("removeDroiteAvecEquation") << Op([](Grille &g) { g.removeDroiteAvecEquation(-1, 3, true); })
                                              << "La droite d'équation y= -1x +3 n'existe pas : suppression impossible.";
    QTest::newRow("traceCercleCentrePoint") << Op([](Grille &g) { g.traceCercleCentrePoint("Z", "A", 0); })
                                            << "Cercle : Construction impossible, au moins un point manquant";
    QTest::newRow("traceCercleDiametre") << Op([](Grille &g) { g.traceCercleDiametre("A", "Z", 0); })
                                         << "Cercle : Construction impossible, au moins un point manquant";
    QTest::newRow("traceCercleCentreRayon") << Op([](Grille &g) { g.traceCercleCentreRayon("Z", 1, 0); })
                                            << "Cercle : Construction impossible, le centre n'existe pas";
    // The grid has the circle centred on A through B. Centre and passing point cannot be swapped,
    // unlike the two ends of a segment.
    QTest::newRow("removeCercleCentrePoint ordre") << Op([](Grille &g) { g.removeCercleCentrePoint("B", "A"); })
                                                   << "Le cercle de centre B passant par A n'existe pas : suppression impossible.";
    QTest::newRow("removeCercleCentreRayon") << Op([](Grille &g) { g.removeCercleCentreRayon("A", 2); })
                                             << "Le cercle de centre A et de rayon 2 n'existe pas : suppression impossible.";
    QTest::newRow("removeCercleDiametre") << Op([](Grille &g) { g.removeCercleDiametre("A", "B"); })
                                          << "Le cercle de diamètre AB n'existe pas : suppression impossible.";
    QTest::newRow("getCouleurCercle") << Op([](Grille &g) { QCOMPARE(g.getCouleurCercle("B", "A"), 0u); })
                                      << "Le cercle de centreBpassant par An'existe pas : pas de couleur.";
    QTest::newRow("getCouleurCercleR") << Op([](Grille &g) { QCOMPARE(g.getCouleurCercleR("A", 0.5), 0u); })
                                       << "Le cercle de centre A et de rayon 0.5n'existe pas : pas de couleur.";
    QTest::newRow("getCouleurCercleD") << Op([](Grille &g) { QCOMPARE(g.getCouleurCercleD("A", "C"), 0u); })
                                       << "Le cercle de diametre AC n'existe pas : pas de couleur.";
}

void TestGeom::lignesDePointAbsent()
{
    QFETCH(std::function<void(Grille &)>, operation);
    QFETCH(QString, ligne);
    Grille g(1152, 864, 12, kFond, true, kBleu);
    // The grid gets points and one or more figures of each kind before the operation. A call that
    // removed or altered a neighbour in place of the missing figure would then show in the
    // snapshot.
    g.addPoint("A", 1, 1, kDesign1);
    g.addPoint("B", -2, 3, kDesign1);
    g.addPoint("C", 0, 3, kDesign1);
    g.tracePolySommets({"A", "B", "C"}, {2, 0xFF, 0xFF});
    g.addAngle("A", "C", "B");
    g.traceSegment("A", "B", {true, 0xFF, 0.5});
    g.traceDroite("A", "C", 0xFF);
    g.traceDroiteAvecEquation(-1, 3, false, 0xFF);
    g.traceCercleCentrePoint("A", "B", 0xFF);
    g.traceCercleCentreRayon("A", 2.5, 0xFF);
    g.traceCercleDiametre("B", "C", 0xFF);
    const QStringList avant = etat(g);
    // Opened after the figures are traced, because tracePolySommets writes the name of each vertex
    // to the log even when it succeeds. Opened earlier, it would hold more than the one line
    // expected.
    Journal journal;
    operation(g);
    QCOMPARE(Journal::lignes(), QStringList{ligne});
    QCOMPARE(etat(g), avant);
}

// --- Segments, lines and circles ------------------------------------------------------

void TestGeom::nomsDeRegistre_data()
{
    // The last column says whether the removal matches the figure traced. Segments, lines through
    // two points and circles by diameter put their two names in text order, so BA and AB are one
    // figure; circles by centre and point keep the order given.
    QTest::addColumn<std::function<void(Grille &)>>("trace");
    QTest::addColumn<std::function<void(Grille &)>>("retire");
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<bool>("retireLeTrace");
    using Op = std::function<void(Grille &)>;
    QTest::newRow("segment BA = AB") << Op([](Grille &g) { g.traceSegment("B", "A", {}); })
                                     << Op([](Grille &g) { g.removeSegment("A", "B"); })
                                     << QStringList{"segment_pointA_pointB"} << true;
    // Names are sorted by character code, and the apostrophe comes before the digits: A' goes
    // before A1 whichever is given first.
    QTest::newRow("segment A1 A'") << Op([](Grille &g) { g.traceSegment("A1", "A'", {}); })
                                   << Op([](Grille &g) { g.removeSegment("A'", "A1"); })
                                   << QStringList{"segment_pointA'_pointA1"} << true;
    QTest::newRow("droite BA = AB") << Op([](Grille &g) { g.traceDroite("B", "A", 1); })
                                    << Op([](Grille &g) { g.removeDroite("A", "B"); })
                                    << QStringList{"droite_pointA_pointB"} << true;
    QTest::newRow("droite par equation") << Op([](Grille &g) { g.traceDroiteAvecEquation(-1, 3, false, 1); })
                                         << Op([](Grille &g) { g.removeDroiteAvecEquation(-1, 3, false); })
                                         << QStringList{"droiteE_-1_3_false"} << true;
    QTest::newRow("droite verticale") << Op([](Grille &g) { g.traceDroiteAvecEquation(0, 0.5, true, 1); })
                                      << Op([](Grille &g) { g.removeDroiteAvecEquation(0, 0.5, true); })
                                      << QStringList{"droiteE_0_0.5_true"} << true;
    QTest::newRow("cercle centre point") << Op([](Grille &g) { g.traceCercleCentrePoint("B", "A", 1); })
                                         << Op([](Grille &g) { g.removeCercleCentrePoint("B", "A"); })
                                         << QStringList{"cercle_B_A"} << true;
    // The one row where the removal must miss: cercle_A_B is traced and cercle_B_A is asked for,
    // so the circle stays and a line is logged.
    QTest::newRow("cercle centre point pas symetrique")
        << Op([](Grille &g) { g.traceCercleCentrePoint("A", "B", 1); })
        << Op([](Grille &g) { g.removeCercleCentrePoint("B", "A"); }) << QStringList{"cercle_A_B"} << false;
    QTest::newRow("cercle rayon") << Op([](Grille &g) { g.traceCercleCentreRayon("O", 2.5, 1); })
                                  << Op([](Grille &g) { g.removeCercleCentreRayon("O", 2.5); })
                                  << QStringList{"cercleR_O_2.5"} << true;
    QTest::newRow("cercle diametre BA") << Op([](Grille &g) { g.traceCercleDiametre("B", "A", 1); })
                                        << Op([](Grille &g) { g.removeCercleDiametre("A", "B"); })
                                        << QStringList{"cercleD_A_B"} << true;
}

void TestGeom::nomsDeRegistre()
{
    QFETCH(std::function<void(Grille &)>, trace);
    QFETCH(std::function<void(Grille &)>, retire);
    QFETCH(QStringList, noms);
    QFETCH(bool, retireLeTrace);
    Grille g(1152, 864, 12, kFond, true, kBleu);
    // The position comes from the name: its length gives x and its first letter y. A' and A1
    // therefore both land on (2, 0) and the segment between them has no length, which does not
    // matter where only names are compared.
    for (const QString n : {"A", "A'", "A1", "B", "O"})
        g.addPoint(n, n.size(), n.at(0).unicode() - 'A', kDesign1);
    const QStringList vide = etat(g);
    trace(g);
    QCOMPARE(nomsFigures(g), noms);
    Journal journal;
    retire(g);
    // Both outcomes go through the same two checks: a removal that matches brings back the
    // snapshot of the bare points and logs nothing, one that misses leaves a difference and logs
    // something.
    QCOMPARE(etat(g) == vide, retireLeTrace);
    QCOMPARE(Journal::lignes().isEmpty(), retireLeTrace);
}

void TestGeom::segments()
{
    Grille g(480, 480, 12, kFond, true, kBleu); // squares of 40
    g.addPoint("A", -2, 0, kDesign1);
    g.addPoint("B", 1, 0, kDesign1);
    g.traceSegment("B", "A", {true, 0xFBC651, 0.5});
    geom::SegmentG *s = g.idSegment("A", "B");
    QVERIFY(s);
    // Both orders must give the same object, not just equal ones, since the two names are sorted
    // before the search.
    QCOMPARE(g.idSegment("B", "A"), s);
    // The dashes start at A, the first name in text order.
    QCOMPARE(s->getLigne().p1(), g.getCoordoPointXY("A"));
    QCOMPARE(s->getLigne().p2(), g.getCoordoPointXY("B"));
    QCOMPARE(g.getDesignSegment("B", "A"), (geom::SegmentDesign{true, 0xFBC651, 0.5}));
    QVERIFY(g.idPoint("A")->zValue() > s->zValue());
    // The segment lifts its two ends above itself. B ends over A although it was the first name
    // given.
    QVERIFY(g.idPoint("B")->zValue() > g.idPoint("A")->zValue());

    g.set2code2("B", "A");
    g.setAngleDroit("A", "B");
    const QString nom = "segment_pointA_pointB";
    // set2code2 raises the flag at index 3 and leaves the other five down. The segment was traced
    // as B, A and marked as B, A, then read under its sorted name.
    QCOMPARE(g.getCodeSegmentByName(nom), (std::array<bool, 6>{false, false, false, true, false, false}));
    QVERIFY(g.getAngleDroitSegmentByName(nom));
    QCOMPARE(s->angleDroit()->rect().size(), QSizeF(10, 10)); // a quarter of a square
    // Once B is gone the segment stays drawn and is no longer found by its points.
    g.removePoint("B");
    {
        // The catcher lives in its own block, so the previous message handler is back before the
        // test goes on.
        Journal journal;
        g.removeSegment("A", "B");
        QCOMPARE(Journal::lignes(), QStringList{"Le segment [AB] n'existe pas : suppression impossible."});
    }
    QCOMPARE(g.arraySegment().size(), 1);
    // Removal by registry name does not look for the points, so it still works when one end is
    // gone. This is the way to clear a segment left behind by removePoint.
    g.removeSegmentByName(nom);
    QVERIFY(g.arraySegment().isEmpty());
    QCOMPARE(g.arrayPoint().size(), 1);
}

void TestGeom::droitesEtCercles()
{
    Grille g(480, 480, 12, kFond, true, kBleu); // squares of 40, origin (240, 240)
    g.addPoint("O", 0, 0, kDesign1);
    g.addPoint("A", 2, 0, kDesign1);
    g.addPoint("B", 0, 1, kDesign1);
    g.addPoint("C", 2, 0, kDesign1);

    g.traceDroite("B", "A", 0x112233);
    QCOMPARE(g.getCouleurDroite("A", "B"), 0x112233u);
    QCOMPARE(g.idDroite("A", "B")->getPoint1(), g.getCoordoPointXY("A"));

    // The equation line covers the points drawn before it.
    g.traceDroiteAvecEquation(1, 0, false, 0xF77C55);
    // A line given by an equation is built from two of its points, here (0, 0) and (2, 2) on y =
    // x. Being drawn after the points, it covers them, whereas a segment lifts its ends.
    geom::DroiteG *axe = g.idDroiteE(1, 0, false);
    QCOMPARE(axe->getPoint1(), g.getCoordoXY(0, 0));
    QCOMPARE(axe->getPoint2(), g.getCoordoXY(2, 2));
    for (const geom::PointG *p : g.arrayPoint())
        QVERIFY(p->zValue() < axe->zValue());
    g.traceDroiteAvecEquation(1, 0, false, 0xF77C55);
    QCOMPARE(g.arrayDroiteE().size(), 2); // a second call, a second line of that name

    {
        Journal journal;
        // A and C share (2, 0), so the line has no direction. The log says so, but the line is
        // still registered, under the sorted name, and the checks that follow find it and remove
        // it without a message.
        g.traceDroite("A", "C", 1); // two points at one place
        QCOMPARE(Journal::lignes(), QStringList{"Construction impossible : points superposés !"});
    }
    QVERIFY(g.idDroite("C", "A"));
    {
        Journal journal;
        g.removeDroite("C", "A");
        QVERIFY(Journal::lignes().isEmpty());
    }

    g.traceCercleCentreRayon("O", 2.5, 0x445566);
    // The radius is given in squares and stored in pixels: 2.5 x 40 = 100.
    QCOMPARE(g.idCercleR("O", 2.5)->getRayon(), 100.0);
    QCOMPARE(g.getCouleurCercleR("O", 2.5), 0x445566u);
    g.traceCercleCentrePoint("A", "B", 0x1);
    QCOMPARE(g.idCercle("A", "B")->getGeometrie().centre, g.getCoordoPointXY("A"));
    QVERIFY(!g.idCercle("B", "A"));
    g.traceCercleDiametre("B", "A", 0x2);
    // A is at (320, 240) and B at (240, 200), so the centre is (280, 220). The name is sorted but
    // the geometry keeps the order of the call: the circle passes through B, the first point
    // given.
    const geom::CercleGeometrie d = g.idCercleD("A", "B")->getGeometrie();
    QCOMPARE(d.centre, *g.getMilieu("A", "B"));
    QCOMPARE(d.passage, g.getCoordoPointXY("B")); // through the first point given
    QCOMPARE(g.getCouleurCercleD("A", "B"), 0x2u);
    QCOMPARE(g.getCouleurCercleD("B", "A"), 0x2u);
    // The diameter lifts its points in the order given: B, then A.
    QVERIFY(g.idPoint("A")->zValue() > g.idPoint("B")->zValue());
}

void TestGeom::equationDuNom_data()
{
    // The name holds a, b and the vertical flag, and y = ax + b is rewritten as -a x + y = b. So
    // 0.5 and -1 give -0.5, 1 and -1. With the flag the line is x = b, hence 1, 0 and 2 for
    // droiteE_0_2_true.
    QTest::addColumn<QString>("nom");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("gamma");
    QTest::newRow("y=-x+3") << "droiteE_-1_3_false" << 1.0 << 1.0 << 3.0;
    QTest::newRow("x=2") << "droiteE_0_2_true" << 1.0 << 0.0 << 2.0;
    QTest::newRow("y=0.5x-1") << "droiteE_0.5_-1_false" << -0.5 << 1.0 << -1.0;
}

void TestGeom::equationDuNom()
{
    QFETCH(QString, nom);
    QFETCH(double, alpha);
    QFETCH(double, beta);
    QFETCH(double, gamma);
    QCOMPARE(Grille::getEquationNonReduiteDroiteEquation(nom), (geom::EquationGenerale{alpha, beta, gamma}));
}

void TestGeom::suitUnPointDeplace()
{
    Grille g(480, 480, 12, kFond, true, kBleu);
    g.addPoint("A", 0, 0, kDesign1);
    g.addPoint("B", 2, 0, kDesign1);
    // B' is the near namesake of B: its name contains the other. It shows which figures a rebuild
    // of B picks up by a part of the name and which by the exact name.
    g.addPoint("B'", 2, 2, kDesign1);
    g.addPoint("C", 0, 2, kDesign1);
    g.traceSegment("A", "B", {true, 0xFF, 1});
    g.set1code2("A", "B");
    g.set2code1("A", "B");
    g.setAngleDroit("A", "B");
    g.traceSegment("A", "C", {false, 0xFF, 1});
    g.traceSegment("B'", "C", {false, 0xFF, 1});
    g.traceDroite("C", "B", 0x10);
    g.traceDroiteAvecEquation(0, 1, false, 0x20);
    g.traceCercleCentrePoint("B", "C", 0x30);
    g.traceCercleCentreRayon("B", 1.5, 0x40);
    g.traceCercleCentreRayon("B'", 1, 0x41);
    g.traceCercleDiametre("C", "B", 0x50);
    g.tracePolySommets({"A", "B", "C"}, {2, 0x60, 0x60});
    g.addAngle("A", "B", "C");
    // Plain pointers are kept for the figures a rebuild of B must not replace, to check later that
    // they are the same objects. Those that depend on B are looked up again by name after the
    // rebuild.
    const geom::SegmentG *intact = g.idSegment("A", "C");
    const geom::CercleG *autreCentre = g.idCercleR("B'", 1);
    const geom::DroiteG *axe = g.arrayDroiteE().first();
    const QStringList nomsAvant = etat(g);

    // Moving the point does not move its figures: they follow when reconstruitFiguresDe is called,
    // so the position has to be set first. Here B goes from pixel (320, 240) to (360, 280).
    g.idPoint("B")->setPos(g.getCoordoXY(3, -1));
    g.reconstruitFiguresDe("B");
    const QPointF b = g.getCoordoPointXY("B");

    QCOMPARE(g.idSegment("A", "B")->getLigne().p2(), b);
    // A rebuilt segment must get back what was added after it was traced: the two code marks and
    // the right angle, besides its design.
    QCOMPARE(g.getCodeSegmentByName("segment_pointA_pointB"),
             (std::array<bool, 6>{false, true, true, false, false, false}));
    QVERIFY(g.getAngleDroitSegmentByName("segment_pointA_pointB"));
    QCOMPARE(g.getDesignSegment("A", "B"), (geom::SegmentDesign{true, 0xFF, 1}));
    QCOMPARE(g.idSegment("A", "C"), intact);
    QCOMPARE(g.idDroite("B", "C")->getPoint1(), b);
    QCOMPARE(g.getCouleurDroite("B", "C"), 0x10u);
    QCOMPARE(g.arrayDroiteE().first(), axe);
    QCOMPARE(g.idCercle("B", "C")->getGeometrie().centre, b);
    QCOMPARE(g.idCercleR("B", 1.5)->getGeometrie().centre, b);
    // The radius is still 1.5 squares of 40 pixels: moving the centre does not resize the circle.
    QCOMPARE(g.idCercleR("B", 1.5)->getRayon(), 60.0);
    QCOMPARE(g.idCercleR("B'", 1), autreCentre); // circles test the name exactly
    // Rebuilt in the order of its registry name: it now passes through B.
    QCOMPARE(g.idCercleD("B", "C")->getGeometrie().passage, b);
    QCOMPARE(g.idPolySommetsByName("poly_A_B_C")->sommets().at(1), b);
    QCOMPARE(g.getDesignPolySommets("poly_A_B_C"), (geom::PolygonDesign{2, 0x60, 0x60}));
    const geom::Angle *mark = g.idAngleByName("angle_pointA_pointB_pointC");
    QCOMPARE(mark->debut(), double(g.getAngleAvecH("A", "B")));
    // Same figures under the same names, each once; the figure of B' went along
    // with the substring test and is unchanged.
    QStringList apres = etat(g);
    QStringList avant = nomsAvant;
    // B has moved, so its own entry is taken out of both lists. The prefix includes the @ sign,
    // which keeps pointB'@ in the comparison. Both lists are then sorted, because figures that
    // were rebuilt need not keep their place in the registries.
    apres.removeIf([](const QString &s) { return s.startsWith("pointB@"); });
    avant.removeIf([](const QString &s) { return s.startsWith("pointB@"); });
    std::sort(apres.begin(), apres.end());
    std::sort(avant.begin(), avant.end());
    QCOMPARE(apres, avant);
    QCOMPARE(g.idSegment("B'", "C")->getLigne().p1(), g.getCoordoPointXY("B'"));
}

void TestGeom::supprimeToutVideLesRegistres()
{
    Grille g(480, 480, 12, kFond, true, kBleu);
    g.addPoint("A", 0, 0, kDesign1);
    g.addPoint("B", 2, 0, kDesign1);
    g.addPoint("C", 0, 2, kDesign1);
    g.traceSegment("A", "B", {});
    g.traceDroite("A", "C", 1);
    g.traceDroiteAvecEquation(1, 1, false, 1);
    g.traceCercleCentrePoint("A", "B", 1);
    g.traceCercleCentreRayon("A", 1, 1);
    g.traceCercleDiametre("A", "B", 1);
    g.tracePolySommets({"A", "B", "C"}, {});
    g.addAngle("A", "B", "C");
    g.supprimeTout();
    // An empty snapshot means that no registry kept a name, points included.
    QCOMPARE(etat(g), QStringList{});
    QCOMPARE(g.childItems().size(), 3); // background, grid lines, axes layer
}

// --- Polygons and angle marks --------------------------------------------------------

void TestGeom::polygones()
{
    Grille g(1152, 864, 12, kFond, true, kBleu);
    g.addPoint("A'", 0, 0, kDesign1);
    g.addPoint("B'", 2, 0, kDesign1);
    g.addPoint("C'", 0, 2, kDesign1);
    {
        // Even a successful trace logs its vertices, one line each in the order given.
        Journal journal;
        g.tracePolySommets({"A'", "B'", "C'"}, {2, 0x00FF00, 0x00FF00});
        QCOMPARE(Journal::lignes(), (QStringList{"pointA'", "pointB'", "pointC'"}));
    }
    QCOMPARE(g.nomsPolySommets(), QStringList{"poly_A'_B'_C'"});
    geom::Polygone *poly = g.idPolySommetsByName("poly_A'_B'_C'");
    QVERIFY(poly);
    QCOMPARE(poly->sommets().size(), 3);
    QCOMPARE(poly->sommets().at(1), g.getCoordoPointXY("B'"));
    QCOMPARE(g.getDesignPolySommets("poly_A'_B'_C'"), (geom::PolygonDesign{2, 0x00FF00, 0x00FF00}));

    // Fill at 0.3 over white, outline opaque: probe inside and on a side.
    const qreal e = g.espace();
    const QPointF o = g.getCoordoXY(0, 0);
    // The same triangle is drawn alone, without grid or points behind it, so that the probes see
    // its own colours. Its corners are (576, 480), (768, 480) and (576, 288): going up on the grid
    // lowers y in pixels. The scene keeps this item and deletes it.
    auto *seul = new geom::Polygone({o.x(), o.x() + 2 * e, o.x()}, {o.y(), o.y(), o.y() - 2 * e},
                                    {2, 0x00FF00, 0x00FF00});
    QGraphicsScene scene;
    scene.setBackgroundBrush(Qt::white);
    scene.addItem(seul);
    // The image is not filled by hand: the white background of the scene covers it during the
    // render, and the fill colour is worked out against that white.
    QImage img(1152, 864, QImage::Format_RGB32);
    QPainter p(&img);
    scene.render(&p, QRectF(0, 0, 1152, 864), QRectF(0, 0, 1152, 864));
    p.end();
    // The probe is at (624, 432). Green at 0.3 over white leaves 0.7 x 255 = 178.5 of red and blue
    // and the full 255 of green; the tolerance of 2 covers rounding.
    const QColor dedans = img.pixelColor(QPoint(int(o.x() + e / 2), int(o.y() - e / 2)));
    QVERIFY(qAbs(dedans.red() - 178) <= 2 && dedans.green() == 255 && qAbs(dedans.blue() - 178) <= 2);
    const QColor bord = img.pixelColor(QPoint(int(o.x() + e), int(o.y())));
    QCOMPARE(bord.rgb() & 0xFFFFFF, 0x00FF00u);
    // Three corners give two sides, and the third, from the last corner back to the first, has to
    // be drawn as well. The probe is at its middle, (576, 384).
    const QColor fermeture = img.pixelColor(QPoint(int(o.x()), int(o.y() - e))); // closing side
    QCOMPARE(fermeture.rgb() & 0xFFFFFF, 0x00FF00u);

    g.removePolySommets({"A'", "B'", "C'"});
    QVERIFY(g.arrayPolySommets().isEmpty());
    QCOMPARE(g.arrayPoint().size(), 3); // the vertices stay
}

void TestGeom::polygoneAbsent_data()
{
    QTest::addColumn<std::function<void(Grille &)>>("operation");
    QTest::addColumn<QStringList>("lignes");
    using Op = std::function<void(Grille &)>;
    // Vertices are logged as they are found, so A and B appear before Z stops the trace. C is not
    // reached, and no polygon is registered.
    QTest::newRow("troisieme sommet absent")
        << Op([](Grille &g) { g.tracePolySommets({"A", "B", "Z", "C"}, {}); })
        << QStringList{"pointA", "pointB", "Polygone non tracé : au moins l'un des sommets n'existe pas."};
    // The order of the vertices is part of the name: poly_B_A_C is not poly_A_B_C, even for the
    // same triangle.
    QTest::newRow("ordre different") << Op([](Grille &g) { g.removePolySommets({"B", "A", "C"}); })
                                     << QStringList{"Cce polygone n'existe pas : suppression impossible"};
    QTest::newRow("par nom") << Op([](Grille &g) { g.removePolySommetsByName("poly_A_B"); })
                             << QStringList{"Cce polygone n'existe pas : suppression impossible"};
}

void TestGeom::polygoneAbsent()
{
    QFETCH(std::function<void(Grille &)>, operation);
    QFETCH(QStringList, lignes);
    Grille g(1152, 864, 12, kFond, true, kBleu);
    g.addPoint("A", 1, 1, kDesign1);
    g.addPoint("B", -2, 3, kDesign1);
    g.addPoint("C", 0, 3, kDesign1);
    g.tracePolySommets({"A", "B", "C"}, {2, 0xFF, 0xFF});
    const QStringList avant = etat(g);
    Journal journal;
    operation(g);
    QCOMPARE(Journal::lignes(), lignes);
    QCOMPARE(etat(g), avant);
}

void TestGeom::angles_data()
{
    // The mark sweeps counterclockwise from the first arm to the second, and swapping the arms
    // gives the other side. For "trois quarts" the arms are at 0 and -90, so the start is taken as
    // -360 and the sweep is 270. For "a gauche" the directions are 153.4 and -108.4, rounded to
    // 153 and -108; the second becomes 252, and the label is the difference, 99. A quarter turn
    // has no label.
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("a1");
    QTest::addColumn<bool>("sensDirect"); // addAngle(O, A, A1), otherwise (O, A1, A)
    QTest::addColumn<double>("d1");
    QTest::addColumn<double>("d2");
    QTest::addColumn<QString>("texte");
    QTest::newRow("quart de tour") << pt(2, 0) << pt(0, 2) << true << 0.0 << 90.0 << "";
    QTest::newRow("demi-tour haut") << pt(2, 0) << pt(-2, 0) << true << 0.0 << 180.0 << "180°";
    QTest::newRow("demi-tour bas") << pt(2, 0) << pt(-2, 0) << false << -180.0 << 0.0 << "180°";
    QTest::newRow("trois quarts") << pt(2, 0) << pt(0, -2) << true << -360.0 << -90.0 << "270°";
    QTest::newRow("45 degres") << pt(2, 0) << pt(2, 2) << true << 0.0 << 45.0 << "45°";
    QTest::newRow("a gauche") << pt(-2, 1) << pt(-1, -3) << true << 153.0 << 252.0 << "99°";
}

void TestGeom::angles()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, a1);
    QFETCH(bool, sensDirect);
    QFETCH(double, d1);
    QFETCH(double, d2);
    QFETCH(QString, texte);
    Grille g(1152, 864, 12, kFond, true, kBleu);
    g.addPoint("O", 0, 0, kDesign1);
    g.addPoint("A", a.x(), a.y(), kDesign1);
    g.addPoint("A1", a1.x(), a1.y(), kDesign1);
    const QString b = sensDirect ? "A" : "A1";
    const QString c = sensDirect ? "A1" : "A";
    g.addAngle("O", b, c);
    geom::Angle *mark = g.idAngleByName(Grille::nomAngle("O", b, c));
    QVERIFY(mark);
    QCOMPARE(g.nomsAngles(), QStringList{"angle_pointO_point" + b + "_point" + c});
    QCOMPARE(mark->debut(), d1);
    QCOMPARE(mark->fin(), d2);
    QCOMPARE(mark->rayon(), g.espace());
    QCOMPARE(mark->pos(), g.getCoordoPointXY("O"));
    QCOMPARE(mark->texte(), texte);
    QCOMPARE(mark->etiquette()->text(), texte);
    QCOMPARE(mark->getDesign(), (geom::AngleDesign{0xFF0000, 0.1}));
    // The sector reaches one square from the vertex, on the side it sweeps.
    const QRectF s = mark->secteur()->boundingRect();
    if (!texte.isEmpty()) {
        // The point lies at nine tenths of the radius, halfway through the sweep, so it must be
        // inside, and the opposite one outside when the sweep is 180 or less. This tells a
        // half-turn above from one below. The quarter turn has an empty text and is left out,
        // since its mark is a small square.
        const QPointF milieu = geom::Angle::direction(g.espace() * 0.9, d1 + (d2 - d1) / 2);
        QVERIFY(mark->secteur()->shape().contains(milieu));
        QVERIFY(!mark->secteur()->shape().contains(-milieu) || d2 - d1 > 180);
        QVERIFY(s.width() <= 2 * g.espace() + 2);
    }
    g.removeAngle("O", b, c);
    QVERIFY(g.arrayAngle().isEmpty());
    QCOMPARE(g.arrayPoint().size(), 3);
}

void TestGeom::angleDroitEtAbsents()
{
    Grille g(480, 480, 12, kFond, true, kBleu); // squares of 40
    g.addPoint("O", 0, 0, kDesign1);
    g.addPoint("A", 2, 0, kDesign1);
    g.addPoint("A1", 0, 2, kDesign1);
    QCOMPARE(g.getAngleAvecH("O", "A1"), 90);
    QCOMPARE(g.getAngleAvecH("A1", "O"), -90);
    // Two points at one place have no direction, and the answer is then 90, not 0, the value given
    // when a point is missing.
    QCOMPARE(g.getAngleAvecH("O", "O"), 90);
    g.addAngle("O", "A", "A1");
    geom::Angle *mark = g.idAngleByName("angle_pointO_pointA_pointA1");
    // A square of side e/3 in the corner, filled at 0.4, no label.
    QCOMPARE(mark->secteur()->nbFormes(), 1);
    const QPainterPath carre = mark->secteur()->shape();
    // The side is 40 / 3, about 13.3 pixels. The first probe, 6.7 pixels along each arm, is
    // inside; the second, 16 pixels along, is outside. y is negative because the upper arm goes up
    // on the screen.
    QVERIFY(carre.contains(QPointF(40.0 / 6, -40.0 / 6)));
    QVERIFY(!carre.contains(QPointF(40.0 / 2.5, -40.0 / 6)));
    QVERIFY(!mark->etiquette()->isVisible() || mark->etiquette()->text().isEmpty());
    // The mark is drawn alone with its vertex at (20, 20). Pixel (25, 15) is 5 along each arm,
    // inside the square, with alpha 0.4 x 255 = 102, although the design asks for 0.1. Pixel (35,
    // 5) is 15 along each arm: within a sector of radius 40, but outside the square, so it must
    // stay transparent.
    auto *seul = new geom::Angle(40, 0, 90, {0xFF0000, 0.1});
    seul->setPos(20, 20);
    const QImage img = rendre(seul, {40, 40});
    delete seul;
    const QColor c = img.pixelColor(25, 15);
    QCOMPARE(c.alpha(), qRound(0.4 * 255));
    QCOMPARE(img.pixelColor(35, 5).alpha(), 0);
}

void TestGeom::empilement()
{
    Grille g(1152, 864, 12, kFond, true, kBleu);
    g.addPoint("A", 0, 0, kDesign1);
    g.addPoint("B", 2, 0, kDesign1);
    g.addPoint("C", 0, 2, kDesign1);
    g.addPoint("D", 3, 3, kDesign1);
    QVERIFY(g.lignes()->zValue() > g.fond()->zValue());
    QVERIFY(g.idPoint("A")->zValue() > g.lignes()->zValue());
    g.tracePolySommets({"A", "B", "C"}, {2, 1, 1});
    const geom::Polygone *poly = g.arrayPolySommets().first();
    // Every point of the grid ends above the polygon, in registry order.
    qreal z = poly->zValue();
    for (const geom::PointG *p : g.arrayPoint()) {
        QVERIFY(p->zValue() > z);
        z = p->zValue();
    }
    // The mark goes above all that is there, then its three points are lifted over it in the order
    // given: C, B, A. D takes no part in the angle and ends underneath.
    g.addAngle("C", "B", "A");
    const geom::Angle *mark = g.arrayAngle().first();
    QVERIFY(mark->zValue() > g.idPoint("D")->zValue());
    QVERIFY(g.idPoint("C")->zValue() > mark->zValue());
    QVERIFY(g.idPoint("B")->zValue() > g.idPoint("C")->zValue());
    QVERIFY(g.idPoint("A")->zValue() > g.idPoint("B")->zValue());
    QVERIFY(g.idPoint("D")->zValue() < mark->zValue());
    // A name used twice: the lookup takes the lower one in the stack.
    g.addPoint("D", -3, -3, kDesign1);
    QCOMPARE(g.getCoordoPoint("D"), pt(3, 3));
}

// Provides the main function with the application object that fonts and graphics items need. The
// .moc file is included after it because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_MAIN(TestGeom)
#include "tst_geom.moc"
