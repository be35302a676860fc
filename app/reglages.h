#pragma once
#include "geom/transformation.h"

#include <QRgb>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

namespace app {

// What a settings click must show: rows to tint (row number 1..6, colour) and
// check boxes to tick or untick (box number 1..5).
struct ChangementReglage {
    std::vector<std::pair<int, QRgb>> lignes;
    std::vector<std::pair<int, bool>> coches;
};

// The settings of the home screen and their rules, without any drawing. Slot k of
// tabTransfo is check box k: 1 "SA", 2 "SC", 3 "T", 4 "R", 5 "H", 6 the all
// toggle; slot 0 is never used.
struct Reglages {
    int nbQuestions = 10;
    std::array<int, 7> tabTransfo{0, 1, 1, 1, 1, 0, 0};


    ChangementReglage choixTransfo(int k);
    ChangementReglage choixTransfo6();
    // The chosen codes, in slot order.
    QList<geom::CodeTransfo> recapTransfo() const;

    bool operator==(const Reglages &) const = default;
};

} // namespace app
