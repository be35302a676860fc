#include "tests/support/codes.h"
#include "tests/support/geometrie.h"
#include "app/application.h"
#include "app/cadreexercice.h"
#include "app/couche.h"
#include "app/miseenpage.h"
#include "exercices/commun/fleche.h"
#include "exercices/commun/pupitre.h"
#include "exercices/commun/tableau.h"
#include "exercices/point/exercicepoint.h"
#include "exercices/point/questionpoint.h"
#include "geom/calque.h"
#include "geom/grille.h"
#include "geom/pointmobile.h"
#include "geom/segmentg.h"
#include "platform/announcer.h"
#include "platform/keyboardfocus.h"
#include "platform/manualclock.h"
#include "platform/symbol.h"
#include "tests/commun/erreursattendues.h"
#include "tests/commun/frequences.h"
#include "tests/commun/lecturefleche.h"
#include "tests/support/programme.h"
#include "tests/support/questionlue.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QPointingDevice>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <map>
#include <set>

using geom::CodeTransfo;
using point::Bornes;

namespace {

// The question's values as the test reads them.
struct Question : QuestionLue {
    QPoint donne;
    QPointF solution;
    QString lettre;
};

Question lue(const point::Question &pq)
{
    Question q;
    lisQuestion(q, pq);
    q.donne = pq.donne();
    q.solution = pq.solution();
    q.lettre = pq.lettre();
    return q;
}

point::Question duProgramme(const Question &q)
{
    point::Question pq;
    ecrisQuestion(pq, q);
    pq.donnes = {q.donne};
    pq.lettres = {q.lettre};
    return pq;
}

// --- The test's own maths, written from the rules, not from the program. --------

using essai::symetrique;
using essai::tourne;

QPointF attendu(const Question &q)
{
    switch (q.code) {
    case CodeTransfo::SA: return symetrique(q.donne, q.axe);
    case CodeTransfo::SC: return 2 * QPointF(q.centre) - QPointF(q.donne);
    case CodeTransfo::T: return QPointF(q.donne + q.arrivee - q.depart);
    case CodeTransfo::R: return tourne(q.donne, q.centre, q.angle);
    case CodeTransfo::H: return QPointF(q.centre) + q.rapport * QPointF(q.donne - q.centre);
    }
    return {};
}

bool dedans(QPointF p, Bornes b)
{
    return std::abs(p.x()) <= b.xmax - 1 && std::abs(p.y()) <= b.ymax - 1;
}

// --- The program, driven through its view. ------------------------------------

struct Programme : essai::ProgrammeGrille {
    explicit Programme(std::uint64_t graine, QSize taille = {1366, 768})
        : ProgrammeGrille(app::TypeExercice::Point, point::inscription(), graine, taille)
    {
    }
};

// What a pupil reads of the question: the instruction, the points on the grid,
// the red line and the sense indicator.
Question lireQuestion(const Programme &p)
{
    const QString t = p.cadre().texteConsigne();
    const geom::Grille &g = p.grille();
    Question q;
    q.lettre = QRegularExpression(QStringLiteral("^Déplacer le point (\\w)'")).match(t).captured(1);
    q.donne = g.getCoordoPoint(q.lettre).toPoint();
    p.lireTransformation(q, QStringLiteral("symétrique"), QStringLiteral("symétrie centrale"));
    q.solution = attendu(q);
    return q;
}

// A wrong intersection next to the right one, inside the grid's inner area.
QPointF voisin(QPointF juste, Bornes b)
{
    return juste + QPointF(juste.x() < b.xmax - 1 ? 1 : -1, 0);
}

QColor couleurLettre(const geom::Grille &g, const QString &n)
{
    return g.idPoint(n)->lettre()->brush().color();
}

} // namespace

class TestPoint : public QObject {
    Q_OBJECT
private slots:
    void constructeursFinissentDansLaZone_data();
    void constructeursFinissentDansLaZone();
    void consignes_data();
    void consignes();
    void exerciceJoueJuste_data();
    void exerciceJoueJuste();
    void reponsesFaussesCorrigees_data();
    void reponsesFaussesCorrigees();
    void erreursNommees_data();
    void erreursNommees();
    void flecheRetireeEnQuittant();
    void constructionPasAPas_data();
    void constructionPasAPas();
    void constructionInterrompue_data();
    void constructionInterrompue();
    void constructionApresJuste();
    void redimensionneEnCoursDeQuestion();
    void pointSurLeBord_data();
    void pointSurLeBord();
    void cibleDeLaFleche();
    void rapports_data();
    void rapports();
};

void TestPoint::constructeursFinissentDansLaZone_data()
{
    QTest::addColumn<int>("code");
    for (int c = 0; c < 5; ++c)
        QTest::newRow(qPrintable(kCodes[c])) << c;
}

