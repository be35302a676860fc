#pragma once
#include "app/hasard.h"
#include "exercices/commun/zone.h"
#include "platform/randomsource.h"

#include <QList>
#include <QPoint>

#include <cstddef>

// The draws the question builders make on the grid: whole positions and entries
// of the lists of slopes, angles, ratios and codes.
namespace commun {

// alea's excluded value when nothing is excluded: never a whole number.
inline constexpr double kSansExclusion = 0.7;

// A whole number from min to max, never `exclu`; the ends come half as often.
inline int entier(platform::RandomSource &h, int min, int max, double exclu = kSansExclusion)
{
    return int(app::alea(h, min, max, 1, exclu));
}

// Anywhere inside, sharing neither the row nor the column of `ref`.
inline QPoint pointHorsDe(platform::RandomSource &h, Bornes b, QPoint ref)
{
    return {entier(h, -b.xmax + 1, b.xmax - 1, ref.x()), entier(h, -b.ymax + 1, b.ymax - 1, ref.y())};
}

// The dilation's whole ratios.
inline const QList<double> &rapportsEntiers()
{
    static const QList<double> l{-3, -2, -1, 2, 3, 4};
    return l;
}

// An entry of the list; the first and the last come half as often as the others.
template <class T>
T auHasard(platform::RandomSource &h, const QList<T> &liste)
{
    return liste.at(qsizetype(app::indiceAuHasard(h, std::size_t(liste.size()))));
}

} // namespace commun
