#include "tests/support/codes.h"
#include "tests/support/programme.h"
#include "app/accueil.h"
#include "app/application.h"
#include "app/bilan.h"
#include "app/cadreexercice.h"
#include "app/couche.h"
#include "app/fenetre.h"
#include "app/hasard.h"
#include "app/miseenpage.h"
#include "app/palette.h"
#include "app/reglages.h"
#include "geom/grille.h"
#include "platform/artwork.h"
#include "platform/effects.h"
#include "platform/manualclock.h"
#include "platform/platforminfo.h"
#include "platform/symbol.h"

#include <QGraphicsView>
#include <QPixmapCache>
#include <QTextDocument>
#include <QtTest>

#include <map>

using app::Application;
using app::Reglages;
using platform::SymbolPart;

namespace {

// A fixed non-Windows name keeps the window at size s instead of full screen, so the layouts
// tested depend on the size given and not on the machine running the tests.
platform::PlatformInfo linux(QSize s) { return {QStringLiteral("Debian GNU/Linux 12"), s}; }

// Gives an invalid colour when the item has no tint effect or the effect is not tinted. Callers
// can therefore test "no tint" with isValid(), and comparing with an expected colour fails for an
// untinted item.
QColor teinte(const QGraphicsItem *item)
{
    auto *e = qobject_cast<platform::TintShadowEffect *>(item->graphicsEffect());
    return e && e->isTinted() ? e->tintColor() : QColor();
}

// Clicks an item of the scene through the real view, as a pupil would.
void cliquer(Application &a, const QGraphicsItem *item)
{
    // The click lands on the centre of the item's bounding rectangle, in viewport pixels. Whatever
    // lies on top at that point gets it, so an item covered by a layer is not reached; the quit
    // tests rely on this.
    const QPoint p = a.vue()->mapFromScene(item->sceneBoundingRect().center());
    QTest::mouseClick(a.vue()->viewport(), Qt::LeftButton, {}, p);
}

// Clicks a bare scene point, for layers that cover the screen and have no particular spot to aim
// at.
void cliquerEn(Application &a, QPointF scene)
{
    QTest::mouseClick(a.vue()->viewport(), Qt::LeftButton, {}, a.vue()->mapFromScene(scene));
}

} // namespace

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void reglages_data();
    void reglages();
    void aleaSuitSaLoi();
    void indiceAuHasardDonneMoitieAuxBouts();
    void miseEnPage_data();
    void miseEnPage();
    void grilleGardeHuitRangees_data();
    void grilleGardeHuitRangees();

    void accueilAuDemarrage();
    void clicsIgnoresAvantCablage();
    void clicsDesReglages();
    void choixVideNOuvreRien();
    void retourAccueilRemetLesDefauts();
    void pleinEcranSeulementSousWindows();
    void placeFenetre_data();
    void placeFenetre();
    void fenetreDansLaZoneAvecSonCadre();
    void tailleDeMiseEnPage_data();
    void tailleDeMiseEnPage();
    void petitEcranMontreEnEntier_data();
    void petitEcranMontreEnEntier();
    void fenetreAgrandiePendantUnExercice();
    void agrandirGardeLesReglages();
    void fermerLaFenetrePendantUnExercice();

    void quitterPuisAnnulerPendantLaCoucheContinuer();
    void annulerDeuxFoisPuisRouvrir();
    void quitterPendantLeRetraitDuBoutonValider();
    void scoreAffiche_data();
    void scoreAffiche();
    void sensApresLeTexte_data();
    void sensApresLeTexte();
    void erreurLueCommeLaConsigne_data() { sensApresLeTexte_data(); }
    void erreurLueCommeLaConsigne();
    void ecransALaTaille_data();
    void ecransALaTaille();
    void ecransOuvertsSansDessiner_data();
    void ecransOuvertsSansDessiner();
    void titreApparaitSansDessiner_data() { ecransOuvertsSansDessiner_data(); }
    void titreApparaitSansDessiner();
};

// Each row: clicks on the settings (k = 1..5 check box k, 6 the all toggle), then
// the expected slots and chosen codes.
void TestApp::reglages_data()
{
    // In the expected list, slot k belongs to click k: 1 to 5 are the check boxes, in the order
    // SA, SC, T, R, H, and 6 is the all toggle. Slot 0 stays 0 in every row.
    QTest::addColumn<QList<int>>("clics");
    QTest::addColumn<QList<int>>("attendus");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("start") << QList<int>{} << QList<int>{0, 1, 1, 1, 1, 0, 0} << QStringList{"SA", "SC", "T", "R"};
    QTest::newRow("tick H with the four on") << QList<int>{5} << QList<int>{0, 1, 1, 1, 1, 1, 1}
                                             << QStringList{"SA", "SC", "T", "R", "H"};
    // Click 5 completes the five, which raises slot 6 by itself; click 2 then clears slot 2 and
    // drops slot 6 with it, leaving {0, 1, 0, 1, 1, 1, 0}.
    QTest::newRow("untick one of five") << QList<int>{5, 2} << QList<int>{0, 1, 0, 1, 1, 1, 0}
                                        << QStringList{"SA", "T", "R", "H"};
    QTest::newRow("tick it again") << QList<int>{5, 2, 2} << QList<int>{0, 1, 1, 1, 1, 1, 1}
                                   << QStringList{"SA", "SC", "T", "R", "H"};
    QTest::newRow("all on") << QList<int>{6} << QList<int>{0, 1, 1, 1, 1, 1, 1} << QStringList{"SA", "SC", "T", "R", "H"};
    // Switching the toggle off is not the reverse of switching it on: slot 6 returns to 0 while
    // the five boxes stay ticked.
    QTest::newRow("all on then off keeps the five") << QList<int>{6, 6} << QList<int>{0, 1, 1, 1, 1, 1, 0}
                                                    << QStringList{"SA", "SC", "T", "R", "H"};
    QTest::newRow("all off from start changes nothing")
        << QList<int>{1, 1} << QList<int>{0, 1, 1, 1, 1, 0, 0} << QStringList{"SA", "SC", "T", "R"};
    // An empty choice is a legal state of the settings; it is the exercise buttons that refuse it,
    // as choixVideNOuvreRien checks.
    QTest::newRow("untick all four") << QList<int>{1, 2, 3, 4} << QList<int>{0, 0, 0, 0, 0, 0, 0} << QStringList{};
    QTest::newRow("H alone") << QList<int>{1, 2, 3, 4, 5} << QList<int>{0, 0, 0, 0, 0, 1, 0} << QStringList{"H"};
}

