// bench_frames: the time of every frame while the whole program is driven through
// a fixed, seeded walk over all its screens, and of the drag moves. See README.md.
#include "mesure.h"

#include "app/accueil.h"
#include "app/bilan.h"
#include "app/ids.h"
#include "app/infos.h"
#include "app/qrcarte.h"
#include "bench/point/charge.h"
#include "exercices/figure/exercicefigure.h"
#include "exercices/installation.h"
#include "exercices/point/exercicepoint.h"
#include "exercices/pavage/envol.h"
#include "exercices/pavage/exercicepavage.h"
#include "exercices/pavage/pavage.h"
#include "tests/support/programme.h"
#include "tests/support/scene.h"

#include <QCommandLineParser>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QLoggingCategory>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

namespace {

using cadence::Image;

// Both the walk and the drag cases build their program with this seed, so two runs can be compared
// frame by frame. A new value changes what is measured.
constexpr std::uint64_t kGraine = 17;
// The question loops stop at this count, or earlier once the results panel exists. With 10,
// questions 2, 4, 6, 8 and 10 are answered right, hence the 5 that resultats() expects; an odd
// value would also leave kQuestions / 2 right answers.
constexpr int kQuestions = 10;
// Tilings shown at least once by a walk, checked at its end.
constexpr int kPavages = 5;

// One walk over the program: every action and every 1/60 s of animation after it
// is one frame, timed with the repaint it causes.
class Marche {
public:
    // The caller owns both references. Frames are appended to images, which must outlive the walk;
    // demarrage is overwritten here and not added to the walk's frames.
    Marche(QSize taille, std::vector<Image> &images, Image &demarrage) : images_(images)
    {
        // The program is built inside the timed call, so this one frame holds construction,
        // artwork parsing and the first repaint together. p_ is null before it.
        demarrage = chrono_.mesurer([&] { p_ = std::make_unique<essai::Programme>(kGraine, taille, exercices::installer); });
        demarrage.ecran = QStringLiteral("start-up");
    }

    // The order matters: each step starts on the screen the previous one left. resultats() ends
    // with the click that leads home, which accueil() then waits for. The about panel is visited
    // the first time only.
    void parcourir()
    {
        accueil(true);
        ouvrir(app::TypeExercice::Point);
        questionsGrille();
        resultats();
        accueil(false);
        ouvrir(app::TypeExercice::Figure);
        questionsGrille();
        resultats();
        accueil(false);
        ouvrir(app::TypeExercice::Pavage);
        questionsPavage();
        resultats();
        // The set holds distinct tiling numbers gathered over the ten questions. A smaller count
        // means the figures printed later leave out some tilings; the walk is still reported.
        if (pavagesVus_.size() != kPavages)
            std::printf("warning: the walk showed %zu of the %d tilings\n", pavagesVus_.size(), kPavages);
    }

private:
    app::Application &app() const { return p_->app; }
    app::CadreExercice *cadre() const { return app().cadre(); }

    // Names the screen for the report by asking the program, from the outermost state inwards:
    // home, then results, then the exercise type. The results test must come before the type,
    // because the exercise frame still has its type while the panel is up.
    QString ecran() const
    {
        // Every state but Ferme counts as the about panel, so frames of its entrance and exit are
        // filed under it and not under home.
        if (app::Accueil *a = app().accueil())
            return a->infos() && a->infos()->etat() != app::Infos::Etat::Ferme ? QStringLiteral("about panel")
                                                                                : QStringLiteral("home");
        app::CadreExercice *c = cadre();
        if (!c)
            return QStringLiteral("none");
        if (c->bilan())
            return c->bilan()->carte() ? QStringLiteral("QR card") : QStringLiteral("results");
        switch (c->type()) {
        case app::TypeExercice::Point:
            return QStringLiteral("point exercise");
        case app::TypeExercice::Figure:
            return QStringLiteral("figure exercise");
        case app::TypeExercice::Pavage:
            break;
        }
        // Tilings are told apart by number, so each gets its own line among the slowest frames.
        // The number is 0 when there is no tiling to ask.
        const auto *ex = dynamic_cast<pavage::ExercicePavage *>(c->exercice());
        const int k = ex && ex->pavages() ? ex->pavages()->pavageAffiche() : 0;
        return QStringLiteral("tiling %1").arg(k);
    }