// Every builder accepts within a bounded number of passes for every grid height a
// screen up to 3840 x 2160 gives (either way up), and everything it places stays
// inside the inner area, with the image the rules give.
void TestPoint::constructeursFinissentDansLaZone()
{
    QFETCH(int, code);
    const CodeTransfo c = CodeTransfo(code);
    const int ymaxMax = app::grilleExercice(QSizeF(2160, 3840), 0).rangees / 2;
    QVERIFY(ymaxMax >= 5);
    for (int ymax = 4; ymax <= ymaxMax; ++ymax) {
        const Bornes b{6, ymax};
        platform::RandomSource hasard(std::uint64_t(1000 * ymax + code));
        int pire = 0;
        for (int essai = 0; essai < 3000; ++essai) {
            const Question q = lue(point::tireQuestion(c, b, hasard));
            pire = std::max(pire, q.passes);
            QVERIFY(dedans(q.donne, b));
            QVERIFY(dedans(q.solution, b));
            QCOMPARE(q.solution, attendu(q));
            QVERIFY(!q.lettre.isEmpty() && q.lettre != QStringLiteral("O"));
            switch (c) {
            case CodeTransfo::SA:
                QVERIFY(q.axe.b >= 3 - ymax && q.axe.b <= 3);
                QVERIFY(q.axe.b != q.donne.x());
                QVERIFY(QList<double>({0, 1, -1}).contains(q.axe.a));
                break;
            case CodeTransfo::T:
                QVERIFY(dedans(q.depart, b) && dedans(q.arrivee, b));
                QVERIFY(q.depart.x() != q.donne.x() && q.depart.y() != q.donne.y());
                QVERIFY(q.arrivee.x() != q.depart.x() && q.arrivee.y() != q.depart.y());
                QVERIFY(q.lettre != q.lettreP && q.lettre != q.lettreQ && q.lettreP != q.lettreQ);
                break;
            default:
                QVERIFY(dedans(q.centre, b));
                QVERIFY(q.centre.x() != q.donne.x() && q.centre.y() != q.donne.y());
                if (c == CodeTransfo::H) {
                    const QPoint d = q.donne - q.centre;
                    QVERIFY(q.rapport != 1 && q.rapport != 0);
                    // Half ratios only when both differences are even.
                    if (q.rapport != std::round(q.rapport))
                        QVERIFY(d.x() % 2 == 0 && d.y() % 2 == 0);
                    if (q.rapport == 4)
                        QVERIFY(d.x() % 2 != 0 || d.y() % 2 != 0);
                }
                break;
            }
        }
        QVERIFY2(pire < 200, qPrintable(QStringLiteral("ymax %1: %2 passes").arg(ymax).arg(pire)));
    }
}

void TestPoint::consignes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("valeur"); // angle or ratio
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("sens");
    // French typography: narrow no-break spaces before ":" and ";", the apostrophe
    // ’ (the prime of B' stays), the decimal comma and the minus sign.
    const QString d = QStringLiteral("Déplacer le point B' pour qu’il soit l’image du point B par ");
    const QString rot = QStringLiteral("la rotation\u202F:\n- de centre O\u202F;\n- d’angle ");
    const QString homo = QStringLiteral("l’homothétie\u202F:\n- de centre O\u202F;\n- de rapport ");
    QTest::newRow("SA") << 0 << 0.0
                        << "Déplacer le point B' pour qu’il soit le symétrique du point B par rapport à la droite rouge."
                        << 0;
    QTest::newRow("SC") << 1 << 0.0 << d + "la symétrie centrale de centre O." << 0;
    QTest::newRow("T") << 2 << 0.0 << d + "la translation qui transforme M en N." << 0;
    QTest::newRow("R 90") << 3 << 90.0 << d + rot + "90°, dans ce sens\u202F:" << 1;
    QTest::newRow("R -270") << 3 << -270.0 << d + rot + "270°, dans ce sens\u202F:" << 2;
    QTest::newRow("R -90") << 3 << -90.0 << d + rot + "90°, dans ce sens\u202F:" << 2;
    QTest::newRow("R 180") << 3 << 180.0 << d + rot + "180°." << 0;
    QTest::newRow("H -2.5") << 4 << -2.5 << d + homo + "−2,5." << 0;
    QTest::newRow("H 0.5") << 4 << 0.5 << d + homo + "0,5." << 0;
    QTest::newRow("H -1") << 4 << -1.0 << d + homo + "−1." << 0;
}