void TestApp::reglages()
{
    QFETCH(QList<int>, clics);
    QFETCH(QList<int>, attendus);
    QFETCH(QStringList, codes);
    Reglages r;
    // The clicks are replayed on the settings object alone, without a screen. The toggle has its
    // own method because it acts on all the boxes at once.
    for (int k : clics)
        k == 6 ? r.choixTransfo6() : r.choixTransfo(k);
    // Slots and codes are compared separately because the toggle has a slot but no code: with
    // everything on, six slots are 1 and five codes come out.
    QCOMPARE(QList<int>(r.tabTransfo.begin(), r.tabTransfo.end()), attendus);
    QCOMPARE(r.recapTransfo(), codesDe(codes));
}

void TestApp::aleaSuitSaLoi()
{
    platform::RandomSource hasard(7);
    std::map<double, int> compte;
    const int n = 200000;
    // The last argument is a value the draw must not return. 0.7 is not a multiple of the step 1,
    // so it excludes nothing and all 11 whole numbers from -5 to 5 have to turn up.
    for (int i = 0; i < n; ++i)
        ++compte[app::alea(hasard, -5, 5, 1, 0.7)];
    QCOMPARE(int(compte.size()), 11);
    for (const auto &[v, c] : compte) {
        // The two ends are half as likely as the inner values: 2 × 0.05 + 9 × 0.1 = 1. With 200000
        // draws the standard error is under 0.0007, so a margin of 0.004 leaves room for chance
        // but not for a uniform law, which would give 0.091 everywhere.
        const double attendu = (v == -5 || v == 5) ? 0.05 : 0.1;
        QVERIFY2(qAbs(double(c) / n - attendu) < 0.004, qPrintable(QStringLiteral("%1: %2").arg(v).arg(c)));
    }
    // Here the excluded value is one the draw could otherwise give, so it must never appear.
    for (int i = 0; i < 20000; ++i)
        QVERIFY(app::alea(hasard, -5, 5, 1, 2) != 2);
    // Bounds in either order, steps below one.
    for (int i = 0; i < 2000; ++i) {
        const double v = app::alea(hasard, 2, -2, 0.5, 0.7);
        QVERIFY(v >= -2 && v <= 2);
        // Doubling a multiple of 0.5 gives a whole number, as 1.5 gives 3, so a value off the step
        // would differ from its rounding.
        QCOMPARE(v * 2, std::round(v * 2));
    }
}

void TestApp::indiceAuHasardDonneMoitieAuxBouts()
{
    platform::RandomSource hasard(3);
    std::vector<int> compte(5, 0);
    const int n = 100000;
    // The result indexes the vector directly, so it has to stay within 0 to 4.
    for (int i = 0; i < n; ++i)
        ++compte[app::indiceAuHasard(hasard, 5)];
    // Same shape of law as alea: each end gets half the share of an inner index, 2 × 0.125 + 3 ×
    // 0.25 = 1.
    QVERIFY(qAbs(compte[0] / double(n) - 0.125) < 0.006);
    QVERIFY(qAbs(compte[4] / double(n) - 0.125) < 0.006);
    QVERIFY(qAbs(compte[2] / double(n) - 0.25) < 0.006);
}

void TestApp::miseEnPage_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<double>("hG");
    QTest::addColumn<QPointF>("coin");
    QTest::addColumn<int>("ymax");
    // The grid is 0.6 of the width over 12 columns: 1152 / 12 = 96 a square, and 9 rows make 864,
    // plus 2 gives 866. With hB = 100, y = (1080 - 866 + 100) / 2 = 157 and x = 157 - 100 = 57.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 866.0 << QPointF(57, 157) << 4;
    // A square is 819.6 / 12 = 68.3 here. The null corner tells the test to work the expected
    // place out from the formula instead.
    QTest::newRow("1366x768") << QSize(1366, 768) << 68.3 * 9 + 2 << QPointF(0, 0) << 4;
}

void TestApp::miseEnPage()
{
    // The exercise frame built for real: grid size, place, and half-extents.
    QFETCH(QSize, ecran);
    QFETCH(double, hG);
    QFETCH(QPointF, coin);
    QFETCH(int, ymax);
    essai::Programme p(42, ecran);
    p.attendre(1000);
    p.app.ouvrirExercice(app::TypeExercice::Point);
    app::CadreExercice *c = p.app.cadre();
    QVERIFY(c);
    const QRectF g = c->grille()->sceneBoundingRect();
    QCOMPARE(g.height(), hG);
    QCOMPARE(g.width(), 0.6 * ecran.width() + 2);
    QCOMPARE(c->xmax(), 6);
    QCOMPARE(c->ymax(), ymax);
    QCOMPARE(c->espaceH(), g.width() / 12);
    const double hB = ecran.width() / 19.2;
    const double y = (ecran.height() - g.height() + hB) / 2;
    QCOMPARE(g.topLeft(), coin.isNull() ? QPointF(y - hB, y) : coin);
    // The instruction panel keeps a margin of at least x on each side.
    const QRectF panneau = c->consigne()->sceneBoundingRect();
    QVERIFY(panneau.left() >= g.right() + (y - hB) - 1);
    QVERIFY(panneau.right() <= ecran.width() - (y - hB) + 1);
    QVERIFY(panneau.bottom() <= g.bottom() + 1);
}

void TestApp::grilleGardeHuitRangees_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<int>("rangees");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 9;
    QTest::newRow("1366x768") << QSize(1366, 768) << 9;
    // At 0.6 of the width a square would be 128, and the 946.7 left under hB would hold only 7
    // whole rows. The expected 8 are possible because the grid may be narrower than 0.6 of the
    // screen.
    QTest::newRow("2560x1080 very wide") << QSize(2560, 1080) << 8;
    QTest::newRow("3840x1080") << QSize(3840, 1080) << 8;
    QTest::newRow("1080x1920 portrait") << QSize(1080, 1920) << 33;
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 9;
}

void TestApp::grilleGardeHuitRangees()
{
    QFETCH(QSize, ecran);
    QFETCH(int, rangees);
    const double hB = ecran.width() / 19.2;
    const app::GrilleExercice g = app::grilleExercice(ecran, hB);
    // Builds the grid from the computed size alone, without an application, and lets it work out
    // its own number of rows from its 12 columns.
    geom::Grille grille(g.largeur, g.hauteur, 12, 0xFFFFFD, true, 0xADECF6);
    QCOMPARE(grille.getNbCarresV(), rangees);
    // Whole division: 8 and 9 rows both give the 4 units needed above and below the axis, while 7
    // would give 3.
    QVERIFY(grille.getNbCarresV() / 2 >= 4);
    // The width is an upper limit and not an equality, since short, wide screens get a narrower
    // grid. The tiny allowance absorbs floating-point error.
    QVERIFY(g.largeur <= 0.6 * ecran.width() + 1e-9);
}