    template <class F>
    void image(const QString &etape, F &&travail)
    {
        // The names are filled in after the measure, so their cost stays out of the frame. An
        // action that changes the screen is therefore filed under the screen it led to, not the
        // one it was made on.
        Image i = chrono_.mesurer(travail);
        i.ecran = ecran();
        i.etape = etape;
        images_.push_back(i);
    }

    // Time moves at 60 frames a second; each frame is timed on its own.
    void attendre(int ms, const QString &quoi)
    {
        // Integer arithmetic gives the number of frames: 300 ms makes 18, 800 ms makes 48. A
        // duration under 17 ms makes none.
        for (int fait = 0; fait < ms * 60 / 1000; ++fait) {
            // A frame lasts 16.67 ms but the clock takes whole milliseconds, so each step is the
            // difference of two rounded-down instants: 16, 17, 17, and so on. Three frames add up
            // to exactly 50 ms; a constant 16 would drift behind.
            const int pas = (fait + 1) * 1000 / 60 - fait * 1000 / 60;
            image(quoi, [&] { p_->horloge.advanceBy(pas, pas); });
        }
    }

    // Turns a scene point into the viewport pixel that mouse events need. The ecran() called here
    // belongs to the test program and is not the one above that names the screen.
    QPoint vers(QPointF scene) const { return p_->ecran(scene); }
    QWidget *viewport() const { return p_->viewport(); }

    // A press and a release arrive in two frames, as from a real mouse.
    void cliquer(QPointF scene, const QString &quoi)
    {
        // The target is given in scene units and converted at the time of each event, so the same
        // click works at every window size.
        image(quoi + QStringLiteral(" (press)"), [&] { QTest::mousePress(viewport(), Qt::LeftButton, {}, vers(scene)); });
        image(quoi + QStringLiteral(" (release)"),
              [&] { QTest::mouseRelease(viewport(), Qt::LeftButton, {}, vers(scene)); });
    }
    void cliquer(const QGraphicsItem *item, const QString &quoi)
    {
        // A missing item gives a warning and no frame. The walk goes on, so later warnings may
        // stem from this first one.
        if (!item) {
            std::printf("warning: nothing to click for \"%s\" on %s\n", qPrintable(quoi), qPrintable(ecran()));
            return;
        }
        // The click lands at the centre of the bounding box, which suits compact items such as
        // buttons. Motifs of irregular outline go through dansMotif() instead.
        cliquer(item->sceneBoundingRect().center(), quoi);
    }

    // A drag of eight pointer moves, one a frame.
    void glisser(QPointF de, QPointF a, const QString &quoi)
    {
        // One drag makes ten frames: the press, eight moves and the release.
        image(quoi + QStringLiteral(" (press)"), [&] { QTest::mousePress(viewport(), Qt::LeftButton, {}, vers(de)); });
        constexpr int kMouvements = 8;
        // Counting from 1 to 8 skips the pressed position and makes the last move land exactly on
        // the end point, so the release happens where the pointer already is.
        for (int k = 1; k <= kMouvements; ++k) {
            const QPointF m = de + (a - de) * (double(k) / kMouvements);
            image(quoi + QStringLiteral(" (move)"), [&] { QTest::mouseMove(viewport(), vers(m)); });
        }
        image(quoi + QStringLiteral(" (release)"), [&] { QTest::mouseRelease(viewport(), Qt::LeftButton, {}, vers(a)); });
    }

    void taper(const QString &texte, const QString &quoi)
    {
        // Letters' key codes are their upper case code points, accented ones included.
        for (const QChar c : texte)
            image(quoi, [&] {
                // Press and release of a key share one frame, unlike the mouse. The text argument
                // keeps the letter's own case: for é the key code is that of É while the field
                // receives é.
                QTest::sendKeyEvent(QTest::Click, app().vue(), Qt::Key(c.toUpper().unicode()), QString(c), {});
            });
    }

