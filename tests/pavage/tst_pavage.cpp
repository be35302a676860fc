// The tiling catalogue: every answer row proved on the geometry, the counts of
// each table, the motifs covering their frame, and the container's behaviour.
#include "exercices/pavage/clavierpavage.h"
#include "exercices/pavage/envol.h"
#include "exercices/pavage/erreurspavage.h"
#include "exercices/pavage/pavage.h"
#include "exercices/pavage/pavagedonnees.h"
#include "exercices/pavage/tableaux.h"
#include "platform/effects.h"
#include "platform/fonts.h"
#include "platform/manualclock.h"
#include "platform/symbol.h"
#include "platform/tween.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPixmapCache>
#include <QJsonArray>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTransform>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <variant>

using namespace pavage;

namespace {

using Application = std::function<QPointF(QPointF)>;

// An unknown letter gives a point of NaNs instead of a crash. Any map built from it yields NaN
// images, and since a NaN distance is never below a tolerance, envoie() then answers false and the
// row fails.
QPointF pos(int pavage, const QString &lettre)
{
    const PointDonnees *p = donneesPavage(pavage).point(lettre);
    return p ? p->position : QPointF(qQNaN(), qQNaN());
}

// Carries v by the vector from p to q. The points are captured by copy, so the returned map
// outlives the call. With p left at the origin, q is itself the vector, which is how
// envolDuMotif() uses it.
Application translation(QPointF p, QPointF q)
{
    return [=](QPointF v) { return v + (q - p); };
}

// The centre is the midpoint of v and its image, hence 2c - v. Applying it twice gives v back, so
// one map serves both readings of a half-turn row.
Application demiTour(QPointF c)
{
    return [=](QPointF v) { return 2 * c - v; };
}

// Reflects v in the line through p and q, which must be two distinct points: d is the divisor
// below, and a null one would give NaN.
Application symetrie(QPointF p, QPointF q)
{
    return [=](QPointF v) {
        const QPointF d = q - p;
        // t places the foot of the perpendicular along the axis. With p (0,0), q (10,0) and v
        // (3,4), t is 0.3, the foot is (3,0) and the image 2 * foot - v is (3,-4).
        const qreal t = QPointF::dotProduct(v - p, d) / QPointF::dotProduct(d, d);
        return 2 * (p + t * d) - v;
    };
}

// Counterclockwise as seen on the screen, whose y axis points down.
Application rotation(QPointF c, qreal degres)
{
    const qreal t = qDegreesToRadians(degres);
    return [=](QPointF v) {
        const QPointF d = v - c;
        // The signs of the sine terms are swapped against the textbook formula because y grows
        // downwards. About the origin, 90 degrees sends (1,0) to (0,-1), which is up on the
        // screen; a negative angle turns clockwise.
        return c + QPointF(d.x() * std::cos(t) + d.y() * std::sin(t),
                           -d.x() * std::sin(t) + d.y() * std::cos(t));
    };
}

// Whether f maps motif a exactly onto motif b: same vertex set, within a
// thousandth of the motif's size.
bool envoie(int pavage, const Application &f, int a, int b)
{
    const DonneesPavage &d = donneesPavage(pavage);
    const MotifDonnees *ma = d.motif(a), *mb = d.motif(b);
    // An unknown motif number on either side, or different corner counts, answers false, so a
    // wrong number in a table shows up as a failed row.
    if (!ma || !mb || ma->polygone.size() != mb->polygone.size())
        return false;
    const QRectF r = mb->polygone.boundingRect();
    // The tolerance follows the target's larger dimension: a motif 100 units wide accepts corners
    // up to 0.1 unit off, which absorbs rounding in the coordinates but not a wrong neighbour.
    const qreal tol = 1e-3 * std::max(r.width(), r.height());
    for (const QPointF &v : ma->polygone) {
        const QPointF w = f(v);
        bool trouve = false;
        for (const QPointF &u : mb->polygone)
            trouve = trouve || QLineF(w, u).length() < tol;
        if (!trouve)
            return false;
    }
    return true;
}

// Shoelace formula: the cross products of successive corners add up to twice the signed area. For
// the square of side 10 they give 0 + 100 + 100 + 0 = 200, hence 100. The absolute value makes the
// direction of the outline irrelevant, a repeated closing corner adds nothing, and an empty
// polygon has area 0.
qreal aire(const QPolygonF &p)
{
    qreal s = 0;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF a = p[i], b = p[(i + 1) % p.size()];
        s += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(s) / 2;
}

// The motif whose outline holds the point, 0 if none.
int motifSous(int pavage, QPointF p)
{
    for (const MotifDonnees &m : donneesPavage(pavage).motifs)
        if (m.polygone.containsPoint(p, Qt::OddEvenFill))
            return m.numero;
    return 0;
}

// The container's scale on a screen, as the tiling screen lays it out.
qreal echelle(qreal w, qreal h)
{
    const qreal hB = w / 19.2;
    // The tighter of width and height decides. At 1366 x 768 the height term gives about 1.004
    // against 1.325 for the width. Both terms are linear in the screen size, so dividing w and h
    // by a ratio divides the result by it too.
    return std::min(0.485 * w / 500, 0.98 * (h - hB) / 680);
}

// A convex shape up to similarity: its interior angles, in degrees, sorted.
std::vector<qreal> angles(const QPolygonF &p)
{
    std::vector<qreal> a;
    const int n = int(p.size());
    for (int i = 0; i < n; ++i) {
        // Both lines start at corner i, one going back to the previous corner and one on to the
        // next. Adding n before the modulo keeps the index positive at corner 0.
        const QLineF avant(p[i], p[(i + n - 1) % n]), apres(p[i], p[(i + 1) % n]);
        // angleTo() runs from 0 to 360 degrees depending on the order of the lines, so the smaller
        // of the two readings is the interior angle. That holds for convex shapes only, whose
        // corners stay under 180 degrees.
        a.push_back(std::min(avant.angleTo(apres), apres.angleTo(avant)));
    }
    // Sorting removes the starting corner and the direction from the result: a right isosceles
    // triangle gives 45, 45, 90 however it was listed.
    std::sort(a.begin(), a.end());
    return a;
}

bool memeForme(const QPolygonF &p, const QPolygonF &q)
{
    // Size, position and orientation play no part, because only angles are compared, each within
    // 1.5 degrees. Artwork and tiling data can therefore use different units.
    const std::vector<qreal> a = angles(p), b = angles(q);
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1.5)
            return false;
    return true;
}

