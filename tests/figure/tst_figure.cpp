#include "tests/support/codes.h"
#include "tests/support/geometrie.h"
#include "app/application.h"
#include "app/cadreexercice.h"
#include "app/couche.h"
#include "app/miseenpage.h"
#include "exercices/commun/construction.h"
#include "exercices/commun/fleche.h"
#include "exercices/commun/tableau.h"
#include "exercices/figure/exercicefigure.h"
#include "exercices/figure/questionfigure.h"
#include "geom/grille.h"
#include "geom/pointmobile.h"
#include "geom/segmentg.h"
#include "platform/log.h"
#include "platform/manualclock.h"
#include "platform/symbol.h"
#include "tests/commun/erreursattendues.h"
#include "tests/commun/frequences.h"
#include "tests/commun/lecturefleche.h"
#include "tests/support/programme.h"
#include "tests/support/questionlue.h"

#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <map>
#include <memory>
#include <set>

using figure::Bornes;
using figure::Genre;
using geom::CodeTransfo;

namespace {

// The question's values as the test reads them.
struct Question : QuestionLue {
    Genre genre = Genre::Segment;
};

Question lue(const figure::Question &fq)
{
    Question q;
    lisQuestion(q, fq);
    q.genre = fq.genre;
    return q;
}

figure::Question duProgramme(const Question &q)
{
    figure::Question fq;
    ecrisQuestion(fq, q);
    fq.genre = q.genre;
    return fq;
}

const QStringList kGenres{"segment", "droite", "triangle", "cercle"};

// The dilation's ratios: half numbers when every offset from O is even; the
// first and last of each list come half as often as the others.
const QList<double> kRapportsDemis{-2.5, -2, -1.5, -0.5, 0.5, 1.5, 2, 2.5};
const QList<double> kRapportsEntiers{-3, -2, -1, 2, 3, 4};

bool offsetsPairs(const Question &q)
{
    return std::all_of(q.donnes.cbegin(), q.donnes.cend(), [&](QPoint d) {
        return (d.x() - q.centre.x()) % 2 == 0 && (d.y() - q.centre.y()) % 2 == 0;
    });
}

// --- The test's own maths, written from the rules, not from the program. --------

using essai::symetrique;
using essai::tourne;

QPointF image(const Question &q, QPointF m)
{
    switch (q.code) {
    case CodeTransfo::SA: return symetrique(m, q.axe);
    case CodeTransfo::SC: return 2 * QPointF(q.centre) - m;
    case CodeTransfo::T: return m + QPointF(q.arrivee - q.depart);
    case CodeTransfo::R: return tourne(m, q.centre, q.angle);
    case CodeTransfo::H: return QPointF(q.centre) + q.rapport * (m - QPointF(q.centre));
    }
    return {};
}

bool dedans(QPointF p, Bornes b)
{
    return std::abs(p.x()) <= b.xmax - 1 && std::abs(p.y()) <= b.ymax - 1;
}

bool cercleDedans(QPointF c, double r, Bornes b)
{
    return std::abs(c.x()) + r <= b.xmax - 1 && std::abs(c.y()) + r <= b.ymax - 1;
}

double longueur(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Far beyond the worst draw seen (about 3000 passes, a few microseconds each),
// yet a bound: a builder that could not end at some height would fail here.
constexpr int kPassesMax = 20000;

bool horsLignesDe(QPoint p, QPoint ref)
{
    return p.x() != ref.x() && p.y() != ref.y();
}

// Where image point i waits before it is dragged: the inner area's top-right
// corner, the second one to its left, the third below the first (a reflection)
// or below the second.
QPointF attente(const Question &q, int i, Bornes b)
{
    const double x = b.xmax - 1, y = b.ymax - 1;
    switch (i) {
    case 0: return {x, y};
    case 1: return {x - 1, y};
    default: return q.code == CodeTransfo::SA ? QPointF(x, y - 1) : QPointF(x - 1, y - 1);
    }
}

double carre(QPointF v)
{
    return v.x() * v.x() + v.y() * v.y();
}

// Whether image point i put at r still draws the right line or circle.
bool surLaBonneFigure(const Question &q, int i, QPointF r)
{
    const QPointF u = q.solutions[1] - q.solutions[0], v = r - q.solutions[0];
    switch (q.genre) {
    case Genre::Droite: return u.x() * v.y() - u.y() * v.x() == 0;
    case Genre::Cercle: return i == 1 && carre(v) == carre(u);
    default: return false;
    }
}

// The sentence of the right figure drawn with its points not on their own
// images, or nothing: the right segment, line or circle.
QString bonneFigure(const Question &q, const QList<QPointF> &r, const QStringList &images)
{
    const QList<QPointF> &s = q.solutions;
    const auto mais = [&](const QString &debut) {
        return debut + QStringLiteral(", mais %1 doit être l’image de %2 et %3 celle de %4.")
                           .arg(images[0], q.lettres[0], images[1], q.lettres[1]);
    };
    switch (q.genre) {
    case Genre::Segment:
        return r[0] == s[1] && r[1] == s[0] ? mais(QStringLiteral("Ton segment est le bon")) : QString();
    case Genre::Droite:
        return r[0] != r[1] && surLaBonneFigure(q, 0, r[0]) && surLaBonneFigure(q, 1, r[1])
                   ? mais(QStringLiteral("Ta droite est la bonne"))
                   : QString();
    case Genre::Cercle:
        return r[0] == s[0] && r[1] != s[1] && surLaBonneFigure(q, 1, r[1])
                   ? QStringLiteral("Ton cercle est le bon, mais %1 doit être l’image de %2.").arg(images[1], q.lettres[1])
                   : QString();
    case Genre::Triangle: return {};
    }
    return {};
}

// --- The program, driven through its view. ------------------------------------

struct Programme : essai::ProgrammeGrille {
    explicit Programme(std::uint64_t graine, QSize taille = {1366, 768})
        : ProgrammeGrille(app::TypeExercice::Figure, figure::inscription(), graine, taille)
    {
    }
    figure::ExerciceFigure &exercice() const { return *dynamic_cast<figure::ExerciceFigure *>(cadre().exercice()); }
    Bornes bornes() const { return {cadre().xmax(), cadre().ymax()}; }
    // Drops every image point on its place, never onto a point still waiting to
    // be dragged (the press would take the wrong one). Returns the last one dropped.
    QString deposerTous(const QStringList &noms, const QList<QPointF> &cibles, bool doigt = false)
    {
        QList<int> reste;
        QString dernier;
        for (int i = 0; i < noms.size(); ++i)
            reste.append(i);
        while (!reste.isEmpty()) {
            int choisi = -1;
            for (int i : reste) {
                bool libre = true;
                for (int j : reste)
                    if (j != i && grille().getCoordoPoint(noms[j]) == cibles[i])
                        libre = false;
                if (libre) {
                    choisi = i;
                    break;
                }
            }
            if (choisi < 0) { // a cycle: one point steps aside first
                deposer(noms[reste.first()], QPointF(0, 0), doigt);
                horloge.advanceBy(200);
                continue;
            }
            deposer(noms[choisi], cibles[choisi], doigt);
            dernier = noms[choisi];
            reste.removeOne(choisi);
            if (!reste.isEmpty())
                horloge.advanceBy(200); // landed before the next press
        }
        return dernier;
    }
};

// What a pupil reads of the question: the instruction, the points on the grid,
// the red line and the sense indicator.
Question lireQuestion(const Programme &p)
{
    const QString t = p.cadre().texteConsigne();
    const geom::Grille &g = p.grille();
    Question q;
    const auto m = QRegularExpression(QStringLiteral("^Déplacer les points (\\w)' et (\\w)'")).match(t);
    const auto m3 = QRegularExpression(QStringLiteral("^Déplacer les points (\\w)', (\\w)' et (\\w)'")).match(t);
    q.lettres = m3.hasMatch() ? QStringList{m3.captured(1), m3.captured(2), m3.captured(3)}
                              : QStringList{m.captured(1), m.captured(2)};
    for (const QString &l : q.lettres)
        q.donnes.append(g.getCoordoPoint(l).toPoint());
    q.genre = t.contains(QStringLiteral("triangle")) ? Genre::Triangle
              : t.contains(QStringLiteral("cercle")) ? Genre::Cercle
              : t.contains(QStringLiteral("segment")) ? Genre::Segment
                                                      : Genre::Droite;
    p.lireTransformation(q, QStringLiteral("la droite rouge"), QStringLiteral("au point O"));
    for (QPoint d : q.donnes)
        q.solutions.append(image(q, d));
    return q;
}

QStringList noms(const Question &q, QChar suffixe)
{
    QStringList l;
    for (const QString &x : q.lettres)
        l.append(x + suffixe);
    return l;
}

QColor couleurLettre(const geom::Grille &g, const QString &n)
{
    return g.idPoint(n)->lettre()->brush().color();
}

// The colour of the figure of that kind on those points, 0 when it is missing.
QRgb couleurFigure(const geom::Grille &g, Genre genre, const QStringList &n)
{
    switch (genre) {
    case Genre::Segment: {
        const geom::SegmentG *s = g.idSegment(n[0], n[1]);
        return s && !s->getDesign().pointille && s->getDesign().opacite == 1 ? s->getDesign().couleur : 0;
    }
    case Genre::Droite: return g.idDroite(n[0], n[1]) ? g.getCouleurDroite(n[0], n[1]) : 0;
    case Genre::Triangle: {
        const QString nom = geom::Grille::nomPoly(n);
        if (!g.idPolySommetsByName(nom))
            return 0;
        const geom::PolygonDesign d = g.getDesignPolySommets(nom);
        return d.epaisseur == 2 && d.couleurContour == d.couleurRemplissage ? d.couleurContour : 0;
    }
    case Genre::Cercle: return g.idCercle(n[0], n[1]) ? g.getCouleurCercle(n[0], n[1]) : 0;
    }
    return 0;
}

// The construction lines of a wrong answer: colour and mark of each point's lines.
struct TraitAttendu {
    QRgb couleur;
    std::optional<geom::Codage> marque;
};
using Traits = std::array<TraitAttendu, 3>;
const Traits kSym{{{0xFBC651, geom::Codage::Deux2}, {0x78CED2, geom::Codage::Deux1}, {0xF77C55, geom::Codage::Deux3}}};

Traits traitsAttendus(CodeTransfo c, Genre g)
{
    using geom::Codage;
    switch (c) {
    case CodeTransfo::SA:
        if (g == Genre::Droite)
            return {{{0x78CED2, Codage::Deux2}, {0xFBC651, Codage::Deux1}, {}}};
        return kSym;
    case CodeTransfo::SC: return kSym;
    case CodeTransfo::T: return {{{0x78CED2, Codage::Un1}, {0x78CED2, Codage::Un1}, {0x78CED2, Codage::Un1}}};
    case CodeTransfo::R:
        if (g == Genre::Triangle)
            return kSym;
        return {{{0xFBC651, Codage::Un1}, {0x78CED2, Codage::Un2}, {}}};
    case CodeTransfo::H: return {{{0xFBC651, {}}, {0x78CED2, {}}, {0xF77C55, {}}}};
    }
    return {};
}

void verifieTrait(const geom::Grille &g, const QString &a, const QString &b, const TraitAttendu &t, double opacite)
{
    const geom::SegmentG *s = g.idSegment(a, b);
    QVERIFY2(s, qPrintable(a + b));
    QCOMPARE(s->getDesign(), (geom::SegmentDesign{true, t.couleur, opacite}));
    for (geom::Codage m : {geom::Codage::Un1, geom::Codage::Un2, geom::Codage::Deux1, geom::Codage::Deux2,
                           geom::Codage::Deux3})
        QCOMPARE(s->hasCode(m), t.marque == m);
}

// The figure of that kind on those points, as an item of the grid.
const QGraphicsItem *itemFigure(const geom::Grille &g, Genre genre, const QStringList &n)
{
    switch (genre) {
    case Genre::Segment: return g.idSegment(n[0], n[1]);
    case Genre::Droite: return g.idDroite(n[0], n[1]);
    case Genre::Triangle: return g.idPolySommetsByName(geom::Grille::nomPoly(n));
    case Genre::Cercle: return g.idCercle(n[0], n[1]);
    }
    return nullptr;
}

// The construction as it starts: each point's construction in turn, ending on its
// image where the test's maths put it, then the image figure; the pupil's points
// and figure stay in sight, each right point comes, named, once its step is drawn,
// the right figure waits for the last step.
void verifieDebutConstruction(Programme &p, const Question &q)
{
    const commun::Tableau *t = p.tableau();
    QVERIFY(t && t->joue());
    QCOMPARE(t->etape(), 0);
    QList<QPointF> images;
    for (const commun::Etape &e : t->etapes())
        for (const commun::Trace &x : e.traces)
            if (x.geste == commun::Geste::Point)
                images.append(x.de);
    QCOMPARE(images, q.solutions);
    QVERIFY(t->etapes().last().traces.isEmpty());
    // Each point's steps, up to its image, draw from that point: a line through
    // it or an arc from it.
    const auto passePar = [](const commun::Trace &x, QPointF m) {
        switch (x.geste) {
        case commun::Geste::Arc: {
            const double r = x.depart * M_PI / 180;
            return QLineF(x.de + x.rayon * QPointF(std::cos(r), std::sin(r)), m).length() < 1e-6;
        }
        case commun::Geste::Point: return QLineF(x.de, m).length() < 1e-9;
        case commun::Geste::Trait:
        case commun::Geste::Fleche:
            return std::abs(QLineF(x.de, m).length() + QLineF(m, x.a).length() - QLineF(x.de, x.a).length()) < 1e-6;
        default: return false; // marks only
        }
    };
    for (int e = 0, i = 0; i < q.donnes.size(); ++i) {
        bool depuis = false;
        for (bool image = false; !image; ++e) {
            QVERIFY(e < t->etapes().size());
            for (const commun::Trace &x : t->etapes()[e].traces) {
                depuis = depuis || passePar(x, q.donnes[i]);
                image = image || x.geste == commun::Geste::Point;
            }
        }
        QVERIFY2(depuis, qPrintable(q.lettres[i]));
    }
    // The translation's vector drawn once, then one arrow from each point.
    if (q.code == CodeTransfo::T) {
        int fleches = 0;
        for (const commun::Etape &e : t->etapes())
            for (const commun::Trace &x : e.traces)
                fleches += x.geste == commun::Geste::Fleche;
        QCOMPARE(fleches, q.donnes.size() + 1);
    }
    const QStringList corriges = noms(q, QLatin1Char('1')), eleve = noms(q, QLatin1Char('\''));
    const geom::Grille &g = p.grille();
    QVERIFY(t->etapes().last().phrase.contains(commun::nomCorrige(q.lettres[1])));
    for (int i = 0; i < q.donnes.size(); ++i) {
        QVERIFY(!g.idPoint(corriges[i])->isVisible());
        QVERIFY(g.idPoint(eleve[i])->isVisible());
    }
    QVERIFY(!itemFigure(g, q.genre, corriges)->isVisible());
    QVERIFY(itemFigure(g, q.genre, eleve)->isVisible());
    // The first image's step drawn: that point and its name shown, not the others yet.
    int premiere = 0;
    while (t->etapes()[premiere].traces.isEmpty() || t->etapes()[premiere].traces.last().geste != commun::Geste::Point)
        ++premiere;
    p.attendre(int(1000 * (commun::Tableau::kDureeEtape * premiere + commun::Tableau::kDureeTrace)) + 20);
    QCOMPARE(t->etape(), premiere);
    QVERIFY(g.idPoint(corriges[0])->isVisible() && g.idPoint(corriges[0])->lettre()->isVisible());
    QVERIFY(!g.idPoint(corriges[1])->isVisible());
    QVERIFY(!itemFigure(g, q.genre, corriges)->isVisible());
}

// Every construction line of a wrong answer, read off the grid.
void verifieConstruction(const Programme &p, const Question &q)
{
    const geom::Grille &g = p.grille();
    const Traits t = traitsAttendus(q.code, q.genre);
    const bool pale = q.genre == Genre::Triangle &&
                      (q.code == CodeTransfo::SA || q.code == CodeTransfo::R || q.code == CodeTransfo::H);
    const double opacite = pale ? 0.4 : 1;
    const QString O = QStringLiteral("O");
    for (int i = 0; i < q.donnes.size(); ++i) {
        const QString X = q.lettres[i], X1 = X + QStringLiteral("1");
        switch (q.code) {
        case CodeTransfo::SA:
            verifieTrait(g, X, X1, t[std::size_t(i)], opacite);
            QCOMPARE(g.idSegment(X, X1)->getAngleDroit(), q.solutions[i] != QPointF(q.donnes[i]));
            break;
        case CodeTransfo::SC:
            verifieTrait(g, X, X1, t[std::size_t(i)], opacite);
            QCOMPARE((QPointF(q.donnes[i]) + q.solutions[i]) / 2, QPointF(q.centre)); // through O, its middle
            break;
        case CodeTransfo::T:
            verifieTrait(g, X, X1, t[std::size_t(i)], opacite);
            break;
        case CodeTransfo::R:
        case CodeTransfo::H:
            verifieTrait(g, O, X1, t[std::size_t(i)], opacite);
            verifieTrait(g, O, X, t[std::size_t(i)], opacite);
            break;
        }
    }
    if (q.code == CodeTransfo::T)
        verifieTrait(g, q.lettreP, q.lettreQ, t[0], 1);
    if (q.code == CodeTransfo::R) {
        const QString A = q.lettres[0], A1 = A + QStringLiteral("1");
        const QString arc = q.angle > 0 ? geom::Grille::nomAngle(O, A, A1) : geom::Grille::nomAngle(O, A1, A);
        QVERIFY2(g.idAngleByName(arc), qPrintable(arc));
        QVERIFY(p.app.isRotationFleche);
        QCOMPARE(p.flechesAffichees(), 1);
        // A is never level with O: the target stands 0.95 square from O towards A.
        const platform::Symbol *fleche = essai::symboleAffiche(*p.app.scene(), commun::kSymboleFleche);
        const platform::Symbol *rond = essai::symboleAffiche(*p.app.scene(), commun::kSymboleRond);
        QVERIFY(fleche && rond);
        essai::verifieFleche(*fleche, *rond, p.scenePoint(O), p.scenePoint(A), p.cadre().espaceH(), q.angle, 0.95);
    } else {
        QCOMPARE(p.flechesAffichees(), 0);
    }
}

} // namespace

class TestFigure : public QObject {
    Q_OBJECT
    // One program per code for the rows that only need its questions (building a
    // whole program for each row was most of this test's time). One at a time: a
    // program drives the animations' clock while it lives.
    int codeProgramme_ = -1;
    std::unique_ptr<Programme> programme_;
    Programme &programme(int code);

private slots:
    void cleanupTestCase() { programme_.reset(); }
    void constructeursFinissentDansLaZone_data();
    void constructeursFinissentDansLaZone();
    void consignes_data();
    void consignes();
    void genresUnDeuxDeuxUn();
    void journalDuCercle();
    void exerciceJoueJuste_data();
    void exerciceJoueJuste();
    void vingtQuestionsAtteintes();
    void reponsesFaussesCorrigees_data();
    void reponsesFaussesCorrigees();
    void erreursNommees_data();
    void erreursNommees();
    void rapports_data();
    void rapports();
};

void TestFigure::constructeursFinissentDansLaZone_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("genre");
    for (int c = 0; c < 5; ++c)
        for (int g = 0; g < 4; ++g)
            QTest::addRow("%s %s", qPrintable(kCodes[c]), qPrintable(kGenres[g])) << c << g;
}

