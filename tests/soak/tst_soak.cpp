// A restless pupil: thousands of random but possible pointer actions on the real
// view, from start-up, through every screen the program has, with the animation
// clock moved by the test. After each action nothing may have crashed, warned or
// reached a state the program can never be in, and no action may hang. The
// slowest action and frame are reported as figures: on a loaded machine they
// measure the machine.
//
// VELMORA_SOAK_ACTIONS and VELMORA_SOAK_SEED make a longer or another run by hand,
// VELMORA_SOAK_PENDU_S sets how long an action may take before it counts as a
// hang; a failure prints its seed and its last actions so that it replays.
#include "tests/soak/guetteur.h"
#include "tests/support/journal.h"
#include "tests/support/programme.h"
#include "tests/support/scene.h"

#include "app/accueil.h"
#include "app/bilan.h"
#include "app/ids.h"
#include "app/infos.h"
#include "app/qrcarte.h"
#include "exercices/installation.h"
#include "geom/grille.h"

#include <QElapsedTimer>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyleHints>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <map>
#include <random>

namespace {

constexpr std::uint64_t kGraineParDefaut = 20240917;
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer slows everything about four times: a shorter walk.
constexpr int kActionsParDefaut = 800;
constexpr qint64 kPenduS = 60;
#else
constexpr int kActionsParDefaut = 1500;
// An action takes under 0.1 s on an idle machine; a hundred times that, on a
// small machine under load, is still no hang.
constexpr qint64 kPenduS = 20;
#endif
// A walk this long from the fixed seed must reach every screen.
constexpr int kActionsPourToutVoir = 1500;

qint64 entierEnv(const char *nom, qint64 defaut)
{
    bool ok = false;
    const qint64 v = qEnvironmentVariable(nom).toLongLong(&ok);
    return ok ? v : defaut;
}

// Names as a class types them: the awkward ones most of all.
const QStringList kSaisies{
    QStringLiteral("Dupont"),   QStringLiteral("Léa"),        QStringLiteral("Li"),
    QStringLiteral("   "),      QStringLiteral("Du;pont"),    QStringLiteral("Zoë 😀"),
    QStringLiteral("مريم"),     QStringLiteral("E\u0301lodie"), QString(41, QChar(u'é')),
    QStringLiteral("a\nb"),     QStringLiteral(",;,"),        QStringLiteral("李小龍"),
};

// What happened on the screen, tallied for the run's report.
struct Releve {
    std::map<QString, int> actions;
    int exercices[4] = {};
    int bilans = 0, cartes = 0, codes = 0, mails = 0;
    qint64 pire = 0;
    QString pireAction;
};

class Singe {
public:
    Singe(essai::Programme &p, std::uint64_t graine) : p_(p), hasard_(graine) {}

    // One action; returns what it did, for the replay log.
    QString agir()
    {
        armerMail();
        const double r = uniforme();
        if (carteOuverte() && r < 0.25)
            return taper();
        if (r < 0.30)
            return cliquerCible();
        if (r < 0.38)
            return cliquerAuHasard();
        if (r < 0.42)
            return doubleClic();
        if (r < 0.48)
            return appuiLong();
        if (r < 0.60)
            return glisserPoint();
        if (r < 0.67)
            return toucherCible();
        if (r < 0.72)
            return taper();
        if (r < 0.73)
            return quitter();
        return attendre();
    }

    Releve releve;

    // Time spent in the frames of the action under way, taken out of its own time:
    // each frame is reported by itself.
    qint64 tempsImages() { return std::exchange(tempsImages_, 0); }
    qint64 pireImage() const { return pireImage_; }

private:
    // Short waits at 60 frames a second; long ones at 20, as on a slow classroom
    // computer (and three times quicker to run).
    void avancer(int ms)
    {
        const int image = ms <= 100 ? 16 : 50;
        for (; ms > 0; ms -= image) {
            QElapsedTimer montre;
            montre.start();
            p_.attendre(std::min(ms, image), image);
            const qint64 t = montre.elapsed();
            tempsImages_ += t;
            pireImage_ = std::max(pireImage_, t);
        }
    }

