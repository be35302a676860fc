// velmora-shot: builds one screen of the program offscreen, runs every animation
// to its end and writes what it shows, as a PNG and as data.
//
//   velmora-shot --list
//   velmora-shot SCREEN [--size WxH] [--seed N] [--set KEY=VALUE]... [--png FILE] [--json FILE]
//
// On every screen, --set keys=Tab,Tab,Left presses those keys on the view once the
// screen is ready (names as QKeySequence spells them), to show the focus ring;
// --set resize=WxH then resizes the window, and the picture shows the screen laid
// out again at that size; --set contraste=1 shows it in the high-contrast scheme.
// On the grid exercises, --set construction=N shows the correction's construction
// in the middle of its step N (from 0) rather than at its end; on the tiling,
// --set flight=F shows the given motif on its way onto its image, a fraction F of
// the flight's time gone (the flight eases out, so it is further on its way).

#include "app/accueil.h"
#include "app/application.h"
#include "app/cadreexercice.h"
#include "app/bilan.h"
#include "app/designs.h"
#include "app/infos.h"
#include "app/qrcarte.h"
#include "app/palette.h"
#include "geom/grille.h"
#include "exercices/installation.h"
#include "exercices/commun/equilibre.h"
#include "exercices/commun/exercicegrille.h"
#include "exercices/figure/exercicefigure.h"
#include "exercices/point/exercicepoint.h"
#include "exercices/pavage/envol.h"
#include "exercices/pavage/exercicepavage.h"
#include "exercices/pavage/pavage.h"
#include "exercices/pavage/tableaux.h"
#include "platform/manualclock.h"
#include "platform/symbol.h"
#include "tools/inspection.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>

#include <cstdio>
#include <functional>
#include <map>