// The polygons and rectangles drawn inside the artwork element `id`.
std::vector<QPolygonF> formesDessinees(const QString &symbole, const QString &id)
{
    QFile f(QStringLiteral(":/symbols/%1.svg").arg(symbole));
    QDomDocument doc;
    if (!f.open(QIODevice::ReadOnly) || !doc.setContent(&f))
        return {};
    // Depth-first search for the first element with this id; a null element means not found. It is
    // a std::function because the lambda has to call itself by name.
    std::function<QDomElement(const QDomElement &)> trouve = [&](const QDomElement &e) {
        if (e.attribute(QStringLiteral("id")) == id)
            return e;
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            if (const QDomElement r = trouve(c); !r.isNull())
                return r;
        return QDomElement();
    };
    std::vector<QPolygonF> formes;
    // Collects shapes at any depth below the element, the element itself included, so nested
    // groups need no special care.
    std::function<void(const QDomElement &)> lire = [&](const QDomElement &e) {
        if (e.tagName() == QLatin1String("polygon")) {
            QPolygonF p;
            // The points attribute must hold "x,y" pairs separated by spaces, as in "0,0 10,0
            // 5,8". Doubled spaces are skipped.
            for (const QString &xy : e.attribute(QStringLiteral("points")).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                p << QPointF(xy.section(QLatin1Char(','), 0, 0).toDouble(), xy.section(QLatin1Char(','), 1, 1).toDouble());
            formes.push_back(p);
        } else if (e.tagName() == QLatin1String("rect")) {
            // An absent x or y reads as an empty string, which converts to 0, the default SVG
            // gives those attributes.
            const QRectF r(e.attribute(QStringLiteral("x")).toDouble(), e.attribute(QStringLiteral("y")).toDouble(),
                           e.attribute(QStringLiteral("width")).toDouble(), e.attribute(QStringLiteral("height")).toDouble());
            formes.push_back(QPolygonF{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
        }
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            lire(c);
    };
    if (const QDomElement e = trouve(doc.documentElement()); !e.isNull())
        lire(e);
    return formes;
}

// Tally of one table for comptes(). Elements are keyed by their letters, such as "AB" for a vector
// or an axis and "C" for a centre.
struct Compte {
    std::map<QString, int> parElement;
    int total = 0;
    int identiques = 0;  // rows whose two motifs are equal
};

// Which list a table is, whatever its rows, and how many rows it holds.
const void *adresse(const TablesPavage &t, int k, CodeTransfo c)
{
    // table() hands back a variant over lists of different row types, so the list's address is
    // reduced to an untyped pointer. Two codes share a list exactly when these pointers are equal.
    return std::visit([](const auto &l) -> const void * { return l.get(); }, t.table(k, c));
}

std::size_t taille(const TablesPavage &t, int k, CodeTransfo c)
{
    return std::visit([](const auto &l) { return l->size(); }, t.table(k, c));
}

} // namespace

// Qt Test runs the private slots as tests, in the order they are declared, and calls the slot of
// the same name ending in _data first to supply the rows. initTestCase() runs once before all of
// them.
class TestPavage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lignesVraies_data();
    void lignesVraies();
    void envolDuMotif_data();
    void envolDuMotif();
    void comptes_data();
    void comptes();
    void listesPartagees();
    void lectureUnique_data();
    void lectureUnique();
    void formesParticulieres();
    void formesLues_data();
    void formesLues();
    void voisinsEtLieux();
    void pavagesDecrits_data();
    void pavagesDecrits();
    void imageDuMotif_data();
    void ordreDeLecture_data();
    void ordreDeLecture();
    void marquesDegagees_data();
    void marquesDegagees();
    void pointsSurLePavage_data();
    void pointsSurLePavage();
    void nuancesDistinctes_data();
    void nuancesDistinctes();
    void imageDuMotif();
    void recouvrement_data();
    void recouvrement();
    void toucheTraverse_data();
    void toucheTraverse();
    void afficheANeuf();
    void inspectionDesDonnees();
    void rendu_data();
    void rendu();
    void clipPavage();
    void netATouteEchelle_data();
    void netATouteEchelle();

private:
    // Time moves only when a test calls advanceBy(), so tweens reach their end without real
    // waiting. Created in initTestCase().
    platform::ManualClock *clock_ = nullptr;
};

// A failure here stops the other tests from running: without the font or with an empty tiling,
// their results would mean nothing.
void TestPavage::initTestCase()
{
    QVERIFY(platform::loadEmbeddedFont());
    clock_ = new platform::ManualClock(this);
    for (int k = 1; k <= kNombrePavages; ++k)
        QVERIFY2(!donneesPavage(k).motifs.empty(), qPrintable(nomPavage(k)));
}

void TestPavage::formesLues_data()
{
    QTest::addColumn<QPolygonF>("contour");
    QTest::addColumn<QString>("forme");
    // About 8.66. It also gives the rhombus its slanted sides of length 10, since 5² + h² = 100,
    // and the hexagon its corners at distance 10 from the centre.
    const double h = std::sqrt(3.0) * 5; // the height of a side-10 equilateral triangle
    // A shape that fits several names must get the most precise one: the equilateral triangle is
    // also isosceles, and the square is also a rhombus and a rectangle.
    QTest::newRow("equilateral") << QPolygonF{{0, 0}, {10, 0}, {5, h}} << "triangle équilatéral";
    QTest::newRow("right isosceles") << QPolygonF{{0, 0}, {10, 0}, {0, 10}} << "triangle rectangle isocèle";
    QTest::newRow("right") << QPolygonF{{0, 0}, {30, 0}, {0, 10}} << "triangle rectangle";
    QTest::newRow("isosceles") << QPolygonF{{0, 0}, {10, 0}, {5, 30}} << "triangle isocèle";
    // Six points but four real corners: (5,0) lies in the middle of a side and the last point
    // repeats the first. Both must be ignored before the shape is named.
    QTest::newRow("square, closed, a corner on a side") << QPolygonF{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}} << "carré";
    QTest::newRow("rhombus") << QPolygonF{{0, 0}, {10, 0}, {15, h}, {5, h}} << "losange";
    QTest::newRow("rectangle") << QPolygonF{{0, 0}, {20, 0}, {20, 10}, {0, 10}} << "rectangle";
    QTest::newRow("parallelogram") << QPolygonF{{0, 0}, {20, 0}, {25, 10}, {5, 10}} << "parallélogramme";
    QTest::newRow("trapezium") << QPolygonF{{0, 0}, {30, 0}, {20, 10}, {5, 10}} << "trapèze";
    // Its sides are equal in pairs, but no two are parallel, so none of the special names applies
    // and the general word for four sides is expected.
    QTest::newRow("kite") << QPolygonF{{0, 0}, {10, -5}, {30, 0}, {10, 5}} << "quadrilatère";
    QTest::newRow("hexagon") << QPolygonF{{10, 0}, {5, h}, {-5, h}, {-10, 0}, {-5, -h}, {5, -h}} << "hexagone";
    QTest::newRow("seven sides") << QPolygonF{{0, 0}, {4, -1}, {8, 0}, {9, 4}, {6, 8}, {2, 8}, {-1, 4}} << "polygone à 7 côtés";
}

// What a motif's outline is called, from its corners alone.
void TestPavage::formesLues()
{
    QFETCH(QPolygonF, contour);
    QFETCH(QString, forme);
    QCOMPARE(formeLue(contour), forme);
}

// Four squares of side 100 in a 2 x 2 block (1 2 above 3 4) and a triangle on
// square 2's right side, half its length: neighbours share a piece of side, not
// a corner; points are told by the motifs they stand on.
void TestPavage::voisinsEtLieux()
{
    // Built by hand rather than taken from the catalogue, so the expected words can be worked out
    // from round coordinates. The trailing empty fields of each motif play no part in these
    // checks.
    DonneesPavage d;
    const auto carre = [](double x, double y) { return QPolygonF{{x, y}, {x + 100, y}, {x + 100, y + 100}, {x, y + 100}}; };
    d.motifs = {{1, carre(0, 0), {}, {}}, {2, carre(100, 0), {}, {}}, {3, carre(0, 100), {}, {}},
                {4, carre(100, 100), {}, {}}, {5, QPolygonF{{200, 0}, {250, 25}, {200, 50}}, {}, {}}};
    // Square 4 is absent although it touches square 1 at (100,100): one common corner does not
    // make a neighbour.
    QCOMPARE(voisins(d, 1), (QList<int>{2, 3}));
    // The triangle counts although its side, from (200,0) to (200,50), covers only half of the
    // square's side, so the two sides do not have the same end points.
    QCOMPARE(voisins(d, 2), (QList<int>{1, 4, 5}));
    QCOMPARE(voisins(d, 5), (QList<int>{2}));
    QCOMPARE(descriptionMotif(d, 4), QStringLiteral("carré, voisin des motifs 2 et 3"));
    QCOMPARE(descriptionMotif(d, 5), QStringLiteral("triangle isocèle, voisin du motif 2"));
    const auto lieu = [&d](QPointF p) { return lieuLu(d, PointDonnees{QStringLiteral("G"), p, {}}); };
    QCOMPARE(lieu({100, 100}), QStringLiteral("sommet commun aux motifs 1, 2, 3 et 4"));
    QCOMPARE(lieu({0, 0}), QStringLiteral("sommet du motif 1"));
    // The point is a corner of the triangle but lies in the middle of square 2's side. Being a
    // corner of one motif is enough for the word "sommet", and both motifs are named.
    QCOMPARE(lieu({200, 50}), QStringLiteral("sommet commun aux motifs 2 et 5"));
    QCOMPARE(lieu({100, 50}), QStringLiteral("sur le côté commun aux motifs 1 et 2"));
    QCOMPARE(lieu({50, 0}), QStringLiteral("sur un côté du motif 1"));
    // The centre is told apart from any other inside point, such as (20,70) below, which only gets
    // "dans le motif 1".
    QCOMPARE(lieu({50, 50}), QStringLiteral("centre du motif 1"));
    QCOMPARE(lieu({20, 70}), QStringLiteral("dans le motif 1"));
    // Outside every motif, the nearest one is named: the point is 30 units from square 4's right
    // side and over 70 from the triangle.
    QCOMPARE(lieu({230, 120}), QStringLiteral("hors du pavage, près du motif 4"));
}

