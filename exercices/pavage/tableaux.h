#pragma once
#include "exercices/pavage/pavagedonnees.h"
#include "geom/transformation.h"

#include <QJsonObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace pavage {

using geom::CodeTransfo;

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

// One answer table: the list of one tiling for one code, of that code's rows.
using Table = std::variant<Liste<LigneTranslation>, Liste<LigneDemiTour>, Liste<LigneSymetrie>, Liste<LigneRotation>>;

inline constexpr int kNombreCodes = int(geom::kCodes.size());

// The answer tables of the five tilings, by tiling (1 to 5) and code. A question
// removes the row it used, so one list serves every code that shares it: in tiling
// 1 the half-turn list is also the rotation and the dilation table, in the others
// the half-turn list is also the dilation table.
class TablesPavage {
public:
    const Table &table(int pavage, CodeTransfo code) const;

private:
    friend TablesPavage construireTables();
    Table &place(int pavage, CodeTransfo code);
    std::array<std::array<Table, kNombreCodes>, kNombrePavages> tables_;
};

// Every table built anew, full, from the tilings' data files, where a table
// written as another code's name is that code's list itself.
TablesPavage construireTables();

// One tiling's lists by kind of row (tiling 1's rotation rows are its half-turn
// list, so `rotation` is null there).
struct ListesPavage {
    Liste<LigneTranslation> translation;
    Liste<LigneDemiTour> demiTour;
    Liste<LigneSymetrie> symetrie;
    Liste<LigneRotation> rotation;
};
ListesPavage listes(const TablesPavage &tables, int pavage);

// What the screenshot tool shows of tiling k, in the tiling's own units (y down):
// {"motifs": [{"n", "polygon"}], "points": [{"letter", "x", "y"}],
//  "tables": {"T", "SC", "SA", "R", "H"}}, the tables as freshly built.
QJsonObject inspection(int pavage);

} // namespace pavage
