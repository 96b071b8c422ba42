// The shipped program plays each boss-life level's script headless from a fresh data folder holding
// a save at the level's position (the walk already done), through the result page to the next
// position's start. The screenshots stay in the folder for a person.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/LevelScripts.h"
#include "tests/support/PlayHarness.h"
#include "tests/support/ProgramRun.h"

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

// The shipped program's photos are the scene as drawn (offscreen when headless), not the desktop
// stand-in's generated picture.
TEST(PhotoEvidenceProgram, ThePhotosAreTheScreenDrawn) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const ProgramRun run("bosslife-photo-capture", PlayHarness::SaveWalkedAt(96));
    ASSERT_EQ(run.Play("photo_evidence.play"), 0) << run.Log();
    const nlohmann::json state = run.Dump("photo_evidence_next_level.json");
    ASSERT_FALSE(state.is_discarded()) << "no state dump";
    int screens = 0;
    for (const auto& call : state.at("serviceCalls")) {
        const std::string text = call.get<std::string>();
        EXPECT_EQ(text.find("Captured(64x64)"), std::string::npos) << "a generated picture: " << text;
        screens += text.find("Captured(1080x1920)") != std::string::npos;
    }
    EXPECT_EQ(screens, 3) << state.at("serviceCalls").dump();
}