void TestPavage::pavagesDecrits_data()
{
    QTest::addColumn<int>("k");
    for (int k = 1; k <= kNombrePavages; ++k)
        QTest::addRow("tiling %d", k) << k;
}

// Every motif of every tiling has a shape and neighbours, each neighbour counts it
// back, and every lettered point lies on a motif that the words name.
void TestPavage::pavagesDecrits()
{
    QFETCH(int, k);
    const DonneesPavage &d = donneesPavage(k);
    for (const MotifDonnees &m : d.motifs) {
        const QList<int> v = voisins(d, m.numero);
        QVERIFY2(!v.isEmpty(), qPrintable(QString::number(m.numero)));
        // Being neighbours has to work both ways. A one-way answer would mean the shared-side test
        // depends on which motif is asked about.
        for (int n : v)
            QVERIFY2(voisins(d, n).contains(m.numero), qPrintable(QStringLiteral("%1 and %2").arg(m.numero).arg(n)));
        // "polygone à" begins the fallback name for outlines without a name of their own, so no
        // catalogue motif may end up there.
        QVERIFY(!formeLue(m.polygone).startsWith(QStringLiteral("polygone à")));
    }
    for (const PointDonnees &p : d.points) {
        const QString lieu = lieuLu(d, p);
        // Accepts the singular and the plural, as in "motif 4" or "motifs 2 et 5". A point off the
        // patch also passes when its words name the motif it is near.
        QVERIFY2(QRegularExpression(QStringLiteral("motifs? \\d+")).match(lieu).hasMatch(), qPrintable(p.lettre + QStringLiteral(": ") + lieu));
    }
}

// One row per tiling, tagged with its name. Several other tests reuse this function as their own
// data, so an added column would reach them as well.
void TestPavage::lignesVraies_data()
{
    QTest::addColumn<int>("pavage");
    for (int k = 1; k <= kNombrePavages; ++k)
        QTest::newRow(qPrintable(nomPavage(k))) << k;
}

// Each row, in both readings, on the drawn geometry alone.
void TestPavage::lignesVraies()
{
    QFETCH(int, pavage);
    // Tables are built afresh for each data row, so the lists are full whatever another test has
    // taken out of them.
    const ListesPavage l = listes(construireTables(), pavage);
    for (const LigneTranslation &r : *l.translation) {
        const QPointF p = pos(pavage, r.p), q = pos(pavage, r.q);
        QVERIFY2(envoie(pavage, translation(p, q), r.a, r.b), qPrintable(QStringLiteral("T %1->%2 %3 %4").arg(r.p, r.q).arg(r.a).arg(r.b)));
        QVERIFY(envoie(pavage, translation(q, p), r.b, r.a));
    }
    for (const LigneDemiTour &r : *l.demiTour) {
        // A half-turn is its own inverse, so the same map must carry a onto b and b onto a.
        const Application f = demiTour(pos(pavage, r.c));
        QVERIFY2(envoie(pavage, f, r.a, r.b) && envoie(pavage, f, r.b, r.a),
                 qPrintable(QStringLiteral("SC %1 %2 %3").arg(r.c).arg(r.a).arg(r.b)));
        // Read as a rotation through 180 degrees or a dilation of ratio -1: the same map.
        QVERIFY(envoie(pavage, rotation(pos(pavage, r.c), 180), r.a, r.b));
    }
    for (const LigneSymetrie &r : *l.symetrie) {
        const Application f = symetrie(pos(pavage, r.p), pos(pavage, r.q));
        QVERIFY2(envoie(pavage, f, r.a, r.b) && envoie(pavage, f, r.b, r.a),
                 qPrintable(QStringLiteral("SA (%1%2) %3 %4").arg(r.p, r.q).arg(r.a).arg(r.b)));
    }
    // The rotation list may be null. Tiling 1, for one, answers code R from its half-turn list,
    // whose rows were already checked as 180 degree rotations above.
    if (l.rotation) {
        for (const LigneRotation &r : *l.rotation) {
            const QPointF c = pos(pavage, r.c);
            QVERIFY2(envoie(pavage, rotation(c, r.angle), r.a, r.b),
                     qPrintable(QStringLiteral("R %1 %2 %3 %4").arg(r.c).arg(r.a).arg(r.b).arg(r.angle)));
            // Undoing the turn about the same centre has to bring b back onto a, which is the row
            // as the backward reading uses it.
            QVERIFY(envoie(pavage, rotation(c, -r.angle), r.b, r.a));
        }
    }
}

void TestPavage::envolDuMotif_data()
{
    lignesVraies_data();
}

// The copy of the given motif lands on the right motif for every row, in both
// readings, and half way it stands where the test's maths puts it: half the
// vector along, turned by half the angle in its sense, or folded flat on the axis.
void TestPavage::envolDuMotif()
{
    QFETCH(int, pavage);
    const ListesPavage l = listes(construireTables(), pavage);
    // Checks one table row in both readings. q is taken by value because it is modified here,
    // while moitie describes the expected half-way position for the forward reading only. A failed
    // QVERIFY2 leaves just this lambda: the failure is recorded and the remaining rows are still
    // tried.
    const auto verifie = [pavage](QuestionPavage q, const Application &moitie, const QString &ligne) {
        q.pavage = pavage;
        for (Lecture lecture : {Lecture::Avant, Lecture::Arriere}) {
            q.lecture = lecture;
            // q keeps its state between the two passes, so this single swap on the second one is
            // what turns the forward question into the backward one.
            if (lecture == Lecture::Arriere)
                std::swap(q.donne, q.solution);
            // A rotation read backwards turns the other way, clockwise.
            if (q.code == CodeTransfo::R)
                q.sens = lecture == Lecture::Avant ? 1 : 2;
            const ElementQuestion e = elementQuestion(q);
            // The second argument is the progress of the flight: 1 is the landing position, 0.5
            // the middle.
            const QTransform fin = envol(e, 1), mi = envol(e, 0.5);
            QVERIFY2(envoie(pavage, [&fin](QPointF v) { return fin.map(v); }, q.donne, q.solution),
                     qPrintable(ligne));
            // Corners are compared one by one with their own images here, unlike envoie(), which
            // would not notice a shape that arrives with its corners permuted.
            if (lecture == Lecture::Avant)
                for (QPointF v : donneesPavage(pavage).motif(q.donne)->polygone)
                    QVERIFY2(QLineF(mi.map(v), moitie(v)).length() < 1e-6, qPrintable(ligne));
        }
    };
    for (const LigneTranslation &r : *l.translation) {
        QuestionPavage q;
        q.code = CodeTransfo::T;
        q.p = r.p, q.q = r.q, q.donne = r.a, q.solution = r.b;
        // Half the vector from p to q. Passed below with an empty first point, it becomes a
        // translation by exactly this much.
        const QPointF v = (pos(pavage, r.q) - pos(pavage, r.p)) / 2;
        verifie(q, translation({}, v), QStringLiteral("T %1%2 %3").arg(r.p, r.q).arg(r.a));
    }
    for (const LigneDemiTour &r : *l.demiTour)
        for (CodeTransfo code : {CodeTransfo::SC, CodeTransfo::H}) {
            // The same row is asked as a half-turn and as a dilation, since both codes read the
            // same list. Both are expected to turn, standing at 90 degrees half way, rather than
            // shrink through the centre.
            QuestionPavage q;
            q.code = code;
            q.c = r.c, q.donne = r.a, q.solution = r.b;
            verifie(q, rotation(pos(pavage, r.c), 90), QStringLiteral("SC %1 %2").arg(r.c).arg(r.a));
        }
    for (const LigneSymetrie &r : *l.symetrie) {
        QuestionPavage q;
        q.code = CodeTransfo::SA;
        q.p = r.p, q.q = r.q, q.donne = r.a, q.solution = r.b;
        // Folded flat: every point on its foot on the axis.
        const Application f = symetrie(pos(pavage, r.p), pos(pavage, r.q));
        // The midpoint of a point and its mirror image is its foot on the axis. This map flattens
        // the motif, so it is no isometry and could not be checked with envoie().
        verifie(q, [f](QPointF v) { return (v + f(v)) / 2; }, QStringLiteral("SA %1%2 %3").arg(r.p, r.q).arg(r.a));
    }
    if (l.rotation)
        for (const LigneRotation &r : *l.rotation) {
            QuestionPavage q;
            q.code = CodeTransfo::R;
            q.c = r.c, q.angle = r.angle, q.donne = r.a, q.solution = r.b;
            // Half of the listed angle, not of the shortest turn: a 270 degree row must be at 135
            // degrees half way, so the copy travels the long way round.
            verifie(q, rotation(pos(pavage, r.c), r.angle / 2.0),
                    QStringLiteral("R %1 %2 %3").arg(r.c).arg(r.a).arg(r.angle));
        }
}

