// The catalogue of mistakes: each mistake's answer worked out by hand from a
// written question names that mistake, answers no mistake makes name none, the
// right answer never; and every sentence fits its panel at every screen size.
#include "app/cadreexercice.h"
#include "app/ids.h"
#include "exercices/commun/erreurs.h"
#include "exercices/figure/exercicefigure.h"
#include "exercices/point/exercicepoint.h"
#include "exercices/pavage/erreurspavage.h"
#include "exercices/pavage/exercicepavage.h"
#include "exercices/pavage/questionpavage.h"
#include "exercices/pavage/tableaux.h"
#include "platform/fonts.h"
#include "tests/commun/questionspavage.h"
#include "tests/support/programme.h"

#include <QGraphicsTextItem>
#include <QtTest>

#include <set>
#include <variant>

using geom::CodeTransfo;
using geom::DroiteEquation;
using geom::Transformation;

namespace {

// The sentences, as a pupil reads them: a narrow no-break space before the
// colon, the typographic apostrophe.
const QString kHorizontale =
    QStringLiteral("Tu as reporté la distance à l’horizontale, et non perpendiculairement à la droite.");
const QString kVerticale = QStringLiteral("Tu as reporté la distance à la verticale, et non perpendiculairement à la droite.");
const QString kSurLaDroite = QStringLiteral("Tu as placé le point sur la droite\u202F: continue aussi loin de l’autre côté.");
const QString kNonDeplace = QStringLiteral("Tu as validé sans déplacer le point image.");
const QString kSurPlace = QStringLiteral("Tu as posé le point sur celui dont il doit être l’image.");
const QString kPresque = QStringLiteral("Presque\u202F: ton point est à un carreau de la bonne place.");
const QString kSurO = QStringLiteral("Tu as placé le point sur O\u202F: continue aussi loin de l’autre côté de O.");
const QString kAuDela = QStringLiteral("Tu as continué au-delà du point au lieu de passer de l’autre côté de O.");
const QString kVerticaleO =
    QStringLiteral("Tu as fait la symétrie par rapport à la droite verticale passant par O.");
const QString kHorizontaleO =
    QStringLiteral("Tu as fait la symétrie par rapport à la droite horizontale passant par O.");
const QString kQuartSC = QStringLiteral("Tu as fait un quart de tour autour de O au lieu d’un demi-tour.");
const QString kEnvers = QStringLiteral("Tu as fait la translation à l’envers, dans le mauvais sens.");
const QString kEchange = QStringLiteral("Tu as échangé le déplacement horizontal et le déplacement vertical.");
const QString kSigneHorizontal = QStringLiteral("Tu as fait le déplacement horizontal dans le mauvais sens.");
const QString kSigneVertical = QStringLiteral("Tu as fait le déplacement vertical dans le mauvais sens.");
const QString kOubliVertical = QStringLiteral("Tu as oublié le déplacement vertical.");
const QString kOubliHorizontal = QStringLiteral("Tu as oublié le déplacement horizontal.");
const QString kArrivee = QStringLiteral(
    "Tu as placé l’image à l’arrivée du déplacement donné\u202F: refais ce déplacement en partant du point.");
const QString kPasAssez =
    QStringLiteral("Tu as tourné dans le bon sens, mais d’un quart de tour seulement au lieu de trois.");
const QString kSens = QStringLiteral("Tu as tourné dans le mauvais sens.");
const QString kDemiQuart = QStringLiteral("Tu as fait un demi-tour au lieu d’un quart de tour.");
const QString kDemiTroisQuarts = QStringLiteral("Tu as fait un demi-tour au lieu de trois quarts de tour.");
const QString kQuartDemi = QStringLiteral("Tu as fait un quart de tour au lieu d’un demi-tour.");
const QString kDiagonale =
    QStringLiteral("Tu as fait la symétrie par rapport à la diagonale passant par O, et non une rotation.");
const QString kSurOR = QStringLiteral("Tu as placé le point sur O au lieu de le faire tourner autour de O.");
const QString kSurOH = QStringLiteral(
    "Tu as placé le point sur O\u202F: reporte à partir de O la longueur multipliée par le rapport.");
const QString kSigne = QStringLiteral("Ton point est du mauvais côté de O\u202F: regarde le signe du rapport.");
const QString kFacteur = QStringLiteral(
    "Ton point est bien de l’autre côté de O, mais tu as oublié de multiplier la distance à O.");
const QString kInverse = QStringLiteral("Tu as divisé la distance par le rapport au lieu de la multiplier.");
const QString kHorizontalSeul = QStringLiteral("Tu n’as multiplié par le rapport que le déplacement horizontal depuis O.");
const QString kVerticalSeul = QStringLiteral("Tu n’as multiplié par le rapport que le déplacement vertical depuis O.");
const QString kDepuisPoint = QStringLiteral("Tu as reporté la longueur à partir du point, et non à partir de O.");

// Where the point exercise's image point waits on a 6 x 4 grid: the inner
// area's top-right corner.
const QPointF kCoin(5, 3);

// Reflection in the line y = ax + b. With verticale true the line is x = b and a plays no part:
// droite(0, 2, true) is x = 2.
Transformation droite(double a, double b, bool verticale = false)
{
    return Transformation::symetrieAxiale(DroiteEquation{a, b, verticale});
}

} // namespace