void TestPoint::consignes()
{
    QFETCH(int, code);
    QFETCH(double, valeur);
    QFETCH(QString, texte);
    QFETCH(int, sens);
    Question q;
    q.code = CodeTransfo(code);
    q.lettre = QStringLiteral("B");
    q.lettreP = QStringLiteral("M");
    q.lettreQ = QStringLiteral("N");
    q.angle = valeur;
    q.rapport = valeur;
    QCOMPARE(point::texteConsigne(duProgramme(q)), texte);
    QCOMPARE(point::etatSens(duProgramme(q).transfo), sens);
}

void TestPoint::exerciceJoueJuste_data()
{
    QTest::addColumn<int>("nb");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("doigt");
    for (const QString &c : kCodes)
        QTest::addRow("5 %s alone", qPrintable(c)) << 5 << QStringList{c} << false;
    QTest::newRow("5 all five") << 5 << kCodes << false;
    QTest::newRow("10 all five") << 10 << kCodes << false;
    QTest::newRow("20 all five") << 20 << kCodes << false;
    QTest::newRow("10 all five by touch") << 10 << kCodes << true;
}

// An independent judge plays a whole exercise through the view: it reads each
// question off the screen, works the answer out, drops the image point a few
// pixels off that intersection and validates at once, while the point still glides.
void TestPoint::exerciceJoueJuste()
{
    QFETCH(int, nb);
    QFETCH(QStringList, codes);
    QFETCH(bool, doigt);
    Programme p(std::uint64_t(nb * 31 + codes.size() + doigt));
    p.ouvrir(nb, codes);
    app::CadreExercice &c = p.cadre();
    const Bornes b{c.xmax(), c.ymax()};
    for (int k = 1; k <= nb; ++k) {
        QCOMPARE(c.texteCompteur(), QStringLiteral("%1 sur %2").arg(k).arg(nb));
        const Question q = lireQuestion(p);
        QVERIFY2(codes.contains(geom::texteCode(q.code)), qPrintable(c.texteConsigne()));
        QVERIFY(dedans(q.solution, b));
        const QString image = q.lettre + QStringLiteral("'");
        QCOMPARE(p.grille().getCoordoPoint(image), QPointF(b.xmax - 1, b.ymax - 1));
        p.deposer(image, q.solution, doigt);
        QVERIFY(p.grille().pointMobile(image)->enGlissement());
        p.cliquer(c.valider());
        QCOMPARE(c.consigne()->state(), 2);
        QCOMPARE(p.grille().getCoordoPoint(image), q.solution);
        QCOMPARE(couleurLettre(p.grille(), image), QColor(0xC4E15F));
        QVERIFY(!p.grille().checkPoint(q.lettre + QStringLiteral("1")));
        QCOMPARE(p.app.cadre()->progres().nbRepJuste, k);
        QCOMPARE(c.texteScore()->toPlainText(), QStringLiteral("100 %"));
        QVERIFY(!c.bilan());
        p.continuer();
    }
    // Every question counted, the results panel open after the last continue click.
    int total = 0;
    for (const QString &code : codes)
        if (const auto &n = p.app.cadre()->progres().nbParCode; n.count(*geom::codeDepuisTexte(code)))
            total += n.at(*geom::codeDepuisTexte(code));
    QCOMPARE(total, nb);
    QVERIFY(c.bilan());
}

void TestPoint::reponsesFaussesCorrigees_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &c : kCodes)
        QTest::newRow(qPrintable(c)) << c;
}