void TestPavage::comptes_data()
{
    QTest::addColumn<int>("pavage");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("elements");  // "element:rows" separated by spaces
    QTest::addColumn<int>("identiques");

    // An exact entry pins one element's row count, and the counts must add up to the table: here 8
    // + 8 + 3 = 19 rows. An element that is not named here makes the total disagree.
    QTest::newRow("01 T") << 1 << "T" << "AB:8 AD:8 CH:3" << 0;
    QTest::newRow("01 SC") << 1 << "SC" << "E:4 C:1 G:7 H:1" << 1;
    QTest::newRow("01 SA") << 1 << "SA" << "DE:3 DF:3 EG:8 HC:5" << 5;
    QTest::newRow("02 T") << 2 << "T" << "AD:3 CH:3 BG:3" << 0;
    QTest::newRow("02 SC") << 2 << "SC" << "A:1 B:1 C:1 E:4 F:1 G:2" << 0;
    QTest::newRow("02 SA") << 2 << "SA" << "AD:4 AC:3 CF:3 DH:1 FH:1" << 9;
    // Rotation tables give a zero for each centre and then the overall size. The "*" entry has to
    // come last, because it replaces the running sum instead of adding to it.
    QTest::newRow("02 R") << 2 << "R" << "B:0 E:0 G:0 *:18" << 0;
    QTest::newRow("03 T") << 3 << "T" << "AB:9 BD:14 CE:9 AD:7 GH:7" << 0;
    QTest::newRow("03 SC") << 3 << "SC" << "C:5 E:4 F:4" << 1;
    QTest::newRow("03 SA") << 3 << "SA" << "AB:6 CF:9 EG:6 HD:5 DG:5" << 13;
    QTest::newRow("03 R") << 3 << "R" << "A:0 D:0 F:0 *:28" << 0;
    QTest::newRow("04 T") << 4 << "T" << "AC:6 DE:2 BE:6 BD:6" << 0;
    QTest::newRow("04 SC") << 4 << "SC" << "F:4 G:4" << 0;
    QTest::newRow("04 SA") << 4 << "SA" << "AH:7 DE:8 FG:5 CF:6" << 13;
    QTest::newRow("04 R") << 4 << "R" << "F:4 G:4" << 0;
    QTest::newRow("05 T") << 5 << "T" << "AB:8 CH:6 DG:2 DF:8" << 0;
    QTest::newRow("05 SC") << 5 << "SC" << "D:3 F:5" << 0;
    QTest::newRow("05 SA") << 5 << "SA" << "AD:5 CF:9 CD:4 FG:6 DF:7" << 9;
    QTest::newRow("05 R") << 5 << "R" << "A:0 B:0 C:0 H:0 D:0 F:0 G:0 *:53" << 0;
}

// Rows per element as the catalogue lists them ("X:0" = present, any number;
// "*" = the table's size), self images, and no motif with two images under one map.
void TestPavage::comptes()
{
    QFETCH(int, pavage);
    QFETCH(QString, code);
    QFETCH(QString, elements);
    QFETCH(int, identiques);

    const ListesPavage l = listes(construireTables(), pavage);
    Compte c;
    std::map<QString, std::map<int, int>> images;  // element (+ angle) -> a -> b
    bool fonction = true;
    // element is what the rows are counted under, while cle identifies the map. For rotations cle
    // also holds the angle, so turns of 60 and 120 degrees about one centre may send a motif to
    // different places.
    auto note = [&](const QString &element, const QString &cle, int a, int b) {
        ++c.parElement[element];
        ++c.total;
        c.identiques += a == b;
        // emplace() keeps the first image stored for a motif. A later row for the same motif
        // passes only if it names the same image.
        auto [it, neuf] = images[cle].emplace(a, b);
        fonction = fonction && (neuf || it->second == b);
    };
    if (code == QLatin1String("T"))
        for (const auto &r : *l.translation)
            note(r.p + r.q, r.p + r.q, r.a, r.b);
    else if (code == QLatin1String("SC"))
        for (const auto &r : *l.demiTour)
            note(r.c, r.c, r.a, r.b);
    else if (code == QLatin1String("SA"))
        for (const auto &r : *l.symetrie)
            note(r.p + r.q, r.p + r.q, r.a, r.b);
    else
        for (const auto &r : *l.rotation)
            note(r.c, r.c + QString::number(r.angle), r.a, r.b);

    QVERIFY2(fonction, "one motif given two images under one transformation");
    QVERIFY(c.total >= 8);
    QCOMPARE(c.identiques, identiques);
    // Sum of the counts named in the data row, compared with the real total at the end so that an
    // unexpected element cannot go unnoticed.
    int attendu = 0;
    for (const QString &e : elements.split(QLatin1Char(' '))) {
        const QString nom = e.section(QLatin1Char(':'), 0, 0);
        // A count of zero stands for "at least one row, number not fixed". Such entries add
        // nothing to attendu, which is why the data pairs them with "*".
        const int n = e.section(QLatin1Char(':'), 1).toInt();
        if (nom == QLatin1String("*")) {
            QCOMPARE(c.total, n);
            attendu = n;
            continue;
        }
        if (n == 0)
            QVERIFY2(c.parElement[nom] > 0, qPrintable(nom));
        else
            QCOMPARE(c.parElement[nom], n);
        attendu += n;
    }
    QCOMPARE(c.total, attendu);
}

// One list under several names: a row used by one code is gone for the others.
void TestPavage::listesPartagees()
{
    TablesPavage t = construireTables();
    using C = CodeTransfo;
    // For tiling 1, the codes R, H and SC all reach the same list object, so taking a row from one
    // takes it from all three.
    QCOMPARE(adresse(t, 1, C::R), adresse(t, 1, C::SC));
    QCOMPARE(adresse(t, 1, C::H), adresse(t, 1, C::SC));
    QCOMPARE(adresse(t, 2, C::H), adresse(t, 2, C::SC));
    QCOMPARE(adresse(t, 3, C::H), adresse(t, 3, C::SC));
    QCOMPARE(adresse(t, 4, C::H), adresse(t, 4, C::SC));
    QCOMPARE(adresse(t, 5, C::H), adresse(t, 5, C::SC));
    // Tiling 4 is the counterexample: its rotations have a list of their own, although
    // formesParticulieres() shows that it describes the same pairs.
    QVERIFY(adresse(t, 4, C::R) != adresse(t, 4, C::SC));

    // A handle on the shared list, not a copy of its rows: the const covers the pointer only, so
    // erasing through it changes what t returns.
    const Liste<LigneDemiTour> sc = listes(t, 1).demiTour;
    const auto premiere = sc->front();
    sc->erase(sc->begin());
    // Under code R, tiling 1 holds half-turn rows and not rotation rows; get_if returns null if
    // the table were ever of another type.
    const auto *r = std::get_if<Liste<LigneDemiTour>>(&t.table(1, C::R));
    QVERIFY(r);
    QVERIFY((*r)->empty() || (*r)->front() != premiere);
    // 13 rows at the start, less the one erased through SC, seen here through H.
    QCOMPARE(taille(t, 1, C::H), size_t(12));

    // Building again gives full lists, independent of the used ones.
    const TablesPavage neuves = construireTables();
    QCOMPARE(taille(neuves, 1, C::SC), size_t(13));
    QVERIFY(adresse(neuves, 1, C::SC) != adresse(t, 1, C::SC));
}