// Two tables of worked answers feed commun::erreurPoint, for a single point, and
// commun::erreurFigure, for the points of a figure. The last test needs no expected mistakes: it
// opens the program at each screen size and measures the sentences on the panel.
class TestErreurs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void point_data();
    void point();
    void figure_data();
    void figure();
    void phrasesTenues_data();
    void phrasesTenues();
};

// Qt Test runs this slot before the others and skips them all if it fails, so no layout is
// measured without the font.
void TestErreurs::initTestCase()
{
    // The widths and heights measured in phrasesTenues depend on the font; with a substitute, the
    // fit checks would be about other letters than the ones a pupil sees.
    QVERIFY(platform::loadEmbeddedFont());
}

void TestErreurs::point_data()
{
    QTest::addColumn<Transformation>("t");
    QTest::addColumn<QPointF>("donne");
    QTest::addColumn<QPointF>("reponse");
    QTest::addColumn<QString>("phrase"); // empty: none

    // y = x + 1 and L(3, 0): the image is (-1, 4), the foot of the perpendicular
    // (1, 2); along the row the axis is at x = -1, along the column at y = 4.
    const Transformation sa = droite(1, 1);
    QTest::newRow("SA right") << sa << QPointF(3, 0) << QPointF(-1, 4) << QString();
    QTest::newRow("SA horizontally") << sa << QPointF(3, 0) << QPointF(-5, 0) << kHorizontale;
    QTest::newRow("SA vertically") << sa << QPointF(3, 0) << QPointF(3, 8) << kVerticale;
    QTest::newRow("SA on the axis") << sa << QPointF(3, 0) << QPointF(1, 2) << kSurLaDroite;
    QTest::newRow("SA on the given point") << sa << QPointF(3, 0) << QPointF(3, 0) << kSurPlace;
    QTest::newRow("SA validated unmoved") << sa << QPointF(3, 0) << kCoin << kNonDeplace;
    QTest::newRow("SA a square above") << sa << QPointF(3, 0) << QPointF(-1, 5) << kPresque;
    QTest::newRow("SA a square aslant") << sa << QPointF(3, 0) << QPointF(0, 3) << kPresque;
    QTest::newRow("SA two squares off") << sa << QPointF(3, 0) << QPointF(1, 4) << QString();
    QTest::newRow("SA elsewhere") << sa << QPointF(3, 0) << QPointF(2, -3) << QString();
    QTest::newRow("SA beside a mistake") << sa << QPointF(3, 0) << QPointF(-5, 1) << QString();
    // x = 2 and L(-1, 1): the row's mirror is the right image; there is no column's.
    const Transformation verticale = droite(0, 2, true);
    QTest::newRow("SA vertical axis, right") << verticale << QPointF(-1, 1) << QPointF(5, 1) << QString();
    QTest::newRow("SA vertical axis, on it") << verticale << QPointF(-1, 1) << QPointF(2, 1) << kSurLaDroite;
    QTest::newRow("SA vertical axis, column") << verticale << QPointF(-1, 1) << QPointF(-1, -1) << QString();
    // y = -x through L(2, -2): L is its own image, so not moving it is right.
    const Transformation passe = droite(-1, 0);
    QTest::newRow("SA point on the axis, not moved") << passe << QPointF(2, -2) << QPointF(2, -2) << QString();
    QTest::newRow("SA point on the axis, beside") << passe << QPointF(2, -2) << QPointF(3, -2) << kPresque;

    // O(1, 1) and L(3, -1): the image is (-1, 3).
    const Transformation sc = Transformation::symetrieCentrale({1, 1});
    QTest::newRow("SC right") << sc << QPointF(3, -1) << QPointF(-1, 3) << QString();
    QTest::newRow("SC on O") << sc << QPointF(3, -1) << QPointF(1, 1) << kSurO;
    QTest::newRow("SC vertical through O") << sc << QPointF(3, -1) << QPointF(-1, -1) << kVerticaleO;
    QTest::newRow("SC horizontal through O") << sc << QPointF(3, -1) << QPointF(3, 3) << kHorizontaleO;
    QTest::newRow("SC on the given point") << sc << QPointF(3, -1) << QPointF(3, -1) << kSurPlace;
    QTest::newRow("SC past the point") << sc << QPointF(3, -1) << QPointF(5, -3) << kAuDela;
    // L(-3, -1): the image is the corner itself, so not moving it is right.
    QTest::newRow("SC unmoved, the right image") << sc << QPointF(-3, -1) << kCoin << QString();
    // O on the corner: not moving the point is named, not "on O".
    QTest::newRow("SC unmoved, O there too")
        << Transformation::symetrieCentrale({5, 3}) << QPointF(3, 1) << kCoin << kNonDeplace;
    // L(4, 0), OL = (3, -1): the image (-2, 2); a quarter turn gives O + (1, 3) or O + (-1, -3).
    QTest::newRow("SC quarter turn left") << sc << QPointF(4, 0) << QPointF(2, 4) << kQuartSC;
    QTest::newRow("SC quarter turn right") << sc << QPointF(4, 0) << QPointF(0, -2) << kQuartSC;
    // L(3, -1), OL = (2, -2): the quarter turns land on the mirrors through O, which speak first.
    QTest::newRow("SC quarter turn on a mirror") << sc << QPointF(3, -1) << QPointF(-1, -1) << kVerticaleO;
    QTest::newRow("SC a square left") << sc << QPointF(3, -1) << QPointF(-2, 3) << kPresque;
    QTest::newRow("SC elsewhere") << sc << QPointF(3, -1) << QPointF(4, 4) << QString();

    // P(-2, 1) to Q(1, 3), the vector (3, 2), and L(0, -1): the image is (3, 1).
    const Transformation t = Transformation::translation({-2, 1}, {1, 3});
    QTest::newRow("T right") << t << QPointF(0, -1) << QPointF(3, 1) << QString();
    QTest::newRow("T backwards") << t << QPointF(0, -1) << QPointF(-3, -3) << kEnvers;
    QTest::newRow("T components exchanged") << t << QPointF(0, -1) << QPointF(2, 2) << kEchange;
    QTest::newRow("T on the given point") << t << QPointF(0, -1) << QPointF(0, -1) << kSurPlace;
    QTest::newRow("T horizontal sign") << t << QPointF(0, -1) << QPointF(-3, 1) << kSigneHorizontal;
    QTest::newRow("T vertical sign") << t << QPointF(0, -1) << QPointF(3, -3) << kSigneVertical;
    QTest::newRow("T vertical forgotten") << t << QPointF(0, -1) << QPointF(3, -1) << kOubliVertical;
    QTest::newRow("T horizontal forgotten") << t << QPointF(0, -1) << QPointF(0, 1) << kOubliHorizontal;
    QTest::newRow("T on Q") << t << QPointF(0, -1) << QPointF(1, 3) << kArrivee;
    QTest::newRow("T a square below") << t << QPointF(0, -1) << QPointF(3, 0) << kPresque;
    QTest::newRow("T elsewhere") << t << QPointF(0, -1) << QPointF(-1, 2) << QString();

    // O(1, -1) and L(3, 0), OL = (2, 1): a quarter turn counterclockwise takes it
    // to O + (-1, 2) = (0, 1), clockwise to O + (1, -2) = (2, -3), a half-turn to
    // O + (-2, -1) = (-1, -2).
    const QPointF o(1, -1), l(3, 0);
    QTest::newRow("R 90 right") << Transformation::rotation(o, 90) << l << QPointF(0, 1) << QString();
    QTest::newRow("R 90 wrong sense") << Transformation::rotation(o, 90) << l << QPointF(2, -3) << kSens;
    QTest::newRow("R 90 half-turn") << Transformation::rotation(o, 90) << l << QPointF(-1, -2) << kDemiQuart;
    QTest::newRow("R -90 wrong sense") << Transformation::rotation(o, -90) << l << QPointF(0, 1) << kSens;
    QTest::newRow("R -90 half-turn") << Transformation::rotation(o, -90) << l << QPointF(-1, -2) << kDemiQuart;
    // 270 counterclockwise lands where 90 clockwise does.
    QTest::newRow("R 270 right") << Transformation::rotation(o, 270) << l << QPointF(2, -3) << QString();
    // A quarter turn in the sense shown is the wrong sense's point too: not far enough.
    QTest::newRow("R 270 not far enough") << Transformation::rotation(o, 270) << l << QPointF(0, 1) << kPasAssez;
    QTest::newRow("R -270 not far enough") << Transformation::rotation(o, -270) << l << QPointF(2, -3) << kPasAssez;
    QTest::newRow("R 270 half-turn") << Transformation::rotation(o, 270) << l << QPointF(-1, -2) << kDemiTroisQuarts;
    QTest::newRow("R -270 half-turn") << Transformation::rotation(o, -270) << l << QPointF(-1, -2) << kDemiTroisQuarts;
    // A half-turn's wrong sense is the half-turn itself: only the quarter turns speak.
    QTest::newRow("R 180 right") << Transformation::rotation(o, 180) << l << QPointF(-1, -2) << QString();
    QTest::newRow("R 180 quarter left") << Transformation::rotation(o, 180) << l << QPointF(0, 1) << kQuartDemi;
    QTest::newRow("R 180 quarter right") << Transformation::rotation(o, 180) << l << QPointF(2, -3) << kQuartDemi;
    QTest::newRow("R on the given point") << Transformation::rotation(o, 90) << l << l << kSurPlace;
    // OL's offsets (2, 1) exchanged: O + (1, 2).
    QTest::newRow("R diagonal") << Transformation::rotation(o, 90) << l << QPointF(2, 1) << kDiagonale;
    QTest::newRow("R -90 diagonal") << Transformation::rotation(o, -90) << l << QPointF(2, 1) << kDiagonale;
    QTest::newRow("R on O") << Transformation::rotation(o, 90) << l << o << kSurOR;
    QTest::newRow("R a square off") << Transformation::rotation(o, 90) << l << QPointF(1, 1) << kPresque;
    QTest::newRow("R elsewhere") << Transformation::rotation(o, 90) << l << QPointF(4, 3) << QString();

    // O(1, 0) and L(3, 1), OL = (2, 1).
    const Transformation h2 = Transformation::homothetie({1, 0}, 2);
    QTest::newRow("H 2 right") << h2 << QPointF(3, 1) << QPointF(5, 2) << QString();
    QTest::newRow("H 2 sign") << h2 << QPointF(3, 1) << QPointF(-3, -2) << kSigne;
    QTest::newRow("H 2 inverse") << h2 << QPointF(3, 1) << QPointF(2, 0.5) << kInverse;
    QTest::newRow("H 2 from the point") << h2 << QPointF(3, 1) << QPointF(7, 3) << kDepuisPoint;
    QTest::newRow("H 2 a square off") << h2 << QPointF(3, 1) << QPointF(4, 2) << kPresque;
    QTest::newRow("H 2 on O") << h2 << QPointF(3, 1) << QPointF(1, 0) << kSurOH;
    // Only one offset doubled: O + (4, 1), a square from the image too, or O + (2, 2).
    QTest::newRow("H 2 horizontal only") << h2 << QPointF(3, 1) << QPointF(5, 1) << kHorizontalSeul;
    QTest::newRow("H 2 vertical only") << h2 << QPointF(3, 1) << QPointF(3, 2) << kVerticalSeul;
    // Ratio -2: the image O + (-4, -2); the half-turn image O - OL is also O + (k + 1) OL.
    const Transformation hm2 = Transformation::homothetie({1, 0}, -2);
    QTest::newRow("H -2 right") << hm2 << QPointF(3, 1) << QPointF(-3, -2) << QString();
    QTest::newRow("H -2 factor forgotten") << hm2 << QPointF(3, 1) << QPointF(-1, -1) << kFacteur;
    QTest::newRow("H -2 on O") << hm2 << QPointF(3, 1) << QPointF(1, 0) << kSurOH;
    QTest::newRow("H -2 sign") << hm2 << QPointF(3, 1) << QPointF(5, 2) << kSigne;
    // Ratio -3: the half-turn image is not "from the point" (O - 2 OL), yet the factor is forgotten.
    const Transformation hm3 = Transformation::homothetie({1, 0}, -3);
    QTest::newRow("H -3 factor forgotten") << hm3 << QPointF(3, 1) << QPointF(-1, -1) << kFacteur;
    QTest::newRow("H -3 from the point") << hm3 << QPointF(3, 1) << QPointF(-3, -2) << kDepuisPoint;
    QTest::newRow("H 2 elsewhere") << h2 << QPointF(3, 1) << QPointF(4, 4) << QString();
    // Ratio -1: its opposite leaves the point where it is, which a teacher names
    // as such; its inverse is itself.
    const Transformation hm1 = Transformation::homothetie({1, 0}, -1);
    QTest::newRow("H -1 right") << hm1 << QPointF(3, 1) << QPointF(-1, -1) << QString();
    QTest::newRow("H -1 on the given point") << hm1 << QPointF(3, 1) << QPointF(3, 1) << kSurPlace;
    // Ratio -1 is a half-turn: on O the pupil stopped at the centre, as in the half-turn exercise.
    QTest::newRow("H -1 on O") << hm1 << QPointF(3, 1) << QPointF(1, 0) << kSurO;
    // Ratio 0.5 from O(0, 0) on L(2, -4): the image (1, -2).
    const Transformation demi = Transformation::homothetie({0, 0}, 0.5);
    QTest::newRow("H 0.5 inverse") << demi << QPointF(2, -4) << QPointF(4, -8) << kInverse;
    QTest::newRow("H 0.5 sign") << demi << QPointF(2, -4) << QPointF(-1, 2) << kSigne;
    QTest::newRow("H 0.5 from the point") << demi << QPointF(2, -4) << QPointF(3, -6) << kDepuisPoint;
    QTest::newRow("H -0.5 factor forgotten")
        << Transformation::homothetie({0, 0}, -0.5) << QPointF(2, -4) << QPointF(-2, 4) << kFacteur;
    // Ratio 1.5 on L(1, 1): dividing gives 2/3, which the program rounds to 0.7.
    const Transformation h15 = Transformation::homothetie({0, 0}, 1.5);
    QTest::newRow("H 1.5 inverse, rounded") << h15 << QPointF(1, 1) << QPointF(0.7, 0.7) << kInverse;
    QTest::newRow("H 1.5 inverse, unrounded") << h15 << QPointF(1, 1) << QPointF(0.67, 0.67) << QString();
}

