/*
 * Draws a question of the point exercise and words its instruction. tireQuestion looks up the
 * code's draw in kTirages; the draw writes the given point through its reference and returns the
 * transformation. The image is then computed, and the pass is repeated until it falls in the
 * allowed zone. Letters are drawn once the values are settled, and texteConsigne reads the
 * finished question.
 */
#include "exercices/point/questionpoint.h"

#include "app/constantes.h"
#include "exercices/commun/consigne.h"
#include "exercices/commun/place.h"
#include "exercices/commun/tirage.h"
#include "geom/arrondi.h"

#include <array>
#include <cmath>

namespace point {

namespace {

using commun::auHasard;
using commun::entier;
using geom::Transformation;
using platform::RandomSource;

// Stays one unit inside each edge: with xmax 10, the bounds passed for x are -9 and 9.
QPoint pointDonne(Bornes b, RandomSource &h)
{
    return {entier(h, -b.xmax + 1, b.xmax - 1), entier(h, -b.ymax + 1, b.ymax - 1)};
}

// One pass of each code's draw: the given point and the transformation afresh.
Transformation tirageSA(QPoint &L, Bornes b, RandomSource &h)
{
    // The point comes first because the axis draw needs its x.
    L = pointDonne(b, h);
    return Transformation::symetrieAxiale(commun::tireAxe(h, b, L.x()));
}

Transformation tirageSC(QPoint &L, Bornes b, RandomSource &h)
{
    L = pointDonne(b, h);
    return Transformation::symetrieCentrale(commun::pointHorsDe(h, b, L));
}

Transformation tirageT(QPoint &L, Bornes b, RandomSource &h)
{
    L = pointDonne(b, h);
    const QPoint P = commun::pointHorsDe(h, b, L);
    // Never horizontal nor vertical: the end point shares no row or column with the start.
    return Transformation::translation(P, commun::pointHorsDe(h, b, P));
}

Transformation tirageR(QPoint &L, Bornes b, RandomSource &h)
{
    L = pointDonne(b, h);
    const QPoint O = commun::pointHorsDe(h, b, L);
    return Transformation::rotation(O, auHasard(h, app::anglePossible()));
}

Transformation tirageH(QPoint &L, Bornes b, RandomSource &h)
{
    L = pointDonne(b, h);
    const QPoint O = commun::pointHorsDe(h, b, L);
    // Half ratios only when both differences are even, so the image stays on the grid's intersections.
    static const QList<double> demis{-3, -2.5, -2, -1.5, -1, -0.5, 0.5, 1.5, 2, 2.5, 3};
    // With L (3, 1) and O (-1, -1) the differences are 4 and 2, so ratio 1.5 gives the whole point
    // (5, 2). With L (2, 1) the x difference is 3, and ratio 0.5 would land on x = 0.5.
    const QPoint d = L - O;
    const bool pairs = d.x() % 2 == 0 && d.y() % 2 == 0;
    return Transformation::homothetie(O, auHasard(h, pairs ? demis : commun::rapportsEntiers()));
}

using Tirage = Transformation (*)(QPoint &, Bornes, RandomSource &);
// Indexed by the code's value, so the order must be that of CodeTransfo.
constexpr std::array<Tirage, 5> kTirages{tirageSA, tirageSC, tirageT, tirageR, tirageH};

const QString kDebut = QStringLiteral("Déplacer le point ");

} // namespace

Question tireQuestion(CodeTransfo code, Bornes bornes, platform::RandomSource &hasard)
{
    Question q;
    // The list needs its one element before the loop, since each draw writes into donnes.first().
    q.donnes = {QPoint()};
    do {
        q.transfo = kTirages[std::size_t(code)](q.donnes.first(), bornes, hasard);
        // Must follow the draw and precede the loop test, which reads the solution computed here.
        q.calculeSolutions();
        ++q.passes;
    } while (!dansZone(q.solution(), bornes));

    // For a translation, three different letters: the point's, then P's and Q's.
    const QStringList l = commun::prendsLettres(hasard, code == CodeTransfo::T ? 3 : 1);
    q.lettres = {l.first()};
    if (code == CodeTransfo::T) {
        q.lettreP = l[1];
        q.lettreQ = l[2];
    }
    return q;
}

QString texteConsigne(const Question &q)
{
    const QString L = q.lettre();
    const geom::Transformation &t = q.transfo;
    // Opening shared by four codes; the reflection has its own wording.
    const QString image = kDebut + L + QStringLiteral("' pour qu’il soit l’image du point ") + L;
    switch (q.code()) {
    case CodeTransfo::SA:
        return kDebut + L + QStringLiteral("' pour qu’il soit le symétrique du point ") + L +
               QStringLiteral(" par rapport à la droite rouge.");
    case CodeTransfo::SC:
        return image + QStringLiteral(" par la symétrie centrale de centre O.");
    case CodeTransfo::T:
        return image + QStringLiteral(" par la translation qui transforme ") + q.lettreP + QStringLiteral(" en ") +
               q.lettreQ + QStringLiteral(".");
    case CodeTransfo::R: return image + commun::finRotation(commun::kO, t.angle(), etatSens(t) != 0);
    case CodeTransfo::H: return image + commun::finHomothetie(commun::kO, t.rapport());
    }
    // Reached only by a value that matches no case; the text is then empty.
    return {};
}

} // namespace point