void TestPavage::lectureUnique_data()
{
    QTest::addColumn<int>("pavage");
    QTest::addColumn<int>("motifs");
    // The second number is the count of motifs in the tiling; the tests that follow rely on
    // numbers running from 1 to it without gaps.
    QTest::newRow("01") << 1 << 13;
    QTest::newRow("02") << 2 << 10;
    QTest::newRow("03") << 3 << 18;
    QTest::newRow("04") << 4 << 16;
    QTest::newRow("05") << 5 << 17;
}

// Motifs numbered 1..N, eight points A..H, every motif large enough to touch on
// the smallest screen.
void TestPavage::lectureUnique()
{
    QFETCH(int, pavage);
    QFETCH(int, motifs);
    const DonneesPavage &d = donneesPavage(pavage);
    QCOMPARE(int(d.motifs.size()), motifs);
    // Motif n must sit at index n - 1. Code that walks the vector and code that looks up by number
    // then agree on the order.
    for (int n = 1; n <= motifs; ++n)
        QCOMPARE(d.motifs[size_t(n - 1)].numero, n);
    QCOMPARE(int(d.points.size()), 8);
    for (int k = 0; k < 8; ++k)
        QCOMPARE(d.points[size_t(k)].lettre, QString(QChar('A' + k)));
    // About 1.004 at this size, so the 44 pixel minimum below asks for roughly 43.8 units on the
    // shorter side of each bounding box.
    const qreal st = echelle(1366, 768);
    for (const MotifDonnees &m : d.motifs) {
        const QRectF r = m.polygone.boundingRect();
        QVERIFY2(std::min(r.width(), r.height()) * st >= 44, qPrintable(QString::number(m.numero)));
    }
}

// The particular rows the exercise relies on.
void TestPavage::formesParticulieres()
{
    const TablesPavage tables = construireTables();
    const ListesPavage t1 = listes(tables, 1), t2 = listes(tables, 2), t3 = listes(tables, 3),
                       t4 = listes(tables, 4), t5 = listes(tables, 5);
    // The only self images among half-turns: motif 7 about G, motif 15 about F.
    for (const auto &[liste, c, n] : {std::tuple{t1.demiTour, "G", 7}, std::tuple{t3.demiTour, "F", 15}}) {
        // Counts the rows whose two motifs are equal. The final comparison with 1 catches a lost
        // row as well as an extra one, which the checks inside the loop could not do alone.
        int vus = 0;
        for (const LigneDemiTour &r : *liste)
            if (r.a == r.b) {
                QCOMPARE(r.c, QString::fromLatin1(c));
                QCOMPARE(r.a, n);
                ++vus;
            }
        QCOMPARE(vus, 1);
    }
    // Tiling 2: about E and G each quarter turn also read back as 270; about B, 90 only.
    for (const LigneRotation &r : *t2.rotation) {
        if (r.c == QLatin1String("B")) {
            QCOMPARE(r.angle, 90);
            continue;
        }
        QVERIFY(r.angle == 90 || r.angle == 270);
        // If a quarter turn of 90 sends a to b, the turn of 270 in the same direction about the
        // same centre sends b back to a, so that row has to be listed too. Centre B has no such
        // partner rows and is skipped above.
        const LigneRotation inverse{r.c, r.b, r.a, 360 - r.angle};
        QVERIFY(std::find(t2.rotation->begin(), t2.rotation->end(), inverse) != t2.rotation->end());
    }
    // Tiling 4: each half-turn pair in both orders, the rotation table the same rows at 180.
    QCOMPARE(t4.rotation->size(), t4.demiTour->size());
    // Indexing both tables with i relies on the size comparison just before; the rows must match
    // in order as well as in content.
    for (size_t i = 0; i < t4.demiTour->size(); ++i) {
        const LigneDemiTour &r = (*t4.demiTour)[i];
        QVERIFY(std::find(t4.demiTour->begin(), t4.demiTour->end(), LigneDemiTour{r.c, r.b, r.a})
                != t4.demiTour->end());
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE((*t4.rotation)[i], (LigneRotation{r.c, r.a, r.b, 180}));
    }
    // Tilings 3 and 5: a 120 degree row about a centre with 60 degree rows agrees
    // with two 60 degree steps, and at least one such chain is listed.
    for (const auto &liste : {t3.rotation, t5.rotation}) {
        // Centre, then motif, then its image under 60 degrees: the single steps from which the 120
        // degree rows are rebuilt.
        std::map<QString, std::map<int, int>> soixante;
        for (const LigneRotation &r : *liste)
            if (r.angle == 60)
                soixante[r.c][r.a] = r.b;
        int chaines = 0;
        for (const LigneRotation &r : *liste) {
            QVERIFY(r.angle == 60 || r.angle == 120);
            if (r.angle != 120 || !soixante.count(r.c))
                continue;
            auto &s = soixante[r.c];
            // The order of the two tests matters: s[r.a] would insert an entry if r.a were not
            // known to be present. A chain that leaves the listed rows is skipped, since it proves
            // nothing.
            if (s.count(r.a) && s.count(s[r.a])) {
                // If 60 degrees sends 1 to 2 and 2 to 3, then the 120 degree row for motif 1 must
                // say 3.
                QCOMPARE(s[s[r.a]], r.b);
                ++chaines;
            }
        }
        // Without this, a table in which no chain can be followed would pass with nothing
        // compared.
        QVERIFY(chaines > 0);
    }
}

void TestPavage::imageDuMotif_data()
{
    QTest::addColumn<int>("pavage");
    // Corner counts that occur among the motifs, as a set. Polygons are stored without repeating
    // their first corner, so a square counts 4 and not 5.
    QTest::addColumn<QList<int>>("sommets"); // the corners of the tiling's kinds of motif
    QTest::newRow("01 octagons and squares") << 1 << QList<int>{4, 8};
    QTest::newRow("02 squares") << 2 << QList<int>{4};
    QTest::newRow("03 hexagons") << 3 << QList<int>{6};
    QTest::newRow("04 diamonds") << 4 << QList<int>{4};
    QTest::newRow("05 triangles") << 5 << QList<int>{3};
}

// The instruction panel's picture for a tiling shows that tiling's motifs: every
// shape drawn has the angles of one of its motifs, and each kind of motif is drawn.
void TestPavage::imageDuMotif()
{
    QFETCH(int, pavage);
    QFETCH(QList<int>, sommets);
    // The artwork ids run one ahead of the tiling numbers, like the states of Pavage: tiling 1 is
    // "motif_2".
    const std::vector<QPolygonF> dessin =
        formesDessinees(QStringLiteral("ConsigneEx3"), QStringLiteral("motif_%1").arg(pavage + 1));
    QVERIFY(!dessin.empty());
    std::set<int> vus;
    for (const MotifDonnees &m : donneesPavage(pavage).motifs)
        vus.insert(int(m.polygone.size()));
    QCOMPARE(vus, std::set<int>(sommets.begin(), sommets.end()));
    // Checked in both directions: first that nothing foreign is drawn, then that no kind of motif
    // is left out. Either check alone would accept a partly wrong picture.
    for (const QPolygonF &f : dessin) {
        const bool connue = std::any_of(donneesPavage(pavage).motifs.begin(), donneesPavage(pavage).motifs.end(),
                                        [&](const MotifDonnees &m) { return memeForme(f, m.polygone); });
        QVERIFY2(connue, qPrintable(QStringLiteral("a shape of %1 corners").arg(f.size())));
    }
    for (const MotifDonnees &m : donneesPavage(pavage).motifs)
        QVERIFY2(std::any_of(dessin.begin(), dessin.end(), [&](const QPolygonF &f) { return memeForme(f, m.polygone); }),
                 qPrintable(QStringLiteral("motif %1 is not drawn").arg(m.numero)));
}