void TestApp::accueilAuDemarrage()
{
    essai::Programme p;
    app::Accueil *a = p.app.accueil();
    QVERIFY(a);
    QCOMPARE(a->titre()->opacity(), 0.0);
    p.attendre(2000);
    QCOMPARE(a->titre()->opacity(), 1.0);
    QCOMPARE(teinte(a->boutonNombre(10)), QColor(app::couleur::sarcelleFonce));
    QCOMPARE(teinte(a->ligne(5)), QColor(app::couleur::sarcelleClair));
    QCOMPARE(teinte(a->ligne(6)), QColor(app::couleur::sarcelleClair));
    QVERIFY(!teinte(a->ligne(1)).isValid());
    for (int k = 1; k <= 6; ++k) {
        SymbolPart *tick = a->caseACocher(k)->part(QStringLiteral("coche"), k);
        SymbolPart *vide = a->caseACocher(k)->part(QStringLiteral("nonCoche"), k);
        QCOMPARE(tick->isVisible() && tick->opacity() > 0, k <= 4);
        QCOMPARE(vide->isVisible() && vide->opacity() > 0, k == 5);
    }
    // The three buttons stand in the red-orange band, side by side, inside the screen.
    for (int k = 1; k <= 3; ++k) {
        const QRectF b = a->bouton(k)->sceneBoundingRect();
        QVERIFY(b.left() >= 0 && b.right() <= 1366);
        QVERIFY(b.bottom() <= 768 + 1);
    }
}

void TestApp::clicsIgnoresAvantCablage()
{
    essai::Programme p;
    app::Accueil *a = p.app.accueil();
    p.attendre(600); // the title has faded in, the panel not yet
    QVERIFY(!a->estCable());
    cliquer(p.app, a->caseACocher(1));
    cliquer(p.app, a->boutonNombre(20));
    cliquer(p.app, a->bouton(1));
    QCOMPARE(p.app.reglages.tabTransfo[1], 1);
    QCOMPARE(p.app.reglages.nbQuestions, 10);
    QCOMPARE(p.app.accueil(), a);
    p.attendre(300);
    QVERIFY(a->estCable());
}

void TestApp::clicsDesReglages()
{
    essai::Programme p;
    app::Accueil *a = p.app.accueil();
    p.attendre(1000);
    cliquer(p.app, a->boutonNombre(20));
    p.attendre(600);
    QCOMPARE(p.app.reglages.nbQuestions, 20);
    QCOMPARE(teinte(a->boutonNombre(20)), QColor(app::couleur::sarcelleFonce));
    QCOMPARE(teinte(a->boutonNombre(10)), QColor(app::couleur::sarcelleClair));

    cliquer(p.app, a->caseACocher(5)); // H with the other four on: all six green
    p.attendre(600);
    for (int k = 1; k <= 6; ++k)
        if (k == 5 || k == 6)
            QCOMPARE(teinte(a->ligne(k)), QColor(app::couleur::vert));
    QCOMPARE(a->caseACocher(5)->part(QStringLiteral("coche"), 5)->opacity(), 1.0);
    QCOMPARE(a->caseACocher(5)->part(QStringLiteral("nonCoche"), 5)->opacity(), 0.0);

    cliquer(p.app, a->caseACocher(6)); // all toggle off: only its row changes
    p.attendre(600);
    QCOMPARE(teinte(a->ligne(6)), QColor(app::couleur::sarcelleClair));
    QCOMPARE(teinte(a->ligne(5)), QColor(app::couleur::vert));
    QCOMPARE(p.app.reglages.recapTransfo().size(), 5);
}

void TestApp::choixVideNOuvreRien()
{
    essai::Programme p;
    app::Accueil *a = p.app.accueil();
    p.attendre(1000);
    for (int k = 1; k <= 4; ++k)
        cliquer(p.app, a->caseACocher(k));
    p.attendre(600);
    cliquer(p.app, a->bouton(2));
    p.attendre(100);
    QCOMPARE(p.app.accueil(), a);
    QVERIFY(!p.app.cadre());
}

void TestApp::retourAccueilRemetLesDefauts()
{
    essai::Programme p;
    app::Accueil *a = p.app.accueil();
    p.attendre(1000);
    cliquer(p.app, a->boutonNombre(20));
    for (int k = 1; k <= 5; ++k)
        cliquer(p.app, a->caseACocher(k)); // H alone
    p.attendre(600);
    cliquer(p.app, a->bouton(1));
    p.attendre(100);
    QVERIFY(p.app.cadre());
    QCOMPARE(p.app.codesChoisis(), codesDe({"H"}));
    QCOMPARE(p.app.cadre()->texteCompteur(), QStringLiteral("1 sur 20"));
    p.attendre(1000);
    cliquer(p.app, p.app.cadre()->bandeau()->part(QStringLiteral("btQuit")));
    p.attendre(400);
    cliquer(p.app, p.app.cadre()->popup()->part(QStringLiteral("btValider")));
    p.attendre(400);
    QVERIFY(p.app.accueil());
    QVERIFY(!p.app.cadre());
    QCOMPARE(p.app.reglages.nbQuestions, 10);
    QCOMPARE(p.app.reglages.recapTransfo(), codesDe({"SA", "SC", "T", "R"}));
    p.attendre(1000);
    QCOMPARE(teinte(p.app.accueil()->boutonNombre(10)), QColor(app::couleur::sarcelleFonce));
}

void TestApp::pleinEcranSeulementSousWindows()
{
    platform::ManualClock horloge;
    Application surLinux(linux({1024, 640}), 1);
    surLinux.show();
    QVERIFY(!surLinux.vue()->isFullScreen());
    QCOMPARE(surLinux.vue()->size(), QSize(1024, 640));
    QCOMPARE(surLinux.largeurScene, 1024.0);
    // Only the platform name decides here; the test reads the requested window state and does not
    // wait for a real full screen.
    Application surWindows({QStringLiteral("Windows 11"), {1280, 720}}, 1);
    surWindows.show();
    QVERIFY(surWindows.vue()->windowState() & Qt::WindowFullScreen);
}

