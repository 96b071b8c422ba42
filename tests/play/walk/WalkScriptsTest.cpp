// The shipped program plays the walk's scripts headless from prepared saves: the first walk of the
// level order into its level, the personality test, and the rain prank's savage claim through to
// the next level's walk. The screenshots stay in the folder for a person.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/PlayHarness.h"
#include "tests/support/ProgramRun.h"

namespace {
struct Script {
    const char* file;
    int position;
    int savage;   // the save's savage meter
    int level;    // the level made when the script ends
    int savedAt;  // the position saved then
    std::vector<const char*> shots;
};

const Script kScripts[] = {
    {"walk_first.play", 14, 0, 58, 14, {"walk_gate.png", "walk_popup.png"}},
    {"walk_personality.play", 27, 0, 60, 27, {"personality_result.png"}},
    {"walk_claim.play", 13, 90, 58, 14, {"flying_offer.png", "claim_horns.png"}},
};

void PrintTo(const Script& s, std::ostream* os) { *os << s.file; }
}  // namespace

class WalkScripts : public testing::TestWithParam<Script> {};

TEST_P(WalkScripts, PlaysFromAPreparedSaveIntoTheLevel) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const Script& s = GetParam();
    GameData save = PlayHarness::SaveAt(s.position);
    save.SavagePAFillValue = s.savage;
    const ProgramRun run(std::string("walk-") + s.file, save);
    EXPECT_EQ(run.Play(s.file), 0) << run.Log();
    for (const char* shot : s.shots) EXPECT_TRUE(std::filesystem::exists(run.Folder() / shot)) << shot;
    const std::optional<GameData> saved = run.Saved();
    ASSERT_TRUE(saved) << run.Log();
    EXPECT_EQ(saved->CurrentLevel, s.savedAt);
    const std::string file = s.file;
    const std::string stem = file.substr(0, file.size() - 5);
    const nlohmann::json state = run.Dump(stem == "walk_claim" ? "walk_claim_next_level.json" : stem + "_level.json");
    ASSERT_FALSE(state.is_discarded()) << "no state dump";
    EXPECT_TRUE(run.LevelStarted(state, s.level)) << run.Log();
    if (stem == "walk_claim") {
        EXPECT_TRUE(saved->DevilHornsEquiped) << "the horns were claimed";
        EXPECT_FALSE(saved->AngleRingEquiped);
    } else {
        EXPECT_TRUE(saved->MidPathCompleted) << "the walk is done";
    }
}

INSTANTIATE_TEST_SUITE_P(Walk, WalkScripts, testing::ValuesIn(kScripts), [](const auto& info) {
    std::string name = info.param.file;
    return name.substr(0, name.size() - 5);
});
