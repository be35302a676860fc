#pragma once
#include "platform/randomsource.h"

#include <cstddef>

namespace app {

// A random value from min to max (either order), rounded to a multiple of step,
// never equal to `exclu`. The end values come half as often as the others. The
// caller guarantees the range holds another value than `exclu`.
double alea(platform::RandomSource &hasard, double min, double max, double step, double exclu);

// A random sort comparator: 1 or -1, each half the time. Sorting with it shuffles.
int randomize(platform::RandomSource &hasard);

// The index of a random entry of a list of n entries: round(r·(n − 1)), so the
// first and last entries come half as often as each of the others.
std::size_t indiceAuHasard(platform::RandomSource &hasard, std::size_t n);

} // namespace app
