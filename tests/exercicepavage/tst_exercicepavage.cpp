#include "tests/support/codes.h"
#include "app/application.h"
#include "app/bilan.h"
#include "app/cadreexercice.h"
#include "app/resultats.h"
#include "exercices/pavage/elementpavage.h"
#include "exercices/pavage/envol.h"
#include "exercices/pavage/exercicepavage.h"
#include "exercices/pavage/pavage.h"
#include "exercices/pavage/pavagedonnees.h"
#include "exercices/pavage/questionpavage.h"
#include "exercices/pavage/tableaux.h"
#include "platform/effects.h"
#include "platform/manualclock.h"
#include "platform/symbol.h"
#include "tests/support/programme.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QPixmapCache>
#include <QPointer>
#include <QPainter>
#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVariantAnimation>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <variant>

using pavage::CodeTransfo;
using pavage::ExercicePavage;
using pavage::Lecture;

namespace {

constexpr QRgb kTurquoise = 0x78CED2, kVert = 0x7BDC8A, kRougeOrange = 0xEF653B;

// --- The judge's own maths, on the tiling's geometry (its units, y downwards). ---

QPointF point(int k, const QString &lettre)
{
    const pavage::PointDonnees *p = pavage::donneesPavage(k).point(lettre);
    return p ? p->position : QPointF(qQNaN(), qQNaN());
}

QPointF reflechi(QPointF m, QPointF a, QPointF b)
{
    const QPointF u = b - a;
    const double t = QPointF::dotProduct(m - a, u) / QPointF::dotProduct(u, u);
    const QPointF h = a + t * u;
    return 2 * h - m;
}

// Counterclockwise on the screen by `degres`, with y pointing down.
QPointF tourne(QPointF m, QPointF c, double degres)
{
    const double r = degres * M_PI / 180;
    const QPointF d = m - c;
    return {c.x() + d.x() * std::cos(r) + d.y() * std::sin(r), c.y() - d.x() * std::sin(r) + d.y() * std::cos(r)};
}

// What the pupil reads: the motif, the transformation and, for a rotation, the
// sense indicator.
struct Lu {
    int donne = 0;
    QString code;
    QString a, b; // axis, vector from a to b, or the centre in a
    int angle = 0;
    int sens = 0;
};

Lu lire(const QString &texte, int sens)
{
    Lu l;
    const QRegularExpression debut(QStringLiteral("^Toucher l’image du motif (\\d+) par (.*)$"),
                                   QRegularExpression::DotMatchesEverythingOption);
    const auto d = debut.match(texte);
    if (!d.hasMatch())
        return l;
    l.donne = d.captured(1).toInt();
    const QString reste = d.captured(2);
    struct Forme {
        const char *code;
        const char *motif;
    };
    const Forme formes[] = {
        {"SA", "^la symétrie axiale d’axe \\((\\w)(\\w)\\)\\.$"},
        {"SC", "^la symétrie de centre (\\w)\\.$"},
        {"T", "^la translation qui transforme (\\w) en (\\w)\\.$"},
        {"R", "^la rotation\u202F:\n- de centre (\\w)\u202F;\n- d’angle (180)°\\.$"},
        {"R", "^la rotation\u202F:\n- de centre (\\w)\u202F;\n- d’angle (\\d+)°, dans ce sens\u202F:$"},
        {"H", "^l’homothétie\u202F:\n- de centre (\\w)\u202F;\n- de rapport −1\\.$"},
    };
    for (const Forme &f : formes) {
        const auto m = QRegularExpression(QString::fromUtf8(f.motif)).match(reste);
        if (!m.hasMatch())
            continue;
        l.code = QString::fromLatin1(f.code);
        l.a = m.captured(1);
        if (l.code == QLatin1String("SA") || l.code == QLatin1String("T"))
            l.b = m.captured(2);
        if (l.code == QLatin1String("R")) {
            l.angle = m.captured(2).toInt();
            l.sens = texte.endsWith(QLatin1Char(':')) ? sens : 1;
        }
        return l;
    }
    return l;
}

QPointF image(int k, const Lu &l, QPointF m)
{
    const QPointF a = point(k, l.a);
    if (l.code == QLatin1String("SA"))
        return reflechi(m, a, point(k, l.b));
    if (l.code == QLatin1String("T"))
        return m + point(k, l.b) - a;
    if (l.code == QLatin1String("R"))
        return tourne(m, a, l.sens == 2 ? -l.angle : l.angle);
    return 2 * a - m; // half-turn, and dilation of ratio -1
}

// The motif whose corners are the images of the given motif's corners.
int motifImage(int k, const Lu &l)
{
    const pavage::DonneesPavage &d = pavage::donneesPavage(k);
    const pavage::MotifDonnees *donne = d.motif(l.donne);
    if (!donne)
        return 0;
    int trouve = 0;
    for (const pavage::MotifDonnees &m : d.motifs) {
        if (m.polygone.size() != donne->polygone.size())
            continue;
        const bool couvre = std::all_of(donne->polygone.begin(), donne->polygone.end(), [&](QPointF s) {
            const QPointF i = image(k, l, s);
            return std::any_of(m.polygone.begin(), m.polygone.end(),
                               [&](QPointF t) { return QLineF(i, t).length() < 0.5; });
        });
        if (couvre) {
            if (trouve)
                return -1; // two candidates: the geometry is ambiguous
            trouve = m.numero;
        }
    }
    return trouve;
}

// A point well inside motif n, where a finger would touch it.
QPointF interieur(int k, int n)
{
    const pavage::MotifDonnees *m = pavage::donneesPavage(k).motif(n);
    if (!m)
        return {};
    if (m->polygone.containsPoint(m->etiquette, Qt::OddEvenFill))
        return m->etiquette;
    QPointF g;
    for (QPointF s : m->polygone)
        g += s / m->polygone.size();
    return g;
}

int motifSous(int k, QPointF p)
{
    for (const pavage::MotifDonnees &m : pavage::donneesPavage(k).motifs)
        if (m.polygone.containsPoint(p, Qt::OddEvenFill))
            return m.numero;
    return 0;
}

// --- The program, driven through its view. -------------------------------------

struct Programme : essai::Programme {
    // Keeps the animation clock running, so that time passed while nothing moves is
    // not credited to the next animation at its first frame.
    QVariantAnimation battement;
    explicit Programme(std::uint64_t graine, QSize taille = {1366, 768})
        : essai::Programme(app::TypeExercice::Pavage, pavage::inscription(), graine, taille)
    {
        battement.setDuration(1000);
        battement.setLoopCount(-1);
        battement.start();
    }
    ExercicePavage &exercice() const { return *dynamic_cast<ExercicePavage *>(app.cadre()->exercice()); }
    // The container as the screen holds it, found in the tiling area.
    pavage::Pavage *pavages() const
    {
        for (QGraphicsItem *i : cadre().zonePavage()->childItems())
            if (auto *p = dynamic_cast<pavage::Pavage *>(i))
                return p;
        return nullptr;
    }
    int pavageAffiche() const { return pavages()->state() - 1; }
    platform::SymbolPart *part(const QString &id) const { return cadre().consigne()->part(id); }
    int sensAffiche() const
    {
        platform::SymbolPart *s = part(QStringLiteral("sensRotation"));
        return s->isVisible() ? s->state() : 0;
    }
    Lu lireQuestion() const { return lire(cadre().texteConsigne(), sensAffiche()); }

