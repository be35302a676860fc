// What the point and figure exercises share: the balancing rule that spreads the
// questions over the chosen transformations.
#include "exercises/common/equilibre.h"
#include "platform/randomsource.h"

#include <QtTest>

#include <map>

class TestCommun : public QObject {
    Q_OBJECT
private slots:
    void equilibre_data();
    void equilibre();
};

namespace {
const QStringList kCodes{"SA", "SC", "T", "R", "H"};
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
    for (std::uint64_t graine = 1; graine <= 500; ++graine) {
        platform::RandomSource hasard(graine);
        std::map<QString, int> compteurs;
        for (int k = 0; k < nb; ++k)
            QVERIFY(codes.contains(commun::choisirCode(codes, compteurs, nb, hasard)));
        int total = 0;
        for (const QString &c : codes) {
            QVERIFY2(compteurs[c] <= auPlus && compteurs[c] >= auMoins,
                     qPrintable(QStringLiteral("%1: %2, seed %3").arg(c).arg(compteurs[c]).arg(graine)));
            total += compteurs[c];
        }
        QCOMPARE(total, nb);
    }
}

QTEST_MAIN(TestCommun)
#include "tst_commun.moc"
