#pragma once
#include <cstdint>
#include <random>

namespace platform {

// The one source of chance of the program. Seeded explicitly in tests and in the
// screenshot tool, from the clock in the program.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed);

    // Uniform in [0, 1).
    double uniform();

private:
    std::mt19937_64 engine_;
};

} // namespace platform
