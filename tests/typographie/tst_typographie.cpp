// French typography in everything the pupil reads: the texts of every screen as
// the program shows them, the texts of the artwork and every sentence of the
// catalogues of mistakes. No ordinary space before ":", ";", "!" or "?" (a narrow
// no-break space, which never leaves the sign alone at the start of a line), no
// straight apostrophe in a word (a point's prime, as in A' or [M'E'], stays), no
// decimal point and no hyphen for a negative number, guillemets with their spaces.
#include "app/accueil.h"
#include "app/bilan.h"
#include "app/infos.h"
#include "exercices/commun/erreurs.h"
#include "exercices/figure/exercicefigure.h"
#include "exercices/pavage/erreurspavage.h"
#include "exercices/pavage/exercicepavage.h"
#include "exercices/pavage/pavage.h"
#include "exercices/point/exercicepoint.h"
#include "tests/commun/questionspavage.h"
#include "tests/support/programme.h"

#include <QDirIterator>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <set>
#include <variant>

using geom::CodeTransfo;

namespace {

// What is wrong with the typography of `texte`, one line a fault; empty when none.
QStringList fautes(const QString &texte)
{
    struct Regle {
        const char *motif;
        const char *faute;
    };
    static const Regle regles[] = {
        {" [:;!?]", "an ordinary space before : ; ! ?"},
        {"[a-zà-ÿ]'", "a straight apostrophe in a word"},
        {"\\d\\.\\d", "a decimal point"},
        {"(^|[\\s(])-\\d", "a hyphen for a minus sign"},
        {"«(?![\\x{202F}\\x{A0}])|(?<![\\x{202F}\\x{A0}])»", "guillemets without their spaces"},
    };
    QStringList f;
    for (const Regle &r : regles)
        if (QRegularExpression(QString::fromUtf8(r.motif)).match(texte).hasMatch())
            f.append(QString::fromLatin1(r.faute) + QStringLiteral(": ") + texte);
    return f;
}

// The visible texts of the screen, drawn by text items.
QStringList textesAffiches(const QGraphicsScene &scene)
{
    QStringList t;
    for (const QGraphicsItem *i : scene.items()) {
        if (!i->isVisible())
            continue;
        if (const auto *texte = dynamic_cast<const QGraphicsTextItem *>(i))
            t.append(texte->toPlainText());
        else if (const auto *simple = dynamic_cast<const QGraphicsSimpleTextItem *>(i))
            t.append(simple->text());
    }
    return t;
}

// The faults of the texts not seen before.
QStringList fautesNouvelles(const QStringList &textes, std::set<QString> &vues)
{
    QStringList f;
    for (const QString &t : textes)
        if (!t.isEmpty() && vues.insert(t).second)
            f << fautes(t);
    return f;
}

} // namespace

class TestTypographie : public QObject {
    Q_OBJECT
private slots:
    void regles_data();
    void regles();
    void phrasesDesErreurs();
    void dessins();
    void ecrans_data();
    void ecrans();
};

void TestTypographie::regles_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("juste");
    QTest::newRow("narrow space") << QStringLiteral("Presque\u202F: ton point.") << true;
    QTest::newRow("ordinary space") << QStringLiteral("Presque : ton point.") << false;
    QTest::newRow("no space") << QStringLiteral("Bravo, c’est juste!") << true; // a missing space is not checked
    QTest::newRow("ordinary space before ?") << QStringLiteral("Quitter l’exercice ?") << false;
    QTest::newRow("primes") << QStringLiteral("Déplacer les points M', E' et S' pour que [M'E'] …") << true;
    QTest::newRow("straight apostrophe") << QStringLiteral("pour qu'il soit") << false;
    QTest::newRow("decimal comma") << QStringLiteral("de rapport −2,5.") << true;
    QTest::newRow("decimal point") << QStringLiteral("de rapport 2.5.") << false;
    QTest::newRow("full stop after a number") << QStringLiteral("d’angle 90. Puis") << true;
    QTest::newRow("hyphen for minus") << QStringLiteral("de rapport -1.") << false;
    QTest::newRow("hyphen in a list") << QStringLiteral("- de centre O") << true;
    QTest::newRow("guillemets") << QStringLiteral("«\u202Foui\u202F»") << true;
    QTest::newRow("guillemets without spaces") << QStringLiteral("«oui»") << false;
}