// Wrong drops: the wrong badge, the red-orange point where it was dropped, L1
// where the judge's maths put it, and the construction of each code.
void TestPoint::reponsesFaussesCorrigees()
{
    QFETCH(QString, code);
    Programme p(7);
    const int nb = 5;
    p.ouvrir(nb, {code});
    app::CadreExercice &c = p.cadre();
    geom::Grille &g = p.grille();
    const Bornes b{c.xmax(), c.ymax()};
    for (int k = 1; k <= nb; ++k) {
        const Question q = lireQuestion(p);
        const QString L = q.lettre, image = L + QStringLiteral("'"), L1 = L + QStringLiteral("1");
        const QPointF faux = voisin(q.solution, b);
        p.deposer(image, faux);
        p.horloge.advanceBy(200); // the glide has ended
        p.cliquer(c.valider());
        p.finirConstruction(); // the arrow comes with the correction, at its end
        QCOMPARE(c.consigne()->state(), 3);
        QCOMPARE(p.app.cadre()->progres().nbRepJuste, 0);
        QCOMPARE(g.getCoordoPoint(image), faux);
        QCOMPARE(couleurLettre(g, image), QColor(0xEF653B));
        QCOMPARE(g.getCoordoPoint(L1), q.solution);
        QCOMPARE(couleurLettre(g, L1), QColor(0xC4E15F));
        const QString O = QStringLiteral("O");
        switch (q.code) {
        case CodeTransfo::SA:
        case CodeTransfo::SC: {
            const geom::SegmentG *s = g.idSegment(L, L1);
            QVERIFY(s);
            QCOMPARE(s->getDesign(), (geom::SegmentDesign{true, 0xFBC651, 1}));
            QVERIFY(s->hasCode(geom::Codage::Deux2));
            QCOMPARE(s->getAngleDroit(), q.code == CodeTransfo::SA && q.solution != QPointF(q.donne));
            break;
        }
        case CodeTransfo::T:
            QCOMPARE(g.idSegment(L, L1)->getDesign(), (geom::SegmentDesign{false, 0xC4E15F, 0.5}));
            QCOMPARE(g.idSegment(q.lettreP, q.lettreQ)->getDesign(), (geom::SegmentDesign{false, 0x5F605B, 0.5}));
            break;
        case CodeTransfo::R: {
            for (const QString &n : {L, L1}) {
                const geom::SegmentG *s = g.idSegment(O, n);
                QVERIFY(s);
                QCOMPARE(s->getDesign(), (geom::SegmentDesign{true, 0xFBC651, 1}));
                QVERIFY(s->hasCode(geom::Codage::Un2));
            }
            const QString arc = q.angle > 0 ? geom::Grille::nomAngle(O, L, L1) : geom::Grille::nomAngle(O, L1, L);
            QVERIFY2(g.idAngleByName(arc), qPrintable(arc));
            // The arrow on O, in the state of the angle, sweeping from the ray OL in
            // the angle's sense; its target 0.9 square from O on that ray.
            QVERIFY(p.app.isRotationFleche);
            QCOMPARE(p.flechesAffichees(), 1);
            const platform::Symbol *fleche = essai::symboleAffiche(*p.app.scene(), commun::kSymboleFleche);
            const platform::Symbol *rond = essai::symboleAffiche(*p.app.scene(), commun::kSymboleRond);
            QVERIFY(fleche && rond);
            essai::verifieFleche(*fleche, *rond, p.scenePoint(O), p.scenePoint(L), c.espaceH(), q.angle, 0.9);
            if (QTest::currentTestFailed())
                return;
            break;
        }
        case CodeTransfo::H:
            QCOMPARE(g.idSegment(L, L1)->getDesign(), (geom::SegmentDesign{false, 0xC4E15F, 1}));
            break;
        }
        QCOMPARE(c.texteScore()->toPlainText(), QStringLiteral("0 %"));
        p.continuer();
        if (k == nb)
            break; // the results panel comes over the last correction
        // Whatever the next question, the arrow is gone.
        QCOMPARE(p.flechesAffichees(), 0);
        QVERIFY(!p.app.isRotationFleche);
    }
    QVERIFY(c.bilan());
}

void TestPoint::erreursNommees_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("erreur"); // a mistake's name, or "aucune": a wrong point no mistake makes
    const std::map<QString, QStringList> erreurs{
        {"SA", {"non déplacé", "sur place", "horizontale", "verticale", "sur l'axe", "presque"}},
        {"SC", {"non déplacé", "sur place", "sur O", "au-delà", "miroir vertical", "miroir horizontal", "quart de tour",
                "presque"}},
        {"T", {"non déplacé", "sur place", "à l'envers", "composantes échangées", "signe horizontal", "signe vertical",
               "vertical oublié", "horizontal oublié", "sur l'arrivée", "presque"}},
        {"R", {"non déplacé", "sur place", "pas assez loin", "mauvais sens", "demi-tour pour un quart",
               "demi-tour pour trois quarts", "quart pour un demi-tour", "diagonale", "sur O", "presque"}},
        {"H", {"non déplacé", "sur place", "sur O", "sur O, un autre rapport", "signe", "facteur oublié", "1 / k",
               "horizontal seul", "vertical seul", "depuis le point", "presque"}},
    };
    for (const auto &[code, noms] : erreurs)
        for (const QString &n : noms + QStringList{"aucune"})
            QTest::newRow(qPrintable(code + ", " + n)) << code << n;
}

