// Easing curves for tweens: each maps progress 0..1 to an eased fraction, with 0 -> 0 and 1 -> 1
// exactly (back and bounce curves leave 0..1 in between). Out-exponential is the default ease.
#pragma once

namespace eng {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutExpo,
    InBack,
    OutBack,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutExpo;
inline constexpr Ease kAllEases[] = {Ease::Linear,  Ease::InQuad,   Ease::OutQuad,    Ease::InOutQuad,
                                     Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::OutExpo,
                                     Ease::InBack,  Ease::OutBack,  Ease::OutBounce,  Ease::InOutBounce};

// Progress outside 0..1 is clamped first.
float EaseValue(Ease ease, float progress);
const char* EaseName(Ease ease);

}  // namespace eng
