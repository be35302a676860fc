#include "platform/randomsource.h"

#include <chrono>

namespace platform {

RandomSource::RandomSource(std::uint64_t seed) : engine_(seed) {}

RandomSource RandomSource::fromClock()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::random_device device;
    return RandomSource(static_cast<std::uint64_t>(now) ^ (std::uint64_t(device()) << 32));
}

double RandomSource::uniform()
{
    return std::generate_canonical<double, 53>(engine_);
}

void RandomSource::reseed(std::uint64_t seed)
{
    engine_.seed(seed);
}

} // namespace platform