void TestPavage::ordreDeLecture_data()
{
    lignesVraies_data();
}

// Motifs are numbered as a pupil reads: along each row from left to right, the
// rows from top to bottom (a row being the motifs whose centres are level).
void TestPavage::ordreDeLecture()
{
    QFETCH(int, pavage);
    const std::vector<MotifDonnees> &m = donneesPavage(pavage).motifs;
    // Mean of the corners, which is enough to order motifs.
    auto centre = [](const QPolygonF &p) {
        QPointF c;
        for (const QPointF &v : p)
            c += v / p.size();
        return c;
    };
    for (size_t i = 0; i + 1 < m.size(); ++i) {
        QCOMPARE(m[i].numero, int(i + 1));
        const QPointF a = centre(m[i].polygone), b = centre(m[i + 1].polygone);
        // Centres less than one unit apart in height count as level, so rounding in the
        // coordinates does not split a row in two.
        const bool memeRang = std::abs(a.y() - b.y()) < 1;
        QVERIFY2(memeRang ? b.x() > a.x() : b.y() > a.y(),
                 qPrintable(QStringLiteral("%1 then %2").arg(m[i].numero).arg(m[i + 1].numero)));
    }
}

void TestPavage::marquesDegagees_data()
{
    lignesVraies_data();
}

// With every number shown, no lettered point (its disc or its letter) touches a
// number's tag, and every point stands on the board.
void TestPavage::marquesDegagees()
{
    QFETCH(int, pavage);
    QGraphicsScene scene;
    // Once added, the item belongs to the scene, which deletes it at the end of the test. The
    // tests that follow do the same.
    auto *pavages = new Pavage;
    scene.addItem(pavages);
    // State 1 shows nothing, so tiling k is state k + 1.
    pavages->setState(pavage + 1);
    pavages->showAllLabels(true);
    const int n = int(donneesPavage(pavage).motifs.size());
    for (int k = 1; k <= 8; ++k) {
        // Scene rectangles put marks and labels in one common coordinate system, whatever item
        // each of them is placed in.
        const QRectF marque = pavages->marque(k)->sceneBoundingRect();
        QVERIFY(pavages->sceneBoundingRect().contains(marque));
        for (int e = 1; e <= n; ++e)
            QVERIFY2(!marque.intersects(pavages->etiquette(e)->sceneBoundingRect()),
                     qPrintable(QStringLiteral("p%1 and num%2").arg(k).arg(e)));
    }
}

void TestPavage::pointsSurLePavage_data()
{
    lignesVraies_data();
}

// Every lettered point stands on the drawing: on a motif, on its outline, or, past
// the patch's edge, on a continuation of the tiling drawn beyond it (a point the
// tables need where no motif lies would otherwise float on the bare board).
void TestPavage::pointsSurLePavage()
{
    QFETCH(int, pavage);
    const DonneesPavage &d = donneesPavage(pavage);
    // Inside the polygon, or within half a unit of one of its sides. The second test is needed
    // because a corner or an edge point may fall on either side of containsPoint().
    auto sur = [](const QPolygonF &p, QPointF q) {
        if (p.containsPoint(q, Qt::OddEvenFill))
            return true;
        for (int i = 0; i < p.size(); ++i) {
            const QLineF cote(p[i], p[(i + 1) % p.size()]);
            const qreal t = QPointF::dotProduct(q - cote.p1(), cote.p2() - cote.p1()) / (cote.length() * cote.length());
            // Clamping keeps the nearest point on the side itself. For a side from (0,0) to (10,0)
            // and a point (12,0), t is 1.2, becomes 1, and the distance is 2: not on the side,
            // though on its line.
            if (QLineF(q, cote.pointAt(std::clamp(t, 0.0, 1.0))).length() < 0.5)
                return true;
        }
        return false;
    };
    for (const PointDonnees &pt : d.points) {
        const bool surMotif = std::any_of(d.motifs.begin(), d.motifs.end(),
                                          [&](const MotifDonnees &m) { return sur(m.polygone, pt.position); });
        const bool surSuite = std::any_of(d.prolongements.begin(), d.prolongements.end(),
                                          [&](const QPolygonF &p) { return sur(p, pt.position); });
        QVERIFY2(surMotif || surSuite, qPrintable(pt.lettre));
        for (const QPolygonF &p : d.prolongements) {
            QVERIFY(QRectF(0, 0, Pavage::kLargeur, Pavage::kHauteur).contains(p.boundingRect()));
            // Continuations may share an edge with a motif, which leaves at most a sliver of
            // common area from rounding; half a square unit is the allowance.
            for (const MotifDonnees &m : d.motifs) // beyond the patch, never over a motif
                QVERIFY(aire(p.intersected(m.polygone)) < 0.5);
        }
    }
}

void TestPavage::nuancesDistinctes_data()
{
    lignesVraies_data();
}

