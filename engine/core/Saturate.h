// Whole-number steps that stay inside an int: a sum past either end stops at that end. Counters and
// cash read from a save or from content may stand anywhere in the int range, so the game's own
// arithmetic on them is done here rather than with a plain + that could overflow.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {

constexpr int32_t Saturated(int64_t value) {
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value < low ? low : value > high ? high : value);
}

// a + b, kept inside the int range.
constexpr int32_t SaturatedAdd(int32_t a, int64_t b) {
    // A step of more than 2^40 reaches an end from anywhere in the range; cutting it keeps the sum in 64 bits.
    constexpr int64_t kCut = int64_t{1} << 40;
    return Saturated(static_cast<int64_t>(a) + (b < -kCut ? -kCut : b > kCut ? kCut : b));
}

// The whole part of a float, kept inside the int range; NaN reads as 0.
inline int32_t WholePart(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

}  // namespace eng