// Every builder accepts within a bounded number of passes for every grid height a
// screen up to 3840 x 2160 gives (either way up); every given and expected point
// is where its rules put it, and the expected images are the test's own.
void TestFigure::constructeursFinissentDansLaZone()
{
    QFETCH(int, code);
    QFETCH(int, genre);
    const CodeTransfo c = CodeTransfo(code);
    const Genre k = Genre(genre);
    const int ymaxMax = app::grilleExercice(QSizeF(2160, 3840), 0).rangees / 2;
    QVERIFY(ymaxMax >= 5);
    std::set<double> valeurs; // slopes, angles or ratios met
    // Millions of "ok A'" lines would only slow the draws down.
    const_cast<QLoggingCategory &>(lcExercices()).setEnabled(QtDebugMsg, false);
    const auto retablit = qScopeGuard([] { const_cast<QLoggingCategory &>(lcExercices()).setEnabled(QtDebugMsg, true); });
    for (int ymax = 4; ymax <= ymaxMax; ++ymax) {
        const Bornes b{6, ymax};
        platform::RandomSource hasard(std::uint64_t(1000 * ymax + 10 * code + genre));
        int pire = 0;
        for (int essai = 0; essai < 600; ++essai) {
            const Question q = lue(figure::tireQuestion(c, k, b, hasard));
            pire = std::max(pire, q.passes);
            const int n = k == Genre::Triangle ? 3 : 2;
            QCOMPARE(q.donnes.size(), n);
            QCOMPARE(q.lettres.size(), n);
            for (int i = 0; i < n; ++i) {
                QVERIFY(dedans(q.donnes[i], b));
                QCOMPARE(q.solutions[i], image(q, q.donnes[i]));
                QVERIFY(q.lettres[i] != QStringLiteral("O"));
                for (int j = 0; j < i; ++j) {
                    QVERIFY(q.donnes[i] != q.donnes[j]);
                    QVERIFY(q.lettres[i] != q.lettres[j]);
                }
            }
            const QPoint A = q.donnes[0], B = q.donnes[1];
            const double rayon = longueur(A, B);
            switch (k) {
            case Genre::Segment:
            case Genre::Droite:
                QVERIFY(dedans(q.solutions[0], b) && dedans(q.solutions[1], b));
                break;
            case Genre::Triangle: {
                for (const QPointF &s : q.solutions)
                    QVERIFY(dedans(s, b));
                std::array<double, 3> cotes{longueur(A, B), longueur(A, q.donnes[2]), longueur(B, q.donnes[2])};
                std::sort(cotes.begin(), cotes.end());
                QVERIFY(cotes[2] <= 6 && cotes[0] + cotes[1] - cotes[2] > 1);
                break;
            }
            case Genre::Cercle:
                QVERIFY(dedans(q.solutions[1], b));
                QVERIFY(cercleDedans(q.solutions[0], rayon * (c == CodeTransfo::H ? std::abs(q.rapport) : 1), b));
                // Only the reflected circle's model may be cut at the grid's edge.
                if (c == CodeTransfo::SA)
                    QVERIFY(std::abs(A.x()) <= b.xmax - 2 && std::abs(A.y()) <= b.ymax - 2);
                else
                    QVERIFY(cercleDedans(A, rayon, b));
                break;
            }
            // Segments and lines of the two symmetries: B near A, never level with it.
            if ((c == CodeTransfo::SA || c == CodeTransfo::SC) && (k == Genre::Segment || k == Genre::Droite))
                QVERIFY(horsLignesDe(B, A) && std::abs(B.x() - A.x()) <= 5 && std::abs(B.y() - A.y()) <= 5);
            switch (c) {
            case CodeTransfo::SA:
                QVERIFY(q.axe.b >= 3 - ymax && q.axe.b <= 3 && q.axe.b != A.x());
                if (k == Genre::Triangle || k == Genre::Cercle)
                    for (int i = 1; i < n; ++i)
                        QVERIFY(horsLignesDe(q.donnes[i], A));
                valeurs.insert(q.axe.vertical ? 99 : q.axe.a);
                break;
            case CodeTransfo::SC:
                QVERIFY(dedans(q.centre, b) && horsLignesDe(A, q.centre));
                if (k == Genre::Triangle || k == Genre::Cercle)
                    for (QPoint d : q.donnes)
                        QVERIFY(horsLignesDe(d, q.centre));
                break;
            case CodeTransfo::T:
                QVERIFY(dedans(q.depart, b) && dedans(q.arrivee, b));
                QVERIFY(horsLignesDe(q.arrivee, q.depart));
                for (QPoint d : q.donnes)
                    QVERIFY(horsLignesDe(d, q.depart) && d != q.arrivee);
                QVERIFY(!q.lettres.contains(q.lettreP) && !q.lettres.contains(q.lettreQ) && q.lettreP != q.lettreQ);
                break;
            case CodeTransfo::R:
            case CodeTransfo::H:
                QVERIFY(dedans(q.centre, b));
                for (QPoint d : q.donnes)
                    QVERIFY(horsLignesDe(d, q.centre));
                valeurs.insert(c == CodeTransfo::R ? q.angle : q.rapport);
                if (c == CodeTransfo::H)
                    QVERIFY((offsetsPairs(q) ? kRapportsDemis : kRapportsEntiers).contains(q.rapport));
                break;
            }
        }
        QVERIFY2(pire < kPassesMax, qPrintable(QStringLiteral("ymax %1: %2 passes").arg(ymax).arg(pire)));
    }
    // Every slope, angle and ratio comes up (the widest dilated triangles and
    // circles fit too rarely to be sure of meeting them all).
    const std::map<CodeTransfo, std::set<double>> tous{
        {CodeTransfo::SA, {0, 1, -1, 99}},
        {CodeTransfo::R, {-270, -90, 90, 180, 270}},
        {CodeTransfo::H, {-3, -2.5, -2, -1.5, -1, -0.5, 0.5, 1.5, 2, 2.5, 3, 4}}};
    if (tous.count(c) && !(c == CodeTransfo::H && (k == Genre::Triangle || k == Genre::Cercle))) {
        QStringList vus;
        for (double v : valeurs)
            vus.append(QString::number(v));
        QVERIFY2(valeurs == tous.at(c), qPrintable(vus.join(' ')));
    }
}