void TestApp::placeFenetre_data()
{
    QTest::addColumn<QRect>("zone");
    QTest::addColumn<QMargins>("cadre");
    QTest::addColumn<QSize>("voulue");
    QTest::addColumn<QRect>("attendu");
    const QSize portable(1366, 768), minimum(1024, 640);
    QTest::newRow("écran 1366x768, barre de titre") << QRect(0, 0, 1366, 768) << QMargins(1, 20, 1, 5) << portable
                                                    << QRect(1, 20, 1364, 743);
    QTest::newRow("sans gestionnaire de fenêtres") << QRect(0, 0, 1366, 768) << QMargins() << portable
                                                   << QRect(0, 0, 1366, 768);
    QTest::newRow("tableau de bord en bas") << QRect(0, 0, 1366, 740) << QMargins(4, 30, 4, 4) << portable
                                            << QRect(4, 30, 1358, 706);
    QTest::newRow("grand écran: centrée") << QRect(0, 0, 1920, 1080) << QMargins(1, 20, 1, 5) << portable
                                          << QRect(277, 163, 1366, 768);
    QTest::newRow("second écran") << QRect(1920, 0, 1366, 768) << QMargins(1, 20, 1, 5) << portable
                                  << QRect(1921, 20, 1364, 743);
    // Too small for the smallest layout (a netbook, a laptop scaled to 150 % or
    // 200 %): the whole window on the screen all the same.
    QTest::newRow("écran de 1024x600") << QRect(0, 0, 1024, 600) << QMargins(1, 20, 1, 5) << minimum
                                       << QRect(1, 20, 1022, 575);
    QTest::newRow("1366x768 à 150 %") << QRect(0, 0, 911, 512) << QMargins() << minimum << QRect(0, 0, 911, 512);
    QTest::newRow("1366x768 à 200 %, cadre") << QRect(0, 0, 683, 384) << QMargins(1, 20, 1, 5) << minimum
                                             << QRect(1, 20, 681, 359);
}

void TestApp::tailleDeMiseEnPage_data()
{
    QTest::addColumn<QSize>("zone");
    QTest::addColumn<QSize>("attendue");
    QTest::newRow("1366x768") << QSize(1366, 768) << QSize(1366, 768);
    QTest::newRow("la plus petite") << QSize(1024, 576) << QSize(1024, 576);
    QTest::newRow("1024x600 et son cadre, 4:3") << QSize(1024, 740) << QSize(1024, 740);
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1920, 1080);
    // Enlarged evenly until 1024 x 576 fits: by 576/512 = 1.125, 576/384 = 1.5,
    // 1024/1022 = 1.00196 and 1.28; each side rounded up.
    QTest::newRow("1366x768 à 150 %") << QSize(911, 512) << QSize(1025, 576);
    QTest::newRow("1366x768 à 200 %") << QSize(683, 384) << QSize(1025, 576);
    QTest::newRow("1024x600 sous un cadre épais") << QSize(1022, 575) << QSize(1024, 577);
    QTest::newRow("carrée") << QSize(800, 800) << QSize(1024, 1024);
}

void TestApp::tailleDeMiseEnPage()
{
    QFETCH(QSize, zone);
    QFETCH(QSize, attendue);
    QCOMPARE(platform::layoutSize(zone), attendue);
}

void TestApp::petitEcranMontreEnEntier_data()
{
    QTest::addColumn<QSize>("zone");
    QTest::newRow("1366x768 à 150 %") << QSize(911, 512);
    QTest::newRow("1366x768 à 200 %") << QSize(683, 384);
    QTest::newRow("1024x600 sous un cadre épais") << QSize(1022, 575);
}

// A drawing area smaller than the smallest layout: the window keeps its size, the
// home screen and an exercise are laid out for the smallest layout and shown
// whole, scaled down.
void TestApp::petitEcranMontreEnEntier()
{
    QFETCH(QSize, zone);
    platform::ManualClock horloge;
    Application a(linux(zone), 3);
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(a.vue()));
    QCOMPARE(a.vue()->size(), zone);
    QVERIFY(a.largeurScene >= 1024 && a.hauteurScene >= 576);
    horloge.advanceBy(3000);
    const QRectF visible(QPointF(0, 0), QSizeF(zone));
    auto montre = [&](const QGraphicsItem *item) {
        return visible.adjusted(-0.5, -0.5, 0.5, 0.5).contains(a.vue()->viewportTransform().mapRect(item->sceneBoundingRect()));
    };
    for (int k = 1; k <= 3; ++k)
        QVERIFY(montre(a.accueil()->bouton(k)));
    a.ouvrirExercice(app::TypeExercice::Point);
    horloge.advanceBy(3000);
    QVERIFY(a.cadre());
    QVERIFY(montre(a.cadre()->bandeau()));
    QVERIFY(montre(a.cadre()->bandeau()->part(QStringLiteral("btQuit"))));
}

void TestApp::placeFenetre()
{
    QFETCH(QRect, zone);
    QFETCH(QMargins, cadre);
    QFETCH(QSize, voulue);
    QFETCH(QRect, attendu);
    QCOMPARE(app::placeFenetre(zone, cadre, voulue, {1024, 640}), attendu);
}

// Under a window manager: the window is framed a moment after it shows; then it
// fits, frame included, and the home screen is laid out for what is left.
void TestApp::fenetreDansLaZoneAvecSonCadre()
{
    platform::ManualClock horloge;
    Application a(linux({1366, 768}), 5);
    QMargins cadre; // not framed yet
    a.fenetre()->setZone([] { return QRect(0, 0, 1366, 768); });
    a.fenetre()->setMarges([&cadre] { return cadre; });
    a.ouvrirFenetre();
    QVERIFY(QTest::qWaitForWindowExposed(a.vue()));
    QCOMPARE(a.vue()->size(), QSize(1366, 768));

    cadre = QMargins(1, 20, 1, 5); // the window manager puts its frame round it
    QMoveEvent deplace(QPoint(1, 20), QPoint(0, 0));
    QApplication::sendEvent(a.vue(), &deplace);
    QCoreApplication::processEvents();
    QCOMPARE(a.vue()->size(), QSize(1364, 743));
    QCOMPARE(a.vue()->pos(), QPoint(0, 0)); // the frame's corner
    QCOMPARE(a.largeurScene, 1364.0);
    QCOMPARE(a.hauteurScene, 743.0);
    horloge.advanceBy(3000);
    const QRectF visible(QPointF(0, 0), QSizeF(a.vue()->viewport()->size()));
    for (int k = 1; k <= 3; ++k)
        QVERIFY(visible.contains(a.accueil()->bouton(k)->sceneBoundingRect()));

    // F11: full screen and back; the home screen follows each size.
    QTest::keyClick(a.vue(), Qt::Key_F11);
    QCoreApplication::processEvents();
    QVERIFY(a.vue()->isFullScreen());
    QCOMPARE(QSize(int(a.largeurScene), int(a.hauteurScene)), platform::layoutSize(a.vue()->viewport()->size()));
    QTest::keyClick(a.vue(), Qt::Key_F11);
    QCoreApplication::processEvents();
    QVERIFY(!a.vue()->isFullScreen());
    QCOMPARE(a.vue()->size(), QSize(1364, 743));
    QCOMPARE(QSizeF(a.largeurScene, a.hauteurScene), QSizeF(1364, 743));
}