    // Every entry of home runs start-up again: the settings are back to their
    // defaults, so H is ticked each time to have all five codes.
    void accueil(bool aPropos)
    {
        // The entrance is played for 90 frames before the screen is tested, as its controls may be
        // used only once it is wired.
        attendre(1500, QStringLiteral("home comes in"));
        app::Accueil *a = app().accueil();
        if (!a || !a->estCable()) {
            std::printf("warning: home screen not ready\n");
            return;
        }
        if (aPropos) {
            cliquer(a->titre()->part(app::ids::btInfos), QStringLiteral("open about panel"));
            attendre(800, QStringLiteral("about panel comes in"));
            // A click in the middle of the scene closes the panel; the wait after it lets the
            // panel leave before the box is ticked.
            cliquer(QPointF(app().largeurScene / 2, app().hauteurScene / 2), QStringLiteral("close about panel"));
            attendre(800, QStringLiteral("about panel goes"));
        }
        // resultats() relies on this tick when it checks for five codes.
        cliquer(a->caseACocher(5), QStringLiteral("tick H"));
        attendre(300, QStringLiteral("tick"));
    }

    // The value of the enumerator serves as the number of the home button, so the two numberings
    // must agree.
    void ouvrir(app::TypeExercice type)
    {
        cliquer(app().accueil()->bouton(int(type)), QStringLiteral("open exercise"));
        attendre(800, QStringLiteral("exercise comes in"));
    }

    // Goes from grid squares to the grid item's own coordinates, then to the scene. The function
    // below does the same from a point's name, and so gives the place where that point now stands.
    QPointF scene(geom::Grille *g, QPointF gxy) const { return g->mapToScene(g->getCoordoXY(gxy.x(), gxy.y())); }
    QPointF scenePoint(geom::Grille *g, const QString &n) const { return g->mapToScene(g->getCoordoPointXY(n)); }
    // One square aside from the right place, towards the middle: a wrong answer.
    static QPointF aCote(QPointF juste) { return juste + QPointF(juste.x() > 0 ? -1 : 1, 0); }

    // Even questions answered right, odd ones wrong.
    void questionsGrille()
    {
        // The frame, grid and exercise are fetched again for each question instead of being kept
        // across the change of question. The loop ends early if the exercise frame goes or the
        // results panel comes.
        for (int k = 1; k <= kQuestions && cadre() && !cadre()->bilan(); ++k) {
            const bool juste = k % 2 == 0;
            const QString q = QStringLiteral("q%1 %2: ").arg(k).arg(juste ? "right" : "wrong");
            geom::Grille *g = cadre()->grille();
            // One loop serves both grid exercises; the cast picks the kind. The point exercise
            // needs one drag, the figure exercise one for each of its points.
            if (auto *ex = dynamic_cast<point::ExercicePoint *>(cadre()->exercice())) {
                const point::Question &pq = ex->question();
                // The wrong target stays on the grid since it moves towards the middle: x = 3
                // gives 2, x = -3 gives -2, and x = 0 gives 1.
                const QPointF cible = juste ? pq.solution() : aCote(pq.solution());
                // The drop is 7 units right of the target and 6 above it, as a hand would miss a
                // little. A right answer thus also depends on the exercise accepting a near drop.
                glisser(scenePoint(g, pq.image()), scene(g, cible) + QPointF(7, -6), q + QStringLiteral("drag"));
            } else if (auto *ex = dynamic_cast<figure::ExerciceFigure *>(cadre()->exercice())) {
                // A copy, so the solutions and names stay put while the drags are running.
                const figure::Question fq = ex->question();
                for (int i = 0; i < fq.nbPoints(); ++i) {
                    // A wrong answer misplaces the first point alone. With three points, point 0
                    // goes one square aside while points 1 and 2 go to their right places.
                    const QPointF cible = juste || i > 0 ? fq.solutions[i] : aCote(fq.solutions[i]);
                    glisser(scenePoint(g, fq.image(i)), scene(g, cible) + QPointF(7, -6), q + QStringLiteral("drag"));
                }
            }
            // Leaves 18 frames for the dropped points to settle before the answer is validated.
            attendre(300, q + QStringLiteral("glide"));
            valider(q);
        }
    }