void TestFigure::consignes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("genre");
    QTest::addColumn<double>("valeur"); // angle or ratio
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("sens");
    // One form for every code and for the point exercise: the points named
    // "M', E' et S'", the same lines for a rotation or a dilation, French typography.
    const QString d2 = QStringLiteral("Déplacer les points M' et E' pour que ");
    const QString d3 = QStringLiteral("Déplacer les points M', E' et S' pour que ");
    const QString rot = QStringLiteral(" par la rotation\u202F:\n- de centre O\u202F;\n- d’angle ");
    const QString homo = QStringLiteral(" par l’homothétie\u202F:\n- de centre O\u202F;\n- de rapport ");
    QTest::newRow("SA segment") << 0 << 0 << 0.0
                                << d2 + "les segments [ME] et [M'E'] soient symétriques par rapport à la droite rouge."
                                << 0;
    QTest::newRow("SA triangle") << 0 << 2 << 0.0
                                 << d3 + "les triangles MES et M'E'S' soient symétriques par rapport à la droite rouge."
                                 << 0;
    QTest::newRow("SC droite") << 1 << 1 << 0.0
                               << d2 + "les droites (ME) et (M'E') soient symétriques par rapport au point O." << 0;
    QTest::newRow("SC cercle") << 1 << 3 << 0.0
                               << d2 + "les cercles de centres M et M' soient symétriques par rapport au point O."
                               << 0;
    QTest::newRow("T triangle")
        << 2 << 2 << 0.0
        << d3 + "le triangle M'E'S' soit l’image du triangle MES par la translation qui transforme P en Q." << 0;
    QTest::newRow("T cercle") << 2 << 3 << 0.0
                              << d2 + "le cercle de centre M' soit l’image du cercle de centre M par la translation "
                                      "qui transforme P en Q."
                              << 0;
    QTest::newRow("R segment 90") << 3 << 0 << 90.0
                                  << d2 + "le segment [M'E'] soit l’image du segment [ME]" + rot +
                                         "90°, dans ce sens\u202F:"
                                  << 1;
    QTest::newRow("R droite -270") << 3 << 1 << -270.0
                                   << d2 + "la droite (M'E') soit l’image de la droite (ME)" + rot +
                                          "270°, dans ce sens\u202F:"
                                   << 2;
    QTest::newRow("R triangle 270") << 3 << 2 << 270.0
                                    << d3 + "le triangle M'E'S' soit l’image du triangle MES" + rot +
                                           "270°, dans ce sens\u202F:"
                                    << 1;
    QTest::newRow("R cercle 180") << 3 << 3 << 180.0
                                  << d2 + "le cercle de centre M' soit l’image du cercle de centre M" + rot + "180°."
                                  << 0;
    QTest::newRow("H segment -1.5") << 4 << 0 << -1.5
                                    << d2 + "le segment [M'E'] soit l’image du segment [ME]" + homo + "−1,5." << 0;
    QTest::newRow("H triangle 0.5") << 4 << 2 << 0.5
                                    << d3 + "le triangle M'E'S' soit l’image du triangle MES" + homo + "0,5." << 0;
}

