// The shipped program plays each boss-life level's script headless from a fresh data folder holding
// a save at the level's position (the walk already done), through the result page to the next
// position's start. The screenshots stay in the folder for a person.
#include <gtest/gtest.h>

#include "tests/support/LevelScripts.h"

namespace {
const LevelScriptRow kScripts[] = {
    {"wife_call.play", 66, 12, {"wife_call_dialogue.png"}},
    {"declined_calls.play", 69, 43, {"declined_calls.png"}, 71},
    {"sad_boss.play", 73, 42, {"sad_boss_comfort.png"}},
    {"safe.play", 67, 82, {"safe_dial.png"}},
    {"stay_away.play", 87, 37, {}},
    {"photo_evidence.play", 96, 113, {"photo_viewfinder.png"}},
    {"paint_car.play", 30, 22, {"paint_stage.png", "paint_pump.png"}},
    {"gift_car.play", 75, 32, {}, 77},
    {"boss_rash.play", 80, 63, {"rash_scrub.png"}},
};
}  // namespace

class BossLifeScripts : public testing::TestWithParam<LevelScriptRow> {};

TEST_P(BossLifeScripts, PlaysFromAPreparedSaveThroughTheResultPageToTheNextLevel) {
    PlayLevelScript(GetParam(), "bosslife-");
}

INSTANTIATE_TEST_SUITE_P(BossLife, BossLifeScripts, testing::ValuesIn(kScripts), LevelScriptName);