    void questionsPavage()
    {
        for (int k = 1; k <= kQuestions && cadre() && !cadre()->bilan(); ++k) {
            const bool juste = k % 2 == 0;
            const QString q = QStringLiteral("q%1 %2: ").arg(k).arg(juste ? "right" : "wrong");
            auto *ex = dynamic_cast<pavage::ExercicePavage *>(cadre()->exercice());
            pavage::DessinPavage *d = ex ? ex->pavages()->dessin() : nullptr;
            if (!d) {
                std::printf("warning: no tiling on screen\n");
                return;
            }
            // Repeated tilings collapse in the set, which parcourir() checks at the end of the
            // walk.
            pavagesVus_.insert(d->numero());
            int n = ex->solution();
            // The empty loop stops at the lowest number that is neither motif. With solution 1 and
            // given 2 it stops at 3; with solution 4 and given 2, at 1. Two numbers are excluded,
            // so it never goes past 3.
            if (!juste) // another motif than the right one and the given one
                for (n = 1; n == ex->solution() || n == ex->question().donne; ++n) {
                }
            cliquer(dansMotif(d->motif(n)), q + QStringLiteral("touch motif"));
            attendre(200, q + QStringLiteral("motif marked"));
            valider(q);
        }
    }

    // A point inside the motif's outline (its bounding box's centre may lie outside).
    static QPointF dansMotif(const pavage::Motif *m)
    {
        // The outline and its box are in the motif's own coordinates; the point found is mapped to
        // the scene just before it is returned.
        const QPainterPath forme = m->shape();
        const QRectF r = forme.boundingRect();
        // Tries finer and finer lattices: 2 gives the centre alone, 4 gives 9 points, 8 gives 49
        // and 16 gives 225. Most compact motifs are settled by the first try, and edges are left
        // out since i and j start at 1 and stop before pas.
        for (int pas = 2; pas <= 16; pas *= 2)
            for (int i = 1; i < pas; ++i)
                for (int j = 1; j < pas; ++j) {
                    const QPointF local(r.left() + r.width() * i / pas, r.top() + r.height() * j / pas);
                    if (forme.contains(local))
                        return m->mapToScene(local);
                }
        // Reached when the outline is too thin for the finest lattice. This point may miss the
        // motif, which the count of right answers in resultats() can then reveal.
        return m->sceneBoundingRect().center();
    }

    // Needs an answer already given on the exercise. It plays the correction to its end and then
    // moves on, so the caller's next turn finds the following question or the results.
    void valider(const QString &q)
    {
        cliquer(cadre()->valider(), q + QStringLiteral("validate"));
        attendre(400, q + QStringLiteral("correction"));
        // A wrong answer's construction drawn to its end, a step a second.
        const auto *e = dynamic_cast<const commun::ExerciceGrille *>(cadre()->exercice());
        // The wait follows the number of steps to draw, so long constructions are timed whole. For
        // a tiling the cast gives null and this is skipped.
        if (const commun::Tableau *t = e ? e->tableau() : nullptr; t && t->joue())
            attendre(int(1000 * commun::Tableau::kDureeEtape * t->nbEtapes()), q + QStringLiteral("construction"));
        // A wrong tiling answer's motif flying onto its image.
        for (QGraphicsItem *i : app().scene()->items())
            if (dynamic_cast<pavage::Envol *>(i)) {
                // Leaving the loop after the wait is required: the list is a snapshot of pointers,
                // and items may be deleted while the animation runs.
                attendre(int(1000 * pavage::Envol::kDuree), q + QStringLiteral("motif flight"));
                break;
            }
        // Without the layer there is nothing to click, so the function returns and the question
        // stays as it is.
        if (!cadre()->btInv()) {
            std::printf("warning: %s no continue layer after validation\n", qPrintable(q));
            return;
        }
        // Aims at a corner of the scene, 10 units in from the left and from the bottom, and not at
        // a particular button.
        cliquer(QPointF(10, app().hauteurScene - 10), q + QStringLiteral("continue"));
        attendre(800, q + QStringLiteral("next comes in"));
    }