void TestErreurs::point()
{
    QFETCH(Transformation, t);
    QFETCH(QPointF, donne);
    QFETCH(QPointF, reponse);
    QFETCH(QString, phrase);
    QCOMPARE(commun::erreurPoint(t, donne, reponse, kCoin).value_or(QString()), phrase);
}

void TestErreurs::figure_data()
{
    QTest::addColumn<Transformation>("t");
    QTest::addColumn<QList<QPointF>>("donnes");
    QTest::addColumn<QList<QPointF>>("reponses");
    QTest::addColumn<int>("genre"); // -1: not said
    QTest::addColumn<QList<QPointF>>("departs");
    QTest::addColumn<QString>("phrase");
    const auto ligne = [](const char *nom, const Transformation &t, const QList<QPointF> &donnes,
                          const QList<QPointF> &reponses, const QString &phrase, int genre = -1,
                          const QList<QPointF> &departs = {}) {
        QTest::newRow(nom) << t << donnes << reponses << genre << departs << phrase;
    };
    const int segment = int(commun::Genre::Segment), droiteG = int(commun::Genre::Droite),
              triangle = int(commun::Genre::Triangle), cercle = int(commun::Genre::Cercle);

    // A quarter turn counterclockwise about O(0, 0), (x, y) -> (-y, x): A(2, 1),
    // B(-1, 3), C(1, -2) go to (-1, 2), (-3, -1), (2, 1); clockwise, (x, y) ->
    // (y, -x), to (1, -2), (3, 1), (-2, -1); a half-turn to (-2, -1), (1, -3), (-1, 2).
    const Transformation r = Transformation::rotation({0, 0}, 90);
    const QList<QPointF> abc{{2, 1}, {-1, 3}, {1, -2}};
    ligne("R right", r, abc, {{-1, 2}, {-3, -1}, {2, 1}}, {});
    ligne("R A' and B' exchanged", r, abc, {{-3, -1}, {-1, 2}, {2, 1}}, "Tu as échangé les points A' et B'.",
          triangle);
    ligne("R A' and C' exchanged", r, abc, {{2, 1}, {-3, -1}, {-1, 2}}, "Tu as échangé les points A' et C'.");
    ligne("R triangle turned round its vertices", r, abc, {{-3, -1}, {2, 1}, {-1, 2}},
          "Ton triangle est le bon, mais A' doit être l’image de A, B' celle de B et C' celle de C.", triangle);
    ligne("R all in the wrong sense", r, abc, {{1, -2}, {3, 1}, {-2, -1}}, kSens);
    // C' right: the two wrong points are named, the sentence is not said of C'.
    ligne("R A' and B' in the wrong sense", r, abc, {{1, -2}, {3, 1}, {2, 1}},
          "Les points A' et B' ne sont pas à leur place\u202F: tu as tourné dans le mauvais sens.");
    ligne("R A' and B' by a half-turn", r, abc, {{-2, -1}, {1, -3}, {2, 1}},
          "Les points A' et B' ne sont pas à leur place\u202F: tu as fait un demi-tour au lieu d’un quart de tour.");
    ligne("R only B' in the wrong sense", r, abc, {{-1, 2}, {3, 1}, {2, 1}},
          "Seul le point B' n’est pas à sa place\u202F: tu as tourné dans le mauvais sens.");
    ligne("R only B' off", r, abc, {{-1, 2}, {4, 4}, {2, 1}}, "Seul le point B' n’est pas à sa place.");
    ligne("R two by two mistakes", r, abc, {{1, -2}, {1, -3}, {2, 1}}, {});
    ligne("R exchanged, the third off", r, abc, {{-3, -1}, {-1, 2}, {4, 4}}, {});

    // The reflection in x = 0 on A(2, 1), B(3, -2): the images (-2, 1), (-3, -2),
    // the feet (0, 1), (0, -2); the image points wait at (5, 3) and (4, 3).
    const Transformation sa = droite(0, 0, true);
    const QList<QPointF> ab{{2, 1}, {3, -2}}, coins{{5, 3}, {4, 3}};
    ligne("SA both on the axis", sa, ab, {{0, 1}, {0, -2}},
          "Tu as placé les points sur la droite\u202F: continue aussi loin de l’autre côté.");
    ligne("SA only A' on the given point", sa, ab, {{2, 1}, {-3, -2}},
          "Seul le point A' n’est pas à sa place\u202F: tu l’as posé sur celui dont il doit être l’image.");
    ligne("SA only B' a square off", sa, ab, {{-2, 1}, {-3, -1}},
          "Seul le point B' n’est pas à sa place\u202F: il en est à un carreau.");
    ligne("SA only A' unmoved", sa, ab, {{5, 3}, {-3, -2}},
          "Seul le point A' n’est pas à sa place\u202F: tu ne l’as pas déplacé.", segment, coins);
    ligne("SA both unmoved", sa, ab, coins, "Tu as validé sans déplacer les points images.", segment, coins);
    // The right segment [A'B'] with its ends exchanged: the figure is right, not its points.
    ligne("SA segment, ends exchanged", sa, ab, {{-3, -2}, {-2, 1}},
          "Ton segment est le bon, mais A' doit être l’image de A et B' celle de B.", segment);
    ligne("SA segment, ends exchanged, kind not said", sa, ab, {{-3, -2}, {-2, 1}},
          "Tu as échangé les points A' et B'.");

    // A circle of centre A(1, 2) through B(3, 2), half-turned about O(0, 0): A'(-1, -2),
    // B'(-3, -2); reflected in the vertical through O instead, (-1, 2) and (-3, 2).
    const Transformation sc = Transformation::symetrieCentrale({0, 0});
    const QList<QPointF> cab{{1, 2}, {3, 2}};
    ligne("SC circle in the vertical through O", sc, cab, {{-1, 2}, {-3, 2}}, kVerticaleO, cercle);
    ligne("SC circle, centre and point exchanged", sc, cab, {{-3, -2}, {-1, -2}},
          "Tu as échangé les points A' et B'.", cercle);
    // The right circle, radius 2 about (-1, -2), with B' elsewhere on it.
    ligne("SC circle, B' elsewhere on it", sc, cab, {{-1, -2}, {-1, 0}},
          "Ton cercle est le bon, mais B' doit être l’image de B.", cercle);
    ligne("SC circle, B' off it", sc, cab, {{-1, -2}, {1, 1}}, "Seul le point B' n’est pas à sa place.", cercle);
    // The line (AB) half-turned is y = -2: any two of its points draw it.
    ligne("SC line, two other points of it", sc, cab, {{0, -2}, {2, -2}},
          "Ta droite est la bonne, mais A' doit être l’image de A et B' celle de B.", droiteG);
    ligne("SC line, exchanged", sc, cab, {{-3, -2}, {-1, -2}},
          "Ta droite est la bonne, mais A' doit être l’image de A et B' celle de B.", droiteG);
    ligne("SC line, both on one point of it", sc, cab, {{0, -2}, {0, -2}}, {}, droiteG);
    ligne("SC line, B' off it", sc, cab, {{-1, -2}, {-2, -1}}, "Seul le point B' n’est pas à sa place\u202F: il en est à un carreau.",
          droiteG);

    // A dilation of ratio 2 about O(0, 0): A(1, 1), B(-1, 2) go to (2, 2), (-2, 4).
    const Transformation h = Transformation::homothetie({0, 0}, 2);
    const QList<QPointF> hab{{1, 1}, {-1, 2}};
    ligne("H both a square off", h, hab, {{3, 3}, {-2, 3}}, "Presque\u202F: tes points sont chacun à un carreau de leur place.");
    ligne("H both on the other side", h, hab, {{-2, -2}, {2, -4}},
          "Tes points sont du mauvais côté de O\u202F: regarde le signe du rapport.");
    ligne("H both from the points", h, hab, {{3, 3}, {-3, 6}},
          "Tu as reporté les longueurs à partir des points, et non à partir de O.");
    // A triangle with C(2, -1) going to (4, -2), its A' and B' on the other side of O.
    ligne("H A' and B' on the other side, C' right", h, {{1, 1}, {-1, 2}, {2, -1}}, {{-2, -2}, {2, -4}, {4, -2}},
          "Les points A' et B' ne sont pas à leur place\u202F: ils sont du mauvais côté de O, donc regarde le signe du rapport.",
          triangle);
}