// A pupil who has chosen 20 questions and H, then maximises the window, keeps
// both: the home screen is shown whole at the new size, not built afresh.
void TestApp::agrandirGardeLesReglages()
{
    platform::ManualClock horloge;
    Application a(linux({1366, 768}), 5);
    a.fenetre()->setZone([] { return QRect(0, 0, 1920, 1080); });
    a.fenetre()->setMarges([] { return QMargins(); });
    a.ouvrirFenetre();
    QVERIFY(QTest::qWaitForWindowExposed(a.vue()));
    horloge.advanceBy(1000);
    // Kept to compare after the resize: the same object means the home screen was not rebuilt, and
    // a rebuild would have lost the choices made below.
    app::Accueil *accueil = a.accueil();
    cliquer(a, accueil->boutonNombre(20));
    cliquer(a, accueil->caseACocher(5));
    horloge.advanceBy(600);

    a.vue()->resize(1920, 1080); // as a maximise does; offscreen has no window manager
    QCoreApplication::processEvents();
    QCOMPARE(a.vue()->viewport()->size(), QSize(1920, 1080));
    QCOMPARE(a.reglages.nbQuestions, 20);
    QCOMPARE(a.reglages.tabTransfo[5], 1);
    QCOMPARE(a.accueil(), accueil);
    QCOMPARE(teinte(accueil->boutonNombre(20)), QColor(app::couleur::sarcelleFonce));
    const QRectF visible(QPointF(0, 0), QSizeF(a.vue()->viewport()->size()));
    // The buttons are mapped to viewport pixels first, because the view's transform may have
    // changed while the scene kept its items.
    for (int k = 1; k <= 3; ++k)
        QVERIFY(visible.contains(a.vue()->mapFromScene(accueil->bouton(k)->sceneBoundingRect()).boundingRect()));
}

// Resized in the middle of an exercise (maximised, made wide and short, then
// onto a 4:3 monitor): the frame is laid out again each time at its new size, nothing
// scaled but the grid, which keeps its rows (the exercise tests check the
// question and the answer in progress).
void TestApp::fenetreAgrandiePendantUnExercice()
{
    essai::Programme p;
    p.attendre(1000);
    p.app.ouvrirExercice(app::TypeExercice::Point);
    p.attendre(600);
    app::CadreExercice *c = p.app.cadre();
    geom::Grille *g = c->grille();
    const int rangees = g->getNbCarresV();
    const QString compteur = c->texteCompteur();
    for (const QSize taille : {QSize(1600, 1000), QSize(1600, 800), QSize(1280, 1024)}) {
        const QByteArray quoi = QByteArray::number(taille.width()) + "x" + QByteArray::number(taille.height());
        p.app.vue()->resize(taille);
        QCoreApplication::processEvents();
        p.attendre(600);
        QCOMPARE(p.app.cadre(), c);
        QCOMPARE(QSizeF(p.app.largeurScene, p.app.hauteurScene), QSizeF(taille));
        QVERIFY2(p.app.vue()->transform().isIdentity(), quoi);
        // The banner across the whole new width, everything inside the screen.
        const QRectF ecran(QPointF(0, 0), QSizeF(taille));
        QVERIFY2(qAbs(c->bandeau()->sceneBoundingRect().width() - taille.width()) < 1, quoi);
        const QRectF grille = g->sceneBoundingRect(), panneau = c->consigne()->sceneBoundingRect();
        for (const QRectF &r : {grille, panneau, c->valider()->sceneBoundingRect()})
            QVERIFY2(ecran.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r), quoi);
        QVERIFY2(!grille.intersects(panneau), quoi);
        // The grid as large as the new size gives: 12 squares of 0.05 of the
        // width, or its rows filling the height below the banner.
        const double hB = c->bandeau()->sceneBoundingRect().height();
        const double cote = std::min(0.05 * taille.width(), 0.96 * (taille.height() - hB) / rangees);
        QVERIFY2(qAbs(c->espaceH() - cote) < 0.5, quoi + " square " + QByteArray::number(c->espaceH()));
        QCOMPARE(g->getNbCarresV(), rangees);
        QCOMPARE(c->texteCompteur(), compteur);
    }

    // The results panel, open, laid out again too: whole, centred in the new size.
    c->finExercice();
    p.attendre(1000);
    p.app.vue()->resize(1024, 576);
    QCoreApplication::processEvents();
    p.attendre(600);
    const QRectF bilan = c->bilan()->sceneBoundingRect();
    QVERIFY(QRectF(0, 0, 1024, 576).contains(bilan));
    QVERIFY(QLineF(bilan.center(), QPointF(512, 288)).length() < 0.02 * 576);
    QCOMPARE(c->bilan()->scale(), app::Bilan::transformRepos(QSizeF(1024, 576)).m11());

    p.app.demarrage(); // back home, as the quit confirmation leads
    QCOMPARE(QSizeF(p.app.largeurScene, p.app.hauteurScene), QSizeF(1024, 576));
    QVERIFY(p.app.vue()->transform().isIdentity());
}

// The window's close button in the middle of an exercise asks, as the quit
// button does: cancelled, the exercise goes on; confirmed, the window closes.
// On the home screen it closes at once.
void TestApp::fermerLaFenetrePendantUnExercice()
{
    essai::Programme p;
    p.attendre(1000);
    p.app.ouvrirExercice(app::TypeExercice::Point);
    p.attendre(600);
    app::CadreExercice *c = p.app.cadre();
    QVERIFY(!p.app.vue()->close());
    QVERIFY(p.app.vue()->isVisible());
    p.attendre(400);
    QVERIFY(c->popup());
    cliquer(p.app, c->popup()->part(QStringLiteral("btAnnuler")));
    p.attendre(400);
    QVERIFY(!c->popup());
    QCOMPARE(p.app.cadre(), c);

    // Quitter after Annuler leads home, as the quit button's own confirmation does.
    cliquer(p.app, c->bandeau()->part(QStringLiteral("btQuit")));
    p.attendre(400);
    QVERIFY(!p.app.vue()->close()); // asked again while it is open: closing is what is asked now
    cliquer(p.app, c->popup()->part(QStringLiteral("btValider")));
    p.attendre(400);
    QVERIFY(!p.app.vue()->isVisible());
    QVERIFY(!p.app.accueil());

    essai::Programme q;
    q.attendre(1000);
    QVERIFY(q.app.vue()->close());
}