void TestFigure::consignes()
{
    QFETCH(int, code);
    QFETCH(int, genre);
    QFETCH(double, valeur);
    QFETCH(QString, texte);
    QFETCH(int, sens);
    Question q;
    q.code = CodeTransfo(code);
    q.genre = Genre(genre);
    q.lettres = QStringList{"M", "E", "S"}.mid(0, genre == 2 ? 3 : 2);
    q.donnes = QList<QPoint>(q.lettres.size());
    q.lettreP = QStringLiteral("P");
    q.lettreQ = QStringLiteral("Q");
    q.angle = valeur;
    q.rapport = valeur;
    QCOMPARE(figure::texteConsigne(duProgramme(q)), texte);
    QCOMPARE(figure::etatSens(duProgramme(q).transfo), sens);
}

// Over many questions of one transformation: segment 1, line 2, triangle 2, circle 1.
void TestFigure::genresUnDeuxDeuxUn()
{
    for (CodeTransfo c : {CodeTransfo::SA, CodeTransfo::SC, CodeTransfo::T, CodeTransfo::R, CodeTransfo::H}) {
        platform::RandomSource hasard(int(c) + 11);
        std::array<int, 4> n{};
        const int tirages = 60000;
        for (int i = 0; i < tirages; ++i)
            ++n[std::size_t(figure::tireGenre(c, hasard))];
        const std::array<double, 4> parts{1 / 6.0, 1 / 3.0, 1 / 3.0, 1 / 6.0};
        for (std::size_t g = 0; g < 4; ++g)
            QVERIFY2(std::abs(n[g] / double(tirages) - parts[g]) < 0.01, qPrintable(kGenres[qsizetype(g)]));
    }
}

