/*
 * Two fixed lists, each built on its function's first call and then shared by const reference, so
 * a caller that shuffles or edits one needs its own copy.
 */
#include "app/constantes.h"

namespace app {

const QStringList &lettres()
{
    static const QStringList l{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                               QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("M"),
                               QStringLiteral("P"), QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("T"),
                               QStringLiteral("V")};
    return l;
}

const QList<double> &anglePossible()
{
    // -270 and 90 end in the same position, as do -90 and 270.
    static const QList<double> a{-270, -90, 90, 180, 270};
    return a;
}

} // namespace app
