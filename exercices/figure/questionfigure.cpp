/*
 * Draws points and a transformation at random until the figure and its image fit the grid, then
 * letters the points and words the instruction. tireQuestion drives each pass: tireDonnes picks
 * the fixed elements and the given points, tireTransformation completes the transformation from
 * them, and admissible accepts or rejects the result. The row of kTable for the code and kind
 * steers these steps. The draws all come from the RandomSource passed in, so adding, dropping or
 * moving one changes the questions a given sequence yields.
 */
#include "exercices/figure/questionfigure.h"

#include "exercices/commun/consigne.h"
#include "exercices/commun/place.h"
#include "exercices/commun/tirage.h"

#include "app/constantes.h"
#include "app/hasard.h"
#include "app/palette.h"
#include "geom/arrondi.h"
#include "platform/log.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace figure {

namespace {

using platform::RandomSource;
using geom::Codage;
namespace couleur = app::couleur;

using commun::auHasard;
using commun::entier;
using commun::kSansExclusion;

// Construction lines: the colour and mark of the first, second and third point.
constexpr Trait kTraitsSym[3]{{couleur::ambre, Codage::Deux2}, {couleur::turquoise, Codage::Deux1},
                              {couleur::corail, Codage::Deux3}};
// The first two colours change places compared with kTraitsSym; the marks stay with their points.
constexpr Trait kTraitsSADroite[3]{{couleur::turquoise, Codage::Deux2}, {couleur::ambre, Codage::Deux1},
                                   {couleur::corail, Codage::Deux3}};
// One mark for all: a translation moves each point by the same length, and the line from P to Q
// reuses the first entry.
constexpr Trait kTraitsT[3]{{couleur::turquoise, Codage::Un1}, {couleur::turquoise, Codage::Un1},
                            {couleur::turquoise, Codage::Un1}};
// A different mark for each point, because each one has its own distance from O, shared only with
// its image.
constexpr Trait kTraitsR[3]{{couleur::ambre, Codage::Un1}, {couleur::turquoise, Codage::Un2},
                            {couleur::corail, Codage::Un3}};
// Empty marks: a dilation changes the distance to O, unless its ratio is -1, so an equal-length
// mark would be false.
constexpr Trait kTraitsH[3]{{couleur::ambre, {}}, {couleur::turquoise, {}}, {couleur::corail, {}}};

using enum CodeTransfo;
using enum Genre;
using enum Tirage;

// The twenty questions. Everything else they share: the draw loop, the letters,
// the image points and their start, the judging, the right and wrong drawings.
const QList<Ligne> kTable{
    // code genre     tirage  marge  cercle donné dedans  "ok A'"  traits           opacité
    {SA, Segment,  Proche, 1, false, false, kTraitsSym,      1.0},
    {SA, Droite,   Proche, 1, false, false, kTraitsSADroite, 1.0},
    {SA, Triangle, Libre,  1, false, false, kTraitsSym,      0.4},
    {SA, Cercle,   Libre,  2, false, false, kTraitsSym,      1.0},
    {SC, Segment,  Proche, 1, true,  false, kTraitsSym,      1.0},
    {SC, Droite,   Proche, 1, true,  false, kTraitsSym,      1.0},
    {SC, Triangle, Libre,  1, true,  false, kTraitsSym,      1.0},
    {SC, Cercle,   Libre,  1, true,  false, kTraitsSym,      1.0},
    {T,  Segment,  Libre,  1, true,  false, kTraitsT,        1.0},
    {T,  Droite,   Libre,  1, true,  false, kTraitsT,        1.0},
    {T,  Triangle, Libre,  1, true,  false, kTraitsT,        1.0},
    {T,  Cercle,   Libre,  1, true,  false, kTraitsT,        1.0},
    {R,  Segment,  Libre,  1, true,  false, kTraitsR,        1.0},
    {R,  Droite,   Libre,  1, true,  false, kTraitsR,        1.0},
    {R,  Triangle, Libre,  1, true,  false, kTraitsSym,      0.4},
    {R,  Cercle,   Libre,  1, true,  true,  kTraitsR,        1.0},
    {H,  Segment,  Libre,  1, true,  false, kTraitsH,        1.0},
    {H,  Droite,   Libre,  1, true,  false, kTraitsH,        1.0},
    {H,  Triangle, Libre,  1, true,  false, kTraitsH,        0.4},
    {H,  Cercle,   Libre,  1, true,  true,  kTraitsH,        1.0},
};

// With xmax 6 and marge 1, x runs from -5 to 5. The braces fix the order of the draws: x first,
// then y.
QPoint pointLibre(RandomSource &h, Bornes b, int marge)
{
    return {entier(h, -b.xmax + marge, b.xmax - marge), entier(h, -b.ymax + marge, b.ymax - marge)};
}

// At most 5 squares from `a` along each axis, inside, sharing neither its row nor its column.
QPoint pointProche(RandomSource &h, Bornes b, QPoint a)
{
    // The window is cut at the inner area. With xmax 6 and a.x() 4, x runs from -1 to 5, and 4
    // itself is excluded.
    const int ex1 = std::max(-b.xmax + 1, a.x() - 5), ex2 = std::min(b.xmax - 1, a.x() + 5);
    const int ey1 = std::max(-b.ymax + 1, a.y() - 5), ey2 = std::min(b.ymax - 1, a.y() + 5);
    return {entier(h, ex1, ex2, a.x()), entier(h, ey1, ey2, a.y())};
}

// The points of the transformation a pass draws before the given ones: O, or P
// and Q.
struct Elements {
    // The fields a transformation doesn't use stay at (0, 0); a reflection uses none of them.
    QPoint centre, depart, arrivee;
};

// Draws them and returns the point the given ones keep off, if any.
std::optional<QPoint> tireElements(CodeTransfo code, Elements &e, Bornes b, RandomSource &h)
{
    // A reflection has nothing to keep off yet: its axis is drawn after the given points, from the
    // first one's x.
    switch (code) {
    case SA:
        return std::nullopt;
    case T:
        e.depart = pointLibre(h, b, 1);
        // Never along a grid line: Q shares no row or column with P.
        e.arrivee = commun::pointHorsDe(h, b, e.depart);
        return e.depart;
    case SC:
    case R:
    case H:
        e.centre = pointLibre(h, b, 1);
        return e.centre;
    }
    return std::nullopt;
}

// Fills q.donnes from scratch at each pass. The points keep off the row and column of O or P; a
// reflection has neither, so its first point is free and plays that part for the others.
void tireDonnes(Question &q, const Ligne &l, Elements &e, Bornes b, RandomSource &h)
{
    const std::optional<QPoint> ref = tireElements(l.code, e, b, h);
    const int n = l.genre == Triangle ? 3 : 2;
    q.donnes.clear();
    for (int i = 0; i < n; ++i) {
        // Reached for reflections only, which makes this the one place where the row's marge
        // counts.
        if (i == 0 && !ref) {
            q.donnes.append(pointLibre(h, b, l.marge));
            continue;
        }
        // No test for duplicates is needed: pointProche already differs from the first point in
        // both coordinates.
        if (i == 1 && l.tirage == Proche) {
            q.donnes.append(pointProche(h, b, q.donnes.first()));
            continue;
        }
        // Distinct points, never on Q.
        QPoint p;
        do {
            // Without ref the list already holds its first point, as the branch above has filled
            // it, so first() is never called on an empty list.
            p = commun::pointHorsDe(h, b, ref ? *ref : q.donnes.first());
        } while (q.donnes.contains(p) || (l.code == T && p == e.arrivee));
        q.donnes.append(p);
    }
}

// The rest of the transformation, drawn once the given points are.
geom::Transformation tireTransformation(CodeTransfo code, const Question &q, const Elements &e, Bornes b,
                                        RandomSource &h)
{
    using geom::Transformation;
    switch (code) {
    case SA: return Transformation::symetrieAxiale(commun::tireAxe(h, b, q.donnes.first().x()));
    case SC: return Transformation::symetrieCentrale(e.centre);
    case T: return Transformation::translation(e.depart, e.arrivee);
    case R: return Transformation::rotation(e.centre, auHasard(h, app::anglePossible()));
    case H: {
        // Half ratios need even offsets: an offset of 4 times 1.5 gives 6, but 3 times 1.5 gives
        // 4.5, between two grid lines. Negative odd offsets are caught too, as -3 % 2 is -1 and
        // not 0. A single odd offset sends the whole figure to the whole ratios.
        const bool pairs = std::all_of(q.donnes.cbegin(), q.donnes.cend(), [&](QPoint p) {
            return (p.x() - e.centre.x()) % 2 == 0 && (p.y() - e.centre.y()) % 2 == 0;
        });
        return Transformation::homothetie(e.centre, auHasard(h, pairs ? rapportsDemis() : commun::rapportsEntiers()));
    }
    }
    return {};
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Judges one pass, once calculeSolutions has filled the images. For a triangle the shape is tested
// on the given points alone, the image only for its place on the grid.
bool admissible(const Question &q, const Ligne &l, Bornes b)
{
    const auto &s = q.solutions;
    switch (l.genre) {
    case Segment:
    case Droite:
        return dansZone(s[0], b) && dansZone(s[1], b);
    case Triangle:
        return dansZone(s[0], b) && dansZone(s[1], b) && dansZone(s[2], b) &&
               triangleAdmissible(q.donnes[0], q.donnes[1], q.donnes[2]);
    case Cercle: {
        const double rayon = distance(q.donnes[0], q.donnes[1]);
        // Only a dilation changes the radius, and a negative ratio must not make it negative. A
        // radius of 2 with ratio -1.5 gives 3, so on a grid of 6 by 4 the image's centre needs |x|
        // <= 2 and y = 0.
        const double k = q.code() == H ? std::abs(q.transfo.rapport()) : 1.0;
        return dansZone(s[1], b) && cercleDansZone(s[0], rayon * k, b) &&
               (!l.cercleDonneDedans || cercleDansZone(q.donnes[0], rayon, b));
    }
    }
    return false;
}

void tireLettres(Question &q, RandomSource &h)
{
    q.lettres.clear();
    // Only a translation names P and Q; the other transformations leave lettreP and lettreQ as
    // they were.
    if (q.code() == T) {
        // P, Q, then the given points, each letter taken out of the list: all differ.
        q.lettres = commun::prendsLettres(h, 2 + q.nbPoints());
        // Each takeFirst shortens the list, so what remains is exactly one letter for each given
        // point, in order.
        q.lettreP = q.lettres.takeFirst();
        q.lettreQ = q.lettres.takeFirst();
        return;
    }
    // Drawn from the whole list again until new, which weighs the letters
    // otherwise than taking them out.
    const QStringList &toutes = app::lettres();
    for (int i = 0; i < q.nbPoints(); ++i) {
        QString l;
        do {
            l = auHasard(h, toutes);
        } while (q.lettres.contains(l));
        q.lettres.append(l);
    }
}

// --- Instructions --------------------------------------------------------------

QString primes(const Question &q)
{
    return q.images().join(QString());
}

// "les segments [AB] et [A'B']" or "le segment [A'B'] soit l’image du segment [AB]".
QString phraseFigure(const Question &q, bool symetriques)
{
    // A circle is named by its centre alone; the other kinds use all their letters. The symmetric
    // form leaves its verb to fin, while the other already contains "soit l’image".
    const QString d = q.lettres.join(QString()), i = primes(q);
    const QString &A = q.lettres.first();
    switch (q.genre) {
    case Segment:
        return symetriques ? "les segments [" + d + "] et [" + i + "]"
                           : "le segment [" + i + "] soit l’image du segment [" + d + "]";
    case Droite:
        return symetriques ? "les droites (" + d + ") et (" + i + ")"
                           : "la droite (" + i + ") soit l’image de la droite (" + d + ")";
    case Triangle:
        return symetriques ? "les triangles " + d + " et " + i : "le triangle " + i + " soit l’image du triangle " + d;
    case Cercle:
        return symetriques ? "les cercles de centres " + A + " et " + A + "'"
                           : "le cercle de centre " + A + "' soit l’image du cercle de centre " + A;
    }
    return {};
}

// "Déplacer les points A' et B'", "Déplacer les points A', B' et C'".
QString debut(const Question &q)
{
    QStringList images = q.images();
    // takeLast also removes the name from the list, so that join covers the others and the last
    // one follows "et".
    const QString dernier = images.takeLast();
    return "Déplacer les points " + images.join(QStringLiteral(", ")) + " et " + dernier;
}

// Completes phraseFigure, so the two must agree: SA and SC bring the plural verb "soient", the
// others go straight on after "l’image de".
QString fin(const Question &q)
{
    const geom::Transformation &t = q.transfo;
    switch (q.code()) {
    case SA: return QStringLiteral(" soient symétriques par rapport à la droite rouge.");
    case SC: return QStringLiteral(" soient symétriques par rapport au point O.");
    case T: return " par la translation qui transforme " + q.lettreP + " en " + q.lettreQ + ".";
    case R: return commun::finRotation(commun::kO, t.angle(), etatSens(t) != 0);
    case H: return commun::finHomothetie(commun::kO, t.rapport());
    }
    return {};
}

} // namespace

QString texteGenre(Genre g)
{
    // Indexed by the enum's value, so the names must keep the order of Genre.
    static const std::array<QString, 4> noms{QStringLiteral("segment"), QStringLiteral("droite"),
                                             QStringLiteral("triangle"), QStringLiteral("cercle")};
    return noms[std::size_t(g)];
}

// Inverse of texteGenre by exact comparison: other text, even with a different case, gives
// nullopt.
std::optional<Genre> genreDepuisTexte(const QString &texte)
{
    for (Genre g : {Segment, Droite, Triangle, Cercle})
        if (texteGenre(g) == texte)
            return g;
    return std::nullopt;
}

bool cercleDansZone(QPointF c, double r, Bornes b)
{
    // Tests the circle's outermost points along both axes, and touching the limit is allowed: with
    // xmax 6, a centre at x = 2 takes a radius of 3 at most.
    return std::abs(c.x()) + r <= b.xmax - 1 && std::abs(c.y()) + r <= b.ymax - 1;
}

bool triangleAdmissible(QPoint a, QPoint b, QPoint c)
{
    std::array<double, 3> cotes{distance(a, b), distance(a, c), distance(b, c)};
    std::sort(cotes.begin(), cotes.end());
    // The second test asks how much longer the way round by the two short sides is. Sides 3, 4, 5
    // leave 2 and pass; sides 1, 1 and 1.41 leave 0.59 and fail, so very small triangles are
    // refused as well as flat ones.
    return cotes[2] <= 6 && cotes[0] + cotes[1] - cotes[2] > 1;
}

const QList<Ligne> &table()
{
    return kTable;
}

// Computes the row instead of searching, so kTable must stay in enum order, four kinds to a code.
// The rotated triangle is row 3 * 4 + 2 = 14; a row moved or inserted would hand out another
// question's settings.
const Ligne &ligne(CodeTransfo code, Genre genre)
{
    return kTable[qsizetype(int(code) * 4 + int(genre))];
}

const QList<double> &rapportsDemis()
{
    static const QList<double> l{-2.5, -2, -1.5, -0.5, 0.5, 1.5, 2, 2.5};
    return l;
}

Genre tireGenre(CodeTransfo code, RandomSource &hasard)
{
    // Both draws weigh segment 1, line 2, triangle 2, circle 1.
    if (code == R || code == H) {
        // Excluding 3 leaves 0, 1, 2 and 4. The ends 0 and 4 come half as often, which gives
        // segment and circle their lower weight.
        switch (int(app::alea(hasard, 0, 4, 1, 3))) {
        case 0: return Segment;
        case 1: return Droite;
        case 2: return Triangle;
        default: return Cercle;
        }
    }
    // The excluded 0 lies outside 1 to 4, so nothing is excluded here and the ends are 1 and 4.
    switch (int(app::alea(hasard, 1, 4, 1, 0))) {
    case 1: return Segment;
    case 2: return Droite;
    case 3: return Triangle;
    default: return Cercle;
    }
}

Question tireQuestion(CodeTransfo code, Genre genre, Bornes bornes, RandomSource &hasard)
{
    const Ligne &l = ligne(code, genre);
    Question q;
    q.genre = genre;
    bool erreur = true;
    // The same q serves all passes: its points and transformation are replaced each time, while
    // passes keeps counting. The solutions must be computed after the transformation and before
    // the test.
    while (erreur) {
        Elements e;
        tireDonnes(q, l, e, bornes, hasard);
        q.transfo = tireTransformation(code, q, e, bornes, hasard);
        q.calculeSolutions();
        if (l.journalOkA)
            qCDebug(lcExercices).noquote() << QStringLiteral("ok A'");
        ++q.passes;
        erreur = !admissible(q, l, bornes);
    }
    // Letters are drawn once, for the accepted pass; rejected passes use up no letter draws.
    tireLettres(q, hasard);
    return q;
}

QPointF depart(const Question &q, int i, Bornes b)
{
    // On a grid of 6 by 4 the points wait at (5, 3), (4, 3) and (4, 2), or (5, 2) for the third
    // point of a reflection, so no two start on the same spot.
    switch (i) {
    case 0: return QPointF(b.xmax - 1, b.ymax - 1);
    case 1: return QPointF(b.xmax - 2, b.ymax - 1);
    default: return q.code() == SA ? QPointF(b.xmax - 1, b.ymax - 2) : QPointF(b.xmax - 2, b.ymax - 2);
    }
}

QString texteConsigne(const Question &q)
{
    // Must cover the same codes for which fin supplies "soient", otherwise the sentence would have
    // two verbs or none.
    const bool symetriques = q.code() == SA || q.code() == SC;
    return debut(q) + " pour que " + phraseFigure(q, symetriques) + fin(q);
}

} // namespace figure