// The rotated and dilated circles write one "ok A'" line per pass of their draw.
void TestFigure::journalDuCercle()
{
    static int lignes = 0;
    const QtMessageHandler avant = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        if (m == QStringLiteral("ok A'"))
            ++lignes;
    });
    platform::RandomSource hasard(5);
    for (CodeTransfo c : {CodeTransfo::R, CodeTransfo::H, CodeTransfo::T}) {
        lignes = 0;
        int passes = 0;
        for (int i = 0; i < 50; ++i)
            passes += figure::tireQuestion(c, Genre::Cercle, {6, 5}, hasard).passes;
        QCOMPARE(lignes, c == CodeTransfo::T ? 0 : passes);
    }
    qInstallMessageHandler(avant);
}

void TestFigure::exerciceJoueJuste_data()
{
    QTest::addColumn<int>("nb");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<bool>("doigt");
    for (const QString &c : kCodes)
        QTest::addRow("20 %s alone", qPrintable(c)) << 20 << QStringList{c} << QSize(1366, 768) << false;
    QTest::newRow("20 all five, 1920 x 1080") << 20 << kCodes << QSize(1920, 1080) << false;
    QTest::newRow("10 all five by touch") << 10 << kCodes << QSize(1366, 768) << true;
    QTest::newRow("15 SA SC T R, 1024 x 768") << 15 << QStringList{"SA", "SC", "T", "R"} << QSize(1024, 768) << false;
}