    // The results panel, then the QR card: names typed, the code made, the card
    // closed, and back home.
    void resultats()
    {
        // Null both when there is no exercise frame and when the questions ended without a panel.
        app::Bilan *b = cadre() ? cadre()->bilan() : nullptr;
        if (!b) {
            std::printf("warning: no results panel\n");
            return;
        }
        // Half the answers were right: a walk whose drags or touches missed their
        // target would time other frames than it names.
        if (b->resultat().nbRepJuste != kQuestions / 2)
            std::printf("warning: %d right answers of %d, %d expected\n", b->resultat().nbRepJuste, kQuestions,
                        kQuestions / 2);
        // Five codes depend on the box ticked by accueil() on the same visit.
        if (b->resultat().codes.size() != 5)
            std::printf("warning: %d codes, the five expected\n", int(b->resultat().codes.size()));
        attendre(500, QStringLiteral("results come in"));
        cliquer(b->part(app::idsResultats::btGenererQR), QStringLiteral("open QR card"));
        attendre(500, QStringLiteral("QR card comes in"));
        app::CarteQR *carte = b->carte();
        if (!carte) {
            std::printf("warning: no QR card\n");
            return;
        }
        // The text fields are widgets embedded in the scene, so the click goes to the proxy that
        // carries them. It must come before the typing, which is sent to the view and reaches the
        // field that has the focus.
        cliquer(carte->champNom()->graphicsProxyWidget(), QStringLiteral("surname field"));
        taper(QStringLiteral("Martin"), QStringLiteral("type surname"));
        cliquer(carte->champPrenom()->graphicsProxyWidget(), QStringLiteral("first name field"));
        taper(QStringLiteral("Zoé"), QStringLiteral("type first name"));
        cliquer(carte->carte()->part(app::idsResultats::btValider), QStringLiteral("make the code"));
        // Comparing the first name as well shows that the accented letter came through the
        // simulated keyboard.
        if (!carte->contientQR() || carte->prenom() != QStringLiteral("Zoé"))
            std::printf("warning: no QR code made for the names typed\n");
        attendre(500, QStringLiteral("code shown"));
        cliquer(carte->carte()->part(app::idsResultats::btMenu), QStringLiteral("close QR card"));
        attendre(500, QStringLiteral("QR card goes"));
        // The card must have gone first, as this button belongs to the results panel opened before
        // it.
        cliquer(b->part(app::idsResultats::btRetourMenu), QStringLiteral("back home"));
        attendre(1600, QStringLiteral("results go"));
    }

