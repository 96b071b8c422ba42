// The secret-eating levels: the office's (125, position 10) from the boss's call, and the boss
// storyline's (86, position 110) from its tap. A hold through the watcher's look gives one catch
// and puts the cookie in hand back; the last cookie wins; in the boss-story copy each catch lights
// a mark, the third loses, and a fourth (before the end is recorded) lights nothing and breaks
// nothing. The office level opens the office-upgrade view first while the flag is set, and leaves
// the flag to the view.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FakeAdverts.h"
#include "game/core/GameManager.h"
#include "game/levels/home_family_quiz/EatingController.h"
#include "game/levels/home_family_quiz/EatingController_Boss.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr const char* kEat = "Canvas/TapToEat";

int CookiesLeft(PlayHarness& game) { return game.Find("EatingSet/Dish")->ChildCount(); }
}  // namespace

TEST(SecretEating, AHoldThroughTheLookIsOneCatchTheCookieGoesBackAndTheLastCookieWins) {
    const GameData save = PlayHarness::SaveAt(10);
    PlayHarness game = PlayHarness::FromSave(save);
    Begin(game);
    Choose(game, "SecretEating/Canvas/CallButton/Answer");
    game.WaitUntilShown(kEat, 10.0);
    EatingController& level = *EatingController::Instance;
    const double viewAt = game.GameTime();
    game.Press(kEat);
    // The boss looks at her 4 s into his cycle: two cookies eaten by then, the third in hand.
    ASSERT_TRUE(game.RunUntil([&] { return level.BossLooking; }, 6.0));
    EXPECT_NEAR(game.GameTime() - viewAt, 4.0, 0.1);
    EXPECT_TRUE(game.IsShown("Canvas/DangerImage"));
    EXPECT_FALSE(level.PlayerUnderEating);
    EXPECT_EQ(CookiesLeft(game), 1);
    EXPECT_FALSE(game.IsShown("Eater/Hand/Cookie")) << "the cookie in hand went back";
    EXPECT_TRUE(game.IsShown("EatingSet/Dish/Cookie3"));
    game.Release();

    game.Press(kEat);
    EXPECT_FALSE(level.PlayerUnderEating) << "a press while he looks does nothing";
    game.Release();
    ASSERT_TRUE(game.RunUntil([&] { return !level.BossLooking; }, 3.0));
    game.Press(kEat);
    EXPECT_TRUE(game.RunUntil(LevelEnded, 3.0));
    EXPECT_TRUE(GameManager::LevelCompletedBool) << "the office level cannot be lost";
    EXPECT_FALSE(game.IsShown(kEat));
    game.Release();
    ExpectResultSave(game, save, true);
}

TEST(SecretEating, TheOfficeLevelOpensTheOfficeViewFirstAndLeavesTheFlagToIt) {
    PlayHarness::Options options;
    options.save = PlayHarness::SaveAt(10);
    options.loadGame = false;
    PlayHarness game(options);
    GameManager::ShowDirectUpgrade = true;
    game.LoadGame();
    Begin(game);
    EXPECT_TRUE(game.IsShown("Canvas/OfficeSetPage"));
    EXPECT_FALSE(game.IsShown("SecretEating/Canvas/CallButton"));
}

TEST(SecretEating, InTheBossStoryCopyEachCatchLightsAMarkAndTheThirdLoses) {
    const GameData save = PlayHarness::SaveAt(110);
    PlayHarness game = PlayHarness::FromSave(save);
    Begin(game);
    game.Adverts().SetInterstitialWillShow(true);  // the end waits for its advert: a fourth catch can come
    Choose(game, "SecretEatingBoss/Canvas/TapToStart");
    game.WaitUntilShown(kEat, 5.0);
    EatingController_Boss& level = *EatingController_Boss::Instance;
    for (int catchNo = 1; catchNo <= 3; ++catchNo) {
        SCOPED_TRACE(catchNo);
        // Pressed 0.4 s before his next look: caught before a cookie is taken.
        ASSERT_TRUE(game.RunUntil([&] { return level.BossLooking; }, 10.0));
        ASSERT_TRUE(game.RunUntil([&] { return !level.BossLooking; }, 3.0));
        game.Seconds(5.6);
        game.Press(kEat);
        ASSERT_TRUE(game.RunUntil([&] { return level.BossLooking; }, 8.0));
        game.Release();
        EXPECT_EQ(level.CatchedTimes, catchNo);
        EXPECT_TRUE(game.IsShown("Canvas/Marks/Slot" + std::to_string(catchNo) + "/Mark"));
        EXPECT_EQ(game.Find("EatingSet/Dish")->ChildCount(), 3) << "no cookie taken";
    }
    // The third catch asked for the lost end; with its advert still up a fourth catch comes.
    level.CaughtByTheBoss();
    EXPECT_EQ(level.CatchedTimes, 4);
    EXPECT_EQ(game.LogLines(eng::LogLevel::Error).size(), 0u) << game.LogText();
    game.Adverts().FinishLast(eng::AdOutcome::Closed);
    game.Adverts().SetInterstitialWillShow(false);
    game.Step(2);
    EXPECT_TRUE(GameManager::LevelFailedBool);
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("Canvas/ResultPage"); }, 5.0));
    const std::optional<GameData> saved = game.SavedData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CurrentLevel, 111);
    EXPECT_EQ(saved->SavagePAFillValue, save.SavagePAFillValue + 10) << "a lost level";
}