// An independent judge plays a whole exercise through the view: it reads each
// question off the screen, works every image out with its own maths, drops each
// image point a few pixels off its intersection and validates while the last one
// still glides, by mouse or by finger. Every answer is right; all twenty pairs
// come up.
void TestFigure::exerciceJoueJuste()
{
    QFETCH(int, nb);
    QFETCH(QStringList, codes);
    QFETCH(QSize, ecran);
    QFETCH(bool, doigt);
    Programme p(std::uint64_t(nb * 31 + codes.size()), ecran);
    p.ouvrir(nb, codes);
    app::CadreExercice &c = p.cadre();
    const Bornes b = p.bornes();
    QVERIFY(b.ymax >= 4);
    for (int k = 1; k <= nb; ++k) {
        QCOMPARE(c.texteCompteur(), QStringLiteral("%1 sur %2").arg(k).arg(nb));
        const Question q = lireQuestion(p);
        QVERIFY2(codes.contains(geom::texteCode(q.code)), qPrintable(c.texteConsigne()));
        const QStringList images = noms(q, QLatin1Char('\''));
        // In the top-right corner, unless another point stands on that spot.
        for (int i = 0; i < 2; ++i) {
            const QPointF coin(b.xmax - 1 - i, b.ymax - 1);
            bool pris = false;
            for (const geom::PointG *autre : p.grille().arrayPoint())
                pris = pris || (autre->getName() != images[i] && p.grille().getCoordoPoint(autre->getName()) == coin);
            if (!pris)
                QCOMPARE(p.grille().getCoordoPoint(images[i]), coin);
        }
        const QString dernier = p.deposerTous(images, q.solutions, doigt);
        QVERIFY(p.grille().pointMobile(dernier)->enGlissement());
        p.cliquer(c.valider());
        QVERIFY2(c.consigne()->state() == 2, qPrintable(c.texteConsigne()));
        for (int i = 0; i < images.size(); ++i) {
            QCOMPARE(p.grille().getCoordoPoint(images[i]), q.solutions[i]);
            QCOMPARE(couleurLettre(p.grille(), images[i]), QColor(0xC4E15F));
            QVERIFY(!p.grille().checkPoint(q.lettres[i] + QStringLiteral("1")));
        }
        QCOMPARE(couleurFigure(p.grille(), q.genre, images), QRgb(0xC4E15F));
        QCOMPARE(p.app.cadre()->progres().nbRepJuste, k);
        QCOMPARE(c.texteScore()->toPlainText(), QStringLiteral("100 %"));
        QCOMPARE(p.flechesAffichees(), 0);
        QVERIFY(!c.bilan());
        p.continuer();
    }
    int total = 0;
    for (const QString &code : codes)
        if (const auto &n = p.app.cadre()->progres().nbParCode; n.count(*geom::codeDepuisTexte(code)))
            total += n.at(*geom::codeDepuisTexte(code));
    QCOMPARE(total, nb);
    QVERIFY(c.bilan());
}

