// The shipped program plays each grooming and food level's script headless from a fresh data
// folder holding a save at the level's position (the walk already done), through the result page
// to the next position's start. The screenshots stay in the folder for a person.
#include <gtest/gtest.h>

#include "tests/support/LevelScripts.h"

namespace {
const LevelScriptRow kScripts[] = {
    {"secret_eating.play", 10, 9, {"eating.png"}},
    {"popcorn.play", 22, 18, {"popcorn_excuses.png"}},
    {"shave.play", 71, 39, {"shave.png"}},
    {"massage.play", 72, 62, {"massage.png"}},
    {"secret_eating_boss.play", 110, 87, {}},
    {"wig.play", 93, 117, {"wig.png"}},
    {"dress_wife.play", 28, 33, {"dress_choice.png"}},
    {"dress_daughter.play", 84, 121, {}},
    {"cake.play", 86, 112, {"cake.png"}},
    {"cake_boss.play", 107, 84, {}},
};
}  // namespace

class GroomingScripts : public testing::TestWithParam<LevelScriptRow> {};

TEST_P(GroomingScripts, PlaysFromAPreparedSaveThroughTheResultPageToTheNextLevel) {
    PlayLevelScript(GetParam(), "grooming-");
}

INSTANTIATE_TEST_SUITE_P(Grooming, GroomingScripts, testing::ValuesIn(kScripts), LevelScriptName);