    double uniforme() { return std::uniform_real_distribution<double>(0, 1)(hasard_); }
    int entier(int n) { return std::uniform_int_distribution<int>(0, n - 1)(hasard_); }
    QPointF pointDans(const QRectF &r)
    {
        const QRectF z = r.intersected(p_.rectScene().adjusted(1, 1, -1, -1));
        return {z.left() + uniforme() * z.width(), z.top() + uniforme() * z.height()};
    }
    QPointF pointAuHasard() { return pointDans(p_.rectScene()); }

    // The mail button would hand a link to the desktop: count it instead.
    void armerMail()
    {
        app::Accueil *a = p_.app.accueil();
        if (a && a->infos() && a->infos() != infosArmees_) {
            infosArmees_ = a->infos();
            a->infos()->setOuvreurLien([this](const QUrl &) { return ++releve.mails, true; });
        }
    }

    // A pupil goes for what moves the exercise on more often than for the rest,
    // and rarely for the quit button, or no exercise would ever end.
    double poids(const QGraphicsObject *o) const
    {
        const app::CadreExercice *c = p_.app.cadre();
        if (const app::Accueil *a = p_.app.accueil()) {
            // Curious: the exercise tried least is tried first.
            const int *vus = releve.exercices;
            const int moins = *std::min_element(vus + 1, vus + 4);
            for (int k = 1; k <= 3; ++k)
                if (o == a->bouton(k))
                    return vus[k] == moins ? 4 : 1;
        }
        if (!c)
            return 1;
        // Names typed, the card's make-the-code button draws the eye.
        if (carteOuverte() && o == c->bilan()->carte()->carte()->part(app::idsResultats::btValider))
            return 4;
        if (o == c->valider() || o == c->btInv())
            return 6;
        if (o == c->bandeau()->part(app::ids::btQuit))
            return 0.1;
        // More often cancelled than confirmed, or it ends the exercise every time.
        if (c->popup() && o == c->popup()->part(app::ids::btAnnuler))
            return 3;
        return 1;
    }

    QGraphicsObject *cible()
    {
        const QList<QGraphicsObject *> liste = essai::cibles(*p_.app.scene());
        double total = 0;
        for (const QGraphicsObject *o : liste)
            total += poids(o);
        double x = uniforme() * total;
        for (QGraphicsObject *o : liste)
            if ((x -= poids(o)) <= 0)
                return o;
        return liste.value(0);
    }

    // Mostly the middle of the object, sometimes anywhere on it.
    QPointF pointSur(const QGraphicsObject *o)
    {
        const QRectF r = o->sceneBoundingRect();
        return uniforme() < 0.7 && p_.rectScene().contains(r.center()) ? r.center() : pointDans(r);
    }

    static QString decrire(const QGraphicsObject *o)
    {
        QString nom = o->metaObject()->className();
        if (auto *s = qobject_cast<const platform::SymbolPart *>(o))
            nom += QLatin1Char(' ') + s->id();
        else if (!o->objectName().isEmpty())
            nom += QLatin1Char(' ') + o->objectName();
        return nom;
    }
    static QString decrire(QPointF p) { return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 0).arg(p.y(), 0, 'f', 0); }

    QString compter(const QString &quoi, const QString &detail)
    {
        ++releve.actions[quoi];
        return quoi + QLatin1Char(' ') + detail;
    }

