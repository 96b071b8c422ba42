/*
 * Drives a level through the harness and measures what follows a choice. A test starts with Begin
 * or LoadLevelAsset, taps an answer with Choose, and passes the returned time as the `since` of
 * SecondsUntil, so each wait is counted from the tap. ExpectResultSave closes the run by comparing
 * the save file with a copy of the data taken beforehand. The waits report a time-out as a
 * non-fatal failure and still return the time that passed.
 */
#include "tests/support/LevelPlay.h"

#include <optional>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/platform/FakeAdverts.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/GameManager.h"

namespace levelplay {

void Begin(PlayHarness& game) {
    game.Adverts().SetInterstitialWillShow(false);
    game.Step();
}

void LoadLevelAsset(PlayHarness& game, const std::string& path) {
    Begin(game);
    GameManager& gm = game.Manager();
    // Begin has already run a frame, so a level the game made by then is found here. It is
    // destroyed and a frame passes before the replacement is made.
    if (gm.LevelReff) eng::Destroy(gm.LevelReff.Get());
    game.Step();
    gm.LevelReff = eng::SceneLoader::Instantiate(path);
    // A failed ASSERT returns from this helper alone; the calling test carries on unless it checks
    // for fatal failures.
    ASSERT_TRUE(gm.LevelReff) << path << "\n" << game.LogText();
    game.Step();
}

// At the default 1/60 s frame this is 3/60 = 0.05 s.
double Slack(const PlayHarness& game) { return 3 * game.FrameTime(); }

double Choose(PlayHarness& game, const std::string& path) {
    game.WaitUntilShown(path, 15.0);
    // Read before the tap, because Tap itself runs two frames; those frames count towards the time
    // measured from here.
    const double at = game.GameTime();
    game.Tap(path);
    return at;
}

double SecondsUntil(PlayHarness& game, double since, const std::function<bool()>& done, double timeout) {
    EXPECT_TRUE(game.RunUntil(done, timeout)) << "timed out\n" << game.LogText();
    return game.GameTime() - since;
}

double SecondsUntilShown(PlayHarness& game, const std::string& path, double timeout) {
    const double from = game.GameTime();
    EXPECT_TRUE(game.RunUntil([&] { return game.IsShown(path); }, timeout)) << path << "\n" << game.LogText();
    return game.GameTime() - from;
}

// Counts frames instead of reading GameTime, so a changed time scale does not alter the result: 90
// frames at 1/60 s give 1.5 s. A condition that already holds returns 0.
double FrameSecondsUntil(PlayHarness& game, const std::function<bool()>& done, double timeout) {
    int frames = 0;
    while (!done() && frames * game.FrameTime() < timeout) {
        game.Step();
        ++frames;
    }
    EXPECT_TRUE(done()) << "timed out";
    return frames * game.FrameTime();
}

void ExpectResultSave(PlayHarness& game, const GameData& before, bool won) {
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("Canvas/ResultPage"); }, 5.0)) << game.LogText();
    const std::optional<GameData> saved = game.SavedData();
    ASSERT_TRUE(saved) << "no save after the result page";
    EXPECT_EQ(saved->CurrentLevel, before.CurrentLevel + 1);
    EXPECT_EQ(saved->AnglePAFillValue, before.AnglePAFillValue + (won ? 10 : 0));
    EXPECT_EQ(saved->SavagePAFillValue, before.SavagePAFillValue + (won ? 0 : 10));
    // Read before the page is left. A SalaryRange of 2 gives 250 + 100 = 350.
    const int salary = 250 + 50 * game.Manager().SalaryRange;  // a lost day is paid too
    game.WaitUntilShown("ResultPage/Panel/Screen/NextButton", 10.0).Tap("ResultPage/Panel/Screen/NextButton");
    game.Step(2);
    const std::optional<GameData> paid = game.SavedData();
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->GameCoins, before.GameCoins + salary) << "the day's salary";
}

bool LevelEnded() { return GameManager::LevelCompletedBool || GameManager::LevelFailedBool; }

// Here a `from` of -1 marks a transition out of any state. The first match wins, and the pointer
// leads into the controller's own states, so it must not outlive the controller.
const eng::AnimatorState* StateFor(const eng::AnimatorController& controller, int equals) {
    for (const eng::AnimatorTransition& t : controller.transitions) {
        if (t.from == -1 && t.parameter == "Equals" && t.equals == equals) return &controller.states[t.to];
    }
    return nullptr;
}

// Strictly less than 0.001 units apart in a straight line, not per axis.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-3f; }

}  // namespace levelplay
