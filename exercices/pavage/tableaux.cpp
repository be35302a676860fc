/*
 * Loads each tiling's answer tables from JSON into typed row lists and writes them back out as
 * JSON. construireTables fills one slot per tiling and code, first with the lists written in full,
 * then with the slots that name another code. Slots hold shared pointers, so codes that share a
 * list see the same rows, and a row removed through one is gone for the others. listes hands out
 * those same lists by kind of row, while inspection builds a fresh set of its own.
 */
#include "exercices/pavage/tableaux.h"

#include "exercices/pavage/pavagedonnees.h"

#include <QJsonArray>

#include <algorithm>
#include <utility>

namespace pavage {
namespace {

using geom::kCodes;

// The enumerator's value is the array index, so the codes must run from 0 without gaps.
std::size_t indice(CodeTransfo code)
{
    return std::size_t(code);
}

// A row as its data file writes it, and back.
template <class Ligne>
Ligne lire(const QJsonArray &r);
// Qt reads an absent or wrongly typed cell as an empty string or 0, so a short row still yields a
// row, with those defaults.
template <>
LigneTranslation lire(const QJsonArray &r)
{
    return {r[0].toString(), r[1].toString(), r[2].toInt(), r[3].toInt()};
}
template <>
LigneSymetrie lire(const QJsonArray &r)
{
    return {r[0].toString(), r[1].toString(), r[2].toInt(), r[3].toInt()};
}
template <>
LigneDemiTour lire(const QJsonArray &r)
{
    return {r[0].toString(), r[1].toInt(), r[2].toInt()};
}
template <>
LigneRotation lire(const QJsonArray &r)
{
    return {r[0].toString(), r[1].toInt(), r[2].toInt(), r[3].toInt()};
}

// Cells go out in the order lire reads them, so the two sets of functions must change together.
QJsonArray json(const LigneTranslation &r) { return {r.p, r.q, r.a, r.b}; }
QJsonArray json(const LigneSymetrie &r) { return {r.p, r.q, r.a, r.b}; }
QJsonArray json(const LigneDemiTour &r) { return {r.c, r.a, r.b}; }
QJsonArray json(const LigneRotation &r) { return {r.c, r.a, r.b, r.angle}; }

QJsonArray json(const Table &table)
{
    QJsonArray a;
    // The row type held by the variant selects the json overload. The list pointer is dereferenced
    // unchecked, so the slot must already be filled.
    std::visit([&](const auto &liste) {
        for (const auto &r : *liste)
            a.append(json(r));
    }, table);
    return a;
}

template <class Ligne>
Table liste(const QJsonArray &lignes)
{
    auto l = std::make_shared<std::vector<Ligne>>();
    for (const QJsonValue &v : lignes)
        l->push_back(lire<Ligne>(v.toArray()));
    return l;
}

// The rows of each code are of one kind; a dilation is a half-turn here (ratio -1).
Table liste(CodeTransfo code, const QJsonArray &lignes)
{
    switch (code) {
    case CodeTransfo::T: return liste<LigneTranslation>(lignes);
    case CodeTransfo::SA: return liste<LigneSymetrie>(lignes);
    case CodeTransfo::R: return liste<LigneRotation>(lignes);
    case CodeTransfo::SC:
    case CodeTransfo::H: break;
    }
    return liste<LigneDemiTour>(lignes);
}

} // namespace

const Table &TablesPavage::table(int pavage, CodeTransfo code) const
{
    // Out-of-range tiling numbers are clamped: with five tilings, 0 reads tiling 1 and 9 reads
    // tiling 5. The code is not checked.
    return tables_[std::size_t(std::clamp(pavage, 1, kNombrePavages) - 1)][indice(code)];
}

Table &TablesPavage::place(int pavage, CodeTransfo code)
{
    // Dropping const is legal because place is itself a non-const member, so the object can be
    // modified.
    return const_cast<Table &>(std::as_const(*this).table(pavage, code));
}

TablesPavage construireTables()
{
    TablesPavage t;
    for (int k = 1; k <= kNombrePavages; ++k) {
        const QJsonObject &donnees = donneesPavage(k).tables;
        // The lists of their own first, then the codes that take another's list.
        for (CodeTransfo c : kCodes)
            if (const QJsonValue v = donnees.value(geom::texteCode(c)); !v.isString())
                t.place(k, c) = liste(c, v.toArray());
        // This copies the pointer, not the rows, and the slot takes on the kind of row of the list
        // it joins. The target must have been filled by the first pass; an unknown name falls back
        // to SC.
        for (CodeTransfo c : kCodes)
            if (const QJsonValue v = donnees.value(geom::texteCode(c)); v.isString())
                t.place(k, c) = t.place(k, geom::codeDepuisTexte(v.toString()).value_or(CodeTransfo::SC));
    }
    return t;
}

ListesPavage listes(const TablesPavage &t, int pavage)
{
    // get_if gives null when the R slot holds half-turn rows. The std::get calls below throw if
    // their slot holds another kind.
    const auto *rotation = std::get_if<Liste<LigneRotation>>(&t.table(pavage, CodeTransfo::R));
    return {std::get<Liste<LigneTranslation>>(t.table(pavage, CodeTransfo::T)),
            std::get<Liste<LigneDemiTour>>(t.table(pavage, CodeTransfo::SC)),
            std::get<Liste<LigneSymetrie>>(t.table(pavage, CodeTransfo::SA)),
            rotation ? *rotation : nullptr};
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
    const TablesPavage t = construireTables();
    QJsonObject tables;
    // A shared list is written out under each of its codes, so tiling 1's R rows appear with three
    // cells and no angle.
    for (CodeTransfo c : kCodes)
        tables[geom::texteCode(c)] = json(t.table(pavage, c));
    return {{QStringLiteral("motifs"), motifs}, {QStringLiteral("points"), points},
            {QStringLiteral("tables"), tables}};
}

} // namespace pavage