// The check itself, on texts written by hand.
void TestTypographie::regles()
{
    QFETCH(QString, texte);
    QFETCH(bool, juste);
    QCOMPARE(fautes(texte).isEmpty(), juste);
}

// Every sentence of the grid exercises' catalogue, and every sentence the tiling
// gives for any motif touched in any question of any tiling.
void TestTypographie::phrasesDesErreurs()
{
    QStringList phrases;
    for (CodeTransfo c : geom::kCodes)
        phrases << commun::phrasesPoint(c) << commun::phrasesFigure(c, QStringLiteral("B'"), QStringLiteral("C'"));
    for (const pavage::QuestionPavage &q : essai::questionsPavage()) {
        phrases.append(q.consigne);
        for (int n = 1; n <= int(pavage::donneesPavage(q.pavage).motifs.size()); ++n)
            if (auto p = pavage::erreurPavage(q, n))
                phrases.append(*p);
    }
    QVERIFY(phrases.size() > 100);
    std::set<QString> vues;
    const QStringList f = fautesNouvelles(phrases, vues);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
}

// The words drawn in the artwork: banners, buttons, panels and badges.
void TestTypographie::dessins()
{
    int textes = 0;
    QDirIterator it(QStringLiteral(":/symbols"), {QStringLiteral("*.svg")});
    std::set<QString> vues;
    QStringList f;
    while (it.hasNext()) {
        QFile svg(it.next());
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        QStringList lus;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                (xml.name() == QLatin1String("text") || xml.name() == QLatin1String("tspan")))
                lus.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        QVERIFY2(!xml.hasError(), qPrintable(svg.fileName()));
        textes += int(lus.size());
        f << fautesNouvelles(lus, vues);
    }
    QVERIFY(textes > 50);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
}

void TestTypographie::ecrans_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("taille");
    for (QSize s : {QSize(1366, 768), QSize(1920, 1080)})
        for (int type : {1, 2, 3})
            QTest::addRow("exercise %d, %dx%d", type, s.width(), s.height()) << type << s;
}

// The program played through as a pupil goes: the home screen and its about
// panel, twenty questions of all five codes, each validated as it came (a wrong
// answer and its sentence, mostly), the results panel, the QR card, and the quit
// confirmation of a new exercise.
void TestTypographie::ecrans()
{
    QFETCH(int, type);
    QFETCH(QSize, taille);
    const app::TypeExercice t = app::TypeExercice(type);
    const app::Inscription inscription = type == 1   ? point::inscription()
                                         : type == 2 ? figure::inscription()
                                                     : pavage::inscription();
    essai::Programme p(t, inscription, std::uint64_t(40 + type), taille);
    std::set<QString> vues;
    QStringList f;
    const auto lis = [&] { f << fautesNouvelles(textesAffiches(*p.app.scene()), vues); };
    lis();
    p.app.accueil()->infos()->showApropos();
    p.horloge.advanceBy(1000);
    lis();
    p.app.accueil()->infos()->fermer();
    p.horloge.advanceBy(1000);
    const int nb = 20;
    p.ouvrir(nb, essai::kCodesAccueil);
    for (int k = 0; k < nb; ++k) {
        lis();
        if (type == 3) // a motif touched, right or not
            if (auto *e = dynamic_cast<pavage::ExercicePavage *>(p.cadre().exercice()))
                if (pavage::Motif *m = e->pavages()->motif(k % 3 + 1))
                    emit m->touche(k % 3 + 1);
        p.horloge.advanceBy(100);
        p.cliquer(p.cadre().valider());
        p.horloge.advanceBy(600);
        lis();
        p.continuer();
    }
    QVERIFY(p.cadre().bilan());
    p.horloge.advanceBy(1500);
    lis();
    p.cadre().bilan()->ouvrirCarte();
    p.horloge.advanceBy(1000);
    lis();
    QVERIFY(vues.size() > 20);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTypographie)
#include "tst_typographie.moc"