// The exercise's own draws reach all twenty questions: for each code, questions
// follow one another on the screen until the four kinds have shown.
void TestFigure::vingtQuestionsAtteintes()
{
    Programme p(23);
    p.ouvrir(20, kCodes);
    std::set<std::pair<int, int>> vus;
    for (int c = 0; c < 5; ++c)
        for (int k = 0; k < 200 && vus.size() < std::size_t(4 * (c + 1)); ++k) {
            p.exercice().nouvelleQuestion(CodeTransfo(c));
            const Question q = lireQuestion(p);
            QCOMPARE(int(q.code), c);
            vus.insert({c, int(q.genre)});
        }
    QCOMPARE(int(vus.size()), 20);
}

void TestFigure::reponsesFaussesCorrigees_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("genre");
    QTest::addColumn<bool>("echange"); // A' and B' each on the other's place
    for (int c = 0; c < 5; ++c)
        for (int g = 0; g < 4; ++g) {
            QTest::addRow("%s %s, one point aside", qPrintable(kCodes[c]), qPrintable(kGenres[g])) << c << g << false;
            QTest::addRow("%s %s, A' and B' exchanged", qPrintable(kCodes[c]), qPrintable(kGenres[g])) << c << g << true;
        }
}

// Wrong answers: the wrong badge, the pupil's figure in red-orange where its
// points were dropped (those put right in lime), the correction points and figure in lime where the judge's
// maths put them, the construction of each transformation; the arrow goes with
// the next question.
void TestFigure::reponsesFaussesCorrigees()
{
    QFETCH(int, code);
    QFETCH(int, genre);
    QFETCH(bool, echange);
    Programme p(std::uint64_t(100 + 8 * code + 2 * genre + echange));
    p.ouvrir(5, {kCodes[code]});
    app::CadreExercice &c = p.cadre();
    geom::Grille &g = p.grille();
    const Bornes b = p.bornes();
    p.exercice().nouvelleQuestion(CodeTransfo(code), Genre(genre));
    const Question q = lireQuestion(p);
    QCOMPARE(int(q.genre), genre);
    QCOMPARE(int(q.code), code);
    QCOMPARE(q.solutions, p.exercice().question().solutions);
    const QStringList images = noms(q, QLatin1Char('\'')), corriges = noms(q, QLatin1Char('1'));
    QList<QPointF> reponses = q.solutions;
    if (echange) {
        std::swap(reponses[0], reponses[1]);
    } else {
        QPointF &last = reponses.last();
        last += QPointF(last.x() < b.xmax - 1 ? 1 : -1, 0);
    }
    p.deposerTous(images, reponses);
    p.horloge.advanceBy(200);
    p.cliquer(c.valider());
    verifieDebutConstruction(p, q);
    if (QTest::currentTestFailed())
        return;
    p.finirConstruction(); // the arrow comes with the correction, at its end
    for (const QString &n : corriges)
        QVERIFY(g.idPoint(n)->isVisible());
    QVERIFY(itemFigure(g, q.genre, corriges)->isVisible());
    QCOMPARE(c.consigne()->state(), 3);
    QCOMPARE(p.app.cadre()->progres().nbRepJuste, 0);
    for (int i = 0; i < images.size(); ++i) {
        QCOMPARE(g.getCoordoPoint(images[i]), reponses[i]);
        // The points put right are drawn as right, in a wrong figure too.
        QCOMPARE(couleurLettre(g, images[i]), QColor(reponses[i] == q.solutions[i] ? 0xC4E15F : 0xEF653B));
        QCOMPARE(g.getCoordoPoint(corriges[i]), q.solutions[i]);
        QCOMPARE(couleurLettre(g, corriges[i]), QColor(0xC4E15F));
    }
    QCOMPARE(couleurFigure(g, q.genre, images), QRgb(0xEF653B));
    QCOMPARE(couleurFigure(g, q.genre, corriges), QRgb(0xC4E15F));
    verifieConstruction(p, q);
    QCOMPARE(c.texteScore()->toPlainText(), QStringLiteral("0 %"));
    p.continuer();
    // Whatever the next question, the arrow is gone.
    QCOMPARE(p.flechesAffichees(), 0);
    QVERIFY(!p.app.isRotationFleche);
}

void TestFigure::erreursNommees_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("cas");
    for (int c = 0; c < 5; ++c)
        for (int g = 0; g < 4; ++g)
            for (const char *cas : {"même erreur", "échange", "un seul faux", "aucune"})
                QTest::addRow("%s %s, %s", qPrintable(kCodes[c]), qPrintable(kGenres[g]), cas) << c << g << QString::fromUtf8(cas);
}

// The figure's image points placed as a mistake places them, worked out from the
// question on screen: every wrong point by one mistake (named once), A' and B'
// exchanged, one point alone misplaced where no mistake puts it, two points each
// misplaced where no mistake puts it (no sentence).
// The exercise of that code alone, open on a question, whatever the last row
// left on its screen: twenty questions, more than its rows validate.
Programme &TestFigure::programme(int code)
{
    if (codeProgramme_ != code) {
        programme_.reset();
        programme_ = std::make_unique<Programme>(std::uint64_t(300 + 8 * code));
        programme_->ouvrir(20, {kCodes[code]});
        codeProgramme_ = code;
    } else if (programme_->cadre().btInv()) {
        programme_->continuer(); // the last row's verdict
    }
    return *programme_;
}

