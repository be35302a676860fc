// Nothing outlives the screen that made it: after many visits to the exercises,
// the live objects, the scene's items and the resident memory are back where they
// were after the first visit of each exercise.
//
// VELMORA_FUITES_ALLERS and VELMORA_FUITES_EXERCICES change the number of round
// trips and of whole exercises (200 and 50; fewer under the sanitizer, whose leak
// checker watches every allocation anyway).
#include "tests/support/journal.h"
#include "tests/support/programme.h"
#include "tests/support/scene.h"

#include "app/accueil.h"
#include "app/bilan.h"
#include "app/ids.h"
#include "app/infos.h"
#include "app/qrcarte.h"
#include "app/resultatsids.h"
#include "exercices/installation.h"
#include "geom/grille.h"

#include <QAbstractAnimation>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QThread>
#include <QtTest>

#include <unistd.h>

#include <map>
#include <mutex>
#include <random>
#include <unordered_set>

// QtCore's table of debugging hooks (its private qhooks_p.h, not installed by
// Debian): slot 3 is called by every QObject constructor, slot 4 by every destructor.
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kAllers = 30, kExercices = 8;
constexpr bool kMesurerMemoire = false; // the sanitizer keeps freed memory aside on purpose
#else
constexpr int kAllers = 200, kExercices = 50;
constexpr bool kMesurerMemoire = true;
#endif
// Counted at quiet points, the program's objects and items are the same after
// every visit of a screen: no room at all. Memory gets a little, for Qt's own
// caches (fonts, glyphs, pixmaps) filling up.
constexpr qint64 kEcartObjets = 0, kEcartItems = 0, kEcartMemoireKo = 6 * 1024;
// Frames of 100 ms keep the run short.
constexpr int kImage = 100;
// The longest chain of animations on any screen is well under this.
constexpr int kCalmeAuPlusMs = 10000;

// The live objects of the main thread. Qt's worker threads (the image scaling
// pool) come and go with the wall clock, not with what the program does: their
// threads and everything made in them are left out, or the count would follow
// the machine's load.
struct Vivants {
    std::mutex verrou;
    std::unordered_set<QObject *> objets;
    QThread *principal = nullptr;
    quintptr precedentAjout = 0, precedentRetrait = 0;
};
Vivants &vivants()
{
    static Vivants v;
    return v;
}
using Crochet = void (*)(QObject *);

void ajout(QObject *o)
{
    Vivants &v = vivants();
    if (QThread::currentThread() == v.principal) {
        const std::lock_guard garde(v.verrou);
        v.objets.insert(o);
    }
    if (v.precedentAjout)
        reinterpret_cast<Crochet>(v.precedentAjout)(o);
}
void retrait(QObject *o)
{
    Vivants &v = vivants();
    {
        const std::lock_guard garde(v.verrou);
        v.objets.erase(o);
    }
    if (v.precedentRetrait)
        reinterpret_cast<Crochet>(v.precedentRetrait)(o);
}

// The live objects by class; threads aside (the pool makes its QThread objects
// in the main thread).
std::map<QString, qint64> parClasse()
{
    Vivants &v = vivants();
    const std::lock_guard garde(v.verrou);
    std::map<QString, qint64> classes;
    for (const QObject *o : v.objets)
        if (!o->inherits("QThread"))
            ++classes[QString::fromLatin1(o->metaObject()->className())];
    return classes;
}

// Animations under way, the clock's own endless one aside.
int animationsEnCours(const QObject *horloge)
{
    Vivants &v = vivants();
    const std::lock_guard garde(v.verrou);
    int n = 0;
    for (QObject *o : v.objets) {
        const auto *a = qobject_cast<QAbstractAnimation *>(o);
        n += a && a->parent() != horloge && !a->group() && a->state() == QAbstractAnimation::Running;
    }
    return n;
}

qint64 memoireResidenteKo()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> champs = statm.readAll().split(' ');
    return champs.value(1).toLongLong() * sysconf(_SC_PAGESIZE) / 1024;
}

int entierEnv(const char *nom, int defaut)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(nom, &ok);
    return ok ? v : defaut;
}

struct Mesure {
    qint64 objets = 0, items = 0, memoireKo = 0;
    std::map<QString, qint64> classes;
};

// A pupil who answers: drags the image points somewhere on the grid, or touches a
// motif of the tiling, then validates and continues.
class Eleve {
public:
    explicit Eleve(essai::Programme &p) : p_(p) {}

    // At a quiet point: every animation over, every deferred deletion done. What
    // is alive then does not depend on how far a tween had got.
    Mesure mesurer()
    {
        for (int ms = 0; animationsEnCours(&p_.horloge) > 0 && ms < kCalmeAuPlusMs; ms += kImage)
            p_.attendre(kImage, kImage);
        essai::viderCorbeille();
        [&] { QCOMPARE(animationsEnCours(&p_.horloge), 0); }();
        Mesure m{0, qint64(p_.app.scene()->items().size()), memoireResidenteKo(), parClasse()};
        for (const auto &[classe, n] : m.classes)
            m.objets += n;
        return m;
    }

