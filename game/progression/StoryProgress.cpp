/*
 * Turns the manager's story counters into the numbers and text a bar shows: the percentage is
 * built on the fill, so both share one bounds check and one warning. Rewards hands out the
 * manager's own array, not a copy, so a write through it changes the game's state.
 */
#include "game/progression/StoryProgress.h"

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "game/core/GameManager.h"

namespace storyprogress {

float Fill(const GameManager& gm, int chapter) {
    const int i = chapter - 1;
    // The two arrays are sized independently, so both must reach the chapter before either is
    // read.
    const bool known = i >= 0 && i < static_cast<int>(gm.LevelsCountInEachStory.size()) &&
                       i < static_cast<int>(gm.StoryFillBarStatus.size());
    if (!known || gm.LevelsCountInEachStory[i] <= 0) {
        eng::Log::Warning(eng::Str("Story: chapter ", chapter, " has no bar or no positive level count; it reads 0"));
        return 0.0f;
    }
    // The casts come before the division, as whole numbers would give 0 for an unfinished chapter:
    // 3 of 12 levels gives 0.25, or 25 percent.
    return static_cast<float>(gm.StoryFillBarStatus[i]) / static_cast<float>(gm.LevelsCountInEachStory[i]);
}

// A saved bar far past its count still reads a whole number, held at the int range's end.
int Percent(const GameManager& gm, int chapter) { return eng::WholePart(Fill(gm, chapter) * 100.0f); }

std::string PercentText(int percent) { return eng::Str(percent, "%"); }

std::vector<int32_t>* Rewards(GameManager& gm, int chapter) {
    switch (chapter) {
        case 1: return &gm.StoryFillRewardStatus_1;
        case 2: return &gm.StoryFillRewardStatus_2;
        case 3: return &gm.StoryFillRewardStatus_3;
        case 4: return &gm.StoryFillRewardStatus_4;
        case 5: return &gm.StoryFillRewardStatus_5;
        default: return nullptr;
    }
}

}  // namespace storyprogress
