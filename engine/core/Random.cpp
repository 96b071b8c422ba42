/*
 * Every draw advances one shared generator, so results depend on the seed and the order of calls.
 */
#include "engine/core/Random.h"

#include <random>

namespace eng {
namespace {
std::mt19937& Generator() {
    // Starts from a fixed seed, so runs that never call Seed repeat too.
    static std::mt19937 g(12345);
    return g;
}
}  // namespace

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the -1: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(Generator());
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace eng