    void toucher(QPointF local) { cliquer(pavages()->dessin()->mapToScene(local)); }
    void toucherMotif(int n) { toucher(interieur(pavageAffiche(), n)); }
    void valider() { cliquer(cadre().valider()); }
    // The flat colour a motif shows, or none when its own colours show.
    QColor teinte(int n) const
    {
        auto *e = qobject_cast<platform::TintShadowEffect *>(pavages()->motif(n)->graphicsEffect());
        if (!e || e->tintStrength() <= 0)
            return {};
        return e->tintStrength() >= 1 ? e->tintColor() : QColor(Qt::gray);
    }
    // The transformation's elements the screen shows, wherever they hang.
    int elementsAffiches() const
    {
        int n = 0;
        for (QGraphicsItem *i : app.scene()->items())
            n += dynamic_cast<pavage::TraceElement *>(i) && i->isVisible();
        return n;
    }
    std::vector<int> etiquettesVisibles() const
    {
        std::vector<int> v;
        for (int n = 1; n <= pavages()->dessin()->nombreMotifs(); ++n)
            if (pavages()->etiquette(n)->isVisible())
                v.push_back(n);
        return v;
    }
};

template <typename Ligne>
std::vector<Ligne> retirees(const std::vector<Ligne> &avant, const std::vector<Ligne> &apres)
{
    std::vector<Ligne> r = avant;
    for (const Ligne &l : apres)
        if (auto it = std::find(r.begin(), r.end(), l); it != r.end())
            r.erase(it);
    return r;
}

} // namespace

class TestExercicePavage : public QObject {
    Q_OBJECT
private slots:
    void plans_data();
    void plans();
    void melangeUniforme_data();
    void melangeUniforme();
    void listesAVingtQuestions_data();
    void listesAVingtQuestions();
    void jugeIndependant_data();
    void jugeIndependant();
    void lectures_data();
    void lectures();
    void sensApresLeTexte_data();
    void sensApresLeTexte();
    void touches();
    void validerSansChoix();
    void rendus_data();
    void rendus();
    void erreurs_data();
    void erreurs();
    void envolDuMotif_data();
    void envolDuMotif();
    void premiersAffichages();
};

void TestExercicePavage::plans_data()
{
    QTest::addColumn<int>("nb");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QList<int>>("parCode");
    QTest::newRow("10, four codes") << 10 << QStringList{"SA", "SC", "T", "R"} << QList<int>{3, 3, 2, 2};
    QTest::newRow("5, all five") << 5 << kCodes << QList<int>{1, 1, 1, 1, 1};
    QTest::newRow("15, SC T") << 15 << QStringList{"SC", "T"} << QList<int>{8, 7};
    QTest::newRow("20, H") << 20 << QStringList{"H"} << QList<int>{20};
    QTest::newRow("20, three codes") << 20 << QStringList{"SA", "R", "H"} << QList<int>{7, 7, 6};
}

// Each tiling nb/5 times, each code its share with the extras to the first codes,
// and over a few seeds the plans come in more than one order.
void TestExercicePavage::plans()
{
    QFETCH(int, nb);
    QFETCH(QStringList, codes);
    QFETCH(QList<int>, parCode);
    std::set<std::vector<int>> ordresPavages;
    std::set<std::vector<CodeTransfo>> ordresCodes;
    for (std::uint64_t graine = 1; graine <= 12; ++graine) {
        platform::RandomSource h(graine);
        const std::vector<int> pav = pavage::planPavages(nb, h);
        const std::vector<CodeTransfo> tr = pavage::planTransfos(nb, codesDe(codes), h);
        QCOMPARE(int(pav.size()), nb);
        QCOMPARE(int(tr.size()), nb);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(int(std::count(pav.begin(), pav.end(), k)), nb / 5);
        for (int i = 0; i < codes.size(); ++i)
            QCOMPARE(int(std::count_if(tr.begin(), tr.end(), [&](CodeTransfo c) { return geom::texteCode(c) == codes[i]; })),
                     parCode[i]);
        ordresPavages.insert(pav);
        ordresCodes.insert(tr);
    }
    QVERIFY(ordresPavages.size() > 1);
    if (codes.size() > 1)
        QVERIFY(ordresCodes.size() > 1);
}

void TestExercicePavage::melangeUniforme_data()
{
    QTest::addColumn<int>("nb");
    QTest::addColumn<QStringList>("codes"); // empty: the tiling plan
    QTest::addColumn<QStringList>("valeurs");
    QTest::addColumn<QList<double>>("parts"); // each value's chance at every position
    QTest::newRow("tilings, 10") << 10 << QStringList{} << QStringList{"1", "2", "3", "4", "5"}
                                 << QList<double>{0.2, 0.2, 0.2, 0.2, 0.2};
    QTest::newRow("tilings, 5") << 5 << QStringList{} << QStringList{"1", "2", "3", "4", "5"}
                                << QList<double>{0.2, 0.2, 0.2, 0.2, 0.2};
    QTest::newRow("5, all five") << 5 << kCodes << kCodes << QList<double>{0.2, 0.2, 0.2, 0.2, 0.2};
    QTest::newRow("10, four codes") << 10 << QStringList{"SA", "SC", "T", "R"} << QStringList{"SA", "SC", "T", "R"}
                                    << QList<double>{0.3, 0.3, 0.2, 0.2};
}