// Each mistake's image, worked out from the question on screen, dropped and
// validated: the panel names that mistake (or the one a teacher names first when
// two land on the same point). A wrong point that no mistake makes, and every
// right answer, get no sentence.
void TestPoint::erreursNommees()
{
    QFETCH(QString, code);
    QFETCH(QString, erreur);
    int jouees = 0;
    for (std::uint64_t graine = 1; graine <= 30 && jouees < 2; ++graine) {
        Programme p(graine);
        p.ouvrir(20, {code});
        app::CadreExercice &c = p.cadre();
        const Bornes b{c.xmax(), c.ymax()};
        const auto atteignable = [&](QPointF r) {
            return r.x() == std::round(r.x()) && r.y() == std::round(r.y()) && dedans(r, b);
        };
        for (int k = 1; k <= 20 && jouees < 2; ++k) {
            const Question q = lireQuestion(p);
            // The image point waits in the inner area's top-right corner.
            const std::vector<essai::Erreur> erreurs =
                essai::erreursAttendues(q, q.donne, q.solution, QPointF(b.xmax - 1, b.ymax - 1));
            std::optional<QPointF> cible;
            QString attendue;
            if (erreur == QLatin1String("aucune")) {
                for (int x = -b.xmax + 1; x < b.xmax && !cible; ++x)
                    for (int y = -b.ymax + 1; y < b.ymax && !cible; ++y)
                        if (QPointF(x, y) != q.solution && essai::phraseAttendue(erreurs, {double(x), double(y)}, q.solution).isEmpty())
                            cible = QPointF(x, y);
            } else {
                const auto e = std::find_if(erreurs.begin(), erreurs.end(), [&](const essai::Erreur &e) { return e.nom == erreur; });
                QVERIFY(e != erreurs.end());
                for (QPointF r : e->images)
                    if (!cible && atteignable(r) && essai::phraseAttendue(erreurs, r, q.solution) == e->phrase)
                        cible = r, attendue = e->phrase;
            }
            p.deposer(q.lettre + QStringLiteral("'"), cible.value_or(q.solution));
            p.horloge.advanceBy(200);
            p.cliquer(c.valider());
            QCOMPARE(c.consigne()->state(), cible ? 3 : 2);
            QCOMPARE(c.texteExplication(), attendue);
            jouees += cible ? 1 : 0;
            p.continuer();
        }
    }
    QVERIFY2(jouees > 0, "no question where that mistake lands inside the grid");
}

// The question on screen answered on the right image's neighbour, or on the right
// image itself, and validated.
Question valide(Programme &p, bool juste = false)
{
    const Question q = lireQuestion(p);
    const Bornes b{p.cadre().xmax(), p.cadre().ymax()};
    p.deposer(q.lettre + QStringLiteral("'"), juste ? q.solution : voisin(q.solution, b));
    p.horloge.advanceBy(200);
    p.cliquer(p.cadre().valider());
    return q;
}

void TestPoint::constructionPasAPas_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &c : kCodes)
        QTest::newRow(qPrintable(c)) << c;
}

// After a wrong answer the construction draws itself a step a second, each step's
// sentence under the panel and in the accessible tree, the right image hidden
// until the last step; Revoir (mouse) starts again, the arrows step back and forth,
// Enter continues. The named mistake stays all along.
void TestPoint::constructionPasAPas()
{
    QFETCH(QString, code);
    Programme p(11);
    p.ouvrir(5, {code});
    app::CadreExercice &c = p.cadre();
    const Question q = valide(p);
    const QString L1 = q.lettre + QStringLiteral("1");
    const QString erreur = c.texteExplication();
    commun::Tableau *t = p.tableau();
    const auto *e = dynamic_cast<const commun::ExerciceGrille *>(c.exercice());
    QVERIFY(t && e && e->pupitre());
    const QGraphicsTextItem *phrase = e->pupitre()->texte();
    // As a screen reader finds it: among what the view holds.
    const auto lue = [&p, phrase] {
        QAccessibleInterface *vue = QAccessible::queryAccessibleInterface(p.app.vue());
        for (int k = 0; vue && k < vue->childCount(); ++k)
            if (QAccessibleInterface *i = vue->child(k); i && i->object() == phrase)
                return i->text(QAccessible::Name);
        return QString();
    };
    const auto imageVue = [&p, &L1] { return p.grille().idPoint(L1)->isVisible(); };
    const int n = t->nbEtapes();
    QVERIFY(n >= 2);
    // Played, one step about every second.
    for (int k = 0; k < n; ++k) {
        QCOMPARE(t->etape(), k);
        QCOMPARE(phrase->toPlainText(), t->etapes()[k].phrase);
        QCOMPARE(lue(), platform::oneLine(t->etapes()[k].phrase)); // as the verdict is read
        QCOMPARE(imageVue(), k == n - 1);
        QCOMPARE(c.texteExplication(), erreur);
        p.attendre(1000);
    }
    QVERIFY(t->fini() && !t->joue());
    QVERIFY(imageVue());
    // Revoir, by the mouse: from the start again.
    QCOMPARE(e->pupitre()->texteBouton(), QStringLiteral("Revoir"));
    p.cliquer(e->pupitre()->bouton());
    QCOMPARE(t->etape(), 0);
    QVERIFY(t->joue());
    QVERIFY(!imageVue());
    QCOMPARE(c.progres().numQuestion, 1); // the click went to the button, not to Continuer
    // The arrows, with no focus anywhere.
    QTest::keyClick(p.app.vue(), Qt::Key_Right);
    QCOMPARE(t->etape(), 1);
    QVERIFY(!t->joue());
    QTest::keyClick(p.app.vue(), Qt::Key_Left);
    QTest::keyClick(p.app.vue(), Qt::Key_Left);
    QCOMPARE(t->etape(), 0);
    QCOMPARE(phrase->toPlainText(), t->etapes()[0].phrase);
    for (int k = 0; k < n; ++k)
        QTest::keyClick(p.app.vue(), Qt::Key_Right);
    QCOMPARE(t->etape(), n - 1);
    QVERIFY(imageVue());
    // Revoir reached by Tab, pressed by Space; the arrows still step with it focused.
    platform::KeyboardNavigator *clavier = platform::KeyboardNavigator::of(p.app.scene());
    QVERIFY(clavier);
    for (int k = 0; k < 20 && clavier->focused() != e->pupitre()->bouton(); ++k)
        QTest::keyClick(p.app.vue(), Qt::Key_Tab);
    QCOMPARE(clavier->focused(), e->pupitre()->bouton());
    QTest::keyClick(p.app.vue(), Qt::Key_Space);
    QCOMPARE(t->etape(), 0);
    QVERIFY(t->joue());
    QTest::keyClick(p.app.vue(), Qt::Key_Right);
    QCOMPARE(t->etape(), 1);
    // Enter presses the focused button, as everywhere: Tab on to Continuer, then Enter.
    QTest::keyClick(p.app.vue(), Qt::Key_Tab);
    QVERIFY(clavier->focused() != e->pupitre()->bouton());
    QTest::keyClick(p.app.vue(), Qt::Key_Return);
    p.attendre(600);
    QCOMPARE(c.progres().numQuestion, 2);
    QVERIFY(!p.tableau());
}

