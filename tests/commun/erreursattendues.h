/*
 * Lists where each known mistake would put one point's image, then finds the sentence that matches
 * an actual answer. erreursAttendues opens with two mistakes common to every transformation, adds
 * those of q.code and closes with the squares around the right image. phraseAttendue scans that
 * list from the front, so position is priority: where two mistakes land on the same point, the
 * earlier sentence wins. Some entries can coincide with the right image, so both functions need
 * the same `juste`, which the caller works out.
 */
#pragma once
// The mistakes a teacher names, worked out by the tests themselves: for a given
// point and the transformation read off the screen, where each known mistake puts
// its image, in the order a teacher names them, with the sentence the pupil reads.
#include "tests/support/geometrie.h"
#include "tests/support/questionlue.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <cmath>
#include <vector>

namespace essai {

struct Erreur {
    QString nom;            // the test row's name
    QString phrase;         // what the pupil reads under a single point
    QString plusieurs;      // what the pupil reads when every wrong point of a figure made it
    // Empty when the question rules the mistake out: the row keeps its place and name, but no
    // answer can match it.
    QList<QPointF> images;  // where it puts the image (several for "presque")
};

// Image of m by the enlargement of centre o and ratio k, with each coordinate rounded to one
// decimal.
inline QPointF homothetique(QPointF m, QPointF o, double k)
{
    const QPointF p = o + k * (m - o);
    // With o at (0, 0), m at (1, 2) and k = 1/3, the raw (0.333, 0.667) becomes (0.3, 0.7).
    return {std::round(10 * p.x()) / 10, std::round(10 * p.y()) / 10};
}

// `m` the given point, `juste` its right image, `depart` where its image point waited.
inline std::vector<Erreur> erreursAttendues(const QuestionLue &q, QPointF m, QPointF juste, QPointF depart)
{
    using geom::CodeTransfo;
    // One sentence for one point and for every point alike.
    const auto une = [](const char *nom, const char *phrase, QList<QPointF> images) {
        // The same text fills both sentence fields, so this suits only wordings that mention
        // neither "le point" nor "les points".
        return Erreur{QString::fromUtf8(nom), QString::fromUtf8(phrase), QString::fromUtf8(phrase), images};
    };
    // These two come first and so win over any later mistake that lands on the same spot, for
    // instance a translation whose forgotten component was the only one that moved the point.
    std::vector<Erreur> e{
        {QStringLiteral("non déplacé"), QStringLiteral("Tu as validé sans déplacer le point image."),
         QStringLiteral("Tu as validé sans déplacer les points images."), {depart}},
        {QStringLiteral("sur place"), QStringLiteral("Tu as posé le point sur celui dont il doit être l’image."),
         QStringLiteral("Tu as posé chaque point sur celui dont il doit être l’image."), {m}}};
    // d goes from O to the given point; the cases about a centre build their wrong images from it.
    const QPointF o = q.centre, d = m - o;
    // Its advice to go on equally far past O holds only when O is the middle of the point and its
    // image, so it serves the point reflection and the ratio -1; the rotation words its own.
    const Erreur surO{QStringLiteral("sur O"),
                      QStringLiteral("Tu as placé le point sur O\u202F: continue aussi loin de l’autre côté de O."),
                      QStringLiteral("Tu as placé les points sur O\u202F: continue aussi loin de l’autre côté de O."),
                      {o}};
    switch (q.code) {
    case CodeTransfo::SA: {
        // The axis is x = b when vertical, otherwise y = a x + b.
        const geom::DroiteEquation &a = q.axe;
        QList<QPointF> horizontale, verticale;
        // The point where the axis crosses the horizontal through m becomes the midpoint. For y =
        // x + 1 and m = (3, 2) it is (1, 2), giving (-1, 2), while the right image is (1, 4). A
        // level axis (slope 0) has no single crossing, so the list stays empty, which also avoids
        // dividing by zero.
        if (a.vertical)
            horizontale = {{2 * a.b - m.x(), m.y()}};
        else if (a.a != 0)
            horizontale = {{2 * (m.y() - a.b) / a.a - m.x(), m.y()}};
        // The same along the vertical through m: the axis is at height 4 above x = 3, giving (3,
        // 6). A vertical axis leaves the list empty. For a level axis this is the right image
        // itself, which phraseAttendue discards first.
        if (!a.vertical)
            verticale = {{m.x(), 2 * (a.a * m.x() + a.b) - m.y()}};
        e.push_back({QStringLiteral("horizontale"),
                     QStringLiteral("Tu as reporté la distance à l’horizontale, et non perpendiculairement à la droite."),
                     QStringLiteral("Tu as reporté les distances à l’horizontale, et non perpendiculairement à la droite."),
                     horizontale});
        e.push_back({QStringLiteral("verticale"),
                     QStringLiteral("Tu as reporté la distance à la verticale, et non perpendiculairement à la droite."),
                     QStringLiteral("Tu as reporté les distances à la verticale, et non perpendiculairement à la droite."),
                     verticale});
        // The midpoint of a point and its reflection is the foot of the perpendicular on the axis.
        e.push_back({QStringLiteral("sur l'axe"),
                     QStringLiteral("Tu as placé le point sur la droite\u202F: continue aussi loin de l’autre côté."),
                     QStringLiteral("Tu as placé les points sur la droite\u202F: continue aussi loin de l’autre côté."),
                     {(m + juste) / 2}});
        break;
    }
    case CodeTransfo::SC:
        e.push_back(surO);
        // m + d is O + 2d: the right distance, carried on past the point instead of back through
        // O.
        e.push_back({QStringLiteral("au-delà"),
                     QStringLiteral("Tu as continué au-delà du point au lieu de passer de l’autre côté de O."),
                     QStringLiteral("Tu as continué au-delà des points au lieu de passer de l’autre côté de O."),
                     {m + d}});
        e.push_back(une("miroir vertical", "Tu as fait la symétrie par rapport à la droite verticale passant par O.",
                        {{2 * o.x() - m.x(), m.y()}}));
        e.push_back(une("miroir horizontal", "Tu as fait la symétrie par rapport à la droite horizontale passant par O.",
                        {{m.x(), 2 * o.y() - m.y()}}));
        // Both senses count, since a half turn gives no sense to get wrong.
        e.push_back(une("quart de tour", "Tu as fait un quart de tour autour de O au lieu d’un demi-tour.",
                        {o + QPointF(-d.y(), d.x()), o + QPointF(d.y(), -d.x())}));
        break;
    case CodeTransfo::T: {
        // The displacement shown by the question; q.depart is its start, unlike the parameter
        // `depart`, where the image point waited.
        const QPointF u = QPointF(q.arrivee - q.depart);
        // Entries may merge for a level or upright displacement: with u = (3, 0), reversing the
        // horizontal sign gives the same point as m - u, and this row, being earlier, supplies the
        // sentence.
        e.push_back(une("à l'envers", "Tu as fait la translation à l’envers, dans le mauvais sens.", {m - u}));
        e.push_back(une("composantes échangées", "Tu as échangé le déplacement horizontal et le déplacement vertical.",
                        {m + QPointF(u.y(), u.x())}));
        e.push_back(une("signe horizontal", "Tu as fait le déplacement horizontal dans le mauvais sens.",
                        {m + QPointF(-u.x(), u.y())}));
        e.push_back(une("signe vertical", "Tu as fait le déplacement vertical dans le mauvais sens.",
                        {m + QPointF(u.x(), -u.y())}));
        e.push_back(une("vertical oublié", "Tu as oublié le déplacement vertical.", {m + QPointF(u.x(), 0)}));
        e.push_back(une("horizontal oublié", "Tu as oublié le déplacement horizontal.", {m + QPointF(0, u.y())}));
        e.push_back({QStringLiteral("sur l'arrivée"),
                     QStringLiteral("Tu as placé l’image à l’arrivée du déplacement donné\u202F: refais ce déplacement "
                                    "en partant du point."),
                     QStringLiteral("Tu as placé les images à l’arrivée du déplacement donné\u202F: refais ce "
                                    "déplacement en partant de chaque point."),
                     {QPointF(q.arrivee)}});
        break;
    }
    case CodeTransfo::R: {
        // Size and sense are split so that the rows below can test the size alone and turn in the
        // question's own sense.
        const double a = std::abs(q.angle), sens = q.angle > 0 ? 1 : -1;
        // Must stay ahead of the wrong-sense row: for 270, a quarter turn of 90 ends where -270
        // does, and the pupil is told the turn was too short.
        e.push_back(une("pas assez loin",
                        "Tu as tourné dans le bon sens, mais d’un quart de tour seulement au lieu de trois.",
                        a == 270 ? QList<QPointF>{tourne(m, o, 90 * sens)} : QList<QPointF>{}));
        // For 180 this is the right image, since both senses of a half turn meet.
        e.push_back(une("mauvais sens", "Tu as tourné dans le mauvais sens.", {tourne(m, o, -q.angle)}));
        e.push_back(une("demi-tour pour un quart", "Tu as fait un demi-tour au lieu d’un quart de tour.",
                        a == 90 ? QList<QPointF>{tourne(m, o, 180)} : QList<QPointF>{}));
        e.push_back(une("demi-tour pour trois quarts", "Tu as fait un demi-tour au lieu de trois quarts de tour.",
                        a == 270 ? QList<QPointF>{tourne(m, o, 180)} : QList<QPointF>{}));
        e.push_back(une("quart pour un demi-tour", "Tu as fait un quart de tour au lieu d’un demi-tour.",
                        a == 180 ? QList<QPointF>{tourne(m, o, 90), tourne(m, o, -90)} : QList<QPointF>{}));
        // Swapping the components of d reflects m in the rising diagonal through O; the falling
        // one is not covered.
        e.push_back(une("diagonale",
                        "Tu as fait la symétrie par rapport à la diagonale passant par O, et non une rotation.",
                        {o + QPointF(d.y(), d.x())}));
        e.push_back({QStringLiteral("sur O"),
                     QStringLiteral("Tu as placé le point sur O au lieu de le faire tourner autour de O."),
                     QStringLiteral("Tu as placé les points sur O au lieu de les faire tourner autour de O."),
                     {o}});
        break;
    }
    case CodeTransfo::H: {
        // Must not be zero, because 1 / k is taken below.
        const double k = q.rapport;
        // For any ratio but -1 a row without images or sentences holds the place, and the next row
        // answers for a point left on O. For -1 both rows contain O and this one wins.
        e.push_back(k == -1 ? surO : Erreur{QStringLiteral("sur O"), {}, {}, {}});
        e.push_back({QStringLiteral("sur O, un autre rapport"),
                     QStringLiteral("Tu as placé le point sur O\u202F: reporte à partir de O la longueur multipliée par "
                                    "le rapport."),
                     QStringLiteral("Tu as placé les points sur O\u202F: reporte à partir de O les longueurs "
                                    "multipliées par le rapport."),
                     {o}});
        e.push_back({QStringLiteral("signe"),
                     QStringLiteral("Ton point est du mauvais côté de O\u202F: regarde le signe du rapport."),
                     QStringLiteral("Tes points sont du mauvais côté de O\u202F: regarde le signe du rapport."),
                     {homothetique(m, o, -k)}});
        // Needs a negative ratio, as the sentence grants that the side is right; with -1 there is
        // no factor to forget and o - d is the right image.
        e.push_back({QStringLiteral("facteur oublié"),
                     QStringLiteral("Ton point est bien de l’autre côté de O, mais tu as oublié de multiplier la "
                                    "distance à O."),
                     QStringLiteral("Tes points sont bien de l’autre côté de O, mais tu as oublié de multiplier les "
                                    "distances à O."),
                     k < 0 && k != -1 ? QList<QPointF>{o - d} : QList<QPointF>{}});
        e.push_back({QStringLiteral("1 / k"),
                     QStringLiteral("Tu as divisé la distance par le rapport au lieu de la multiplier."),
                     QStringLiteral("Tu as divisé les distances par le rapport au lieu de les multiplier."),
                     {homothetique(m, o, 1 / k)}});
        e.push_back(une("horizontal seul", "Tu n’as multiplié par le rapport que le déplacement horizontal depuis O.",
                        {o + QPointF(k * d.x(), d.y())}));
        e.push_back(une("vertical seul", "Tu n’as multiplié par le rapport que le déplacement vertical depuis O.",
                        {o + QPointF(d.x(), k * d.y())}));
        // Starting at m gives m + k d, which is O + (k + 1) d: with O at (0, 0), k = 2 and m = (1,
        // 2), the result is (3, 6) instead of (2, 4).
        e.push_back({QStringLiteral("depuis le point"),
                     QStringLiteral("Tu as reporté la longueur à partir du point, et non à partir de O."),
                     QStringLiteral("Tu as reporté les longueurs à partir des points, et non à partir de O."),
                     {homothetique(m, o, k + 1)}});
        break;
    }
    }
    // The eight neighbours of the right image, diagonals included; the centre is skipped because
    // it is the right answer.
    QList<QPointF> autour;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                autour.append(juste + QPointF(dx, dy));
    // Kept last so that a precise mistake that happens to fall one square away is named rather
    // than called a near miss.
    e.push_back({QStringLiteral("presque"), QStringLiteral("Presque\u202F: ton point est à un carreau de la bonne place."),
                 QStringLiteral("Presque\u202F: tes points sont chacun à un carreau de leur place."), autour});
    return e;
}

// The sentence the first mistake that puts the image at `r` gives, if any; never
// for the right image.
inline QString phraseAttendue(const std::vector<Erreur> &erreurs, QPointF r, QPointF juste)
{
    // Tested before the scan, because the list may hold the right image under a mistake's name.
    if (r == juste)
        return {};
    for (const Erreur &e : erreurs)
        if (e.images.contains(r))
            return e.phrase;
    return {};
}

} // namespace essai