    QString cliquerCible()
    {
        QGraphicsObject *o = cible();
        if (!o)
            return cliquerAuHasard();
        const QPointF pt = pointSur(o);
        const QString d = decrire(o) + QLatin1Char(' ') + decrire(pt);
        p_.cliquer(pt);
        return compter(QStringLiteral("clic"), d);
    }
    QString cliquerAuHasard()
    {
        const QPointF pt = pointAuHasard();
        p_.cliquer(pt);
        return compter(QStringLiteral("clic au hasard"), decrire(pt));
    }
    QString doubleClic()
    {
        QGraphicsObject *o = cible();
        const QPointF pt = o ? pointSur(o) : pointAuHasard();
        const QString d = (o ? decrire(o) + QLatin1Char(' ') : QString()) + decrire(pt); // before o may go
        p_.doubleCliquer(pt);
        return compter(QStringLiteral("double clic"), d);
    }
    QString toucherCible()
    {
        QGraphicsObject *o = cible();
        const QPointF pt = o ? pointSur(o) : pointAuHasard();
        const QString d = (o ? decrire(o) + QLatin1Char(' ') : QString()) + decrire(pt);
        p_.toucher(pt);
        return compter(QStringLiteral("toucher"), d);
    }
    // A press held while time passes, a wander, then the release somewhere else.
    QString appuiLong()
    {
        QGraphicsObject *o = cible();
        const QPointF de = o ? pointSur(o) : pointAuHasard(), a = pointAuHasard();
        const int ms = entier(400);
        QWidget *v = p_.viewport();
        QTest::mousePress(v, Qt::LeftButton, {}, p_.ecran(de));
        avancer(ms / 2);
        QTest::mouseMove(v, p_.ecran((de + a) / 2));
        avancer(ms / 2);
        QTest::mouseRelease(v, Qt::LeftButton, {}, p_.ecran(a));
        return compter(QStringLiteral("appui long"), QStringLiteral("%1 -> %2, %3 ms").arg(decrire(de), decrire(a)).arg(ms));
    }
    // A draggable point taken by mouse or finger and dropped on the grid, or off it.
    QString glisserPoint()
    {
        const QList<geom::PointMobile *> points = essai::pointsMobiles(*p_.app.scene());
        if (points.isEmpty())
            return cliquerCible();
        geom::PointMobile *pm = points.at(entier(int(points.size())));
        const QPointF de = pm->sceneBoundingRect().center();
        const app::CadreExercice *c = p_.app.cadre();
        const QRectF zone = c && c->grille() && uniforme() < 0.85 ? c->grille()->sceneBoundingRect() : p_.rectScene();
        const QPointF a = pointDans(zone);
        const bool doigt = uniforme() < 0.5;
        p_.glisser(de, a, doigt);
        return compter(doigt ? QStringLiteral("glisser au doigt") : QStringLiteral("glisser"),
                       QStringLiteral("%1 -> %2").arg(decrire(de), decrire(a)));
    }
    bool carteOuverte() const
    {
        const app::CadreExercice *c = p_.app.cadre();
        return c && c->bilan() && c->bilan()->carte();
    }
    // Typing goes to whichever field has the keyboard; Return and Backspace too.
    QString taper()
    {
        if (!carteOuverte())
            return attendre();
        // Now and then into the other field first, with a click on it.
        const app::CarteQR *carte = p_.app.cadre()->bilan()->carte();
        if (uniforme() < 0.3 && carte->champPrenom()->graphicsProxyWidget()->isVisible()) {
            QLineEdit *champ = uniforme() < 0.5 ? carte->champNom() : carte->champPrenom();
            p_.cliquer(champ->graphicsProxyWidget());
        }
        const int k = entier(int(kSaisies.size()) + 2);
        QString texte;
        if (k == int(kSaisies.size()))
            QTest::keyClick(p_.app.vue(), Qt::Key_Return);
        else if (k == int(kSaisies.size()) + 1)
            QTest::keyClick(p_.app.vue(), Qt::Key_Backspace);
        else {
            texte = kSaisies.at(k);
            for (char32_t u : texte.toUcs4()) {
                const QString t = QString::fromUcs4(&u, 1);
                const Qt::Key touche = u == U'\n' ? Qt::Key_Return : Qt::Key_unknown;
                QTest::sendKeyEvent(QTest::Press, p_.app.vue(), touche, t, Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, p_.app.vue(), touche, t, Qt::NoModifier);
            }
        }
        const QString champs = QStringLiteral(" -> \"%1\" \"%2\"").arg(carte->champNom()->text(), carte->champPrenom()->text());
        return compter(QStringLiteral("taper"), (k < int(kSaisies.size()) ? QStringLiteral("\"%1\"").arg(texte)
                                                                           : QStringLiteral("touche %1").arg(k))
                                                    + champs);
    }
    // The quit button in whatever phase the exercise is.
    QString quitter()
    {
        app::CadreExercice *c = p_.app.cadre();
        if (!c)
            return cliquerCible();
        p_.cliquer(c->bandeau()->part(app::ids::btQuit));
        return compter(QStringLiteral("quitter"), {});
    }
    // Time passes: often within an animation, sometimes long enough to end them all.
    QString attendre()
    {
        static constexpr int durees[] = {8, 16, 50, 100, 150, 200, 300, 500, 1000};
        const int ms = durees[entier(int(std::size(durees)))];
        avancer(ms);
        return compter(QStringLiteral("attendre"), QString::number(ms));
    }