// Two motifs that share a side differ in shade enough to be told apart at a
// glance: at least 18 in CIE76 distance (a just noticeable step is about 2.3).
void TestPavage::nuancesDistinctes()
{
    QFETCH(int, pavage);
    // Converts an sRGB colour to CIE L*a*b*, where plain distance approximates perceived
    // difference. Pure white comes out at about 100, 0, 0.
    auto lab = [](const QColor &c) {
        // Undoes the sRGB transfer curve, because the matrix that follows is only valid for linear
        // light. Channels are expected between 0 and 1.
        auto lin = [](qreal v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        const qreal r = lin(c.redF()), g = lin(c.greenF()), b = lin(c.blueF());
        // XYZ divided by the D65 reference white, whose Y is 1 and therefore needs no divisor.
        const qreal x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
                    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
        auto f = [](qreal t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        return std::array<qreal, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    auto cote = [](const QPolygonF &p, int i) {
        const QPointF a = p[i], b = p[(i + 1) % p.size()];
        return std::pair{a, b};
    };
    auto proche = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 0.01; };
    const std::vector<MotifDonnees> &m = donneesPavage(pavage).motifs;
    // Counts the pairs compared. Within this method the name hides the function voisins(), whose
    // rule is different: here two motifs must share a whole side.
    int voisins = 0;
    for (size_t i = 0; i < m.size(); ++i)
        for (size_t j = i + 1; j < m.size(); ++j) {
            bool touche = false;
            for (int u = 0; u < m[i].polygone.size() && !touche; ++u)
                for (int v = 0; v < m[j].polygone.size() && !touche; ++v) {
                    const auto [a, b] = cote(m[i].polygone, u);
                    const auto [c, d] = cote(m[j].polygone, v);
                    // The two outlines may run along the shared side in the same or in opposite
                    // directions, so both pairings of end points are tried.
                    touche = (proche(a, c) && proche(b, d)) || (proche(a, d) && proche(b, c));
                }
            if (!touche)
                continue;
            ++voisins;
            const auto p = lab(m[i].couleur), q = lab(m[j].couleur);
            const qreal ecart = std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
            QVERIFY2(ecart >= 18, qPrintable(QStringLiteral("m%1 %2 and m%3 %4: %5").arg(m[i].numero)
                                                 .arg(m[i].couleur.name()).arg(m[j].numero)
                                                 .arg(m[j].couleur.name()).arg(ecart)));
        }
    // Guards against passing with no pair compared at all, for instance if the corner tolerance no
    // longer matched the data.
    QVERIFY(voisins > 0);
}

void TestPavage::recouvrement_data()
{
    lignesVraies_data();
}

// The motifs cover their frame exactly: inside it, pairwise disjoint, and their
// areas adding up to the frame's.
void TestPavage::recouvrement()
{
    QFETCH(int, pavage);
    const DonneesPavage &d = donneesPavage(pavage);
    qreal somme = 0;
    QPainterPath cadre;
    cadre.addPolygon(d.cadre);
    cadre.closeSubpath();
    // The frame widened by 0.01 on each side. Corners lying exactly on the border could otherwise
    // be judged outside because of rounding.
    const QPainterPath cadreLarge = QPainterPathStroker(QPen(Qt::black, 0.02)).createStroke(cadre).united(cadre);
    for (const MotifDonnees &m : d.motifs) {
        somme += aire(m.polygone);
        for (const QPointF &v : m.polygone)
            QVERIFY2(cadreLarge.contains(v), qPrintable(QString::number(m.numero)));
        QVERIFY(QRectF(0, 0, Pavage::kLargeur, Pavage::kHauteur).contains(m.polygone.boundingRect()));
    }
    // Together with the pairwise check below, this rules out holes: motifs that stay inside the
    // frame, do not overlap and have its total area must fill it.
    QVERIFY(std::abs(somme - aire(d.cadre)) < 0.5);
    for (size_t i = 0; i < d.motifs.size(); ++i)
        for (size_t j = i + 1; j < d.motifs.size(); ++j) {
            const qreal commun = aire(d.motifs[i].polygone.intersected(d.motifs[j].polygone));
            QVERIFY2(commun < 0.5, qPrintable(QStringLiteral("%1 %2").arg(i + 1).arg(j + 1)));
        }
}

void TestPavage::toucheTraverse_data()
{
    QTest::addColumn<int>("pavage");
    QTest::addColumn<QString>("element");
    // Offsets are in the tiling's own units and must stay within the label or mark, or the touch
    // would no longer go through it.
    QTest::addColumn<QPointF>("decalage");  // from the element's origin

    QTest::newRow("01 num7 over G") << 1 << "num7" << QPointF(0, 0);
    QTest::newRow("01 p7 G") << 1 << "p7" << QPointF(3, 3);
    QTest::newRow("02 p6 F") << 2 << "p6" << QPointF(0, 0);
    QTest::newRow("02 num6") << 2 << "num6" << QPointF(8, 0);
    QTest::newRow("03 p6 F") << 3 << "p6" << QPointF(-3, 2);
    QTest::newRow("03 num15") << 3 << "num15" << QPointF(0, 0);
    QTest::newRow("04 p1 A") << 4 << "p1" << QPointF(5, -5);
    QTest::newRow("04 num9") << 4 << "num9" << QPointF(-10, 5);
    QTest::newRow("05 p4 D") << 5 << "p4" << QPointF(5, 2);
    QTest::newRow("05 num17") << 5 << "num17" << QPointF(0, 0);
}

// A touch on a shown label or a point mark reaches the motif beneath it.
void TestPavage::toucheTraverse()
{
    QFETCH(int, pavage);
    QFETCH(QString, element);
    QFETCH(QPointF, decalage);

    QGraphicsScene scene;
    auto *pavages = new Pavage;
    scene.addItem(pavages);
    // A scale other than 1 makes the click depend on correct mapping from the tiling's units to
    // the scene.
    pavages->setScale(1.25);
    pavages->setState(pavage + 1);
    pavages->showAllLabels(true);
    QGraphicsView view(&scene);
    view.setSceneRect(scene.itemsBoundingRect());
    view.resize(700, 900);
    view.show();
    // The view has to be on screen before a click is sent, since its layout and its mapping to the
    // viewport settle only then.
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QGraphicsObject *cible = pavages->element(element);
    QVERIFY(cible);
    QVERIFY(cible->isVisible());
    const QPointF local = cible->pos() + decalage;  // in the tiling's units
    // The expected motif comes from the polygons alone, so it is independent of how the scene
    // delivers the click.
    const int attendu = motifSous(pavage, local);
    QVERIFY2(attendu > 0, "the position lies on no motif");
    QVERIFY(cible->sceneBoundingRect().contains(pavages->mapToScene(local)));

    // Connected before the click, so the signal is recorded. Exactly one is expected: two would
    // mean that the label or mark and the motif both reacted.
    QSignalSpy touches(pavages, &Pavage::motifTouche);
    // A graphics view receives mouse events through its viewport, so the click goes there, with
    // the position taken from the tiling to the scene and then to the view.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(pavages->mapToScene(local)));
    QCOMPARE(touches.count(), 1);
    QCOMPARE(touches.at(0).at(0).toInt(), attendu);
}

// Showing the same tiling twice running: the second one has no tint and no label.
void TestPavage::afficheANeuf()
{
    QGraphicsScene scene;
    auto *pavages = new Pavage;
    scene.addItem(pavages);
    // State 4 is tiling 3, which has 18 motifs; that is where the bound below and the absent motif
    // 19 come from.
    pavages->setState(4);
    // Becomes null when the motif is deleted, so the test can tell a rebuilt tiling from one that
    // was merely reset.
    QPointer<Motif> ancien = pavages->motif(3);
    platform::Tween(ancien, 0.4).tint(QColor(0x78CED2)).start();
    clock_->advanceBy(500);
    QVERIFY(platform::TintShadowEffect::of(ancien)->isTinted());
    pavages->etiquette(3)->setVisible(true);

    pavages->setState(4);
    // At this moment the old motif may be gone already or only be waiting for deletion, but it
    // must have left the scene.
    QVERIFY(!ancien || !ancien->scene());
    // Deletions requested with deleteLater() wait for the event loop, which is not running here,
    // so they are carried out by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ancien.isNull());
    QCOMPARE(pavages->dessin()->objectName(), QStringLiteral("pavage03"));
    for (int n = 1; n <= 18; ++n) {
        auto *effet = qobject_cast<platform::TintShadowEffect *>(pavages->motif(n)->graphicsEffect());
        QVERIFY(!effet || !effet->isTinted());
        QVERIFY(!pavages->etiquette(n)->isVisible());
        // An item that accepts no mouse button lets the press go on to whatever lies under it,
        // which is what toucheTraverse() relies on.
        QCOMPARE(pavages->etiquette(n)->acceptedMouseButtons(), Qt::NoButton);
    }
    for (int k = 1; k <= 8; ++k) {
        QVERIFY(pavages->marque(k)->isVisible());
        QCOMPARE(pavages->marque(k)->acceptedMouseButtons(), Qt::NoButton);
    }
    QVERIFY(!pavages->motif(19));

    // State 1 is the empty container: no drawing, no element to find by name and no child item
    // left behind.
    pavages->setState(1);
    QVERIFY(!pavages->dessin());
    QVERIFY(!pavages->element(QStringLiteral("m1")));
    QCOMPARE(pavages->childItems().size(), 0);
}

// What the screenshot tool reports is the program's own data.
void TestPavage::inspectionDesDonnees()
{
    const QJsonObject o = inspection(3);
    const QJsonArray motifs = o.value(QLatin1String("motifs")).toArray();
    QCOMPARE(motifs.size(), 18);
    // Index 14 is motif 15, since the array follows the numbering from 1. It is a hexagon, hence
    // the six points.
    const QJsonArray p15 = motifs.at(14).toObject().value(QLatin1String("polygon")).toArray();
    QCOMPARE(p15.size(), 6);
    QCOMPARE(p15.at(0).toArray().at(0).toDouble(), donneesPavage(3).motif(15)->polygone.at(0).x());
    // Points are listed from A, so index 5 is F.
    QCOMPARE(o.value(QLatin1String("points")).toArray().at(5).toObject().value(QLatin1String("letter")).toString(),
             QStringLiteral("F"));
    const QJsonObject tables = o.value(QLatin1String("tables")).toObject();
    // The sum of the five vector counts given for this tiling in comptes_data(): 9 + 14 + 9 + 7 +
    // 7.
    QCOMPARE(tables.value(QLatin1String("T")).toArray().size(), 46);
    QCOMPARE(tables.value(QLatin1String("H")), tables.value(QLatin1String("SC")));
    // Tiling 1 has 13 rows under R because that code reports the half-turn list.
    QCOMPARE(inspection(1).value(QLatin1String("tables")).toObject().value(QLatin1String("R")).toArray().size(), 13);
}

void TestPavage::rendu_data()
{
    QTest::addColumn<int>("pavage");
    QTest::addColumn<QSize>("ecran");
    for (int k = 1; k <= kNombrePavages; ++k) {
        QTest::newRow(qPrintable(nomPavage(k) + QStringLiteral(" 1920x1080"))) << k << QSize(1920, 1080);
        QTest::newRow(qPrintable(nomPavage(k) + QStringLiteral(" 1366x768"))) << k << QSize(1366, 768);
    }
}

// Each motif is painted in its own shade where it lies. With VELMORA_TILING_PNG set
// to a folder, the pictures (all labels shown) are written there to be looked at.
void TestPavage::rendu()
{
    QFETCH(int, pavage);
    QFETCH(QSize, ecran);
    QGraphicsScene scene;
    auto *pavages = new Pavage;
    scene.addItem(pavages);
    const qreal st = echelle(ecran.width(), ecran.height());
    pavages->setScale(st);
    pavages->setState(pavage + 1);
    // The board in scene units after scaling. The image has the same size, so one scene unit is
    // one pixel.
    const QRectF zone(0, 0, Pavage::kLargeur * st, Pavage::kHauteur * st);
    QImage image(zone.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        // The painter lives in its own block so that it has finished with the image before any
        // pixel is read.
        scene.render(&p, QRectF(image.rect()), zone);
    }
    const DonneesPavage &d = donneesPavage(pavage);
    for (const MotifDonnees &m : d.motifs) {
        const QRectF r = m.polygone.boundingRect();
        // The middle of the bounding box is the first place to look; a motif that does not contain
        // it is left out of the colour check.
        QPointF sonde = r.center();
        if (!m.polygone.containsPoint(sonde, Qt::OddEvenFill))
            continue;
        // Off the centre, where no point mark stands.
        for (const PointDonnees &pt : d.points)
            if (QLineF(pt.position, sonde).length() < 30)
                sonde += QPointF(0, r.height() / 4);
        const QColor c = image.pixelColor((sonde * st).toPoint());
        // Each channel may differ by up to 39, which leaves room for what is drawn over the plain
        // fill.
        QVERIFY2(std::abs(c.red() - m.couleur.red()) < 40 && std::abs(c.green() - m.couleur.green()) < 40
                     && std::abs(c.blue() - m.couleur.blue()) < 40,
                 qPrintable(QStringLiteral("m%1 %2").arg(m.numero).arg(c.name())));
    }
    const QString dossier = qEnvironmentVariable("VELMORA_TILING_PNG");
    if (!dossier.isEmpty()) {
        // Reuses the image of the colour check, so it is wiped first. The painter is ended before
        // saving because it must no longer be active on the image.
        auto enregistrer = [&](const QString &suffixe) {
            image.fill(Qt::white);
            QPainter p(&image);
            scene.render(&p, QRectF(image.rect()), zone);
            p.end();
            image.save(QStringLiteral("%1/%2%3_%4x%5.png").arg(dossier, nomPavage(pavage), suffixe)
                           .arg(ecran.width()).arg(ecran.height()));
        };
        pavages->showAllLabels(true);
        enregistrer(QString());
        // As a question shows it: the given motif's label alone, a choice tinted.
        pavages->setState(pavage + 1);
        pavages->etiquette(1)->setVisible(true);
        platform::Tween(pavages->motif(2), 0.4).tint(QColor(0x78CED2)).start();
        // Carries the tint to its end before the picture is taken.
        clock_->advanceBy(500);
        enregistrer(QStringLiteral("_question"));
    }
}

// The home screen's piece of tiling fills its 570 x 213.75 window from its
// top-left corner, the chosen motif in turquoise.
void TestPavage::clipPavage()
{
    QGraphicsScene scene;
    auto *clip = new platform::Symbol(QStringLiteral("Clip_pavage"));
    scene.addItem(clip);
    QVERIFY(clip->isValid());
    QCOMPARE(clip->frame(), QRectF(0, 0, 570, 213.75));
    // The height is 213.75 rounded up to whole pixels.
    QImage image(570, 214, QImage::Format_ARGB32_Premultiplied);
    // A strong colour as background, so that places the symbol leaves unpainted can be recognised
    // below.
    image.fill(QColor(0xF77C55));
    {
        QPainter p(&image);
        scene.render(&p, QRectF(image.rect()), QRectF(image.rect()));
    }
    // Samples pixel (204, 134), where the chosen motif is expected. The expected red and blue are
    // those of 0x78CED2, the tint the other tests use.
    const QColor choisi = image.pixelColor(12 + 2 * 96, 58 + 96 - 20);
    QVERIFY2(std::abs(choisi.red() - 0x78) < 40 && std::abs(choisi.blue() - 0xD2) < 40, qPrintable(choisi.name()));
    QVERIFY(image.pixelColor(20, 200) != QColor(0xF77C55));  // no bare corner
    const QString dossier = qEnvironmentVariable("VELMORA_TILING_PNG");
    if (!dossier.isEmpty())
        image.save(dossier + QStringLiteral("/Clip_pavage.png"));
}

void TestPavage::netATouteEchelle_data()
{
    QTest::addColumn<int>("pavage");
    QTest::addColumn<qreal>("ratio");
    for (const int k : {1, 3, 5})
        for (const qreal r : {1.25, 1.5})
            QTest::newRow(qPrintable(QStringLiteral("%1 à %2 %").arg(nomPavage(k)).arg(r * 100))) << k << r;
}

// On a screen scaled to 125 % or 150 %, a tiling is the picture drawn at that
// scale, not the 100 % one enlarged.
void TestPavage::netATouteEchelle()
{
    QFETCH(int, pavage);
    QFETCH(qreal, ratio);
    QGraphicsScene scene;
    auto *pavages = new Pavage;
    scene.addItem(pavages);
    // The same physical screen, measured in logical units. As echelle() is linear, st * ratio
    // stays at about 1.004, so the picture covers nearly the same number of device pixels at
    // either ratio.
    const qreal st = echelle(1366 / ratio, 768 / ratio);
    pavages->setScale(st);
    pavages->setState(pavage + 1);
    pavages->showAllLabels(true);
    const QRectF zone(0, 0, Pavage::kLargeur * st, Pavage::kHauteur * st);
    const QSize pixels = (zone.size() * ratio).toSize();

    // Emptied before each of the two renderings, so that neither can reuse a pixmap cached by an
    // earlier one and make the comparison meaningless.
    QPixmapCache::clear();
    QImage direct(pixels, QImage::Format_ARGB32_Premultiplied);
    direct.fill(Qt::white);
    {
        QPainter p(&direct);
        // The reference: the enlargement is an ordinary painter transform on an image with a
        // device pixel ratio of 1.
        p.scale(ratio, ratio);
        scene.render(&p, QRectF(QPointF(), zone.size()), zone);
    }
    QPixmapCache::clear();
    QImage ecran(pixels, QImage::Format_ARGB32_Premultiplied);
    // Same number of pixels, but the image now announces the ratio itself, as a scaled screen
    // does. Anything prepared at 100 % and stretched would show as blurred edges against the
    // reference.
    ecran.setDevicePixelRatio(ratio);
    ecran.fill(Qt::white);
    {
        QPainter p(&ecran);
        scene.render(&p, QRectF(QPointF(), zone.size()), zone);
    }
    ecran.setDevicePixelRatio(1);
    int differents = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb a = direct.pixel(x, y), b = ecran.pixel(x, y);
            // A pixel counts once, when its worst channel differs by more than 8 out of 255.
            // Smaller differences are put down to rounding, but not a single pixel may exceed
            // this.
            differents += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))}) > 8;
        }
    QVERIFY2(differents == 0, qPrintable(QStringLiteral("%1 pixels sur %2 diffèrent")
                                             .arg(differents).arg(pixels.width() * pixels.height())));
}

// Supplies main(): it creates the Qt application object needed by the scenes and views, then runs
// the slots of the class. The moc output is included below because the class with Q_OBJECT is
// defined in a source file, not a header.
QTEST_MAIN(TestPavage)
#include "tst_pavage.moc"
