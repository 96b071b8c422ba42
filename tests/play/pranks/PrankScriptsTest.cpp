// The shipped program plays each prank's script (tests/play/scripts/<name>.play) headless from a
// fresh data folder holding a save at the level's position: won, on past the result page to the
// next position. One test per script, so they run side by side; the screenshots stay in the folder
// for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "tests/support/PlayHarness.h"
#include "tests/support/ProgramRun.h"

namespace {
void PlayScript(const std::string& name, int position, std::initializer_list<const char*> shots) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const ProgramRun run(name + "-run", PlayHarness::SaveAt(position));
    EXPECT_EQ(run.Play(name + ".play"), 0) << run.Log();
    for (const char* shot : shots) EXPECT_TRUE(std::filesystem::exists(run.Folder() / shot)) << shot;

    const std::optional<GameData> saved = run.Saved();
    ASSERT_TRUE(saved) << run.Log();
    // The next position's level may move on by itself within the script's last wait (a trivia level).
    EXPECT_GE(saved->CurrentLevel, position + 1) << "the next level's position is saved";
    const std::string prefix = name.substr(0, name.find('_'));
    const nlohmann::json dump = run.Dump(prefix + "_next_level.json");
    ASSERT_FALSE(dump.is_discarded()) << "no state dump";
    EXPECT_FALSE(dump.at("game").at("flags").at("PrankLevelPlaying").get<bool>())
        << "the next level clears the prank flag";
}
}  // namespace

TEST(PrankScripts, Conference) {
    PlayScript("conference_prank", 25, {"conference_stage1.png", "conference_stage2.png", "conference_screen.png"});
}

TEST(PrankScripts, Sandwich) {
    PlayScript("sandwich_prank", 36, {"sandwich_stage1.png", "sandwich_stage2.png", "sandwich_glass.png"});
}

TEST(PrankScripts, Dog) { PlayScript("dog_prank", 46, {"dog_stage1.png", "dog_stage2.png", "dog_bang.png"}); }

TEST(PrankScripts, Rocket) {
    PlayScript("rocket_prank", 58, {"rocket_stage1.png", "rocket_stage2.png", "rocket_rise.png"});
}

TEST(PrankScripts, Banana) {
    PlayScript("banana_prank", 68, {"banana_stage1.png", "banana_stage2.png", "banana_rocket.png"});
}

TEST(PrankScripts, DoorTrap) { PlayScript("door_prank", 78, {"door_stage1.png", "door_run.png", "door_stage2.png"}); }

TEST(PrankScripts, FartPills) {
    PlayScript("fartpills_prank", 89, {"fartpills_stage1.png", "fartpills_stage2.png", "fartpills_rope.png"});
}

TEST(PrankScripts, Fire) { PlayScript("fire_prank", 102, {"fire_stage1.png", "fire_stage2.png", "fire_rope.png"}); }

TEST(PrankScripts, Burger) {
    PlayScript("burger_prank", 114, {"burger_stage1.png", "burger_stage2.png", "burger_rope.png"});
}
