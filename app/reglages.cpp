/*
 * Applies a click on a transformation box or on the all toggle to tabTransfo and returns the rows
 * to tint and the boxes to tick. Slot 6 is set only while the five boxes are all on, a rule both
 * click methods keep and recapTransfo does not depend on.
 */
#include "app/reglages.h"

#include "app/palette.h"

#include <numeric>

namespace app {

ChangementReglage Reglages::choixTransfo(int k)
{
    ChangementReglage c;
    // Any other number changes nothing and returns an empty change.
    if (k < 1 || k > 5)
        return c;
    if (tabTransfo[k] == 0) {
        tabTransfo[k] = 1;
        c.lignes.emplace_back(k, couleur::vert);
        c.coches.emplace_back(k, true);
        // Slot 6 is 0 whenever a box is switched on, so the sum reaches 5 exactly
        // when all five transformations are on.
        if (std::accumulate(tabTransfo.begin(), tabTransfo.end(), 0) >= 5) {
            c.lignes.emplace_back(6, couleur::vert);
            tabTransfo[6] = 1;
        }
    } else {
        tabTransfo[k] = 0;
        c.lignes.emplace_back(k, couleur::sarcelleClair);
        c.coches.emplace_back(k, false);
        // The all toggle goes off too, since one box is now missing from it.
        c.lignes.emplace_back(6, couleur::sarcelleClair);
        tabTransfo[6] = 0;
    }
    return c;
}

ChangementReglage Reglages::choixTransfo6()
{
    ChangementReglage c;
    if (tabTransfo[6] == 0) {
        for (int k = 1; k <= 5; ++k) {
            c.lignes.emplace_back(k, couleur::vert);
            c.coches.emplace_back(k, true);
            tabTransfo[k] = 1;
        }
        c.lignes.emplace_back(6, couleur::vert);
        tabTransfo[6] = 1;
    } else {
        // Switching the all toggle off deselects nothing.
        tabTransfo[6] = 0;
        c.lignes.emplace_back(6, couleur::sarcelleClair);
    }
    return c;
}

QList<geom::CodeTransfo> Reglages::recapTransfo() const
{
    QList<geom::CodeTransfo> chosen;
    // Slots count from 1 and kCodes from 0.
    for (int k = 1; k <= 5; ++k)
        if (tabTransfo[k] == 1)
            chosen << geom::kCodes[std::size_t(k - 1)];
    return chosen;
}

} // namespace app
