/*
 * Draws doubles from a 64-bit Mersenne Twister, repeatable for a given seed.
 */
#include "platform/randomsource.h"

namespace platform {

RandomSource::RandomSource(std::uint64_t seed) : engine_(seed) {}

double RandomSource::uniform()
{
    return std::generate_canonical<double, 53>(engine_);
}

} // namespace platform
