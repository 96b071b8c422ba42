/*
 * Draws the car drive's score from two public counts that the level raises directly. Update
 * redraws each frame, so a new count appears even without a call to Refresh, while DisplayEmoji
 * picks an icon and schedules the hiding of both.
 */
#include "game/levels/laptop_phone_outings/CarLevelProgress.h"

#include <string>

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace {
void Show(const eng::Ref<eng::Text>& text, const eng::Ref<eng::UiImage>& fill, int count, int total) {
    if (text) text->SetText(std::to_string(count) + "/" + std::to_string(total));
    // The counts become floats before the division, as whole numbers would give 0 until the total
    // is reached; 3 of 7 fills about 0.43. A total of 0 gives an empty bar.
    if (fill) fill->SetFillAmount(total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0.0f);
}
}  // namespace

void CarLevelProgress::Update() { Refresh(); }

void CarLevelProgress::Refresh() {
    Show(anglePAText, anglePAFill, anglePAFillValue, total);
    Show(savagePAText, savagePAFill, savagePAFillValue, total);
}

void CarLevelProgress::DisplayEmoji(bool good) {
    // Both icons are set on each call, so a pass soon after a fail does not leave the two showing
    // together.
    if (goodEmoji) goodEmoji->SetActive(good);
    if (badEmoji) badEmoji->SetActive(!good);
    Invoke("HideBothEmoji", 1.0f);
}

void CarLevelProgress::HideBothEmoji() {
    if (goodEmoji) goodEmoji->SetActive(false);
    if (badEmoji) badEmoji->SetActive(false);
}

ENG_REFLECT_IMPL(CarLevelProgress, eng::Behaviour,
                 ENG_FIELDS(total, anglePAText, savagePAText, anglePAFill, savagePAFill, goodEmoji, badEmoji),
                 ENG_METHODS(Refresh, DisplayEmoji, HideBothEmoji))
