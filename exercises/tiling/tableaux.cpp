/*
 * Reads the rows of each tiling's JSON data into typed lists held by shared pointers, and writes
 * such lists back to JSON for the screenshot tool. construireTables fills the lists of tilings 1
 * to 5 through table, where a small lambda per row type names the columns. listes then picks out
 * one tiling's pointers without copying a row, so a removal made through either struct shows in
 * the other. inspection builds its own tables, which removals made elsewhere cannot touch.
 */
#include "exercises/tiling/tableaux.h"

#include "exercises/tiling/pavagedonnees.h"

#include <QJsonArray>

namespace pavage {
namespace {

// A code absent from the data yields an empty array, so its table is an empty list rather than a
// null pointer.
QJsonArray lignes(int pavage, const char *code)
{
    return donneesPavage(pavage).tables.value(QLatin1String(code)).toArray();
}

// One table of a tiling, each row of its data file read by `lire`.
template <class Ligne, class Lire>
Liste<Ligne> table(int pavage, const char *code, Lire lire)
{
    // Each call allocates a new vector, so two tables share rows only when the pointer itself is
    // copied.
    auto l = std::make_shared<std::vector<Ligne>>();
    for (const QJsonValue &v : lignes(pavage, code))
        l->push_back(lire(v.toArray()));
    return l;
}

Liste<LigneTranslation> translations(int pavage)
{
    return table<LigneTranslation>(pavage, "T", [](const QJsonArray &r) {
        // Columns are read by position; a value of the wrong type becomes "" or 0 instead of
        // raising an error.
        return LigneTranslation{r[0].toString(), r[1].toString(), r[2].toInt(), r[3].toInt()};
    });
}

Liste<LigneDemiTour> demiTours(int pavage)
{
    return table<LigneDemiTour>(pavage, "SC", [](const QJsonArray &r) {
        return LigneDemiTour{r[0].toString(), r[1].toInt(), r[2].toInt()};
    });
}

Liste<LigneSymetrie> symetries(int pavage)
{
    return table<LigneSymetrie>(pavage, "SA", [](const QJsonArray &r) {
        return LigneSymetrie{r[0].toString(), r[1].toString(), r[2].toInt(), r[3].toInt()};
    });
}

Liste<LigneRotation> rotations(int pavage)
{
    return table<LigneRotation>(pavage, "R", [](const QJsonArray &r) {
        // toInt accepts whole numbers only: an angle of 72.5 in the data would be stored as 0.
        return LigneRotation{r[0].toString(), r[1].toInt(), r[2].toInt(), r[3].toInt()};
    });
}

QJsonArray json(const std::vector<LigneTranslation> &l)
{
    QJsonArray a;
    for (const auto &r : l)
        a.append(QJsonArray{r.p, r.q, r.a, r.b});
    return a;
}

QJsonArray json(const std::vector<LigneDemiTour> &l)
{
    QJsonArray a;
    for (const auto &r : l)
        a.append(QJsonArray{r.c, r.a, r.b});
    return a;
}

QJsonArray json(const std::vector<LigneSymetrie> &l)
{
    QJsonArray a;
    for (const auto &r : l)
        a.append(QJsonArray{r.p, r.q, r.a, r.b});
    return a;
}

QJsonArray json(const std::vector<LigneRotation> &l)
{
    QJsonArray a;
    for (const auto &r : l)
        a.append(QJsonArray{r.c, r.a, r.b, r.angle});
    return a;
}

} // namespace

TablesPavage construireTables()
{
    TablesPavage t;
    t.arrayPav01_T = translations(1);
    t.arrayPav01_SC = demiTours(1);
    t.arrayPav01_SA = symetries(1);
    // Copies of the pointer, so SC has to be built first and the three fields stay one list; a
    // second demiTours(1) would let a used row survive under the other codes.
    t.arrayPav01_R = t.arrayPav01_SC;
    t.arrayPav01_H = t.arrayPav01_SC;

    t.arrayPav02_T = translations(2);
    t.arrayPav02_SC = demiTours(2);
    t.arrayPav02_SA = symetries(2);
    t.arrayPav02_R = rotations(2);
    t.arrayPav02_H = t.arrayPav02_SC;

    t.arrayPav03_T = translations(3);
    t.arrayPav03_SC = demiTours(3);
    t.arrayPav03_SA = symetries(3);
    t.arrayPav03_R = rotations(3);
    t.arrayPav03_H = t.arrayPav03_SC;

    t.arrayPav04_T = translations(4);
    t.arrayPav04_SC = demiTours(4);
    t.arrayPav04_SA = symetries(4);
    t.arrayPav04_R = rotations(4);
    t.arrayPav04_H = t.arrayPav04_SC;

    t.arrayPav05_T = translations(5);
    t.arrayPav05_SC = demiTours(5);
    t.arrayPav05_SA = symetries(5);
    t.arrayPav05_R = rotations(5);
    t.arrayPav05_H = t.arrayPav05_SC;
    return t;
}

ListesPavage listes(const TablesPavage &t, int pavage)
{
    switch (pavage) {
    // The null fourth pointer must not be dereferenced; the flag sends the reader to demiTour
    // instead.
    case 1: return {t.arrayPav01_T, t.arrayPav01_SC, t.arrayPav01_SA, {}, true};
    case 2: return {t.arrayPav02_T, t.arrayPav02_SC, t.arrayPav02_SA, t.arrayPav02_R, false};
    case 3: return {t.arrayPav03_T, t.arrayPav03_SC, t.arrayPav03_SA, t.arrayPav03_R, false};
    case 4: return {t.arrayPav04_T, t.arrayPav04_SC, t.arrayPav04_SA, t.arrayPav04_R, false};
    case 5: return {t.arrayPav05_T, t.arrayPav05_SC, t.arrayPav05_SA, t.arrayPav05_R, false};
    // A number outside 1 to 5 gives null pointers throughout, which inspection detects by testing
    // translation alone.
    default: return {};
    }
}

QJsonObject inspection(int pavage)
{
    const DonneesPavage &d = donneesPavage(pavage);
    QJsonArray motifs;
    for (const MotifDonnees &m : d.motifs) {
        QJsonArray poly;
        for (const QPointF &p : m.polygone)
            poly.append(QJsonArray{p.x(), p.y()});
        motifs.append(QJsonObject{{QStringLiteral("n"), m.numero}, {QStringLiteral("polygon"), poly}});
    }
    QJsonArray points;
    for (const PointDonnees &p : d.points)
        points.append(QJsonObject{{QStringLiteral("letter"), p.lettre},
                                  {QStringLiteral("x"), p.position.x()},
                                  {QStringLiteral("y"), p.position.y()}});
    // The temporary tables end with this statement; the pointers copied into l keep this tiling's
    // rows alive.
    const ListesPavage l = listes(construireTables(), pavage);
    QJsonObject tables;
    if (l.translation) {
        tables[QStringLiteral("T")] = json(*l.translation);
        tables[QStringLiteral("SC")] = json(*l.demiTour);
        tables[QStringLiteral("SA")] = json(*l.symetrie);
        // Tiling 1 writes three-column rows here, with no angle.
        tables[QStringLiteral("R")] = l.rotationEstDemiTour ? json(*l.demiTour) : json(*l.rotation);
        tables[QStringLiteral("H")] = json(*l.demiTour);
    }
    return {{QStringLiteral("motifs"), motifs}, {QStringLiteral("points"), points},
            {QStringLiteral("tables"), tables}};
}

} // namespace pavage
