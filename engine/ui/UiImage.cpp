// Interface images.
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"

namespace eng {

namespace {
const bool kFillMethodNames =
    RegisterEnumNames<FillMethod>("FillMethod", {{"None", 0}, {"Horizontal", 1}, {"Vertical", 2}, {"Radial360", 3}});
}  // namespace

void UiImage::SetFillAmount(float amount) {
    // The finite test comes first because std::clamp would let NaN through; infinity also gives 0,
    // not 1.
    FillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

ENG_RECORD_IMPL(Sprite, ENG_FIELDS(Texture, UvRect))
ENG_REFLECT_IMPL(UiImage, eng::Graphic, ENG_FIELDS(Sprite, FillMethod, FillAmount, FillOrigin, FillClockwise),
                 ENG_METHODS(SetFillAmount))
}  // namespace eng