void TestErreurs::figure()
{
    QFETCH(Transformation, t);
    QFETCH(QList<QPointF>, donnes);
    QFETCH(QList<QPointF>, reponses);
    QFETCH(int, genre);
    QFETCH(QList<QPointF>, departs);
    QFETCH(QString, phrase);
    const QStringList noms = QStringList{"A'", "B'", "C'"}.mid(0, donnes.size());
    const std::optional<commun::Genre> g = genre < 0 ? std::nullopt : std::optional(commun::Genre(genre));
    QCOMPARE(commun::erreurFigure(t, donnes, noms, reponses, g, departs).value_or(QString()), phrase);
}

// Every screen size is crossed with the three exercises, so a failing row tells at once which
// layout overflows.
void TestErreurs::phrasesTenues_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<int>("type");
    for (QSize s : {QSize(1024, 640), QSize(1366, 768), QSize(1920, 1080), QSize(2560, 1440), QSize(3840, 2160),
                    QSize(1280, 1024)})
        for (int type : {1, 2, 3})
            QTest::addRow("%dx%d exercise %d", s.width(), s.height(), type) << s << type;
}

// Every sentence the program can give, under the wrong badge: inside its card,
// the card inside the panel and under the badge, the panel on the screen; and
// gone when the next question comes.
void TestErreurs::phrasesTenues()
{
    QFETCH(QSize, ecran);
    QFETCH(int, type);
    QStringList phrases;
    if (type == 3) {
        // Every sentence of every row of every tiling, in both readings, for every motif.
        std::set<QString> vues;
        for (const pavage::QuestionPavage &q : essai::questionsPavage())
            for (int n = 1; n <= int(pavage::donneesPavage(q.pavage).motifs.size()); ++n)
                if (auto p = pavage::erreurPavage(q, n))
                    vues.insert(*p);
        phrases = QStringList(vues.begin(), vues.end());
        QVERIFY(phrases.size() > 20);
    } else {
        for (CodeTransfo c : {CodeTransfo::SA, CodeTransfo::SC, CodeTransfo::T, CodeTransfo::R, CodeTransfo::H})
            phrases << commun::phrasesPoint(c) << commun::phrasesFigure(c, QStringLiteral("C'"));
    }
    const app::Inscription inscription = type == 1   ? point::inscription()
                                         : type == 2 ? figure::inscription()
                                                     : pavage::inscription();
    essai::Programme p(app::TypeExercice(type), inscription, 3, ecran);
    p.ouvrir(5, essai::kCodesAccueil);
    app::CadreExercice &c = p.cadre();
    platform::Symbol *panneau = c.consigne();
    platform::SymbolPart *carte = panneau->part(app::ids::explication);
    platform::SymbolPart *zone = panneau->part(app::ids::txtExplication);
    platform::SymbolPart *badge = panneau->part(app::ids::reponseF);
    QVERIFY(carte && zone && badge);
    const QRectF ecranScene(QPointF(0, 0), QSizeF(ecran));
    QVERIFY(ecranScene.contains(panneau->sceneBoundingRect()));
    c.setEtatConsigne(3);
    QVERIFY(!carte->isVisible()); // no sentence, no card
    for (const QString &phrase : phrases) {
        c.setExplication(phrase);
        QCOMPARE(c.texteExplication(), phrase);
        QVERIFY(carte->isVisible());
        const QGraphicsTextItem *texte = zone->textBox();
        const QRectF lu = texte->sceneBoundingRect(), dans = carte->sceneBoundingRect();
        QVERIFY2(dans.contains(lu), qPrintable(phrase));
        QVERIFY(panneau->sceneBoundingRect().contains(dans));
        QVERIFY(dans.top() > badge->sceneBoundingRect().bottom());
        // Never shrunk past legibility: 14 units of the panel, as the badge's second line is 23.
        QVERIFY2(texte->font().pixelSize() >= 14, qPrintable(phrase));
    }
    c.setEtatConsigne(1);
    QCOMPARE(c.texteExplication(), QString());
    c.setEtatConsigne(3);
    QVERIFY(!carte->isVisible());
}

// Supplies main() and creates the application object before any test runs. The moc file is
// included after it because a class with Q_OBJECT defined in a .cpp needs its generated code in
// the same unit.
QTEST_MAIN(TestErreurs)
#include "tst_erreurs.moc"