void TestFigure::erreursNommees()
{
    QFETCH(int, code);
    QFETCH(int, genre);
    QFETCH(QString, cas);
    // The mistake every point is moved by: one that exists for every question of the code.
    const QStringList principales{"horizontale", "miroir vertical", "à l'envers", "mauvais sens", "signe"};
    Programme &p = programme(code);
    app::CadreExercice &c = p.cadre();
    const Bornes b = p.bornes();
    const auto atteignable = [&](QPointF r) {
        return r.x() == std::round(r.x()) && r.y() == std::round(r.y()) && dedans(r, b);
    };
    for (int essai = 0; essai < 200; ++essai) {
        p.exercice().nouvelleQuestion(CodeTransfo(code), Genre(genre));
        const Question q = lireQuestion(p);
        const QStringList images = noms(q, QLatin1Char('\''));
        const int n = int(q.donnes.size());
        std::vector<std::vector<essai::Erreur>> erreurs;
        for (int i = 0; i < n; ++i)
            erreurs.push_back(essai::erreursAttendues(q, q.donnes[i], q.solutions[i], attente(q, i, b)));
        // A point of the inner area where no mistake puts the image of point i.
        const auto horsErreur = [&](int i, QPointF evite) -> std::optional<QPointF> {
            for (int x = -b.xmax + 1; x < b.xmax; ++x)
                for (int y = -b.ymax + 1; y < b.ymax; ++y) {
                    const QPointF r(x, y);
                    if (r != q.solutions[i] && r != evite && !q.solutions.contains(r) && !surLaBonneFigure(q, i, r) &&
                        essai::phraseAttendue(erreurs[i], r, q.solutions[i]).isEmpty())
                        return r;
                }
            return std::nullopt;
        };
        QList<QPointF> reponses = q.solutions;
        QString attendue;
        if (cas == QStringLiteral("même erreur")) {
            bool possible = true;
            for (int i = 0; i < n && possible; ++i) {
                const auto e = std::find_if(erreurs[i].begin(), erreurs[i].end(),
                                            [&](const essai::Erreur &e) { return e.nom == principales[code]; });
                const auto r = std::find_if(e->images.begin(), e->images.end(), atteignable);
                possible = r != e->images.end() && *r != q.solutions[i] && !reponses.mid(0, i).contains(*r);
                if (possible)
                    reponses[i] = *r;
            }
            if (!possible || (n == 2 && reponses[0] == q.solutions[1] && reponses[1] == q.solutions[0]))
                continue;
            // The right figure first, then the first mistake, in a teacher's order, that made every point.
            attendue = bonneFigure(q, reponses, images);
            for (std::size_t k = 0; k < erreurs[0].size() && attendue.isEmpty(); ++k) {
                bool tous = true;
                for (int i = 0; i < n; ++i)
                    tous = tous && erreurs[i][k].images.contains(reponses[i]);
                if (tous)
                    attendue = erreurs[0][k].plusieurs;
            }
        } else if (cas == QStringLiteral("échange")) {
            std::swap(reponses[0], reponses[1]);
            attendue = bonneFigure(q, reponses, images);
            if (attendue.isEmpty())
                attendue = QStringLiteral("Tu as échangé les points %1 et %2.").arg(images[0], images[1]);
        } else if (cas == QStringLiteral("un seul faux")) {
            const std::optional<QPointF> r = horsErreur(n - 1, {});
            if (!r)
                continue;
            reponses[n - 1] = *r;
            attendue = QStringLiteral("Seul le point %1 n’est pas à sa place.").arg(images[n - 1]);
        } else {
            const std::optional<QPointF> r0 = horsErreur(0, {});
            const std::optional<QPointF> r1 = r0 ? horsErreur(1, *r0) : std::nullopt;
            if (!r1)
                continue;
            reponses[0] = *r0;
            reponses[1] = *r1;
        }
        p.deposerTous(images, reponses);
        p.horloge.advanceBy(200);
        p.cliquer(c.valider());
        QCOMPARE(c.consigne()->state(), 3);
        QCOMPARE(c.texteExplication(), attendue);
        return;
    }
    QFAIL("no question where the case fits inside the grid");
}

void TestFigure::rapports_data()
{
    QTest::addColumn<bool>("pairs"); // every offset of A and B from O even
    QTest::addColumn<QList<double>>("liste");
    QTest::addColumn<QList<double>>("parts");
    const double q = 1 / 14.0, s = 1 / 7.0, d = 1 / 10.0, c = 1 / 5.0;
    QTest::newRow("all offsets even: eight half-number ratios")
        << true << kRapportsDemis << QList<double>{q, s, s, s, s, s, s, q};
    QTest::newRow("an offset odd: six whole ratios") << false << kRapportsEntiers << QList<double>{d, c, c, c, c, d};
}

// Every ratio comes from the list of its parity, each as often as the picking rule
// gives it among the ratios that would have kept the same segment and centre: a
// draw open to the ratios K counts part(k) / part(K) towards each k of K. The
// widest ratios fit seldom, so the counts are weighed by how many are expected.
void TestFigure::rapports()
{
    QFETCH(bool, pairs);
    QFETCH(QList<double>, liste);
    QFETCH(QList<double>, parts);
    const Bornes b{10, 10};
    platform::RandomSource hasard(pairs ? 27 : 28);
    essai::Frequences<double> rapports;
    std::map<double, double> attendus;
    for (int i = 0; i < 40000; ++i) {
        const Question q = lue(figure::tireQuestion(CodeTransfo::H, Genre::Segment, b, hasard));
        if (offsetsPairs(q) != pairs)
            continue;
        QVERIFY2(liste.contains(q.rapport), qPrintable(QString::number(q.rapport)));
        rapports.compte(q.rapport);
        QList<qsizetype> ouverts;
        double partOuverte = 0;
        for (qsizetype j = 0; j < liste.size(); ++j) {
            bool garde = true;
            for (QPoint m : q.donnes)
                garde = garde && dedans(QPointF(q.centre) + liste[j] * QPointF(m - q.centre), b);
            if (garde) {
                ouverts.append(j);
                partOuverte += parts[j];
            }
        }
        for (qsizetype j : ouverts)
            attendus[liste[j]] += parts[j] / partOuverte;
    }
    QVERIFY2(rapports.total() > 2000, qPrintable(QString::number(rapports.total())));
    rapports.verifieComptes(attendus, 35);
}

QTEST_MAIN(TestFigure)
#include "tst_figure.moc"
