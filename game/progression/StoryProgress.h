// A chapter's progress as the story map, the HUD's story button and the milestones read it: the
// levels played in the chapter divided by its level count in single precision (the bar's fill);
// the percentage is that quotient times 100, truncated toward zero. Chapters are 1-based.
// Limits: a chapter the scene has no count or bar for, or a count that is not positive, reads as
// 0 with one warning naming it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GameManager;

namespace storyprogress {

inline constexpr int kChapters = 5;
// Chapters 1 to 4 have three milestones and a final reward (entry 3 of their status array).
inline constexpr int kChaptersWithRewards = 4;
inline constexpr int kFinalReward = 3;

float Fill(const GameManager& gm, int chapter);
int Percent(const GameManager& gm, int chapter);
// "25%".
std::string PercentText(int percent);
// `StoryFillRewardStatus_1` .. `_5` of the chapter; null for any other number.
std::vector<int32_t>* Rewards(GameManager& gm, int chapter);

}  // namespace storyprogress
