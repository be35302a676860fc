/*
 * Puts together the closing lines of a rotation or dilation instruction from a shared opening that
 * names the transformation and its centre, followed by the angle or the ratio.
 */
#include "exercices/commun/consigne.h"

#include "geom/arrondi.h"

#include <cmath>

namespace commun {

namespace {

QString centreDe(const QString &transformation, const QString &centre)
{
    return QStringLiteral(" par ") + transformation + QStringLiteral("\u202F:\n- de centre ") + centre +
           QStringLiteral("\u202F;\n- ");
}

} // namespace

QString finRotation(const QString &centre, double angle, bool sensMontre)
{
    const QString debut = centreDe(QStringLiteral("la rotation"), centre) + QStringLiteral("d’angle ") +
                          geom::nombreAffiche(std::abs(angle));
    // The angle has lost its sign by now, so -90 with the sense shown reads "90°, dans ce sens"
    // and ends on a colon.
    return debut + (sensMontre ? QStringLiteral("°, dans ce sens\u202F:") : QStringLiteral("°."));
}

QString finHomothetie(const QString &centre, double rapport)
{
    return centreDe(QStringLiteral("l’homothétie"), centre) + QStringLiteral("de rapport ") +
           geom::nombreAffiche(rapport) + QLatin1Char('.');
}

} // namespace commun
