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
    QList<QPointF> images;  // where it puts the image (several for "presque")
};

inline QPointF homothetique(QPointF m, QPointF o, double k)
{
    const QPointF p = o + k * (m - o);
    return {std::round(10 * p.x()) / 10, std::round(10 * p.y()) / 10};
}

// `m` the given point, `juste` its right image.
inline std::vector<Erreur> erreursAttendues(const QuestionLue &q, QPointF m, QPointF juste)
{
    using geom::CodeTransfo;
    const QString surPlace = QStringLiteral("Tu as laissé le point image sur le point de départ.");
    const QString surPlaceN = QStringLiteral("Tu as laissé les points images sur les points de départ.");
    std::vector<Erreur> e{{QStringLiteral("sur place"), surPlace, surPlaceN, {m}}};
    const QPointF o = q.centre;
    switch (q.code) {
    case CodeTransfo::SA: {
        const geom::DroiteEquation &d = q.axe;
        QList<QPointF> horizontale, verticale;
        if (d.vertical)
            horizontale = {{2 * d.b - m.x(), m.y()}};
        else if (d.a != 0)
            horizontale = {{2 * (m.y() - d.b) / d.a - m.x(), m.y()}};
        if (!d.vertical)
            verticale = {{m.x(), 2 * (d.a * m.x() + d.b) - m.y()}};
        const QString h = QStringLiteral("Tu as reporté la distance à l'horizontale, et non perpendiculairement à la droite.");
        const QString v = QStringLiteral("Tu as reporté la distance à la verticale, et non perpendiculairement à la droite.");
        e.push_back({QStringLiteral("horizontale"), h, h, horizontale});
        e.push_back({QStringLiteral("verticale"), v, v, verticale});
        e.push_back({QStringLiteral("sur l'axe"),
                     QStringLiteral("Tu as placé le point sur la droite : continue aussi loin de l'autre côté."),
                     QStringLiteral("Tu as placé les points sur la droite : continue aussi loin de l'autre côté."),
                     {(m + juste) / 2}});
        break;
    }
    case CodeTransfo::SC: {
        const QString v = QStringLiteral("Tu as fait la symétrie par rapport à la droite verticale passant par O.");
        const QString h = QStringLiteral("Tu as fait la symétrie par rapport à la droite horizontale passant par O.");
        e.push_back({QStringLiteral("sur O"),
                     QStringLiteral("Tu as placé le point sur O : continue aussi loin de l'autre côté de O."),
                     QStringLiteral("Tu as placé les points sur O : continue aussi loin de l'autre côté de O."),
                     {o}});
        e.push_back({QStringLiteral("miroir vertical"), v, v, {{2 * o.x() - m.x(), m.y()}}});
        e.push_back({QStringLiteral("miroir horizontal"), h, h, {{m.x(), 2 * o.y() - m.y()}}});
        break;
    }
    case CodeTransfo::T: {
        const QPointF u = QPointF(q.arrivee - q.depart);
        const QString envers = QStringLiteral("Tu as fait la translation à l'envers, dans le mauvais sens.");
        const QString echange = QStringLiteral("Tu as échangé le déplacement horizontal et le déplacement vertical.");
        e.push_back({QStringLiteral("à l'envers"), envers, envers, {m - u}});
        e.push_back({QStringLiteral("composantes échangées"), echange, echange, {m + QPointF(u.y(), u.x())}});
        break;
    }
    case CodeTransfo::R: {
        const QString sens = QStringLiteral("Tu as tourné dans le mauvais sens.");
        const QString dq = QStringLiteral("Tu as fait un demi-tour au lieu d'un quart de tour.");
        const QString dt = QStringLiteral("Tu as fait un demi-tour au lieu de trois quarts de tour.");
        const QString qd = QStringLiteral("Tu as fait un quart de tour au lieu d'un demi-tour.");
        const double a = std::abs(q.angle);
        e.push_back({QStringLiteral("mauvais sens"), sens, sens, {tourne(m, o, -q.angle)}});
        e.push_back({QStringLiteral("demi-tour pour un quart"), dq, dq,
                     a == 90 ? QList<QPointF>{tourne(m, o, 180)} : QList<QPointF>{}});
        e.push_back({QStringLiteral("demi-tour pour trois quarts"), dt, dt,
                     a == 270 ? QList<QPointF>{tourne(m, o, 180)} : QList<QPointF>{}});
        e.push_back({QStringLiteral("quart pour un demi-tour"), qd, qd,
                     a == 180 ? QList<QPointF>{tourne(m, o, 90), tourne(m, o, -90)} : QList<QPointF>{}});
        break;
    }
    case CodeTransfo::H: {
        const double k = q.rapport;
        e.push_back({QStringLiteral("signe"),
                     QStringLiteral("Ton point est du mauvais côté de O : regarde le signe du rapport."),
                     QStringLiteral("Tes points sont du mauvais côté de O : regarde le signe du rapport."),
                     {homothetique(m, o, -k)}});
        e.push_back({QStringLiteral("1 / k"),
                     QStringLiteral("Tu as divisé la distance par le rapport au lieu de la multiplier."),
                     QStringLiteral("Tu as divisé les distances par le rapport au lieu de les multiplier."),
                     {homothetique(m, o, 1 / k)}});
        e.push_back({QStringLiteral("depuis le point"),
                     QStringLiteral("Tu as reporté la longueur à partir du point, et non à partir de O."),
                     QStringLiteral("Tu as reporté les longueurs à partir des points, et non à partir de O."),
                     {homothetique(m, o, k + 1)}});
        break;
    }
    }
    QList<QPointF> autour;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                autour.append(juste + QPointF(dx, dy));
    e.push_back({QStringLiteral("presque"), QStringLiteral("Presque : ton point est à un carreau de la bonne place."),
                 QStringLiteral("Presque : tes points sont chacun à un carreau de leur place."), autour});
    return e;
}

// The sentence the first mistake that puts the image at `r` gives, if any; never
// for the right image.
inline QString phraseAttendue(const std::vector<Erreur> &erreurs, QPointF r, QPointF juste)
{
    if (r == juste)
        return {};
    for (const Erreur &e : erreurs)
        if (e.images.contains(r))
            return e.phrase;
    return {};
}

} // namespace essai