// Over many plans, every value stands at every position as often as its share of
// the plan: a shuffle that favours some orders shows here, at the first position
// above all.
void TestExercicePavage::melangeUniforme()
{
    QFETCH(int, nb);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, valeurs);
    QFETCH(QList<double>, parts);
    constexpr int kPlans = 40000;
    std::map<QString, std::vector<int>> vus;
    for (const QString &v : valeurs)
        vus[v].assign(std::size_t(nb), 0);
    for (int graine = 1; graine <= kPlans; ++graine) {
        platform::RandomSource h{std::uint64_t(graine)};
        QStringList plan;
        if (codes.isEmpty())
            for (int k : pavage::planPavages(nb, h))
                plan << QString::number(k);
        else
            for (CodeTransfo c : pavage::planTransfos(nb, codesDe(codes), h))
                plan << geom::texteCode(c);
        QCOMPARE(plan.size(), nb);
        for (int i = 0; i < nb; ++i)
            ++vus.at(plan[i])[std::size_t(i)];
    }
    // About six standard deviations of a frequency over 40,000 plans.
    constexpr double kEcart = 0.014;
    for (int v = 0; v < valeurs.size(); ++v)
        for (int i = 0; i < nb; ++i) {
            const double f = double(vus.at(valeurs[v])[std::size_t(i)]) / kPlans;
            QVERIFY2(std::abs(f - parts[v]) < kEcart,
                     qPrintable(QStringLiteral("%1 at position %2: %3").arg(valeurs[v]).arg(i + 1).arg(f)));
        }
}

void TestExercicePavage::listesAVingtQuestions_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &c : kCodes)
        QTest::newRow(qPrintable(c)) << c;
}

// 20 questions on one code: four rows out of each tiling's list for that code,
// gone under every name of a shared list, and every list still holds rows.
void TestExercicePavage::listesAVingtQuestions()
{
    QFETCH(QString, code);
    Programme p(41);
    p.ouvrir(20, {code});
    const pavage::TablesPavage pleines = pavage::construireTables();
    for (int k = 1; k <= 20; ++k) {
        p.toucherMotif(p.exercice().solution());
        p.valider();
        p.continuer();
    }
    QVERIFY(p.cadre().bilan());
    const pavage::TablesPavage &t = p.exercice().tables();
    for (int k = 1; k <= 5; ++k) {
        const pavage::ListesPavage avant = pavage::listes(pleines, k), apres = pavage::listes(t, k);
        auto perte = [](const auto &a, const auto &b) { return int(a->size() - b->size()); };
        const std::map<QString, int> attendu{
            {"T", code == "T" ? 4 : 0},
            {"SA", code == "SA" ? 4 : 0},
            {"SC", code == "SC" || code == "H" || (code == "R" && k == 1) ? 4 : 0},
            {"R", code == "R" && k > 1 ? 4 : 0},
        };
        QCOMPARE(perte(avant.translation, apres.translation), attendu.at("T"));
        QCOMPARE(perte(avant.symetrie, apres.symetrie), attendu.at("SA"));
        QCOMPARE(perte(avant.demiTour, apres.demiTour), attendu.at("SC"));
        if (k > 1) {
            QCOMPARE(perte(avant.rotation, apres.rotation), attendu.at("R"));
            QVERIFY(!apres.rotation->empty());
        }
        QVERIFY(!apres.translation->empty() && !apres.symetrie->empty() && !apres.demiTour->empty());
    }
    // The names that share a list lose its rows together.
    auto taille = [&](int k, CodeTransfo c) { return std::visit([](const auto &l) { return l->size(); }, t.table(k, c)); };
    QCOMPARE(taille(1, CodeTransfo::R), taille(1, CodeTransfo::SC));
    QCOMPARE(taille(1, CodeTransfo::H), taille(1, CodeTransfo::SC));
    QCOMPARE(taille(3, CodeTransfo::H), taille(3, CodeTransfo::SC));
}

void TestExercicePavage::jugeIndependant_data()
{
    QTest::addColumn<int>("nb");
    QTest::addColumn<QStringList>("codes");
    for (int nb : {10, 20}) {
        for (const QString &c : kCodes)
            QTest::addRow("%d %s alone", nb, qPrintable(c)) << nb << QStringList{c};
        QTest::addRow("%d all five", nb) << nb << kCodes;
    }
}

// An independent judge plays whole exercises through the view: it reads each
// instruction, works out the image motif on the tiling's geometry, touches it and
// validates. One question per exercise gets a wrong touch instead.
void TestExercicePavage::jugeIndependant()
{
    QFETCH(int, nb);
    QFETCH(QStringList, codes);
    Programme p(std::uint64_t(nb * 7 + codes.size() * 3 + int(codes.first().size())));
    p.ouvrir(nb, codes);
    app::CadreExercice &c = p.cadre();
    const int faux = 1 + nb / 3;
    std::vector<qint64> durees;
    for (int k = 1; k <= nb; ++k) {
        QCOMPARE(c.texteCompteur(), QStringLiteral("%1 sur %2").arg(k).arg(nb));
        QCOMPARE(c.consigne()->state(), 1);
        const int pav = p.pavageAffiche();
        QVERIFY(pav >= 1 && pav <= 5);
        QCOMPARE(p.part(QStringLiteral("motif"))->state(), pav + 1);
        const Lu l = p.lireQuestion();
        QVERIFY2(codes.contains(l.code), qPrintable(c.texteConsigne()));
        QCOMPARE(p.etiquettesVisibles(), std::vector<int>{l.donne});
        if (l.code == QLatin1String("R"))
            QCOMPARE(p.sensAffiche() != 0, pav != 1);
        else
            QCOMPARE(p.sensAffiche(), 0);
        const int attendu = motifImage(pav, l);
        QVERIFY2(attendu > 0, qPrintable(QStringLiteral("tiling %1: %2").arg(pav).arg(c.texteConsigne())));
        const int avant = p.app.cadre()->progres().nbRepJuste;
        if (k == faux) {
            const int autre = attendu % p.pavages()->dessin()->nombreMotifs() + 1;
            p.toucherMotif(attendu);
            p.toucherMotif(autre); // the choice moves
            QCOMPARE(p.exercice().motifChoisi(), autre);
            p.valider();
            QCOMPARE(c.consigne()->state(), 3);
            QCOMPARE(p.app.cadre()->progres().nbRepJuste, avant);
            p.horloge.advanceBy(450);
            QCOMPARE(p.teinte(autre), QColor(kRougeOrange));
            QCOMPARE(p.teinte(attendu), QColor(kVert));
            QCOMPARE(p.exercice().repere(autre), ExercicePavage::Repere::Faux);
            QCOMPARE(p.exercice().repere(attendu), ExercicePavage::Repere::Juste);
        } else {
            p.toucherMotif(attendu);
            QCOMPARE(p.exercice().motifChoisi(), attendu);
            p.valider();
            QVERIFY2(c.consigne()->state() == 2,
                     qPrintable(QStringLiteral("tiling %1: %2").arg(pav).arg(c.texteConsigne())));
            QCOMPARE(p.app.cadre()->progres().nbRepJuste, avant + 1);
            p.horloge.advanceBy(450);
            QCOMPARE(p.teinte(attendu), QColor(kVert));
            QCOMPARE(p.exercice().repere(attendu), ExercicePavage::Repere::Juste);
        }
        QCOMPARE(c.valider()->opacity(), 0.0);
        // The continue layer takes every click now; beneath it the motifs no longer answer.
        const int ailleurs = attendu % p.pavages()->dessin()->nombreMotifs() + 1;
        emit p.pavages()->motif(ailleurs)->touche(ailleurs);
        QCOMPARE(p.exercice().motifChoisi(), 0);
        QVERIFY(!c.bilan());
        p.horloge.advanceBy(300);
        QElapsedTimer montre;
        montre.start();
        p.cliquer(QPointF(10, p.app.hauteurScene - 10));
        durees.push_back(montre.nsecsElapsed());
        p.horloge.advanceBy(600);
    }
    QVERIFY(c.bilan());
    QCOMPARE(c.bilan()->resultat().nbQuestions, nb);
    QCOMPARE(c.bilan()->resultat().nbRepJuste, nb - 1);
    QCOMPARE(app::titreExercice(c.bilan()->resultat().exercice), QStringLiteral("Pavage du plan."));
    QCOMPARE(app::identifiantExercice(c.bilan()->resultat().exercice), QStringLiteral("Pavages"));
    durees.pop_back(); // the last click opens the results panel
    std::sort(durees.begin(), durees.end());
    qInfo("continue click to next question: median %.2f ms", durees[durees.size() / 2] / 1e6);
}