    // Belongs to main(), which passes the same vector to every walk of one size.
    std::vector<Image> &images_;
    // Holds one starting point at a time, so a measure must not be started inside another: the
    // inner one would overwrite the outer one's start.
    cadence::Chrono chrono_;
    std::unique_ptr<essai::Programme> p_;
    std::set<int> pavagesVus_;
};

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

void ligne(const Image &i)
{
    // The widths and order of these columns match the heading printed by afficherImages(); change
    // both together.
    std::printf("%7.2f  %-16s %-38s %8.2f %9.2f %10.2f %7.2f  %s\n", ms(i.total()), qPrintable(i.ecran),
                qPrintable(i.etape), ms(i.traitement), ms(i.svgLecture), ms(i.svgRendu), ms(i.peinture), i.cause());
}

// Prints one size's report. Frames of all its walks are pooled, while start-ups are listed one by
// one and stay out of the percentiles.
void afficherImages(QSize taille, int repetitions, const std::vector<Image> &images,
                    const std::vector<Image> &demarrages)
{
    std::vector<double> totaux;
    for (const Image &i : images)
        totaux.push_back(ms(i.total()));
    // centile() reads by rank and needs ascending order; the maximum is then the last value.
    std::sort(totaux.begin(), totaux.end());
    // The limit is 16.67 ms, strictly exceeded, though the heading shows it rounded to 16.7.
    const auto lentes = std::count_if(totaux.begin(), totaux.end(), [](double t) { return t > 1000.0 / 60; });
    std::printf("\n== walk at %dx%d: %d walk(s), %zu frames ==\n", taille.width(), taille.height(), repetitions,
                images.size());
    std::printf("p50 %.2f ms   p99 %.2f ms   max %.2f ms   frames over 16.7 ms: %td\n", cadence::centile(totaux, 0.5),
                cadence::centile(totaux, 0.99), totaux.empty() ? 0 : totaux.back(), lentes);
    for (const Image &d : demarrages)
        std::printf("start-up to first frame (in process): %.2f ms (svg parse %.2f, svg render %.2f, paint %.2f)\n",
                    ms(d.total()), ms(d.svgLecture), ms(d.svgRendu), ms(d.peinture));
    std::vector<const Image *> ordre;
    for (const Image &i : images)
        ordre.push_back(&i);
    // A partial sort may not reach past the end, so fewer than ten frames lower the count.
    const std::size_t n = std::min<std::size_t>(10, ordre.size());
    std::partial_sort(ordre.begin(), ordre.begin() + std::ptrdiff_t(n), ordre.end(),
                      [](const Image *a, const Image *b) { return a->total() > b->total(); });
    std::printf("ten slowest frames (ms):\n%7s  %-16s %-38s %8s %9s %10s %7s  %s\n", "total", "screen", "step",
                "handling", "svg parse", "svg render", "paint", "cause");
    for (std::size_t k = 0; k < n; ++k)
        ligne(*ordre[k]);
    // The ten above often share a cause; the worst of each screen shows them all.
    std::map<QString, const Image *> pires;
    // Looking up a new screen inserts a null pointer, which the first test replaces with that
    // screen's first frame. On a tie the earlier frame stays.
    for (const Image &i : images)
        if (const Image *&p = pires[i.ecran]; !p || i.total() > p->total())
            p = &i;
    std::printf("slowest frame of each screen (ms):\n");
    for (const auto &paire : pires)
        ligne(*paire.second);
    // The constructions drawn step by step and the tiling motifs' flights, apart.
    std::vector<double> construction;
    // Stays null when no step carries one of the two endings, and the section is then left out.
    // Those endings are the labels given in valider(), so a change there must be made here too.
    const Image *pire = nullptr;
    for (const Image &i : images)
        if (i.etape.endsWith(QLatin1String("construction")) || i.etape.endsWith(QLatin1String("motif flight"))) {
            construction.push_back(ms(i.total()));
            if (!pire || i.total() > pire->total())
                pire = &i;
        }
    std::sort(construction.begin(), construction.end());
    if (pire) {
        std::printf("constructions and flights: %zu frames, p50 %.2f ms, p99 %.2f ms; the slowest:\n", construction.size(),
                    cadence::centile(construction, 0.5), cadence::centile(construction, 0.99));
        ligne(*pire);
    }
}

// The drag moves of the point benchmark's scenarios, split into the move's
// handling and its repaint.
void glissers(QSize taille, int mouvements)
{
    // At least one move is required, since the maximum is read from the last element; main() skips
    // the call for zero.
    std::printf("drag moves at %dx%d, %d moves each (ms):\n%-22s %10s %10s %10s %10s %10s\n", taille.width(),
                taille.height(), mouvements, "case", "p50 handl", "p50 paint", "p50 total", "p99 total", "max total");
    const std::pair<banc::Charge, const char *> cas[] = {{banc::Charge::Aucune, "nothing attached"},
                                                         {banc::Charge::Triangle, "image triangle"},
                                                         {banc::Charge::Cercle, "image circle"},
                                                         {banc::Charge::Tout, "five large figures"}};
    for (const auto &[charge, nom] : cas) {
        // Each case gets a new program, so no figure or cached drawing of the previous item scene
        // carries over.
        essai::Programme p(kGraine, taille, exercices::installer);
        p.attendre(1500);
        p.app.ouvrirExercice(app::TypeExercice::Point);
        p.attendre(1000);
        geom::Grille *g = p.app.cadre()->grille();
        // The grid is emptied before the point and the load are added, which leaves the question's
        // own figures out of the measure.
        g->supprimeTout();
        g->addMobilePoint(QStringLiteral("A'"), 0, 0, app::designs::design1, true);
        banc::dessinerCharge(g, charge);
        p.attendre(100);
        QWidget *vp = p.viewport();
        // The press must hit the mobile point, so its pixel is worked out from the same grid
        // position, 0, 0.
        const QPoint depart = p.ecran(g->mapToScene(g->getCoordoXY(0, 0)));
        cadence::Chrono chrono;
        // The result is dropped on purpose: measuring the press flushes its pending events and
        // repaint, which would otherwise be charged to the first move.
        chrono.mesurer([&] { QTest::mousePress(vp, Qt::LeftButton, {}, depart); });
        std::vector<double> traitement, peinture, total;
        // x runs from -20 to 19 and y from -12 to 11 around the start, and the path repeats every
        // 120 moves. Most moves go one pixel each way; at i = 40 x jumps back from 19 to -20.
        for (int i = 0; i < mouvements; ++i) {
            // Small steps around the start, as a finger moves between two frames.
            const QPoint m = depart + QPoint((i % 40) - 20, (i % 24) - 12);
            const Image im = chrono.mesurer([&] { QTest::mouseMove(vp, m); });
            // Parsing joins handling and artwork drawing joins painting, so for each move the two
            // columns add up to the total.
            traitement.push_back(ms(im.traitement + im.svgLecture));
            peinture.push_back(ms(im.peinture + im.svgRendu));
            total.push_back(ms(im.total()));
        }
        QTest::mouseRelease(vp, Qt::LeftButton, {}, depart);
        // Each series is sorted on its own, so the medians of handling and paint need not add up
        // to the median total.
        for (auto *v : {&traitement, &peinture, &total})
            std::sort(v->begin(), v->end());
        std::printf("%-22s %10.3f %10.3f %10.3f %10.3f %10.3f\n", nom, cadence::centile(traitement, 0.5),
                    cadence::centile(peinture, 0.5), cadence::centile(total, 0.5), cadence::centile(total, 0.99),
                    total.back());
    }
}

// Pieces that are not two positive whole numbers around a lower-case x are dropped silently:
// "800x600,0x5,abc" gives one size. An empty list tells main() that nothing was usable.
QList<QSize> lireTailles(const QString &texte)
{
    QList<QSize> tailles;
    for (const QString &t : texte.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList wh = t.split(QLatin1Char('x'));
        if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0)
            tailles << QSize(wh[0].toInt(), wh[1].toInt());
    }
    return tailles;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin when built. A value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // This class's notify() is what times repaints; with a plain QApplication the paint column
    // would stay at zero.
    cadence::Application qt(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false"));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Frame times of a fixed walk over every screen, and of drag moves."));
    options.addHelpOption();
    const QCommandLineOption repetitions({QStringLiteral("n"), QStringLiteral("repetitions")},
                                         QStringLiteral("Walks at each size (default 1)."), QStringLiteral("n"),
                                         QStringLiteral("1"));
    const QCommandLineOption tailles({QStringLiteral("s"), QStringLiteral("sizes")},
                                     QStringLiteral("Window sizes (default 1366x768,1920x1080)."),
                                     QStringLiteral("WxH,..."), QStringLiteral("1366x768,1920x1080"));
    const QCommandLineOption mouvements(QStringLiteral("drag-moves"),
                                        QStringLiteral("Pointer moves in each drag case, 0 for none (default 600)."),
                                        QStringLiteral("n"), QStringLiteral("600"));
    options.addOptions({repetitions, tailles, mouvements});
    options.process(qt);
    // Text that is not a number reads as 0, so it gives one walk, as does a negative count.
    const int n = std::max(1, options.value(repetitions).toInt());
    const QList<QSize> liste = lireTailles(options.value(tailles));
    if (liste.isEmpty()) {
        std::fprintf(stderr, "bench_frames: no size in \"%s\"\n", qPrintable(options.value(tailles)));
        return 2;
    }
    // The vectors are new for each size, so percentiles never mix two window sizes.
    for (const QSize taille : liste) {
        std::vector<Image> images, demarrages;
        for (int r = 0; r < n; ++r) {
            Image d;
            // Building the walk fills d, so d is copied to the list afterwards. The walk and its
            // program are destroyed at the end of each turn, before the next one starts.
            Marche marche(taille, images, d);
            demarrages.push_back(d);
            marche.parcourir();
        }
        afficherImages(taille, n, images, demarrages);
        // Zero, a negative number or unreadable text skips the drag cases.
        if (const int m = options.value(mouvements).toInt(); m > 0)
            glissers(taille, m);
    }
    return 0;
}