    essai::Programme &p_;
    std::mt19937_64 hasard_;
    QPointer<app::Infos> infosArmees_;
    qint64 tempsImages_ = 0, pireImage_ = 0;
};

// The states the program can never be in; an empty text when all is well.
QString etatImpossible(essai::Programme &p)
{
    const QGraphicsScene &scene = *p.app.scene();
    app::CadreExercice *c = p.app.cadre();
    if (bool(c) == bool(p.app.accueil()))
        return QStringLiteral("ni un écran ni l'autre, ou les deux");
    if (const int n = essai::compterSymboles(scene, app::ids::popup); n > 1)
        return QStringLiteral("%1 confirmations de sortie").arg(n);
    if (const int n = essai::compterCouchesContinuer(scene); n > 1)
        return QStringLiteral("%1 couches continuer").arg(n);
    if (const int n = essai::compterImagesQR(scene); n > 1)
        return QStringLiteral("%1 images QR").arg(n);
    if (const int n = essai::compterSymboles(scene, app::idsResultats::bilan); n > 1)
        return QStringLiteral("%1 panneaux de résultats").arg(n);
    if (!c)
        return {};

    const app::Progres &pr = p.app.cadre()->progres();
    const int nb = p.app.reglages.nbQuestions;
    if (pr.numQuestion < 1 || pr.numQuestion > nb)
        return QStringLiteral("question %1 sur %2").arg(pr.numQuestion).arg(nb);
    if (pr.nbRepJuste < 0 || pr.nbRepJuste > pr.numQuestion)
        return QStringLiteral("%1 justes à la question %2").arg(pr.nbRepJuste).arg(pr.numQuestion);
    static const QRegularExpression compteur(QStringLiteral("^(\\d+) sur (\\d+)$"));
    if (const QString t = c->texteCompteur(); !t.isEmpty()) {
        const QRegularExpressionMatch m = compteur.match(t);
        if (!m.hasMatch() || m.captured(2).toInt() != nb || m.captured(1).toInt() < 1 || m.captured(1).toInt() > nb)
            return QStringLiteral("compteur \"%1\" pour %2 questions").arg(t).arg(nb);
    }

    // One handler per button: a click judges, continues or closes once.
    const char *clic = SIGNAL(clicked());
    const std::pair<const QObject *, const char *> boutons[] = {
        {c->valider(), "valider"},
        {c->btInv(), "couche continuer"},
        {c->bandeau()->part(app::ids::btQuit), "quitter"},
        {c->popup() ? c->popup()->part(app::ids::btAnnuler) : nullptr, "annuler la sortie"},
        {c->popup() ? c->popup()->part(app::ids::btValider) : nullptr, "confirmer la sortie"},
    };
    for (const auto &[bouton, nom] : boutons)
        if (const int n = essai::recepteurs(bouton, clic); n > 1)
            return QStringLiteral("%1 gestionnaires sur « %2 »").arg(n).arg(QLatin1String(nom));
    return {};
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void eleveAgite_data();
    void eleveAgite();
};

