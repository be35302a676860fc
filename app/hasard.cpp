/*
 * Turns the uniform draws of a random source into stepped values, signs and list indices.
 */
#include "app/hasard.h"

#include "geom/arrondi.h"

namespace app {

double alea(platform::RandomSource &hasard, double min, double max, double step, double exclu)
{
    double v = exclu;
    while (v == exclu) {
        const double r = hasard.uniform();
        v = min + r * (max - min);
        v = geom::arrondi(v / step) * step;
        v = geom::arrondi(10000 * v) / 10000; // removes the noise of the multiplication
    }
    return v;
}

int randomize(platform::RandomSource &hasard)
{
    return hasard.uniform() > 0.5 ? 1 : -1;
}

std::size_t indiceAuHasard(platform::RandomSource &hasard, std::size_t n)
{
    // Without this test, n - 1 would wrap round to a huge number. The 0 returned is no valid index
    // in an empty list.
    if (n == 0)
        return 0;
    return static_cast<std::size_t>(geom::arrondi(hasard.uniform() * double(n - 1)));
}

} // namespace app
