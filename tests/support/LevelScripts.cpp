/*
 * Runs the program once on one script, then judges the run from what it left: exit code, log,
 * screenshots, save file and a state dump. The dump's name is built from the script's name, so the
 * script has to write a file of that name.
 */
#include "tests/support/LevelScripts.h"

#include <filesystem>

#include "tests/support/PlayHarness.h"
#include "tests/support/ProgramRun.h"

namespace {
// Cuts the five characters of ".play": "coffee.play" has 11, so "coffee" remains. The ending
// itself is not checked.
std::string Stem(const std::string& file) { return file.substr(0, file.size() - 5); }
}  // namespace

void PlayLevelScript(const LevelScriptRow& s, const std::string& prefix) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const ProgramRun run(prefix + s.file, PlayHarness::SaveWalkedAt(s.position));
    EXPECT_EQ(run.Play(s.file), 0) << run.Log();
    // Without the marker, find gives npos and substr keeps the whole log, so the next check then
    // covers all of it.
    const std::string played = run.Log().substr(0, run.Log().find("Analytics_LevelComplete"));
    EXPECT_EQ(played.find("not set in the level asset"), std::string::npos) << "the level asset sets every field";
    for (const char* shot : s.shots) EXPECT_TRUE(std::filesystem::exists(run.Folder() / shot)) << shot;
    const std::optional<GameData> saved = run.Saved();
    ASSERT_TRUE(saved) << run.Log();
    // A row at position 5 with nextPosition 0 expects 6 in the save.
    EXPECT_EQ(saved->CurrentLevel, s.nextPosition ? s.nextPosition : s.position + 1)
        << "the next level's position is saved";
    const nlohmann::json state = run.Dump(Stem(s.file) + "_next_level.json");
    ASSERT_FALSE(state.is_discarded()) << "no state dump";
    if (s.nextLevelNo == 0) {
        EXPECT_TRUE(state.at("game").at("progress").at("ShowDirectStory").get<bool>()) << "the story map opens next";
    } else {
        EXPECT_TRUE(run.LevelStarted(state, s.nextLevelNo)) << run.Log();
    }
}

std::string LevelScriptName(const testing::TestParamInfo<LevelScriptRow>& info) {
    return Stem(info.param.file) + "_" + std::to_string(info.param.position);
}