void TestExercicePavage::lectures_data()
{
    QTest::addColumn<int>("pav");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("arriere");
    QTest::newRow("T backward, tiling 3") << 3 << "T" << true;
    QTest::newRow("T forward, tiling 5") << 5 << "T" << false;
    QTest::newRow("R backward, tiling 2") << 2 << "R" << true;
    QTest::newRow("R forward, tiling 4") << 4 << "R" << false;
    QTest::newRow("R backward, tiling 4") << 4 << "R" << true;
    QTest::newRow("R, tiling 1") << 1 << "R" << true;
    QTest::newRow("SA backward, tiling 1") << 1 << "SA" << true;
    QTest::newRow("H forward, tiling 2") << 2 << "H" << false;
}

// The row drawn is gone from its list, and the text, the label shown and the
// sense indicator follow it in the reading asked for.
void TestExercicePavage::lectures()
{
    QFETCH(int, pav);
    QFETCH(QString, code);
    QFETCH(bool, arriere);
    Programme p(3);
    p.ouvrir(5, kCodes);
    ExercicePavage &e = p.exercice();
    const pavage::ListesPavage apres = pavage::listes(e.tables(), pav);
    const std::vector<pavage::LigneTranslation> t0 = *apres.translation;
    const std::vector<pavage::LigneSymetrie> s0 = *apres.symetrie;
    const std::vector<pavage::LigneDemiTour> d0 = *apres.demiTour;
    const std::vector<pavage::LigneRotation> r0 = apres.rotation ? *apres.rotation : std::vector<pavage::LigneRotation>{};
    e.imposeQuestion(pav, *geom::codeDepuisTexte(code), arriere ? Lecture::Arriere : Lecture::Avant);
    const QString texte = p.cadre().texteConsigne();
    const QString debut = QStringLiteral("Toucher l’image du motif ");
    int donne = 0;
    if (code == "T") {
        const auto r = retirees(t0, *apres.translation);
        QCOMPARE(r.size(), std::size_t(1));
        const auto l = r.front();
        donne = arriere ? l.b : l.a;
        QCOMPARE(texte, debut + QString::number(donne) + " par la translation qui transforme " +
                            (arriere ? l.q + " en " + l.p : l.p + " en " + l.q) + ".");
        QCOMPARE(e.solution(), arriere ? l.a : l.b);
    } else if (code == "SA") {
        const auto r = retirees(s0, *apres.symetrie);
        QCOMPARE(r.size(), std::size_t(1));
        donne = arriere ? r.front().b : r.front().a;
        QCOMPARE(texte, debut + QString::number(donne) + " par la symétrie axiale d’axe (" + r.front().p +
                            r.front().q + ").");
    } else if (code == "H" || pav == 1) {
        const auto r = retirees(d0, *apres.demiTour);
        QCOMPARE(r.size(), std::size_t(1));
        donne = arriere ? r.front().b : r.front().a;
        const QString fin = code == "H" ? QStringLiteral("\n- de rapport −1.") : QStringLiteral("\n- d’angle 180°.");
        const QString quoi =
            code == "H" ? QStringLiteral(" par l’homothétie\u202F:") : QStringLiteral(" par la rotation\u202F:");
        QCOMPARE(texte, debut + QString::number(donne) + quoi + "\n- de centre " + r.front().c + "\u202F;" + fin);
        QCOMPARE(p.sensAffiche(), 0);
    } else {
        const auto r = retirees(r0, *apres.rotation);
        QCOMPARE(r.size(), std::size_t(1));
        const auto l = r.front();
        donne = arriere ? l.b : l.a;
        QCOMPARE(texte, debut + QString::number(donne) + " par la rotation\u202F:\n- de centre " + l.c +
                            "\u202F;\n- d’angle " + QString::number(l.angle) + "°, dans ce sens\u202F:");
        QCOMPARE(p.sensAffiche(), arriere ? 2 : 1);
        QCOMPARE(e.solution(), arriere ? l.a : l.b);
    }
    QCOMPARE(p.etiquettesVisibles(), std::vector<int>{donne});
    QCOMPARE(p.pavageAffiche(), pav);
}

