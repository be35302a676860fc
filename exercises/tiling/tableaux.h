#pragma once
#include <QJsonObject>
#include <QString>

#include <memory>
#include <vector>

namespace pavage {

// [P, Q, a, b]: the translation that maps P onto Q maps motif a onto motif b.
struct LigneTranslation {
    QString p, q;
    int a = 0, b = 0;
    bool operator==(const LigneTranslation &) const = default;
};

// [C, a, b]: the half-turn about C swaps motifs a and b.
struct LigneDemiTour {
    QString c;
    int a = 0, b = 0;
    bool operator==(const LigneDemiTour &) const = default;
};

// [P, Q, a, b]: the reflection in the line (PQ) swaps motifs a and b.
struct LigneSymetrie {
    QString p, q;
    int a = 0, b = 0;
    bool operator==(const LigneSymetrie &) const = default;
};

// [C, a, b, angle]: the rotation about C through `angle` degrees, turning
// counterclockwise on the screen, maps motif a onto motif b.
struct LigneRotation {
    QString c;
    int a = 0, b = 0, angle = 0;
    bool operator==(const LigneRotation &) const = default;
};

template <typename Ligne>
using Liste = std::shared_ptr<std::vector<Ligne>>;

// The answer tables of the five tilings. A question removes the row it used, so
// the lists are shared where one list serves several codes: in tiling 1 the
// half-turn list is also the rotation and the dilation table, in the others the
// half-turn list is also the dilation table.
struct TablesPavage {
    Liste<LigneTranslation> arrayPav01_T;
    Liste<LigneDemiTour> arrayPav01_SC;
    Liste<LigneSymetrie> arrayPav01_SA;
    Liste<LigneDemiTour> arrayPav01_R;
    Liste<LigneDemiTour> arrayPav01_H;

    Liste<LigneTranslation> arrayPav02_T;
    Liste<LigneDemiTour> arrayPav02_SC;
    Liste<LigneSymetrie> arrayPav02_SA;
    Liste<LigneRotation> arrayPav02_R;
    Liste<LigneDemiTour> arrayPav02_H;

    Liste<LigneTranslation> arrayPav03_T;
    Liste<LigneDemiTour> arrayPav03_SC;
    Liste<LigneSymetrie> arrayPav03_SA;
    Liste<LigneRotation> arrayPav03_R;
    Liste<LigneDemiTour> arrayPav03_H;

    Liste<LigneTranslation> arrayPav04_T;
    Liste<LigneDemiTour> arrayPav04_SC;
    Liste<LigneSymetrie> arrayPav04_SA;
    Liste<LigneRotation> arrayPav04_R;
    Liste<LigneDemiTour> arrayPav04_H;

    Liste<LigneTranslation> arrayPav05_T;
    Liste<LigneDemiTour> arrayPav05_SC;
    Liste<LigneSymetrie> arrayPav05_SA;
    Liste<LigneRotation> arrayPav05_R;
    Liste<LigneDemiTour> arrayPav05_H;
};

// Every table built anew, full, from the tilings' data: translation, half-turn
// and reflection tables first, then the rotation table, then the dilation table.
TablesPavage construireTables();

// One tiling's own lists, by tiling number 1 to 5 (tiling 1's rotation rows are
// its half-turn list, so `rotation` is empty there and `rotationEstDemiTour` set).
struct ListesPavage {
    Liste<LigneTranslation> translation;
    Liste<LigneDemiTour> demiTour;
    Liste<LigneSymetrie> symetrie;
    Liste<LigneRotation> rotation;
    bool rotationEstDemiTour = false;
};
ListesPavage listes(const TablesPavage &tables, int pavage);

// What the screenshot tool shows of tiling k, in the tiling's own units (y down):
// {"motifs": [{"n", "polygon"}], "points": [{"letter", "x", "y"}],
//  "tables": {"T", "SC", "SA", "R", "H"}}, the tables as freshly built.
QJsonObject inspection(int pavage);

} // namespace pavage