void TestApp::quitterPuisAnnulerPendantLaCoucheContinuer()
{
    essai::Programme p;
    p.attendre(1000);
    p.app.ouvrirExercice(app::TypeExercice::Point);
    app::CadreExercice *c = p.app.cadre();
    int suites = 0;
    c->ajoutBtInv([&] { ++suites; });
    cliquer(p.app, c->bandeau()->part(QStringLiteral("btQuit")));
    p.attendre(400);
    QVERIFY(c->popup());
    cliquerEn(p.app, {10, 700}); // on the dim layer: nothing happens
    QCOMPARE(suites, 0);
    cliquer(p.app, c->popup()->part(QStringLiteral("btAnnuler")));
    p.attendre(400);
    QVERIFY(!c->popup());
    QVERIFY(!c->backgroundQuit());
    cliquerEn(p.app, {10, 700});
    QCOMPARE(suites, 1);
}

void TestApp::annulerDeuxFoisPuisRouvrir()
{
    essai::Programme p;
    p.attendre(1000);
    p.app.ouvrirExercice(app::TypeExercice::Point);
    app::CadreExercice *c = p.app.cadre();
    SymbolPart *quit = c->bandeau()->part(QStringLiteral("btQuit"));
    for (int i = 0; i < 2; ++i) {
        cliquer(p.app, quit);
        p.attendre(400);
        SymbolPart *annuler = c->popup()->part(QStringLiteral("btAnnuler"));
        cliquer(p.app, annuler);
        cliquer(p.app, annuler); // a second click on the leaving panel does nothing more
        p.attendre(400);
    }
    cliquer(p.app, quit);
    cliquer(p.app, quit); // frozen under the dim layer
    p.attendre(400);
    int popups = 0;
    for (QGraphicsItem *i : p.app.scene()->items())
        if (auto *s = dynamic_cast<platform::Symbol *>(i); s && s->name() == QLatin1String("Popup") && s->isVisible())
            ++popups;
    QCOMPARE(popups, 1);
    cliquer(p.app, c->popup()->part(QStringLiteral("btValider")));
    p.attendre(400);
    QVERIFY(p.app.accueil());
}

void TestApp::quitterPendantLeRetraitDuBoutonValider()
{
    // The quit confirmation opened during the validate button's 0.2 s pop-out: the
    // continue layer coming afterwards stays beneath it.
    essai::Programme p;
    p.attendre(1000);
    p.app.ouvrirExercice(app::TypeExercice::Point);
    app::CadreExercice *c = p.app.cadre();
    int suites = 0;
    c->addValider();
    p.attendre(600);
    c->removeValider([&] { c->ajoutBtInv([&] { ++suites; }); });
    p.attendre(50);
    cliquer(p.app, c->bandeau()->part(QStringLiteral("btQuit")));
    p.attendre(400);
    QVERIFY(c->btInv());
    QVERIFY(c->btInv()->zValue() < c->backgroundQuit()->zValue());
    cliquer(p.app, c->popup()->part(QStringLiteral("btAnnuler")));
    QCOMPARE(suites, 0);
    p.attendre(400);
    QVERIFY(!c->popup());
    cliquerEn(p.app, {10, 700});
    QCOMPARE(suites, 1);
}

void TestApp::scoreAffiche_data()
{
    QTest::addColumn<int>("justes");
    QTest::addColumn<int>("sur");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QRgb>("couleur");
    QTest::newRow("2/3") << 2 << 3 << "67 %" << QRgb(app::couleur::turquoise);
    QTest::newRow("3/4") << 3 << 4 << "75 %" << QRgb(app::couleur::vert);
    QTest::newRow("1/5") << 1 << 5 << "20 %" << QRgb(app::couleur::rougeOrange);
    QTest::newRow("1/8 halves up") << 1 << 8 << "13 %" << QRgb(app::couleur::rougeOrange);
    QTest::newRow("1/4") << 1 << 4 << "25 %" << QRgb(app::couleur::corail);
    QTest::newRow("0/3") << 0 << 3 << "0 %" << QRgb(app::couleur::rougeOrange);
    QTest::newRow("1/2") << 1 << 2 << "50 %" << QRgb(app::couleur::turquoise);
    QTest::newRow("4/4") << 4 << 4 << "100 %" << QRgb(app::couleur::vert);
}

void TestApp::scoreAffiche()
{
    QFETCH(int, justes);
    QFETCH(int, sur);
    QFETCH(QString, texte);
    QFETCH(QRgb, couleur);
    essai::Programme p;
    p.attendre(1000);
    p.app.ouvrirExercice(app::TypeExercice::Figure);
    app::CadreExercice *c = p.app.cadre();
    c->imposerProgres(sur, justes);
    c->updateScore();
    QCOMPARE(c->texteScore()->toPlainText(), texte);
    const QRectF cadre = c->consigne()->part(QStringLiteral("clipReussite"))->boundingRect();
    const QRectF plein = c->remplissageScore()->rect();
    const double part = std::floor(100.0 * justes / sur + 0.5) / 100;
    QVERIFY(qAbs(plein.width() - cadre.width() * part) < 1e-6);
    if (justes > 0)
        QCOMPARE(c->remplissageScore()->brush().color().rgb() & 0xFFFFFF, couleur);
    // The value stays whole: inside the bar, clear of the scale's frame (a stroke
    // of 2 with corners of radius 6), and drawn over the scale's ticks.
    const QGraphicsTextItem *t = c->texteScore();
    const QRectF dessin = t->mapRectToParent(t->boundingRect());
    const QRectF libre = cadre.adjusted(8, 2, -8, -2);
    QVERIFY2(libre.contains(dessin), qPrintable(QStringLiteral("texte en %1,%2 %3x%4")
                                                     .arg(dessin.x()).arg(dessin.y())
                                                     .arg(dessin.width()).arg(dessin.height())));
    QCOMPARE(dessin.center().y(), cadre.center().y());
    for (const QGraphicsItem *frere : t->parentItem()->childItems())
        if (auto *s = dynamic_cast<const platform::Symbol *>(frere); s && s->name() == QLatin1String("Graduations"))
            QVERIFY(s->zValue() < t->zValue());
    // Where the bar leaves room, the value ends on the fill's end from 25 % on.
    if (part >= 0.25 && part < 0.9)
        QVERIFY(qAbs(dessin.right() - (cadre.x() + plein.width())) < 1e-6);
    if (part < 0.25)
        QCOMPARE(dessin.left(), libre.left());
}