void TestExercicePavage::sensApresLeTexte_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<int>("pav");
    QTest::addColumn<bool>("arriere");
    for (QSize s : {QSize(1920, 1080), QSize(1366, 768)})
        for (int k = 2; k <= 5; ++k)
            for (bool arriere : {false, true})
                QTest::addRow("%dx%d tiling %d %s", s.width(), s.height(), k, arriere ? "backward" : "forward")
                    << s << k << arriere;
}

// A rotation's sense indicator stands on the instruction's last line, just after
// "dans ce sens :", without covering the text and inside the text box.
void TestExercicePavage::sensApresLeTexte()
{
    QFETCH(QSize, ecran);
    QFETCH(int, pav);
    QFETCH(bool, arriere);
    Programme p(std::uint64_t(pav), ecran);
    p.ouvrir(5, kCodes);
    p.exercice().imposeQuestion(pav, CodeTransfo::R, arriere ? Lecture::Arriere : Lecture::Avant);
    p.horloge.advanceBy(600);
    QVERIFY(p.cadre().texteConsigne().endsWith(QStringLiteral("dans ce sens\u202F:")));
    platform::SymbolPart *sens = p.part(QStringLiteral("sensRotation"));
    QVERIFY(sens->isVisible());
    QCOMPARE(sens->state(), arriere ? 2 : 1);

    platform::SymbolPart *zone = p.part(QStringLiteral("txtConsigne"));
    QGraphicsTextItem *texte = zone->textBox();
    const QTextBlock bloc = texte->document()->lastBlock();
    const QPointF haut = texte->document()->documentLayout()->blockBoundingRect(bloc).topLeft();
    const QTextLine derniere = bloc.layout()->lineAt(bloc.layout()->lineCount() - 1);
    const QRectF ligne = texte->mapRectToScene(derniere.naturalTextRect().translated(haut));
    const QRectF disque = sens->sceneBoundingRect();
    QVERIFY2(disque.left() > ligne.right() && disque.left() - ligne.right() < ligne.height(),
             qPrintable(QStringLiteral("line ends at %1, indicator from %2").arg(ligne.right()).arg(disque.left())));
    QVERIFY2(std::abs(disque.center().y() - ligne.center().y()) < 0.25 * ligne.height(),
             qPrintable(QStringLiteral("line at %1, indicator at %2").arg(ligne.center().y()).arg(disque.center().y())));
    QVERIFY(zone->sceneBoundingRect().contains(disque));
}

// A touch on the shown label or on a point mark chooses the motif beneath;
// another touch moves the choice, touching the chosen motif again keeps it.
void TestExercicePavage::touches()
{
    Programme p(11);
    p.ouvrir(5, {"SC"});
    ExercicePavage &e = p.exercice();
    e.imposeQuestion(3, CodeTransfo::SC);
    const int k = p.pavageAffiche();
    const int donne = e.question().donne;
    // On the label, which lets the touch through.
    p.cliquer(p.pavages()->etiquette(donne)->sceneBoundingRect().center());
    QCOMPARE(p.exercice().motifChoisi(), donne);
    p.horloge.advanceBy(450);
    QCOMPARE(p.teinte(donne), QColor(kTurquoise));
    QCOMPARE(e.repere(donne), ExercicePavage::Repere::Choisi);
    // On a point mark, a little off its centre, into whichever motif lies there.
    QGraphicsObject *marque = p.pavages()->marque(2);
    const QPointF local = marque->pos() + QPointF(4, 3);
    const int sous = motifSous(k, local);
    QVERIFY(sous > 0);
    p.toucher(local);
    QCOMPARE(p.exercice().motifChoisi(), sous);
    p.horloge.advanceBy(450);
    QCOMPARE(p.teinte(sous), QColor(kTurquoise));
    if (sous != donne) {
        QCOMPARE(p.teinte(donne), QColor());
        QCOMPARE(e.repere(donne), ExercicePavage::Repere::Aucun);
    }
    p.toucherMotif(sous);
    p.horloge.advanceBy(450);
    QCOMPARE(p.exercice().motifChoisi(), sous);
    QCOMPARE(p.teinte(sous), QColor(kTurquoise));
    // Moving the choice at once, within the fade: the new one ends turquoise, the old one plain.
    const int autre = sous % p.pavages()->dessin()->nombreMotifs() + 1;
    p.toucherMotif(autre);
    p.horloge.advanceBy(100);
    p.toucherMotif(sous);
    p.horloge.advanceBy(450);
    QCOMPARE(p.teinte(sous), QColor(kTurquoise));
    QCOMPARE(p.teinte(autre), QColor());
}

// Validating with nothing chosen: the warning rises and fades, nothing counts,
// a press during the rise starts it again, and the question still takes its answer.
void TestExercicePavage::validerSansChoix()
{
    Programme p(5);
    p.ouvrir(5, {"T"});
    app::CadreExercice &c = p.cadre();
    platform::SymbolPart *erreur = p.part(QStringLiteral("erreurValidation"));
    QVERIFY(erreur->isVisible());
    QCOMPARE(erreur->opacity(), 0.0);
    QCOMPARE(erreur->y(), 650.0);
    p.horloge.advanceBy(600); // the button has popped in
    p.valider();
    p.horloge.advanceBy(500);
    QCOMPARE(erreur->opacity(), 1.0);
    QCOMPARE(erreur->y(), 520.0);
    p.horloge.advanceBy(2100);
    QCOMPARE(erreur->opacity(), 0.0);
    QCOMPARE(erreur->y(), 650.0);
    QCOMPARE(c.consigne()->state(), 1);
    QCOMPARE(p.app.cadre()->progres().nbRepJuste, 0);
    QVERIFY(!c.btInv());

    // Twice: the second press restarts the rise, so the fade starts 0.5 s after it.
    p.valider();
    p.horloge.advanceBy(400);
    p.valider();
    p.horloge.advanceBy(300); // past the end of the first rise
    QVERIFY(erreur->opacity() > 0.9);
    QVERIFY(erreur->y() > 520.0);
    p.horloge.advanceBy(250);
    QCOMPARE(erreur->y(), 520.0);

    // Answering during the fade stops the warning where it stands, until the next question.
    p.horloge.advanceBy(500);
    const qreal o = erreur->opacity();
    QVERIFY(o > 0 && o < 1);
    const int solution = p.exercice().solution();
    p.toucherMotif(solution);
    p.valider();
    QCOMPARE(c.consigne()->state(), 2);
    QCOMPARE(p.app.cadre()->progres().nbRepJuste, 1);
    const qreal figee = erreur->opacity();
    p.horloge.advanceBy(3000);
    QCOMPARE(erreur->opacity(), figee);
    QCOMPARE(erreur->y(), 520.0);
    p.cliquer(QPointF(10, p.app.hauteurScene - 10));
    QCOMPARE(erreur->opacity(), 0.0);
    QCOMPARE(erreur->y(), 650.0);
    QCOMPARE(c.texteCompteur(), QStringLiteral("2 sur 5"));
}

