// The shipped program plays each home chore's script headless from a fresh data folder holding a
// save at the level's position (the walk already done), through the result page to the next
// position's start. The screenshots stay in the folder for a person.
#include <gtest/gtest.h>

#include "tests/support/LevelScripts.h"

namespace {
const LevelScriptRow kScripts[] = {
    {"suitcase.play", 8, 8, {"suitcase.png"}},
    {"homework_a.play", 17, 97, {"homework_keypad.png"}},
    {"clean_home.play", 50, 41, {"carpet_half_clean.png"}},
    {"homework_b.play", 74, 52, {}},
    {"babysitting.play", 91, 27, {"babysitting.png"}, 93},
    {"clean_home_boss.play", 100, 102, {}},
};
}  // namespace

class HomeChoresScripts : public testing::TestWithParam<LevelScriptRow> {};

TEST_P(HomeChoresScripts, PlaysFromAPreparedSaveThroughTheResultPageToTheNextLevel) {
    PlayLevelScript(GetParam(), "home-chores-");
}

INSTANTIATE_TEST_SUITE_P(HomeChores, HomeChoresScripts, testing::ValuesIn(kScripts), LevelScriptName);
