/*
 * Turns linear progress into an eased fraction with one formula per curve. The out curves mirror
 * their in forms, and the in-out curves join two half-size copies at 0.5. Both ends are settled
 * before the switch, so no formula has to reach 0 or 1 exactly.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace eng {
namespace {
// Sets the overshoot of the back curves, about 10 percent of the distance.
constexpr float kBack = 1.70158f;

// Four arcs of one parabola; each later branch centres p on its arc's lowest point and adds that
// point's height. At p = 1.5 / 2.75 the shifted p is 0 and the result 0.75.
float OutBounce(float p) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (p < 1.0f / d) return n * p * p;
    if (p < 2.0f / d) {
        p -= 1.5f / d;
        return n * p * p + 0.75f;
    }
    if (p < 2.5f / d) {
        p -= 2.25f / d;
        return n * p * p + 0.9375f;
    }
    p -= 2.625f / d;
    return n * p * p + 0.984375f;
}
}  // namespace

float EaseValue(Ease ease, float p) {
    if (!(p > 0.0f)) return 0.0f;  // also NaN
    if (p >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return p;
        case Ease::InQuad: return p * p;
        case Ease::OutQuad: return 1.0f - (1.0f - p) * (1.0f - p);
        case Ease::InOutQuad: return p < 0.5f ? 2.0f * p * p : 1.0f - 2.0f * (1.0f - p) * (1.0f - p);
        case Ease::InCubic: return p * p * p;
        case Ease::OutCubic: {
            float q = 1.0f - p;
            return 1.0f - q * q * q;
        }
        case Ease::InOutCubic: {
            if (p < 0.5f) return 4.0f * p * p * p;
            float q = 1.0f - p;
            return 1.0f - 4.0f * q * q * q;
        }
        // At p = 1 this would give about 0.999, hence the early return above.
        case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * p);
        case Ease::InBack: return (kBack + 1.0f) * p * p * p - kBack * p * p;
        case Ease::OutBack: {
            float q = p - 1.0f;
            return 1.0f + (kBack + 1.0f) * q * q * q + kBack * q * q;
        }
        case Ease::OutBounce: return OutBounce(p);
        case Ease::InOutBounce:
            // At 0.25 the first half takes OutBounce(0.5) = 0.765625 and gives about 0.117.
            return p < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * p)) * 0.5f : (1.0f + OutBounce(2.0f * p - 1.0f)) * 0.5f;
    }
    return p;
}

const char* EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::OutExpo: return "OutExpo";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::OutBounce: return "OutBounce";
        case Ease::InOutBounce: return "InOutBounce";
    }
    return "?";
}

}  // namespace eng
