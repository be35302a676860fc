// What the point and figure exercises share: the balancing rule that spreads the
// questions over the chosen transformations, and the rotation arrow.
#include "exercices/commun/equilibre.h"
#include "exercices/commun/fleche.h"
#include "platform/randomsource.h"
#include "tests/support/codes.h"
#include "tests/commun/lecturefleche.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QtTest>

#include <map>

class TestCommun : public QObject {
    Q_OBJECT
private slots:
    void equilibre_data();
    void equilibre();
    void equilibreApresImposees();
    void fleche_data();
    void fleche();
    void flecheSansContact();
};

namespace {
}

void TestCommun::equilibre_data()
{
    QTest::addColumn<int>("nb");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("auPlus");
    QTest::addColumn<int>("auMoins");
    QTest::newRow("5 with all five: each once") << 5 << kCodes << 1 << 1;
    QTest::newRow("10 with four: 3, 3, 2, 2 or 3, 3, 3, 1") << 10 << QStringList{"SA", "SC", "T", "R"} << 3 << 1;
    QTest::newRow("10 with three: at most 4") << 10 << QStringList{"SA", "T", "H"} << 4 << 2;
    QTest::newRow("20 with three: 7, 7, 6") << 20 << QStringList{"SA", "T", "H"} << 7 << 6;
    QTest::newRow("20 with all five: 4 each") << 20 << kCodes << 4 << 4;
    QTest::newRow("10 with R alone") << 10 << QStringList{"R"} << 10 << 10;
    QTest::newRow("20 with H alone") << 20 << QStringList{"H"} << 20 << 20;
}

// Over many seeds, every chosen code is asked between its bounds and the counts add
// up to the number of questions.
void TestCommun::equilibre()
{
    QFETCH(int, nb);
    QFETCH(QStringList, codes);
    QFETCH(int, auPlus);
    QFETCH(int, auMoins);
    const QList<geom::CodeTransfo> choisis = codesDe(codes);
    for (std::uint64_t graine = 1; graine <= 500; ++graine) {
        platform::RandomSource hasard(graine);
        std::map<geom::CodeTransfo, int> compteurs;
        for (int k = 0; k < nb; ++k)
            QVERIFY(choisis.contains(commun::choisirCode(choisis, compteurs, nb, hasard)));
        int total = 0;
        for (const QString &texte : codes) {
            const int n = compteurs[*geom::codeDepuisTexte(texte)];
            QVERIFY2(n <= auPlus && n >= auMoins, qPrintable(QStringLiteral("%1: %2, seed %3").arg(texte).arg(n).arg(graine)));
            total += n;
        }
        QCOMPARE(total, nb);
    }
}

// Questions imposed beyond their share (velmora-shot shows one this way): the
// next one is the least asked, and it comes.
void TestCommun::equilibreApresImposees()
{
    using geom::CodeTransfo;
    const QList<CodeTransfo> choisis{CodeTransfo::SA, CodeTransfo::T, CodeTransfo::H};
    std::map<CodeTransfo, int> compteurs{{CodeTransfo::SA, 3}, {CodeTransfo::T, 2}, {CodeTransfo::H, 4}};
    platform::RandomSource hasard(1);
    QCOMPARE(commun::choisirCode(choisis, compteurs, 6, hasard), CodeTransfo::T);
    QCOMPARE(compteurs[CodeTransfo::T], 3);
}

void TestCommun::fleche_data()
{
    QTest::addColumn<QPointF>("l");     // from O, in squares, y upwards
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("figure");   // the figure exercise's variant
    QTest::addColumn<double>("cible");  // distance from O to the target, squares
    for (double angle : {-90.0, 180.0, -270.0, 90.0, 270.0}) {
        const int a = int(angle);
        QTest::addRow("point, L at (2, 1), %d", a) << QPointF(2, 1) << angle << false << 0.9;
        QTest::addRow("point, L at (-1, -3), %d", a) << QPointF(-1, -3) << angle << false << 0.9;
        QTest::addRow("point, L straight above, %d", a) << QPointF(0, 2) << angle << false << 0.9;
        QTest::addRow("figure, L at (2, 1), %d", a) << QPointF(2, 1) << angle << true << 0.95;
        QTest::addRow("figure, L at (-3, 2), %d", a) << QPointF(-3, 2) << angle << true << 0.95;
        QTest::addRow("figure, L straight above, %d", a) << QPointF(0, 3) << angle << true << 1.0;
        QTest::addRow("figure, L straight left, %d", a) << QPointF(-2, 0) << angle << true << 1.0;
    }
}

// The arrow as drawn, for every angle, both exercises and rays of every kind.
void TestCommun::fleche()
{
    QFETCH(QPointF, l);
    QFETCH(double, angle);
    QFETCH(bool, figure);
    QFETCH(double, cible);
    const double e = 60;
    QGraphicsScene scene;
    auto *racine = new QGraphicsRectItem(0, 0, 800, 600);
    scene.addItem(racine);
    const QPointF o(400, 300), ecranL = o + e * QPointF(l.x(), -l.y());
    const commun::Fleche f(racine, o, ecranL, e, angle,
                           figure ? commun::VarianteFleche::Figure : commun::VarianteFleche::Point);
    QVERIFY(f.touche());
    essai::verifieFleche(*f.fleche(), *f.cible(), o, ecranL, e, angle, cible);
}

// With L on O the target sits on the centre, which the arrow's start never
// reaches: the search gives up after a full turn of one-degree steps and the arrow
// stays, in the state of its angle.
void TestCommun::flecheSansContact()
{
    QGraphicsScene scene;
    auto *racine = new QGraphicsRectItem(0, 0, 800, 600);
    scene.addItem(racine);
    const QPointF o(400, 300);
    const commun::Fleche f(racine, o, o, 60, 180, commun::VarianteFleche::Point);
    QCOMPARE(f.pas(), 360);
    QVERIFY(!f.touche());
    QCOMPARE(f.fleche()->state(), 2);
    QVERIFY(f.fleche()->isVisible());
}

QTEST_MAIN(TestCommun)
#include "tst_commun.moc"
