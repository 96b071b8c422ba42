// Seedable uniform random numbers, so runs can be repeated. Range(int) is half-open [min, max).
#pragma once

#include <cstdint>

namespace eng {

class Random {
public:
    static void Seed(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);  // min when the range is empty
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]
};

}  // namespace eng