void TestExercicePavage::rendus_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<int>("pav");
    for (QSize s : {QSize(1920, 1080), QSize(1366, 768)})
        for (int k = 1; k <= 5; ++k)
            QTest::addRow("%dx%d tiling %d", s.width(), s.height(), k) << s << k;
}

// Every kind of instruction fits the panel's text area, on both screens; with
// VELMORA_RENDUS set to a folder, the question and both corrections are saved there.
void TestExercicePavage::rendus()
{
    QFETCH(QSize, ecran);
    QFETCH(int, pav);
    Programme p(std::uint64_t(pav), ecran);
    p.ouvrir(5, kCodes);
    ExercicePavage &e = p.exercice();
    const QString dossier = qEnvironmentVariable("VELMORA_RENDUS");
    auto sauver = [&](const QString &nom) {
        if (dossier.isEmpty())
            return;
        p.horloge.advanceBy(600);
        QImage img(ecran, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        p.app.scene()->render(&painter, QRectF(QPointF(0, 0), ecran), QRectF(QPointF(0, 0), ecran));
        painter.end();
        img.save(QStringLiteral("%1/tiling%2-%3-%4x%5.png").arg(dossier).arg(pav).arg(nom).arg(ecran.width()).arg(ecran.height()));
    };
    platform::SymbolPart *zone = p.part(QStringLiteral("txtConsigne"));
    for (const QString &code : kCodes) {
        e.imposeQuestion(pav, *geom::codeDepuisTexte(code), Lecture::Arriere);
        p.horloge.advanceBy(600);
        const QRectF texte = zone->textBox()->mapRectToItem(zone, zone->textBox()->boundingRect());
        QVERIFY2(zone->boundingRect().contains(texte), qPrintable(p.cadre().texteConsigne()));
        if (code == "R")
            sauver(QStringLiteral("question-R"));
    }
    const int solution = e.solution();
    p.toucherMotif(solution % p.pavages()->dessin()->nombreMotifs() + 1);
    p.valider();
    sauver(QStringLiteral("faux"));
    e.imposeQuestion(pav, CodeTransfo::SA);
    p.horloge.advanceBy(600);
    p.toucherMotif(e.solution());
    p.valider();
    QCOMPARE(p.cadre().consigne()->state(), 2);
    sauver(QStringLiteral("juste"));
}

void TestExercicePavage::erreurs_data()
{
    QTest::addColumn<int>("pav");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("arriere");
    QTest::addColumn<QString>("erreur"); // the mistake the touch makes
    QTest::newRow("given motif, SA tiling 2") << 2 << "SA" << false << "donne";
    QTest::newRow("given motif, H tiling 4") << 4 << "H" << true << "donne";
    QTest::newRow("wrong sense, R tiling 2 forward") << 2 << "R" << false << "sens";
    QTest::newRow("wrong sense, R tiling 5 backward") << 5 << "R" << true << "sens";
    QTest::newRow("backwards, T tiling 3 forward") << 3 << "T" << false << "envers";
    QTest::newRow("backwards, T tiling 5 backward") << 5 << "T" << true << "envers";
    QTest::newRow("half-turn about P, SA tiling 1") << 1 << "SA" << false << "demiTourP";
    QTest::newRow("half-turn about Q, SA tiling 3") << 3 << "SA" << true << "demiTourQ";
    QTest::newRow("reflection for a translation, tiling 4") << 4 << "T" << false << "symetrie";
    QTest::newRow("half-turn for a rotation, tiling 3") << 3 << "R" << false << "demiTourCentre";
    QTest::newRow("60° for 120°, R tiling 3") << 3 << "R" << false << "60";
    QTest::newRow("60° for 120°, R tiling 5") << 5 << "R" << true << "60";
    QTest::newRow("slid along the axis, SA tiling 1") << 1 << "SA" << false << "glissement";
    QTest::newRow("slid along the axis, SA tiling 5") << 5 << "SA" << false << "glissement";
    QTest::newRow("reflection through the centre, SC tiling 1") << 1 << "SC" << false << "axe par le centre";
    QTest::newRow("reflection through the centre, SC tiling 3") << 3 << "SC" << false << "axe par le centre";
    QTest::newRow("no known mistake, SC tiling 2") << 2 << "SC" << false << "aucune";
    QTest::newRow("no known mistake, R tiling 1") << 1 << "R" << false << "aucune";
}

// A wrong touch that a known mistake makes, found on the geometry from what the
// pupil reads: its sentence under the badge, the element drawn over the tiling,
// the right motif numbered; all of it gone with the next question.
void TestExercicePavage::erreurs()
{
    QFETCH(int, pav);
    QFETCH(QString, code);
    QFETCH(bool, arriere);
    QFETCH(QString, erreur);
    Programme p(17);
    p.ouvrir(20, kCodes);
    ExercicePavage &e = p.exercice();
    app::CadreExercice &c = p.cadre();
    const CodeTransfo transfo = *geom::codeDepuisTexte(code);
    const auto restantes = [&] {
        return std::visit([](const auto &l) { return l->size(); }, e.tables().table(pav, transfo));
    };
    struct Meprise {
        QString nom;
        int motif;
        QString texte;
    };
    // Questions of that tiling and code until the mistake lands on a motif of the
    // patch other than the solution.
    Lu l;
    int attendu = 0, touche = 0;
    QString phrase;
    while (restantes() > 0 && touche == 0) {
        e.imposeQuestion(pav, transfo, arriere ? Lecture::Arriere : Lecture::Avant);
        p.horloge.advanceBy(600);
        l = p.lireQuestion();
        attendu = motifImage(pav, l);
        QVERIFY(attendu > 0);
        const auto autre = [&](const QString &code, const QString &a, const QString &b, int sens, int angle = 0) {
            Lu m = l;
            m.code = code;
            m.a = a;
            m.b = b;
            m.sens = sens;
            if (angle)
                m.angle = angle;
            return motifImage(pav, m);
        };
        // The mistakes in the order a teacher names them, with their sentences.
        QList<Meprise> meprises;
        meprises.push_back({"donne", l.donne, QStringLiteral("Tu as touché le motif %1 lui-même\u202F: il faut toucher son image.").arg(l.donne)});
        if (l.code == "R" && l.angle != 180)
            meprises.push_back({"sens", autre("R", l.a, {}, 3 - l.sens), "Tu as tourné dans le mauvais sens."});
        if (l.code == "T") {
            meprises.push_back({"envers", autre("T", l.b, l.a, 0),
                                QStringLiteral("Tu as fait la translation à l’envers\u202F: elle transforme %1 en %2, pas %2 en %1.")
                                    .arg(l.a, l.b)});
        }
        if (l.code == "R" && l.angle == 120)
            meprises.push_back({"60", autre("R", l.a, {}, l.sens, 60), "Tu as tourné de 60° au lieu de 120°."});
        if (l.code == "SA") {
            for (const QString &centre : {l.a, l.b})
                meprises.push_back({centre == l.a ? "demiTourP" : "demiTourQ", autre("SC", centre, {}, 0),
                                    QStringLiteral("Tu as fait la symétrie de centre %1 au lieu de la symétrie d’axe (%2%3).")
                                        .arg(centre, l.a, l.b)});
            const QString glisse =
                QStringLiteral("Tu as fait glisser le motif le long de (%1%2) au lieu de la symétrie d’axe (%1%2).").arg(l.a, l.b);
            meprises.push_back({"glissement", autre("T", l.a, l.b, 0), glisse});
            meprises.push_back({"glissement", autre("T", l.b, l.a, 0), glisse});
        }
        if (l.code == "T")
            meprises.push_back({"symetrie", autre("SA", l.a, l.b, 0),
                                QStringLiteral("Tu as fait la symétrie d’axe (%1%2) au lieu de la translation.").arg(l.a, l.b)});
        if (l.code == "R" && l.angle != 180)
            meprises.push_back({"demiTourCentre", autre("SC", l.a, {}, 0),
                                QStringLiteral("Tu as fait la symétrie de centre %1 au lieu de la rotation de %2°.")
                                    .arg(l.a)
                                    .arg(l.angle)});
        if (l.code == "SC")
            for (const pavage::PointDonnees &x : pavage::donneesPavage(pav).points)
                if (x.lettre != l.a)
                    meprises.push_back({"axe par le centre", autre("SA", l.a, x.lettre, 0),
                                        QStringLiteral("Tu as fait la symétrie d’axe (%1%2) au lieu de la symétrie de centre %1.")
                                            .arg(l.a, x.lettre)});
        if (erreur == "aucune") {
            for (int n = 1; n <= p.pavages()->dessin()->nombreMotifs() && !touche; ++n)
                if (n != attendu && std::none_of(meprises.begin(), meprises.end(), [n](const Meprise &m) { return m.motif == n; }))
                    touche = n;
            continue;
        }
        // The touch the mistake makes, unless an earlier mistake lands there too
        // and speaks first: then another question.
        for (const Meprise &m : meprises)
            if (m.nom == erreur && m.motif > 0 && m.motif != attendu)
                touche = m.motif;
        for (const Meprise &m : meprises)
            if (touche && m.motif == touche) {
                if (m.nom != erreur)
                    touche = 0;
                phrase = m.texte;
                break;
            }
    }
    QVERIFY2(touche > 0, "no question of that tiling and code lets the mistake land on a motif");
    QCOMPARE(p.elementsAffiches(), 0);
    p.toucherMotif(touche);
    p.valider();
    QCOMPARE(c.consigne()->state(), 3);
    QCOMPARE(c.texteExplication(), phrase);

    // The element, where the pupil reads it.
    const pavage::TraceElement *t = e.traceElement();
    QVERIFY(t);
    QCOMPARE(p.elementsAffiches(), 1);
    const QPointF a = point(pav, l.a);
    if (l.code == "SA") {
        const QPointF b = point(pav, l.b);
        const QLineF axe = t->axe();
        const auto ecart = [&](QPointF m) {
            const QPointF u = axe.p2() - axe.p1();
            return std::abs(u.x() * (m.y() - axe.p1().y()) - u.y() * (m.x() - axe.p1().x())) / axe.length();
        };
        QVERIFY(ecart(a) < 0.5 && ecart(b) < 0.5);
        // Across the patch: from edge to edge, longer than the stretch between its points.
        const QRectF patch = pavage::donneesPavage(pav).cadre.boundingRect();
        QVERIFY(axe.length() > QLineF(a, b).length());
        QVERIFY(axe.length() > 0.5 * std::min(patch.width(), patch.height()));
    } else if (l.code == "T") {
        QCOMPARE(t->element().forme, pavage::ElementQuestion::Forme::Vecteur);
        QCOMPARE(t->element().a, a);
        QCOMPARE(t->element().b, point(pav, l.b));
    } else {
        QCOMPARE(t->element().forme, pavage::ElementQuestion::Forme::Centre);
        QCOMPARE(t->element().a, a);
        if (l.code == "R")
            QCOMPARE(t->balayage(), double(l.sens == 2 ? -l.angle : l.angle));
        else
            QCOMPARE(t->balayage(), 0.0);
    }
    std::vector<int> numeros{l.donne, attendu};
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    QCOMPARE(p.etiquettesVisibles(), numeros);

    // The next question takes all of it away.
    p.continuer();
    QCOMPARE(c.consigne()->state(), 1);
    QCOMPARE(p.elementsAffiches(), 0);
    QCOMPARE(c.texteExplication(), QString());
    QCOMPARE(p.etiquettesVisibles(), std::vector<int>{p.lireQuestion().donne});

    // A right answer shows neither.
    p.toucherMotif(motifImage(p.pavageAffiche(), p.lireQuestion()));
    p.valider();
    QCOMPARE(c.consigne()->state(), 2);
    QCOMPARE(p.elementsAffiches(), 0);
    QCOMPARE(c.texteExplication(), QString());
}

void TestExercicePavage::envolDuMotif_data()
{
    listesAVingtQuestions_data();
}

// After each wrong touch a copy of the given motif travels onto the motif that
// should have been touched, on the path worked out here from what the screen
// shows: along the vector, about the centre in the sense shown (a half-turn
// counterclockwise), or folded over the axis, flat on it half way. It goes once
// landed; Continuer in mid-flight takes it off with the question.
void TestExercicePavage::envolDuMotif()
{
    QFETCH(QString, code);
    Programme p(std::uint64_t(300 + code.size() * 7 + code.at(0).unicode()));
    const int nb = 10;
    p.ouvrir(nb, {code});
    std::set<int> sens;
    const auto envolAffiche = [&p]() -> pavage::Envol * {
        for (QGraphicsItem *i : p.app.scene()->items())
            if (auto *e = dynamic_cast<pavage::Envol *>(i))
                return e;
        return nullptr;
    };
    for (int k = 1; k <= nb; ++k) {
        const int pav = p.pavageAffiche();
        const Lu l = p.lireQuestion();
        sens.insert(l.sens);
        const int attendu = motifImage(pav, l);
        QVERIFY(attendu > 0);
        const pavage::DonneesPavage &d = pavage::donneesPavage(pav);
        const QPolygonF donne = d.motif(l.donne)->polygone, image = d.motif(attendu)->polygone;
        const QPointF a = point(pav, l.a);
        // Where a corner of the given motif stands at fraction s of the way.
        const auto chemin = [&](QPointF m, double s) -> QPointF {
            if (l.code == QLatin1String("T"))
                return m + s * (point(pav, l.b) - a);
            if (l.code == QLatin1String("SA"))
                return m + s * (reflechi(m, a, point(pav, l.b)) - m);
            if (l.code == QLatin1String("R"))
                return tourne(m, a, s * (l.sens == 2 ? -l.angle : l.angle));
            return tourne(m, a, s * 180);
        };
        p.toucherMotif(attendu % p.pavages()->dessin()->nombreMotifs() + 1);
        p.valider();
        QPointer<pavage::Envol> e = envolAffiche();
        QVERIFY(e);
        QCOMPARE(e->polygone(), donne);
        p.attendre(1000);
        QVERIFY(e && e->avance() > 0 && e->avance() < 1);
        const QString quand = QStringLiteral("question %1, %2 of the way").arg(k).arg(e->avance());
        for (int i = 0; i < donne.size(); ++i)
            QVERIFY2(QLineF(e->polygone()[i], chemin(donne[i], e->avance())).length() < 1e-6, qPrintable(quand));
        if (k % 2) {
            p.continuer();
            QVERIFY(!envolAffiche());
            continue;
        }
        p.attendre(990);
        QVERIFY(e);
        // Landed: every corner on a corner of the right motif.
        for (QPointF c : e->polygone())
            QVERIFY2(std::any_of(image.begin(), image.end(), [c](QPointF s) { return QLineF(c, s).length() < 0.5; }),
                     qPrintable(QStringLiteral("question %1").arg(k)));
        p.attendre(100);
        QVERIFY(!envolAffiche());
        QCOMPARE(p.teinte(attendu), QColor(kVert));
        p.continuer();
    }
    // A rotation's rows turn both ways.
    if (code == QLatin1String("R"))
        QVERIFY(sens.count(1) && sens.count(2));
}

// A tiling drawn on the screen for the first time shows nothing until its
// pictures are drawn, a few pieces a frame, then shows whole, as drawn directly;
// the next question's tiling is drawn meanwhile, so it shows on its first frame.
void TestExercicePavage::premiersAffichages()
{
    QPixmapCache::clear();
    Programme p(4);
    QWidget *vue = p.app.vue()->viewport();
    auto ecran = [&] { return vue->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // At the screen's own pixel ratio: the test also runs on screens scaled to
    // 150 %, where the scene is drawn scaled into an image of the screen's pixels.
    const qreal ratio = vue->devicePixelRatioF();
    auto direct = [&] {
        QImage img(ratio == 1 ? vue->size() : vue->grab().size(), QImage::Format_RGB32);
        QPainter q(&img);
        if (ratio == 1) {
            p.app.vue()->render(&q);
        } else {
            q.fillRect(img.rect(), p.app.vue()->backgroundBrush());
            q.scale(ratio, ratio);
            p.app.scene()->render(&q, QRectF(QPointF(), QSizeF(vue->size())),
                                  p.app.vue()->mapToScene(vue->rect()).boundingRect());
        }
        return img;
    };
    // Where the screen shows the shown tiling's motifs, as drawn directly, and
    // how many of them `img` shows so.
    auto motifsMontres = [&](const QImage &img) {
        const QImage attendu = direct();
        int n = 0;
        for (int m = 1; m <= p.pavages()->dessin()->nombreMotifs(); ++m) {
            const QPoint o = (QPointF(p.ecran(p.pavages()->dessin()->mapToScene(interieur(p.pavageAffiche(), m))))
                              * ratio).toPoint();
            n += img.pixel(o) == attendu.pixel(o);
        }
        return n;
    };
    // The screen, its tiling drawn ahead, is the screen drawn at once (the pictures
    // kept are thrown away for that).
    // On a scaled screen, the tiling's part of it: the other pictures there are
    // placed on the scene's whole pixels, not the device's.
    auto commeDessineDeSuite = [&] {
        const QImage vu = ecran();
        QPixmapCache::clear();
        if (ratio == 1)
            return vu == direct();
        const QRectF r = p.app.vue()->mapFromScene(p.pavages()->dessin()->sceneBoundingRect()).boundingRect();
        const QRect zone = QRectF(r.topLeft() * ratio, r.size() * ratio).toAlignedRect().intersected(vu.rect());
        return vu.copy(zone) == direct().copy(zone);
    };
    // Opened as Programme::ouvrir does, but looked at before any frame has run.
    p.app.reglages.nbQuestions = 5;
    for (int k = 1; k <= 5; ++k)
        p.app.reglages.tabTransfo[std::size_t(k)] = 1;
    p.app.ouvrirExercice(app::TypeExercice::Pavage);
    const int premier = p.pavageAffiche();
    const int motifs = p.pavages()->dessin()->nombreMotifs();
    QCOMPARE(motifsMontres(ecran()), 0);
    p.horloge.advanceBy(600);

    QCOMPARE(motifsMontres(ecran()), motifs);

    p.toucherMotif(1);
    p.valider();
    p.horloge.advanceBy(300);
    p.cliquer(QPointF(10, p.app.hauteurScene - 10)); // on to the next question
    QVERIFY2(p.pavageAffiche() != premier, "the seed gives two different tilings first");
    QCOMPARE(motifsMontres(ecran()), p.pavages()->dessin()->nombreMotifs());
    QVERIFY(commeDessineDeSuite());
}

QTEST_MAIN(TestExercicePavage)

#include "tst_exercicepavage.moc"