void TestPoint::constructionInterrompue_data()
{
    QTest::addColumn<bool>("clavier");
    QTest::newRow("souris") << false;
    QTest::newRow("clavier") << true;
}

// Continuer skips to the next question in the middle of a construction.
void TestPoint::constructionInterrompue()
{
    QFETCH(bool, clavier);
    Programme p(12);
    p.ouvrir(5, {QStringLiteral("R")});
    app::CadreExercice &c = p.cadre();
    const Question q = valide(p);
    p.attendre(1500);
    QVERIFY(p.tableau() && p.tableau()->etape() == 1);
    if (clavier)
        QTest::keyClick(p.app.vue(), Qt::Key_Return);
    else
        p.cliquer(p.scenePoint(q.lettre));
    p.attendre(600);
    QCOMPARE(c.progres().numQuestion, 2);
    QVERIFY(!p.tableau());
    QCOMPARE(p.flechesAffichees(), 0);
    QCOMPARE(c.consigne()->state(), 1);
}

// After a right answer the construction waits to be asked for.
void TestPoint::constructionApresJuste()
{
    Programme p(13);
    p.ouvrir(5, {QStringLiteral("SC")});
    app::CadreExercice &c = p.cadre();
    valide(p, true);
    QCOMPARE(c.consigne()->state(), 2);
    QVERIFY(!p.tableau());
    const auto *e = dynamic_cast<const commun::ExerciceGrille *>(c.exercice());
    QCOMPARE(e->pupitre()->texteBouton(), QStringLiteral("Voir la construction"));
    QVERIFY(e->pupitre()->texte()->toPlainText().isEmpty());
    p.cliquer(e->pupitre()->bouton());
    QVERIFY(p.tableau() && p.tableau()->joue());
    QCOMPARE(e->pupitre()->texte()->toPlainText(), p.tableau()->etapes()[0].phrase);
    p.finirConstruction();
    QVERIFY(p.tableau()->fini());
    QCOMPARE(c.progres().numQuestion, 1);
    QCOMPARE(c.progres().nbRepJuste, 1);
}

// A wrong rotation answer leaves the arrow on screen; quitting takes it off.
void TestPoint::flecheRetireeEnQuittant()
{
    Programme p(3);
    p.ouvrir(5, {QStringLiteral("R")});
    const Question q = lireQuestion(p);
    p.deposer(q.lettre + QStringLiteral("'"), voisin(q.solution, {p.cadre().xmax(), p.cadre().ymax()}));
    p.horloge.advanceBy(200);
    p.cliquer(p.cadre().valider());
    p.finirConstruction();
    QCOMPARE(p.flechesAffichees(), 1);
    p.horloge.advanceBy(300);
    p.cliquer(p.cadre().bandeau()->part(QStringLiteral("btQuit")));
    p.horloge.advanceBy(400);
    p.cliquer(p.cadre().popup()->part(QStringLiteral("btValider")));
    p.horloge.advanceBy(400);
    QVERIFY(p.app.accueil());
    QVERIFY(!p.app.isRotationFleche);
    QCOMPARE(p.flechesAffichees(), 0);
}