    // The about panel opened from the banner, then closed by a click anywhere.
    void voirInfos()
    {
        app::Accueil *a = p_.app.accueil();
        QVERIFY(a && a->infos());
        p_.cliquer(a->titre()->part(app::ids::btInfos));
        p_.attendre(600, kImage);
        QCOMPARE(a->infos()->etat(), app::Infos::Etat::Ouvert);
        p_.cliquer(QPointF(p_.app.largeurScene / 2, p_.app.hauteurScene - 10));
        p_.attendre(600, kImage);
        QCOMPARE(a->infos()->etat(), app::Infos::Etat::Ferme);
    }

    void ouvrir(int k)
    {
        app::Accueil *a = p_.app.accueil();
        QVERIFY(a && a->estCable());
        p_.cliquer(a->bouton(k));
        p_.attendre(700, kImage);
        QVERIFY(p_.app.cadre());
    }

    // One question answered and continued; false if the validation was not taken.
    bool repondre()
    {
        app::CadreExercice *c = p_.app.cadre();
        if (!c)
            return false;
        for (geom::PointMobile *pm : essai::pointsMobiles(*p_.app.scene()))
            p_.glisser(pm->sceneBoundingRect().center(), auHasard(c->grille()->sceneBoundingRect()), false);
        if (QGraphicsObject *zone = c->zonePavage()) {
            QList<QGraphicsObject *> motifs;
            for (QGraphicsObject *o : essai::cibles(*p_.app.scene()))
                if (zone->isAncestorOf(o) && o->sceneBoundingRect().width() < p_.app.largeurScene / 4)
                    motifs << o;
            if (!motifs.isEmpty())
                p_.cliquer(motifs.at(int(hasard_() % motifs.size())));
        }
        p_.attendre(300, kImage);
        p_.cliquer(c->valider());
        p_.attendre(300, kImage);
        if (!c->btInv())
            return false;
        p_.cliquer(QPointF(10, p_.app.hauteurScene - 10));
        p_.attendre(700, kImage);
        return true;
    }

    void quitter()
    {
        app::CadreExercice *c = p_.app.cadre();
        QVERIFY(c);
        p_.cliquer(c->bandeau()->part(app::ids::btQuit));
        p_.attendre(400, kImage);
        QVERIFY(c->popup());
        p_.cliquer(c->popup()->part(app::ids::btValider));
        p_.attendre(1200, kImage);
        QVERIFY(p_.app.accueil());
    }

    // The card opened, names typed, a code made, the card closed.
    void faireCode()
    {
        app::Bilan *b = p_.app.cadre()->bilan();
        p_.cliquer(b->part(app::idsResultats::btGenererQR));
        p_.attendre(500, kImage);
        app::CarteQR *carte = b->carte();
        QVERIFY(carte);
        p_.cliquer(carte->champNom()->graphicsProxyWidget());
        QTest::keyClicks(p_.app.vue(), QStringLiteral("Martin"));
        p_.cliquer(carte->champPrenom()->graphicsProxyWidget());
        QTest::keyClicks(p_.app.vue(), QStringLiteral("Lou"));
        p_.cliquer(carte->carte()->part(app::idsResultats::btValider));
        QCOMPARE(carte->etat(), 2);
        QCOMPARE(essai::compterImagesQR(*p_.app.scene()), 1);
        p_.cliquer(carte->carte()->part(app::idsResultats::btMenu));
        p_.attendre(500, kImage);
    }

    void retourAccueil()
    {
        app::Bilan *b = p_.app.cadre()->bilan();
        p_.cliquer(b->part(app::idsResultats::btRetourMenu));
        p_.attendre(1600, kImage);
        QVERIFY(p_.app.accueil());
    }

private:
    QPointF auHasard(const QRectF &r)
    {
        std::uniform_real_distribution<double> u(0, 1);
        return {r.left() + u(hasard_) * r.width(), r.top() + u(hasard_) * r.height()};
    }

    essai::Programme &p_;
    std::mt19937 hasard_{5};
};

QString ecrire(const Mesure &m)
{
    return QStringLiteral("%1 objets, %2 items, %3 Mo").arg(m.objets).arg(m.items).arg(m.memoireKo / 1024.0, 0, 'f', 1);
}

// The classes whose count moved, to say what leaked.
QString ecarts(const Mesure &base, const Mesure &fin)
{
    std::map<QString, qint64> d;
    for (const auto &[classe, n] : fin.classes)
        d[classe] += n;
    for (const auto &[classe, n] : base.classes)
        d[classe] -= n;
    QString texte;
    for (const auto &[classe, n] : d)
        if (n != 0)
            texte += QStringLiteral(" %1 %2%3").arg(classe, n > 0 ? QStringLiteral("+") : QString()).arg(n);
    return texte;
}