namespace {

struct Options {
    QString ecran;
    QSize taille{1920, 1080};
    quint64 graine = 1;
    std::map<QString, QString> cles;
    QString png, json;
};

using Preparation = std::function<void(app::Application &, platform::ManualClock &, const Options &)>;

// Plays the settings a pupil would click before opening an exercise.
void reglerAccueil(app::Application &a, platform::ManualClock &horloge, const Options &o)
{
    horloge.advanceBy(1000); // the settings answer clicks once they are wired
    app::Accueil *accueil = a.accueil();
    if (!accueil)
        return;
    if (auto it = o.cles.find(QStringLiteral("questions")); it != o.cles.end())
        if (platform::SymbolPart *b = accueil->boutonNombre(it->second.toInt()))
            emit b->clicked();
    if (auto it = o.cles.find(QStringLiteral("transfos")); it != o.cles.end()) {
        const QStringList voulus = it->second.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (int k = 1; k <= 5; ++k) {
            const bool veut = voulus.contains(geom::texteCode(geom::kCodes[std::size_t(k - 1)]));
            if (veut != (a.reglages.tabTransfo[std::size_t(k)] == 1))
                if (platform::SymbolPart *b = accueil->caseACocher(k))
                    emit b->clicked();
        }
    }
}

QString cle(const Options &o, const char *nom, const QString &defaut = {})
{
    const auto it = o.cles.find(QString::fromLatin1(nom));
    return it == o.cles.end() ? defaut : it->second;
}

// The keys of key "keys", pressed on the view one after the other.
void taper(app::Application &a, platform::ManualClock &horloge, const Options &o)
{
    for (const QString &nom : cle(o, "keys").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QKeySequence sequence = QKeySequence::fromString(nom);
        if (sequence.isEmpty()) {
            std::fprintf(stderr, "velmora-shot: unknown key %s\n", qPrintable(nom));
            continue;
        }
        const QKeyCombination k = sequence[0];
        QKeyEvent appui(QEvent::KeyPress, k.key(), k.keyboardModifiers());
        QKeyEvent relache(QEvent::KeyRelease, k.key(), k.keyboardModifiers());
        QCoreApplication::sendEvent(a.vue(), &appui);
        QCoreApplication::sendEvent(a.vue(), &relache);
        horloge.advanceBy(200);
    }
}

// The construction of a grid exercise's correction at its end, or half way through
// the drawing of step N (key construction); on the tiling, the given motif's flight
// onto its image drawn again and shown once a fraction F of its time has gone (key flight).
void construction(app::Application &a, platform::ManualClock &horloge, const Options &o)
{
    if (auto *ex = a.cadre() ? dynamic_cast<pavage::ExercicePavage *>(a.cadre()->exercice()) : nullptr) {
        bool ok = false;
        const double f = cle(o, "flight").toDouble(&ok);
        pavage::DessinPavage *d = ex->pavages() ? ex->pavages()->dessin() : nullptr;
        const pavage::MotifDonnees *m = d ? pavage::donneesPavage(d->numero()).motif(ex->question().donne) : nullptr;
        if (!ok || !m)
            return;
        new pavage::Envol(pavage::elementQuestion(ex->question()), m->polygone, m->couleur, d);
        horloge.advanceBy(int(1000 * pavage::Envol::kDuree * f));
        return;
    }
    const auto *e = a.cadre() ? dynamic_cast<commun::ExerciceGrille *>(a.cadre()->exercice()) : nullptr;
    commun::Tableau *t = e ? e->tableau() : nullptr;
    if (!t)
        return;
    bool ok = false;
    const int etape = cle(o, "construction").toInt(&ok);
    if (!ok) {
        t->termine();
        return;
    }
    t->rejouer();
    horloge.advanceBy(int(1000 * (commun::Tableau::kDureeEtape * etape + commun::Tableau::kDureeTrace / 2)));
}

void ouvrir(app::Application &a, platform::ManualClock &horloge, const Options &o, app::TypeExercice t)
{
    reglerAccueil(a, horloge, o);
    horloge.advanceBy(1000);
    a.ouvrirExercice(t);
}

// "X,Y" as grid coordinates; "X1,Y1;X2,Y2" as a list of them. Empty when it does
// not read so.
QList<QPointF> lirePoints(const QString &texte)
{
    QList<QPointF> points;
    for (const QString &p : texte.split(QLatin1Char(';'))) {
        const QStringList xy = p.split(QLatin1Char(','));
        bool okx = false, oky = false;
        const double x = xy.value(0).toDouble(&okx), y = xy.value(1).toDouble(&oky);
        if (xy.size() != 2 || !okx || !oky)
            return {};
        points.append(QPointF(x, y));
    }
    return points;
}

// The point exercise; keys code (one transformation only) and answer
// (none|right|wrong|X,Y: the image point dropped on the solution, beside it or on
// the grid point (X, Y), then validated).
void pointExercice(app::Application &a, platform::ManualClock &h, const Options &o)
{
    Options choix = o;
    if (const QString code = cle(o, "code"); !code.isEmpty())
        choix.cles[QStringLiteral("transfos")] = code;
    ouvrir(a, h, choix, app::TypeExercice::Point);
    h.advanceBy(1000);
    auto *exercice = a.cadre() ? dynamic_cast<point::ExercicePoint *>(a.cadre()->exercice()) : nullptr;
    const QString reponse = cle(o, "answer", QStringLiteral("none"));
    if (!exercice || reponse == QLatin1String("none"))
        return;
    const point::Question &q = exercice->question();
    geom::Grille *g = a.cadre()->grille();
    QPointF cible = q.solution();
    if (reponse == QLatin1String("wrong")) // one square aside, towards the centre
        cible += QPointF(cible.x() > 0 ? -1 : 1, 0);
    else if (const QList<QPointF> p = lirePoints(reponse); p.size() == 1)
        cible = p.first();
    if (geom::PointG *p = g->idPoint(q.image()))
        p->setPos(g->getCoordoXY(cible.x(), cible.y()));
    emit a.cadre()->valider()->clicked();
}

// The figure exercise; keys code, figure (segment|droite|triangle|cercle) and
// answer (none|right|wrong|X1,Y1;X2,Y2[;X3,Y3]: the image points dropped on their
// answers, the first one a square aside for a wrong answer, or on the grid points
// given in the order the instruction names the images, then validated).
void figureExercice(app::Application &a, platform::ManualClock &h, const Options &o)
{
    ouvrir(a, h, o, app::TypeExercice::Figure);
    h.advanceBy(1000);
    auto *exercice = a.cadre() ? dynamic_cast<figure::ExerciceFigure *>(a.cadre()->exercice()) : nullptr;
    if (!exercice)
        return;
    const QString code = cle(o, "code"), genre = cle(o, "figure");
    if (!code.isEmpty() || !genre.isEmpty()) {
        std::optional<geom::CodeTransfo> c;
        if (!code.isEmpty())
            c = geom::codeDepuisTexte(code).value_or(geom::CodeTransfo::SA);
        exercice->nouvelleQuestion(c, figure::genreDepuisTexte(genre));
        h.advanceBy(1000);
    }
    const QString reponse = cle(o, "answer", QStringLiteral("none"));
    if (reponse == QLatin1String("none"))
        return;
    const figure::Question &q = exercice->question();
    geom::Grille *g = a.cadre()->grille();
    const QList<QPointF> places = lirePoints(reponse);
    for (int i = 0; i < q.nbPoints(); ++i) {
        QPointF cible = q.solutions[i];
        if (i == 0 && reponse == QLatin1String("wrong"))
            cible += QPointF(cible.x() > 0 ? -1 : 1, 0);
        else if (i < places.size())
            cible = places[i];
        if (geom::PointG *p = g->idPoint(q.image(i))) {
            p->setPos(g->getCoordoXY(cible.x(), cible.y()));
            g->reconstruitFiguresDe(q.image(i));
        }
    }
    emit a.cadre()->valider()->clicked();
}

// The tiling exercise; keys tiling (1..5), code, reading (forward|backward) and
// answer (none|right|wrong|N: the motif touched, then validated).
void pavageExercice(app::Application &a, platform::ManualClock &h, const Options &o)
{
    ouvrir(a, h, o, app::TypeExercice::Pavage);
    h.advanceBy(1000);
    auto *exercice = a.cadre() ? dynamic_cast<pavage::ExercicePavage *>(a.cadre()->exercice()) : nullptr;
    if (!exercice)
        return;
    const QString k = cle(o, "tiling"), code = cle(o, "code");
    if (!k.isEmpty() || !code.isEmpty()) {
        std::optional<pavage::Lecture> lecture;
        if (const QString l = cle(o, "reading"); !l.isEmpty())
            lecture = l == QLatin1String("backward") ? pavage::Lecture::Arriere : pavage::Lecture::Avant;
        const geom::CodeTransfo premier = a.codesChoisis().value(0, geom::CodeTransfo::SA);
        exercice->imposeQuestion(qBound(1, k.isEmpty() ? 1 : k.toInt(), 5),
                                 code.isEmpty() ? premier : geom::codeDepuisTexte(code).value_or(geom::CodeTransfo::SA),
                                 lecture);
        h.advanceBy(600);
    }
    const QString reponse = cle(o, "answer", QStringLiteral("none"));
    if (reponse == QLatin1String("none") || !exercice->pavages() || !exercice->pavages()->dessin())
        return;
    int n = exercice->solution();
    if (reponse == QLatin1String("wrong"))
        n = n % exercice->pavages()->dessin()->nombreMotifs() + 1;
    else if (bool ok = false; reponse.toInt(&ok), ok)
        n = reponse.toInt();
    if (pavage::Motif *m = exercice->pavages()->motif(n))
        emit m->touche(n);
    h.advanceBy(100);
    emit a.cadre()->valider()->clicked();
}

// One tiling in its container, as the tiling exercise shows it; keys tiling
// (1..5) and labels (all|none).
void pavageSeul(app::Application &a, platform::ManualClock &h, const Options &o)
{
    ouvrir(a, h, o, app::TypeExercice::Pavage);
    h.advanceBy(1000);
    QGraphicsObject *zone = a.cadre() ? a.cadre()->zonePavage() : nullptr;
    if (!zone)
        return;
    pavage::Pavage *pavage = nullptr;
    for (QGraphicsItem *i : zone->childItems())
        if (auto *p = dynamic_cast<pavage::Pavage *>(i))
            pavage = p;
    if (!pavage)
        pavage = new pavage::Pavage(zone);
    const int k = qBound(1, cle(o, "tiling", QStringLiteral("1")).toInt(), 5);
    pavage->setState(k + 1);
    pavage->showAllLabels(cle(o, "labels", QStringLiteral("all")) == QLatin1String("all"));
}

// Every figure kind with every mark, in the exercise colours, on the exercise grid.
void galerie(app::Application &a, platform::ManualClock &h, const Options &o)
{
    ouvrir(a, h, o, app::TypeExercice::Point);
    h.advanceBy(1000);
    geom::Grille *g = a.cadre() ? a.cadre()->grille() : nullptr;
    if (!g)
        return;
    using namespace app::designs;
    namespace c = app::couleur;
    g->supprimeTout();
    // A reflection with its construction.
    g->traceDroiteAvecEquation(1, 0, false, c::corail);
    g->addPoint(QStringLiteral("A"), -4, 1, design1);
    g->addPoint(QStringLiteral("A1"), 1, -4, designJuste);
    g->addPoint(QStringLiteral("A'"), 0, -3, designFaux);
    g->traceSegment(QStringLiteral("A"), QStringLiteral("A1"), geom::SegmentDesign{true, c::ambre, 1});
    g->set2code2(QStringLiteral("A"), QStringLiteral("A1"));
    g->setAngleDroit(QStringLiteral("A"), QStringLiteral("A1"));
    // A half-turn about O with its equal halves.
    g->addPoint(QStringLiteral("O"), 3, 1, design2);
    g->addPoint(QStringLiteral("B"), 1, 3, design1);
    g->addPoint(QStringLiteral("B1"), 5, -1, designJuste);
    g->traceSegment(QStringLiteral("B"), QStringLiteral("B1"), geom::SegmentDesign{true, c::ambre, 1});
    g->set1code1(QStringLiteral("B"), QStringLiteral("B1"));
    // A translation's segment, a line through two points, the three circles.
    g->addPoint(QStringLiteral("M"), -5, -3, design2);
    g->addPoint(QStringLiteral("N"), -2, -2, design2);
    g->traceSegment(QStringLiteral("M"), QStringLiteral("N"), geom::SegmentDesign{false, c::grisFonce, 0.5});
    g->set1code3(QStringLiteral("M"), QStringLiteral("N"));
    g->traceDroite(QStringLiteral("M"), QStringLiteral("O"), c::citron);
    g->traceCercleCentrePoint(QStringLiteral("O"), QStringLiteral("B"), c::ardoise);
    g->traceCercleCentreRayon(QStringLiteral("M"), 1, c::turquoise);
    g->traceCercleDiametre(QStringLiteral("A'"), QStringLiteral("N"), c::ambre);
    // A triangle and an angle mark.
    g->addPoint(QStringLiteral("S"), 2, 3, design1);
    g->addPoint(QStringLiteral("T"), 5, 3, design1);
    g->addPoint(QStringLiteral("V"), 4, 1, design1);
    g->tracePolySommets({QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("V")},
                        geom::PolygonDesign{2, c::turquoise, c::turquoise});
    g->addAngle(QStringLiteral("O"), QStringLiteral("T"), QStringLiteral("B"));
    g->traceSegment(QStringLiteral("S"), QStringLiteral("T"), geom::SegmentDesign{false, c::turquoise, 1});
    g->set2code3(QStringLiteral("S"), QStringLiteral("T"));
}


// The results panel after a finished exercise: keys exercise, questions, right, transfos.
void resultats(app::Application &a, platform::ManualClock &h, const Options &o)
{
    const QString exo = cle(o, "exercise", QStringLiteral("point"));
    const app::TypeExercice t = exo == QLatin1String("figure")   ? app::TypeExercice::Figure
                                : exo == QLatin1String("tiling") ? app::TypeExercice::Pavage
                                                                 : app::TypeExercice::Point;
    ouvrir(a, h, o, t);
    h.advanceBy(1000);
    if (!a.cadre())
        return;
    a.cadre()->imposerProgres(a.reglages.nbQuestions,
                              qBound(0, cle(o, "right", QStringLiteral("7")).toInt(), a.reglages.nbQuestions));
    a.cadre()->finExercice();
}

// The QR card over the results panel, names typed in as a pupil types them.
void carteQR(app::Application &a, platform::ManualClock &h, const Options &o)
{
    resultats(a, h, o);
    h.advanceBy(1500);
    app::Bilan *bilan = a.cadre() ? a.cadre()->bilan() : nullptr;
    if (!bilan)
        return;
    bilan->ouvrirCarte();
    h.advanceBy(1000);
    app::CarteQR *carte = bilan->carte();
    if (!carte)
        return;
    const QString nom = cle(o, "nom"), prenom = cle(o, "prenom");
    if (nom.isEmpty() && prenom.isEmpty())
        return; // name entry
    // insert() goes through the field's validator and length limit, as typing does.
    carte->champNom()->clear();
    carte->champNom()->insert(nom);
    carte->champPrenom()->clear();
    carte->champPrenom()->insert(prenom);
    carte->validerCode();
}

// The about panel; key mail=fail shows it after a mail link no program took.
void apropos(app::Application &a, platform::ManualClock &h, const Options &o)
{
    h.advanceBy(1000);
    app::Infos *infos = a.accueil() ? a.accueil()->infos() : nullptr;
    if (!infos)
        return;
    infos->showApropos();
    if (cle(o, "mail") != QLatin1String("fail"))
        return;
    h.advanceBy(1000);
    infos->setOuvreurLien([](const QUrl &) { return false; });
    infos->mail();
}

const std::map<QString, Preparation> &ecrans()
{
    static const std::map<QString, Preparation> e{
        {QStringLiteral("home"), [](app::Application &a, platform::ManualClock &h, const Options &o) {
             reglerAccueil(a, h, o);
             h.advanceBy(1000);
         }},
        {QStringLiteral("exercise-point"), pointExercice},
        {QStringLiteral("exercise-figure"), figureExercice},
        {QStringLiteral("exercise-tiling"), pavageExercice},
        {QStringLiteral("gallery"), galerie},
        {QStringLiteral("tiling"), pavageSeul},
        {QStringLiteral("results"), resultats},
        {QStringLiteral("qr"), carteQR},
        {QStringLiteral("about"), apropos},
        {QStringLiteral("quit"), [](app::Application &a, platform::ManualClock &h, const Options &o) {
             ouvrir(a, h, o, app::TypeExercice::Point);
             h.advanceBy(1000);
             if (a.cadre())
                 a.cadre()->quitteExo();
         }},
    };
    return e;
}

int usage()
{
    std::fprintf(stderr, "usage: velmora-shot --list\n"
                         "       velmora-shot SCREEN [--size WxH] [--seed N] [--set KEY=VALUE]... "
                         "[--png FILE] [--json FILE]\n");
    return 2;
}

bool lire(const QStringList &args, Options &o)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool suite = i + 1 < args.size();
        if (a == QLatin1String("--size") && suite) {
            const QStringList wh = args[++i].split(QLatin1Char('x'));
            if (wh.size() != 2)
                return false;
            o.taille = QSize(wh[0].toInt(), wh[1].toInt());
            if (o.taille.width() < 320 || o.taille.height() < 200 || o.taille.width() > 8000 || o.taille.height() > 8000)
                return false;
        } else if (a == QLatin1String("--seed") && suite) {
            o.graine = args[++i].toULongLong();
        } else if (a == QLatin1String("--set") && suite) {
            const QString kv = args[++i];
            const qsizetype eq = kv.indexOf(QLatin1Char('='));
            if (eq <= 0)
                return false;
            o.cles[kv.left(eq)] = kv.mid(eq + 1);
        } else if (a == QLatin1String("--png") && suite) {
            o.png = args[++i];
        } else if (a == QLatin1String("--json") && suite) {
            o.json = args[++i];
        } else if (!a.startsWith(QLatin1String("--")) && o.ecran.isEmpty()) {
            o.ecran = a;
        } else {
            return false;
        }
    }
    return !o.ecran.isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    // The grid's French diagnostic lines stay quiet unless asked for
    // (QT_LOGGING_RULES="velmora.*.debug=true").
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 2 && args[1] == QLatin1String("--list")) {
        for (const auto &[nom, _] : ecrans())
            std::printf("%s\n", qPrintable(nom));
        return 0;
    }
    Options o;
    if (!lire(args, o))
        return usage();
    const auto it = ecrans().find(o.ecran);
    if (it == ecrans().end()) {
        std::fprintf(stderr, "velmora-shot: unknown screen %s (see --list)\n", qPrintable(o.ecran));
        return 2;
    }

    // "contraste=1": the screen in the high-contrast scheme, as "velmora --contraste" shows it.
    app::Application::lireOptions(cle(o, "contraste") == QLatin1String("1") ? QStringList{QStringLiteral("--contraste")}
                                                                            : QStringList{});
    platform::ManualClock horloge;
    platform::PlatformInfo plateforme{QStringLiteral("Linux"), o.taille};
    app::Application application(plateforme, o.graine);
    exercices::installer(application);
    it->second(application, horloge, o);
    horloge.advanceBy(3000);
    taper(application, horloge, o);
    horloge.advanceBy(1000);
    // "resize=WxH": the window then resized to that drawing area, the screen laid
    // out again as the program lays it out.
    if (const QStringList wh = cle(o, "resize").split(QLatin1Char('x')); wh.size() == 2) {
        o.taille = QSize(wh[0].toInt(), wh[1].toInt());
        application.redimensionner(o.taille);
        horloge.advanceBy(1000);
    }
    construction(application, horloge, o);

    if (!o.png.isEmpty()) {
        // At the screen's pixel ratio (QT_SCALE_FACTOR), as the screen shows it.
        const qreal ratio = application.vue()->devicePixelRatioF();
        QImage image(o.taille * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(application.vue()->backgroundBrush().color());
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // The whole scene: below the smallest layout it is larger than the screen,
        // which shows it scaled down.
        application.scene()->render(&p, QRectF(QPointF(0, 0), o.taille), application.scene()->sceneRect());
        p.end();
        if (!image.save(o.png)) {
            std::fprintf(stderr, "velmora-shot: cannot write %s\n", qPrintable(o.png));
            return 1;
        }
    }
    if (!o.json.isEmpty()) {
        QJsonObject data = outils::inspecter(application);
        data[QStringLiteral("screen")] = o.ecran;
        data[QStringLiteral("size")] = QJsonArray{o.taille.width(), o.taille.height()};
        if (o.ecran == QLatin1String("tiling"))
            data[QStringLiteral("tiling")] =
                pavage::inspection(qBound(1, cle(o, "tiling", QStringLiteral("1")).toInt(), 5));
        if (const app::CadreExercice *c = application.cadre(); c && c->bilan() && c->bilan()->carte())
            data[QStringLiteral("payload")] = c->bilan()->carte()->payload();
        QFile f(o.json);
        if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(data).toJson()) < 0) {
            std::fprintf(stderr, "velmora-shot: cannot write %s\n", qPrintable(o.json));
            return 1;
        }
    }
    return 0;
}
