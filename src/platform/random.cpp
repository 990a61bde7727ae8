/*
 * Draws numbers from one 64-bit state that each draw advances, so the same state and order of
 * calls give the same results.
 */
#include "platform/random.h"

#include "platform/services.h"

namespace cloudstep {

// SplitMix64: the standard library's distributions differ between implementations.
std::uint64_t Random::next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    // Widened first so that the subtraction cannot overflow; 1 to 6 gives a span of 6, both ends
    // included.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

double Random::real(double low, double high) {
    const double unit = static_cast<double>(next() >> 11) * 0x1p-53;
    return low + unit * (high - low);
}

Random& rng() {
    return service<Random>();
}

}  // namespace cloudstep