namespace {
// An exercise's frame alone, without the exercise, on a 1366x768 screen.
struct CadreSeul {
    platform::ManualClock horloge;
    Application a{linux({1366, 768}), 3};
    explicit CadreSeul(app::TypeExercice type)
    {
        a.inscrire(app::TypeExercice::Pavage, {app::ZoneTravail::Pavage, {}});
        horloge.advanceBy(1000);
        a.ouvrirExercice(type);
        horloge.advanceBy(600);
    }
};
} // namespace

void TestApp::sensApresLeTexte_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("point") << int(app::TypeExercice::Point);
    QTest::newRow("figure") << int(app::TypeExercice::Figure);
    QTest::newRow("pavage") << int(app::TypeExercice::Pavage);
}

// The sense indicator of every exercise stands on the instruction's line, just
// after its last words, as high as the line, in both its states.
void TestApp::sensApresLeTexte()
{
    QFETCH(int, type);
    CadreSeul f{app::TypeExercice(type)};
    Application &a = f.a;
    app::CadreExercice *c = a.cadre();
    QVERIFY(c);
    const QString texte = QStringLiteral("Tourner dans ce sens :");
    c->setConsigne(texte);
    const QGraphicsTextItem *t = c->consigne()->part(QStringLiteral("txtConsigne"))->textBox();
    const QFontMetricsF m(t->font());
    // One line: its ink ends the text's advance after the document's margin.
    const double marge = t->document()->documentMargin();
    const QRectF ligne = t->mapRectToScene(QRectF(marge, marge, m.horizontalAdvance(texte), m.height()));
    for (int etat : {1, 2}) {
        c->setSens(etat);
        const QRectF sens = c->consigne()->part(QStringLiteral("sensRotation"))->sceneBoundingRect();
        const QByteArray quoi = "state " + QByteArray::number(etat);
        QVERIFY2(sens.left() > ligne.right() && sens.left() < ligne.right() + ligne.height(), quoi);
        QVERIFY2(qAbs(sens.center().y() - ligne.center().y()) < 0.2 * ligne.height(), quoi);
        QVERIFY2(qAbs(sens.height() - ligne.height()) < 0.2 * ligne.height(), quoi);
    }
}

namespace {
// WCAG's relative luminance and contrast ratio.
double luminance(QColor c)
{
    auto lineaire = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) + 0.0722 * lineaire(c.blueF());
}
double contraste(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// A text's colour as it lands on `fond`: its own alpha and its item's opacity.
QColor compose(QColor texte, double opacite, QColor fond)
{
    const double a = texte.alphaF() * opacite;
    auto m = [a](double t, double f) { return a * t + (1 - a) * f; };
    return QColor::fromRgbF(m(texte.redF(), fond.redF()), m(texte.greenF(), fond.greenF()),
                            m(texte.blueF(), fond.blueF()));
}
} // namespace

// The named mistake, even the longest, is written at the instruction's size,
// inside its card, with a contrast of at least 4.5 : 1 on the card as drawn, its
// opacity laid over the card.
void TestApp::erreurLueCommeLaConsigne()
{
    QFETCH(int, type);
    CadreSeul f{app::TypeExercice(type)};
    Application &a = f.a;
    app::CadreExercice *c = a.cadre();
    QVERIFY(c);
    c->setConsigne(QStringLiteral("Déplacer le point A' pour qu\u2019il soit le symétrique du point A."));
    c->setEtatConsigne(3);
    // As long as the longest sentence of the program.
    c->setExplication(QStringLiteral("Tu as reporté la distance à l\u2019horizontale, et non perpendiculairement à la droite."));
    const SymbolPart *zone = c->consigne()->part(QStringLiteral("txtExplication"));
    const QGraphicsTextItem *e = const_cast<SymbolPart *>(zone)->textBox();
    const QGraphicsTextItem *t = c->consigne()->part(QStringLiteral("txtConsigne"))->textBox();
    QCOMPARE(e->font().pixelSize(), t->font().pixelSize());
    const QRectF carte = zone->sceneBoundingRect(), texte = e->mapRectToScene(e->boundingRect());
    QVERIFY(carte.adjusted(-0.5, -0.5, 0.5, 0.5).contains(texte));
    // The card's colour where the text lies, drawn without the text.
    const_cast<QGraphicsTextItem *>(e)->setVisible(false);
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(a.vue()));
    const QImage image = a.vue()->viewport()->grab().toImage();
    const_cast<QGraphicsTextItem *>(e)->setVisible(true);
    const QColor fond = image.pixelColor(a.vue()->mapFromScene(texte.center()));
    // The measure itself: black on white is (1 + 0.05) / (0 + 0.05) = 21; #777 on
    // white, L = ((119 / 255 + 0.055) / 1.055)^2.4 = 0.1845, is 1.05 / 0.2345 = 4.48.
    QVERIFY(qAbs(contraste(Qt::black, Qt::white) - 21) < 1e-9);
    QVERIFY(qAbs(contraste(QColor(0x777777), Qt::white) - 4.48) < 0.005);
    const QColor encre = compose(e->defaultTextColor(), e->effectiveOpacity(), fond);
    qInfo("%s on %s: %.2f", qPrintable(encre.name()), qPrintable(fond.name()), contraste(encre, fond));
    QVERIFY2(contraste(encre, fond) >= 4.5, qPrintable(QStringLiteral("%1 on %2").arg(encre.name(), fond.name())));
}

void TestApp::ecransALaTaille_data()
{
    QTest::addColumn<QSize>("ecran");
    // Netbooks (1024x600 less a title bar or a panel), 16:9, 16:10, 4:3 and 5:4
    // school monitors, wide and portrait screens.
    for (QSize s : {QSize(1024, 576), QSize(1024, 580), QSize(1024, 640), QSize(1024, 768), QSize(1280, 800),
                    QSize(1280, 1024), QSize(1366, 768), QSize(1440, 900), QSize(1600, 1200), QSize(1920, 1080),
                    QSize(2560, 1080), QSize(1080, 1920), QSize(3840, 2160)})
        QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(s.width()).arg(s.height()))) << s;
}

