// The shipped program plays each laptop and outing level's script headless from a fresh data
// folder holding a save at the level's position (the walk already done), through the result page
// to the next position's start. The screenshots stay in the folder for a person.
#include <gtest/gtest.h>

#include "tests/support/LevelScripts.h"

namespace {
const LevelScriptRow kScripts[] = {
    {"flights.play", 7, 57, {"laptop_card_reader.png", "laptop_keyboard.png"}},
    {"cinema.play", 21, 98, {}},
    {"restaurant.play", 26, 60, {}},
    {"hike.play", 31, 29, {}, 33},
    {"hospital.play", 61, 120, {}},
    {"beach.play", 64, 115, {}},
    {"restaurant_daughter.play", 85, 53, {}},
    {"drunk_night.play", 94, 105, {"drunk_drive.png"}},
    {"drunk_night_steered.play", 118, 106, {}},
    {"drunk_story.play", 119, 94, {}},
    {"car_drive.play", 124, 84, {"car_drive_hud.png"}, 108},
    {"cinema_closet_walk.play", 121, 111, {}},
};
}  // namespace

class OutingsScripts : public testing::TestWithParam<LevelScriptRow> {};

TEST_P(OutingsScripts, PlaysFromAPreparedSaveThroughTheResultPageToTheNextLevel) {
    PlayLevelScript(GetParam(), "outings-");
}

INSTANTIATE_TEST_SUITE_P(Outings, OutingsScripts, testing::ValuesIn(kScripts), LevelScriptName);