// The window resized while the pupil's point lies on the grid unvalidated, and
// again over the correction's rotation arrow: the point stays where it was put,
// the arrow stays on O and one square wide, and the exercise goes on, judged
// as before.
void TestPoint::redimensionneEnCoursDeQuestion()
{
    Programme p(5);
    p.ouvrir(5, {QStringLiteral("R")});
    const Question q = lireQuestion(p);
    const QString image = q.lettre + QStringLiteral("'");
    const QPointF faux = voisin(q.solution, {p.cadre().xmax(), p.cadre().ymax()});
    p.deposer(image, faux);
    p.horloge.advanceBy(300);
    p.app.vue()->resize(1600, 1000);
    QCoreApplication::processEvents();
    p.horloge.advanceBy(300);
    QCOMPARE(p.grille().getCoordoPoint(image), faux);
    QCOMPARE(p.grille().getCoordoPoint(q.lettre), QPointF(q.donne));
    // Still dragged and judged through the view at the new size.
    p.deposer(image, faux);
    p.horloge.advanceBy(300);
    p.cliquer(p.cadre().valider());
    QCOMPARE(p.cadre().consigne()->state(), 3);
    p.finirConstruction();
    QCOMPARE(p.flechesAffichees(), 1);

    platform::Symbol *fleche = nullptr;
    for (QGraphicsItem *i : p.app.scene()->items())
        if (auto *s = dynamic_cast<platform::Symbol *>(i); s && s->name() == commun::kSymboleFleche)
            fleche = s;
    QVERIFY(fleche);
    const double carres = fleche->sceneBoundingRect().width() / p.cadre().espaceH();
    p.app.vue()->resize(1280, 1024);
    QCoreApplication::processEvents();
    p.horloge.advanceBy(300);
    QVERIFY(QLineF(fleche->scenePos(), p.scenePoint(QStringLiteral("O"))).length() < 0.5);
    QVERIFY(qAbs(fleche->sceneBoundingRect().width() / p.cadre().espaceH() - carres) < 0.01);
    // The construction's sentence and its button follow the panel, under it and on screen.
    const auto *e = dynamic_cast<const commun::ExerciceGrille *>(p.cadre().exercice());
    QVERIFY(e && e->pupitre());
    const QRectF panneau = p.cadre().consigne()->sceneBoundingRect();
    for (const QGraphicsItem *i : {static_cast<const QGraphicsItem *>(e->pupitre()->bouton()),
                                   static_cast<const QGraphicsItem *>(e->pupitre()->texte())}) {
        const QRectF r = i->sceneBoundingRect();
        QVERIFY2(r.top() >= panneau.bottom() && r.left() >= panneau.left() - 1 && r.right() <= panneau.right() + 1,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        QVERIFY(p.rectScene().contains(r));
    }

    p.continuer();
    QCOMPARE(p.cadre().texteCompteur(), QStringLiteral("2 sur 5"));
    const Question suivante = lireQuestion(p);
    p.deposer(suivante.lettre + QStringLiteral("'"), suivante.solution);
    p.horloge.advanceBy(300);
    p.cliquer(p.cadre().valider());
    QCOMPARE(p.cadre().consigne()->state(), 2);
    QCOMPARE(p.cadre().progres().nbRepJuste, 1);
}

void TestPoint::pointSurLeBord_data()
{
    QTest::addColumn<QPointF>("coin"); // in half-extents: (-1, -1) the bottom-left corner
    QTest::newRow("bottom left") << QPointF(-1, -1);
    QTest::newRow("top right") << QPointF(1, 1);
    QTest::newRow("bottom right") << QPointF(1, -1);
}

// The pupil's point dropped on a corner of the grid's border: once validated,
// its cross shows whole and its name whole inside the grid.
void TestPoint::pointSurLeBord()
{
    QFETCH(QPointF, coin);
    Programme p(9);
    p.ouvrir(5, {QStringLiteral("SA")});
    const Question q = lireQuestion(p);
    const QString image = q.lettre + QStringLiteral("'");
    const QPointF bord(coin.x() * p.cadre().xmax(), coin.y() * p.cadre().ymax());
    p.deposer(image, bord);
    p.horloge.advanceBy(300);
    p.cliquer(p.cadre().valider());
    p.horloge.advanceBy(300);
    geom::Grille &g = p.grille();
    QCOMPARE(g.getCoordoPoint(image), bord);
    const QGraphicsItem *masque = g.parentItem();
    QVERIFY(masque->flags() & QGraphicsItem::ItemClipsChildrenToShape);
    const QRectF visible = masque->mapRectToScene(masque->boundingRect());
    const geom::PointG *pt = g.idPoint(image);
    QVERIFY(visible.contains(pt->croix()->sceneBoundingRect()));
    const QRectF carres = g.mapRectToScene(QRectF(0, 0, g.largeur(), g.hauteur()));
    // The name's ink, from its font.
    const QGraphicsSimpleTextItem *nom = pt->lettre();
    const QFontMetricsF m(nom->font());
    QVERIFY(carres.contains(nom->mapRectToScene(m.tightBoundingRect(nom->text()).translated(0, m.ascent()))));
}

// The arrow built for O (1, 1) and L (3, 2): its target 0.9 square from O on the
// ray towards L, the arrow one square wide on O, turned until its start touches it.
void TestPoint::cibleDeLaFleche()
{
    Programme p(5);
    p.ouvrir(5, {QStringLiteral("R")});
    geom::Grille &g = p.grille();
    g.supprimeTout();
    g.addPoint(QStringLiteral("O"), 1, 1, {});
    g.addPoint(QStringLiteral("L"), 3, 2, {});
    const double e = p.cadre().espaceH();
    for (double angle : {-270.0, -90.0, 90.0, 180.0, 270.0}) {
        auto f = commun::addFleche(p.cadre(), QStringLiteral("L"), angle, commun::VarianteFleche::Point);
        QVERIFY(p.app.isRotationFleche);
        const QPointF o = p.scenePoint(QStringLiteral("O"));
        QCOMPARE(f->fleche()->scenePos(), o);
        const QPointF cible = f->cible()->sceneBoundingRect().center() - o;
        QVERIFY(std::abs(cible.x() - e * 1.8 / std::sqrt(5.0)) < 1e-6);
        QVERIFY(std::abs(cible.y() + e * 0.9 / std::sqrt(5.0)) < 1e-6);
        QCOMPARE(f->cible()->sceneBoundingRect().width(), 1.0);
        QVERIFY(std::abs(f->fleche()->size().width() * f->fleche()->scale() - e) < 1e-9);
        essai::verifieFleche(*f->fleche(), *f->cible(), o, p.scenePoint(QStringLiteral("L")), e, angle, 0.9);
        QVERIFY(f->touche());
        QVERIFY(f->pas() < 360);
        commun::retireFleche(p.cadre(), f);
        QVERIFY(!p.app.isRotationFleche);
        QCOMPARE(p.flechesAffichees(), 0);
    }
}

void TestPoint::rapports_data()
{
    QTest::addColumn<bool>("pairs"); // both offsets of L from O even
    QTest::addColumn<QList<double>>("liste");
    QTest::addColumn<QList<double>>("parts");
    const double v = 1 / 20.0, d = 1 / 10.0;
    QTest::newRow("both offsets even: eleven ratios, no 1")
        << true << QList<double>{-3, -2.5, -2, -1.5, -1, -0.5, 0.5, 1.5, 2, 2.5, 3}
        << QList<double>{v, d, d, d, d, d, d, d, d, d, v};
    QTest::newRow("an offset odd: six whole ratios, no 1")
        << false << QList<double>{-3, -2, -1, 2, 3, 4} << QList<double>{d, 2 * d, 2 * d, 2 * d, 2 * d, d};
}

// Every ratio comes from the list of its parity. Among the draws whose point and
// centre would be kept with any ratio of that list, each ratio comes as the
// picking rule gives it (the first and last half as often). A wide grid keeps
// enough draws open to every ratio.
void TestPoint::rapports()
{
    QFETCH(bool, pairs);
    QFETCH(QList<double>, liste);
    QFETCH(QList<double>, parts);
    const Bornes b{20, 20};
    platform::RandomSource hasard(pairs ? 17 : 18);
    essai::Frequences<double> rapports;
    for (int i = 0; i < 200000; ++i) {
        const Question q = lue(point::tireQuestion(CodeTransfo::H, b, hasard));
        const QPoint d = q.donne - q.centre;
        if ((d.x() % 2 == 0 && d.y() % 2 == 0) != pairs)
            continue;
        QVERIFY2(liste.contains(q.rapport), qPrintable(QString::number(q.rapport)));
        bool tous = true;
        for (double k : liste)
            tous = tous && dedans(QPointF(q.centre) + k * QPointF(d), b);
        if (tous)
            rapports.compte(q.rapport);
    }
    QVERIFY2(rapports.total() > 3000, qPrintable(QString::number(rapports.total())));
    std::map<double, double> attendues;
    for (qsizetype i = 0; i < liste.size(); ++i)
        attendues[liste[i]] = parts[i];
    rapports.verifie(attendues, 0.02);
}

QTEST_MAIN(TestPoint)
#include "tst_point.moc"