// On every screen a classroom may have: everything inside the screen, and the
// pieces of each screen side by side, never over one another.
void TestApp::ecransALaTaille()
{
    QFETCH(QSize, ecran);
    const QRectF tout(QPointF(0, 0), QSizeF(ecran));
    // Half a unit of slack absorbs rounding in the layout. A failed check leaves the lambda alone,
    // so the pieces after it are still examined and reported with their own label.
    auto dedans = [&](const QRectF &r, const char *quoi) {
        QVERIFY2(tout.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r), quoi);
    };
    // Both rectangles are shrunk by half a unit first, so pieces that merely touch count as apart.
    auto separes = [&](const QRectF &a, const QRectF &b, const char *quoi) {
        QVERIFY2(!a.adjusted(0.5, 0.5, -0.5, -0.5).intersects(b.adjusted(0.5, 0.5, -0.5, -0.5)), quoi);
    };
    platform::ManualClock horloge;
    // The window is not shown in this test: the rectangles come from the scene, which can be laid
    // out for sizes larger than the real screen.
    Application a(linux(ecran), 3);
    // The frames alone, laid out for their work areas, without exercises in them.
    a.inscrire(app::TypeExercice::Pavage, {app::ZoneTravail::Pavage, {}});
    horloge.advanceBy(3000);
    app::Accueil *accueil = a.accueil();
    const QRectF titre = accueil->titre()->sceneBoundingRect(), menu = accueil->menu01()->sceneBoundingRect();
    dedans(titre, "title");
    dedans(menu, "settings panel");
    separes(titre, menu, "title / settings");
    for (int k = 1; k <= 3; ++k) {
        const QRectF b = accueil->bouton(k)->sceneBoundingRect();
        dedans(b, "exercise button");
        separes(b, menu, "button / settings");
        // Each button is compared with the one before it, so k = 1 has nothing to compare with.
        if (k > 1)
            separes(b, accueil->bouton(k - 1)->sceneBoundingRect(), "buttons");
    }

    for (app::TypeExercice t : {app::TypeExercice::Point, app::TypeExercice::Pavage}) {
        a.ouvrirExercice(t);
        horloge.advanceBy(2000);
        app::CadreExercice *c = a.cadre();
        QVERIFY(c);
        const QRectF bandeau = c->bandeau()->sceneBoundingRect();
        const QRectF panneau = c->consigne()->sceneBoundingRect();
        // The point exercise works on its grid. The tiling area is given by its fixed size in its
        // own coordinates, so it has to be mapped to the scene to include the scale and place it
        // was given.
        const QRectF travail = t == app::TypeExercice::Point
                                   ? c->grille()->sceneBoundingRect()
                                   : c->zonePavage()->mapRectToScene(QRectF(QPointF(), app::kZonePavage));
        dedans(bandeau, "banner");
        dedans(panneau, "instruction panel");
        dedans(travail, "work area");
        separes(bandeau, travail, "banner / work area");
        separes(bandeau, panneau, "banner / panel");
        separes(travail, panneau, "work area / panel");
        if (t == app::TypeExercice::Point) {
            QVERIFY(c->ymax() >= 4);
            const QRectF valider = c->valider()->sceneBoundingRect();
            dedans(valider, "validate button");
            separes(valider, panneau, "validate / panel");
            separes(valider, travail, "validate / grid");
        }
        // Returns home between the two types, so the second frame is opened the way a pupil would
        // reach it, from a settled home screen.
        a.demarrage();
        horloge.advanceBy(3000);
    }
}


void TestApp::ecransOuvertsSansDessiner_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

// Each exercise screen opened from the home screen once it has had its quiet
// frames, and the home screen coming back after it: neither draws any artwork, so
// neither frame is held up by it.
void TestApp::ecransOuvertsSansDessiner()
{
    QFETCH(QSize, ecran);
    platform::ManualClock horloge;
    Application a(linux(ecran), 5);
    // The exercises are registered with their work area and an empty second value, so that the
    // frame's own drawing is what gets measured.
    a.inscrire(app::TypeExercice::Point, {app::ZoneTravail::Grille, {}});
    a.inscrire(app::TypeExercice::Figure, {app::ZoneTravail::Grille, {}});
    a.inscrire(app::TypeExercice::Pavage, {app::ZoneTravail::Pavage, {}});
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(a.vue()));
    // The library and its count of drawn pictures are shared by the whole test run, so the test
    // compares differences and not absolute numbers.
    const platform::ArtworkLibrary &bibliotheque = platform::ArtworkLibrary::instance();
    // Long enough for the pictures of the coming screens to be drawn ahead while the home screen
    // rests.
    horloge.advanceBy(8000);
    for (const app::TypeExercice type : {app::TypeExercice::Point, app::TypeExercice::Figure, app::TypeExercice::Pavage}) {
        const QByteArray quoi = "exercise " + QByteArray::number(int(type));
        int avant = bibliotheque.picturesDrawn();
        a.ouvrirExercice(type);
        QVERIFY(a.cadre());
        // repaint() paints at once instead of queuing, so the count read next already includes the
        // screen's first frame.
        a.vue()->viewport()->repaint();
        QVERIFY2(bibliotheque.picturesDrawn() == avant, quoi + " opens drawing artwork");
        horloge.advanceBy(1000);
        // The count is taken again here, so that anything drawn while the exercise was up is not
        // charged to the home screen.
        avant = bibliotheque.picturesDrawn();
        a.demarrage();
        a.vue()->viewport()->repaint();
        // The home screen is watched beyond its first frame, through its whole opening animation.
        horloge.advanceBy(8000);
        QVERIFY2(bibliotheque.picturesDrawn() == avant, "home after " + quoi + " comes back drawing artwork");
    }
}

// At start-up, nothing drawn yet: the title's pictures are all there before the
// frame in which it first shows, so that frame draws no artwork.
void TestApp::titreApparaitSansDessiner()
{
    QFETCH(QSize, ecran);
    QPixmapCache::clear();
    platform::ManualClock horloge;
    Application a(linux(ecran), 5);
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(a.vue()));
    const platform::Symbol *titre = a.accueil()->titre();
    const QGraphicsView *vue = a.vue();
    bool pret = false;
    for (int k = 0; k < 60 && titre->opacity() == 0; ++k) {
        pret = platform::ArtworkLibrary::instance().isPrepared(
            titre->name(), platform::Placement::on(vue, titre->sceneTransform()));
        horloge.advanceBy(16);
    }
    QVERIFY(titre->opacity() > 0);
    QVERIFY2(pret, "the title shows before its pictures are drawn");
}

// Supplies main(), which creates the application object the windows need and then runs the slots
// of the class.
QTEST_MAIN(TestApp)
#include "tst_app.moc"