// The two screens school computers have most.
void TestSoak::eleveAgite_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestSoak::eleveAgite()
{
    QFETCH(QSize, ecran);
    const std::uint64_t graine = std::uint64_t(entierEnv("VELMORA_SOAK_SEED", qint64(kGraineParDefaut)));
    const int nbActions = int(entierEnv("VELMORA_SOAK_ACTIONS", kActionsParDefaut));
    const qint64 pendu = entierEnv("VELMORA_SOAK_PENDU_S", kPenduS);
    const bool trace = entierEnv("VELMORA_SOAK_TRACE", 0) != 0; // every action to the log
    qInfo("Graine %llu, %d actions, bloqué au-delà de %lld s par action", qulonglong(graine), nbActions, pendu);

    essai::Journal journal;
    essai::Programme p(graine, ecran, exercices::installer);
    Singe singe(p, graine);
    std::deque<QString> dernieres;
    // The replay line and the last actions go to the log in full; the failure
    // message itself stays short, QtTest cuts long ones.
    auto rejouer = [&](int i, const QString &faute) {
        qInfo("Échec à l'action %d ; rejouer avec VELMORA_SOAK_SEED=%llu VELMORA_SOAK_ACTIONS=%d", i,
              qulonglong(graine), i + 1);
        for (const QString &a : dernieres)
            qInfo("    %s", qPrintable(a));
        return QStringLiteral("action %1, graine %2 : %3").arg(i).arg(graine).arg(faute);
    };

    QPointer<app::CadreExercice> cadreVu;
    QPointer<app::Bilan> bilanVu;
    QPointer<app::CarteQR> carteVue, codeVu;
    QElapsedTimer total;
    total.start();
    essai::Guetteur guetteur(std::chrono::seconds(pendu), graine);
    for (int i = 0; i < nbActions; ++i) {
        QElapsedTimer montre;
        montre.start();
        guetteur.debut(i);
        const QString action = singe.agir();
        QCoreApplication::processEvents(); // paints, and deletes what was left for later
        guetteur.fin();
        const qint64 ms = montre.elapsed() - singe.tempsImages();
        dernieres.push_back(QStringLiteral("%1: %2 [%3 ms]").arg(i).arg(action).arg(ms));
        if (trace)
            qInfo("%s", qPrintable(dernieres.back()));
        if (dernieres.size() > 25)
            dernieres.pop_front();
        if (ms > singe.releve.pire)
            singe.releve.pire = ms, singe.releve.pireAction = action;

        QString faute = journal.relever().join(QLatin1Char('\n'));
        if (faute.isEmpty())
            faute = etatImpossible(p);
        if (!faute.isEmpty())
            QFAIL(qPrintable(rejouer(i, faute)));

        // Tally the screens reached.
        if (app::CadreExercice *c = p.app.cadre()) {
            if (c != cadreVu)
                cadreVu = c, ++singe.releve.exercices[int(c->type())];
            if (c->bilan() && c->bilan() != bilanVu)
                bilanVu = c->bilan(), ++singe.releve.bilans;
            if (c->bilan() && c->bilan()->carte() && c->bilan()->carte() != carteVue)
                carteVue = c->bilan()->carte(), ++singe.releve.cartes;
            if (carteVue && carteVue->contientQR() && carteVue != codeVu)
                codeVu = carteVue, ++singe.releve.codes;
        }
    }
    const double secondes = std::max<qint64>(total.elapsed(), 1) / 1000.0;

    const Releve &b = singe.releve;
    QString actions;
    for (const auto &[quoi, n] : b.actions)
        actions += QStringLiteral(" %1 %2,").arg(quoi).arg(n);
    qInfo("%d actions en %.1f s : %.0f actions par seconde ; la plus longue %lld ms (%s)", nbActions, secondes,
          nbActions / secondes, b.pire, qPrintable(b.pireAction));
    qInfo("L'image la plus longue : %lld ms", singe.pireImage());
    qInfo("Exercices ouverts : point %d, figure %d, pavage %d ; résultats %d, cartes QR %d, codes faits %d, liens mail %d",
          b.exercices[1], b.exercices[2], b.exercices[3], b.bilans, b.cartes, b.codes, b.mails);
    qInfo("Actions :%s", qPrintable(actions));

    // The fixed run must have walked the whole program, or it proves little.
    if (graine == kGraineParDefaut && nbActions >= kActionsPourToutVoir) {
        for (int t = 1; t <= 3; ++t)
            QVERIFY2(b.exercices[t] > 0, qPrintable(QStringLiteral("exercice %1 jamais ouvert").arg(t)));
        QVERIFY2(b.bilans > 0, "jamais de panneau de résultats");
        QVERIFY2(b.cartes > 0, "jamais de carte QR");
    }
}

int main(int argc, char **argv)
{
    // The same seed must give the same run: no per-process hash order.
    QHashSeed::setDeterministicGlobalSeed();
    QApplication application(argc, argv);
    // Touches carry the wall clock's time, so whether two taps make a double tap
    // would depend on the machine's speed: never, here. The walk's own double
    // clicks are sent as such.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    TestSoak test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_soak.moc"
