// The draws the point and figure exercises share, one table over both: the
// reflection's axes, the rotation's angles and the letters come as the picking
// rule gives them, whichever exercise draws them.
#include "exercices/figure/questionfigure.h"
#include "exercices/point/questionpoint.h"
#include "tests/support/codes.h"
#include "tests/commun/frequences.h"
#include "tests/support/geometrie.h"
#include "tests/support/questionlue.h"

#include <QtTest>

#include <cmath>
#include <functional>

using commun::Bornes;
using geom::CodeTransfo;

namespace {

// One exercise's draw of a question of that code, as plain values; the figure
// exercise draws segments (every kind draws its transformation alike).
using Tirage = std::function<QuestionLue(CodeTransfo, Bornes, platform::RandomSource &)>;

QuestionLue tiragePoint(CodeTransfo c, Bornes b, platform::RandomSource &h)
{
    QuestionLue l;
    lisQuestion(l, point::tireQuestion(c, b, h));
    return l;
}

QuestionLue tirageFigure(CodeTransfo c, Bornes b, platform::RandomSource &h)
{
    QuestionLue l;
    lisQuestion(l, figure::tireQuestion(c, figure::Genre::Segment, b, h));
    return l;
}

// The exercises, with what each row of theirs has always drawn: how many draws
// must stay open to every value, how far each share may stray, and the seeds.
struct Exercice {
    const char *nom;
    Tirage tirage;
    int minimum;
    double ecart;
    std::uint64_t graineAngles, graineLettres;
};
const Exercice kExercices[] = {
    {"point", tiragePoint, 3000, 0.025, 41, 60},
    {"figure", tirageFigure, 2000, 0.03, 43, 70},
};

bool dedans(QPointF p, Bornes b)
{
    return std::abs(p.x()) <= b.xmax - 1 && std::abs(p.y()) <= b.ymax - 1;
}

} // namespace

class TestTirages : public QObject {
    Q_OBJECT
private slots:
    void pentesEtOrdonnees_data();
    void pentesEtOrdonnees();
    void angles_data();
    void angles();
    void lettres_data();
    void lettres();
};

void TestTirages::pentesEtOrdonnees_data()
{
    QTest::addColumn<int>("exercice");
    QTest::addColumn<int>("ymax");
    for (int e = 0; e < 2; ++e) {
        QTest::addRow("%s, ymax 4: b from -1 to 3", kExercices[e].nom) << e << 4;
        QTest::addRow("%s, ymax 6: b from -3 to 3", kExercices[e].nom) << e << 6;
    }
}

// The axis: b a whole number from 3 - ymax to 3, never the (first) given point's
// x, whatever the slope. Among the draws whose points and b would be kept with
// any of the four slopes, the slopes come as the picking rule gives them: 0 and
// vertical 1/6 each, 1 and -1 1/3 each.
void TestTirages::pentesEtOrdonnees()
{
    QFETCH(int, exercice);
    QFETCH(int, ymax);
    const Exercice &e = kExercices[exercice];
    const Bornes b{6, ymax};
    platform::RandomSource hasard{std::uint64_t(ymax)};
    essai::verifieAxes(
        ymax,
        [&] {
            const QuestionLue q = e.tirage(CodeTransfo::SA, b, hasard);
            return std::pair{q.donnes, q.axe};
        },
        [&](QPoint m, const geom::DroiteEquation &d) { return dedans(essai::symetrique(m, d), b); }, e.minimum,
        e.ecart);
}

void TestTirages::angles_data()
{
    QTest::addColumn<int>("exercice");
    for (int e = 0; e < 2; ++e)
        QTest::newRow(kExercices[e].nom) << e;
}

// Among the draws whose points and centre would be kept with any angle, the
// angles come as the picking rule gives them: -270 and 270 1/8 each, the others 1/4.
void TestTirages::angles()
{
    QFETCH(int, exercice);
    const Exercice &e = kExercices[exercice];
    const Bornes b{6, 4};
    platform::RandomSource hasard(e.graineAngles);
    essai::verifieAngles(
        [&] {
            const QuestionLue q = e.tirage(CodeTransfo::R, b, hasard);
            return std::tuple{q.donnes, q.centre, q.angle};
        },
        [&](QPoint m, QPoint o, double a) { return dedans(essai::tourne(m, o, a), b); }, e.minimum, e.ecart);
}

void TestTirages::lettres_data()
{
    QTest::addColumn<int>("exercice");
    QTest::addColumn<int>("code");
    for (int e = 0; e < 2; ++e)
        for (int c = 0; c < 5; ++c)
            QTest::addRow("%s %s", kExercices[e].nom, qPrintable(kCodes[c])) << e << c;
}

// The first letter drawn, the given point's (the figure's P in a translation):
// A and V half as often as the eleven others.
void TestTirages::lettres()
{
    QFETCH(int, exercice);
    QFETCH(int, code);
    const Exercice &e = kExercices[exercice];
    const CodeTransfo c = CodeTransfo(code);
    platform::RandomSource hasard(e.graineLettres + std::uint64_t(code));
    essai::Frequences<QString> lettres;
    for (int i = 0; i < 20000; ++i) {
        const QuestionLue q = e.tirage(c, {6, 4}, hasard);
        lettres.compte(exercice == 1 && c == CodeTransfo::T ? q.lettreP : q.lettres.first());
    }
    lettres.verifie(essai::partsLettres(), 0.012);
}

QTEST_MAIN(TestTirages)
#include "tst_tirages.moc"