// The levels after the warm-up hold to the end, within the slack.
void comparer(const Mesure &base, const Mesure &fin, const char *quoi)
{
    const QString texte = QStringLiteral("%1 : %2 au départ, %3 à la fin").arg(QLatin1String(quoi), ecrire(base), ecrire(fin));
    qInfo("%s", qPrintable(texte));
    if (const QString e = ecarts(base, fin); !e.isEmpty())
        qInfo("Objets en plus ou en moins :%s", qPrintable(e));
    QVERIFY2(fin.objets <= base.objets + kEcartObjets, qPrintable(texte));
    QVERIFY2(fin.items <= base.items + kEcartItems, qPrintable(texte));
    if (kMesurerMemoire)
        QVERIFY2(fin.memoireKo <= base.memoireKo + kEcartMemoireKo, qPrintable(texte));
}

} // namespace

class TestFuites : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void allersRetours();
    void exercicesComplets();
};

void TestFuites::initTestCase()
{
    QVERIFY(qtHookData[1] >= 5); // the table has the two object slots
    Vivants &v = vivants();
    v.principal = QThread::currentThread();
    v.precedentAjout = qtHookData[3];
    v.precedentRetrait = qtHookData[4];
    qtHookData[3] = reinterpret_cast<quintptr>(&ajout);
    qtHookData[4] = reinterpret_cast<quintptr>(&retrait);
}

void TestFuites::cleanupTestCase()
{
    qtHookData[3] = vivants().precedentAjout;
    qtHookData[4] = vivants().precedentRetrait;
}

// Home, the about panel, an exercise, two answers, quit, home: again and again,
// each exercise in turn.
void TestFuites::allersRetours()
{
    essai::Journal journal;
    const int n = entierEnv("VELMORA_FUITES_ALLERS", kAllers);
    essai::Programme p(17, {1366, 768}, exercices::installer);
    Eleve eleve(p);
    p.attendre(1200, kImage);
    Mesure base, pire;
    for (int i = 0; i < n; ++i) {
        eleve.voirInfos();
        eleve.ouvrir(1 + i % 3);
        for (int q = 0; q < 2; ++q)
            QVERIFY(eleve.repondre());
        eleve.quitter();
        if (QTest::currentTestFailed())
            return;
        const Mesure m = eleve.mesurer();
        if (QTest::currentTestFailed())
            return;
        if (i % 25 == 0)
            qInfo("%d : %s", i, qPrintable(ecrire(m)));
        if (i == 2) // each exercise visited once
            base = pire = m;
        // Memory settles later: the five tilings and Qt's pixmap cache fill over
        // the first visits, then the level stays flat.
        if (i == std::max(2, n / 8))
            base.memoireKo = pire.memoireKo = m.memoireKo;
        if (m.objets > pire.objets)
            pire.objets = m.objets, pire.classes = m.classes;
        pire.items = std::max(pire.items, m.items);
        pire.memoireKo = std::max(pire.memoireKo, m.memoireKo);
    }
    comparer(base, pire, "allers et retours (au plus haut)");
    QVERIFY2(journal.relever().isEmpty(), "avertissements");
}

// Whole exercises of five questions to the results panel, a QR code now and then,
// and back home.
void TestFuites::exercicesComplets()
{
    essai::Journal journal;
    const int n = entierEnv("VELMORA_FUITES_EXERCICES", kExercices);
    essai::Programme p(23, {1366, 768}, exercices::installer);
    Eleve eleve(p);
    p.attendre(1200, kImage);
    Mesure base, premier, fin;
    for (int i = 0; i < n; ++i) {
        p.cliquer(p.app.accueil()->boutonNombre(5));
        p.attendre(300, kImage);
        eleve.ouvrir(1 + i % 3);
        QCOMPARE(p.app.reglages.nbQuestions, 5);
        for (int q = 0; q < 5; ++q)
            QVERIFY2(eleve.repondre(), qPrintable(QStringLiteral("exercice %1, question %2").arg(i).arg(q + 1)));
        QVERIFY(p.app.cadre()->bilan());
        if (i % 5 == 1)
            eleve.faireCode();
        eleve.retourAccueil();
        if (QTest::currentTestFailed())
            return;
        const Mesure m = eleve.mesurer();
        if (QTest::currentTestFailed())
            return;
        if (i == 0)
            premier = m;
        if (i == 2)
            base = m;
        fin = m;
    }
    qInfo("Mémoire résidente après 1 exercice : %.1f Mo ; après %d : %.1f Mo", premier.memoireKo / 1024.0, n,
          fin.memoireKo / 1024.0);
    comparer(base, fin, "exercices complets");
    QVERIFY2(journal.relever().isEmpty(), "avertissements");
}

int main(int argc, char **argv)
{
    QHashSeed::setDeterministicGlobalSeed();
    QApplication application(argc, argv);
    TestFuites test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fuites.moc"
