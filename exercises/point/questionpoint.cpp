/*
 * Draws a question of the point exercise, words its instruction and judges the reply, without
 * touching the screen. tireQuestion has the code's draw fill one Question with the given point,
 * the transformation's values and the computed image, and starts again while the image lies
 * outside the zone. Letters are then taken for the accepted values. texteConsigne, etatSens and
 * estJuste only read the finished question.
 */
#include "exercises/point/questionpoint.h"

#include "app/application.h"
#include "app/hasard.h"
#include "exercises/common/tirage.h"
#include "geom/arrondi.h"
#include "geom/grille.h"

#include <array>
#include <cmath>

namespace point {

namespace {

using commun::auHasard;
using commun::entier;
using platform::RandomSource;

// The given point, then a second point sharing neither its row nor its column.
void tirePointEtCentre(Question &q, Bornes b, RandomSource &h)
{
    q.donne = {entier(h, -b.xmax + 1, b.xmax - 1), entier(h, -b.ymax + 1, b.ymax - 1)};
    // The last argument is the coordinate to avoid: with the given point at (3, -2), the centre
    // has neither x = 3 nor y = -2.
    q.centre = {entier(h, -b.xmax + 1, b.xmax - 1, q.donne.x()), entier(h, -b.ymax + 1, b.ymax - 1, q.donne.y())};
}

// One pass of each builder's draw: every value afresh, the image computed.
void tirageSA(Question &q, Bornes b, RandomSource &h)
{
    q.donne = {entier(h, -b.xmax + 1, b.xmax - 1), entier(h, -b.ymax + 1, b.ymax - 1)};
    // Slopes 0, 1, -1 and vertical; the ends of the list come half as often.
    static const QList<int> pentes{0, 1, -1, 2};
    const int pente = auHasard(h, pentes);
    // The 2 in the list is no slope but the marker of a vertical axis, for which a is set to 0.
    q.axe.vertical = pente == 2;
    q.axe.a = q.axe.vertical ? 0 : pente;
    q.axe.b = entier(h, 3 - b.ymax, b.xmax - 3, q.donne.x());
    // Only a vertical axis is sure to miss the point, since b avoids its x. With slope 1 and b =
    // 1, the point (2, 3) lies on the axis and is its own image.
    q.solution = geom::Grille::getSymetrieAxialeEquationAvecCoordo(q.donne.x(), q.donne.y(), q.axe);
}

void tirageSC(Question &q, Bornes b, RandomSource &h)
{
    tirePointEtCentre(q, b, h);
    q.solution = geom::Grille::getSymetrieCentraleAvecCoordo(q.donne.x(), q.donne.y(), q.centre.x(), q.centre.y());
}

void tirageT(Question &q, Bornes b, RandomSource &h)
{
    q.donne = {entier(h, -b.xmax + 1, b.xmax - 1), entier(h, -b.ymax + 1, b.ymax - 1)};
    q.depart = {entier(h, -b.xmax + 1, b.xmax - 1, q.donne.x()), entier(h, -b.ymax + 1, b.ymax - 1, q.donne.y())};
    // Never horizontal nor vertical: the end point shares no row or column with the start.
    q.arrivee = {entier(h, -b.xmax + 1, b.xmax - 1, q.depart.x()), entier(h, -b.ymax + 1, b.ymax - 1, q.depart.y())};
    // The image is the given point moved by arrivee minus depart: from (1, 2), with P (-3, 0) and
    // Q (0, 4), the vector (3, 4) leads to (4, 6).
    q.solution = geom::Grille::getTranslationAvecCoordo(q.donne.x(), q.donne.y(), q.depart.x(), q.depart.y(),
                                                        q.arrivee.x(), q.arrivee.y());
}

void tirageR(Question &q, Bornes b, RandomSource &h)
{
    tirePointEtCentre(q, b, h);
    q.angle = auHasard(h, app::Application::anglePossible());
    q.solution =
        geom::Grille::getRotationAvecCoordo(q.donne.x(), q.donne.y(), q.centre.x(), q.centre.y(), q.angle);
}

void tirageH(Question &q, Bornes b, RandomSource &h)
{
    tirePointEtCentre(q, b, h);
    // Half ratios only when both differences are even, so the image stays on the grid's intersections.
    static const QList<double> demis{-3, -2.5, -2, -1.5, -1, -0.5, 0.5, 1.5, 2, 2.5, 3};
    static const QList<double> entiers{-3, -2, -1, 2, 3, 4};
    const QPoint d = q.donne - q.centre;
    // The remainder of a negative odd number is -1 in C++, so comparing with 0 works for either
    // sign.
    const bool pairs = d.x() % 2 == 0 && d.y() % 2 == 0;
    // Neither list holds 1, which would leave the point where it is, nor 0, which would send it to
    // the centre.
    q.rapport = auHasard(h, pairs ? demis : entiers);
    q.solution =
        geom::Grille::getHomothetieAvecCoordo(q.donne.x(), q.donne.y(), q.centre.x(), q.centre.y(), q.rapport);
}

using Tirage = void (*)(Question &, Bornes, RandomSource &);
// Looked up by the code's value, so the entries must keep the order of CodeTransfo.
constexpr std::array<Tirage, 5> kTirages{tirageSA, tirageSC, tirageT, tirageR, tirageH};

const QString kDebut = QStringLiteral("Déplacer le point ");

} // namespace

Question tireQuestion(CodeTransfo code, Bornes bornes, platform::RandomSource &hasard)
{
    Question q;
    q.code = code;
    do {
        // Each pass overwrites all the values its code uses, so nothing of a rejected draw
        // survives.
        kTirages[std::size_t(code)](q, bornes, hasard);
        ++q.passes;
    } while (!dansZone(q.solution, bornes));

    QStringList lettres = app::Application::lettres();
    // takeAt removes the letter from the local list, so a later call cannot return it again. The
    // list must hold at least three letters for a translation.
    const auto prends = [&] { return lettres.takeAt(qsizetype(app::indiceAuHasard(hasard, std::size_t(lettres.size())))); };
    q.lettre = prends();
    if (code == CodeTransfo::T) {
        // Three different letters for the point and the two points of the translation.
        q.lettreP = prends();
        q.lettreQ = prends();
    }
    // For codes other than T, lettreP and lettreQ are never assigned here.
    return q;
}

QString texteConsigne(const Question &q)
{
    const QString L = q.lettre;
    const QString image = kDebut + L + QStringLiteral("' pour qu'il soit l'image du point ") + L;
    switch (q.code) {
    case CodeTransfo::SA:
        return kDebut + L + QStringLiteral("' pour qu'il soit le symétrique du point ") + L +
               QStringLiteral(" par rapport à la droite rouge.");
    case CodeTransfo::SC:
        return image + QStringLiteral(" par la symétrie centrale de centre O.");
    case CodeTransfo::T:
        return image + QStringLiteral(" par la translation qui transforme ") + q.lettreP + QStringLiteral(" en ") +
               q.lettreQ + QStringLiteral(".");
    case CodeTransfo::R: {
        // The size is written without its sign, as the sense indicator shows the direction: -90
        // reads as 90°, followed by "dans ce sens". A half-turn of 180 is the same either way and
        // ends with a full stop.
        const QString debut = image + QStringLiteral(" par la rotation :\n - de centre O ;\n - d'angle ") +
                              geom::texteNombre(std::abs(q.angle));
        return debut + (q.angle == 180 ? QStringLiteral("°.") : QStringLiteral("°, dans ce sens :"));
    }
    case CodeTransfo::H:
        return image + QStringLiteral(" par l'homothétie :\n - de centre O ;\n - de rapport ") +
               geom::texteNombre(q.rapport) + QStringLiteral(".");
    }
    return {};
}

int etatSens(const Question &q)
{
    // 0 means no indicator, 1 a positive angle and 2 a negative one: 90 gives 1, -90 gives 2 and
    // 180 gives 0.
    if (q.code != CodeTransfo::R || q.angle == 180)
        return 0;
    return q.angle > 0 ? 1 : 2;
}

bool estJuste(const Question &q, QPointF reponse)
{
    // The comparison is exact, with no tolerance: an answer of 2.001 for 2 counts as wrong, so
    // both sides must carry exact coordinates.
    return reponse.x() == q.solution.x() && reponse.y() == q.solution.y();
}

} // namespace point
