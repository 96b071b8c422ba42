// Offscreen pictures of the everyday pages at 540x960, for a person to look at: the HUD mid-game,
// the pause page muted and then with its privacy popup, the trivia reward page as its coins fly, the
// developer menu refusing a typed position, a trivia level's question and fail page, and a memory
// board. Each test checks that its picture was drawn.
#include <gtest/gtest.h>

#include "engine/store/Settings.h"
#include "game/core/CountDownTimerOffline.h"
#include "tests/play/pages/PagesFixture.h"
#include "tests/play/pageshots/ShotsFixture.h"
#include "tests/support/LevelPlay.h"

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

using namespace pages;

namespace {
// A player some way into chapter 1.
PlayHarness::Options MidGame() {
    GameData save = SaveAt(15);
    save.GameCoins = 2350;
    save.AnglePAFillValue = 40;
    save.SavagePAFillValue = 20;
    save.PlayerPromotionIndex = 2;
    save.PromotionFillValue = 45;
    save.TriviaLevelBarCount = 1;
    save.BarPercentage = 2;
    save.StoryLockUnlockStatus[0] = 1;
    return pageshots::Unloaded(save);
}

// The scene laid out at the picture's size.
void Start(PlayHarness& game) {
    pageshots::LoadAtPhoneSize(game);
    game.Step(10);
}

using pageshots::ExpectShot;
}  // namespace

TEST(PageShots, Hud) {
    FixedClock clock;
    PlayHarness game(MidGame());
    Start(game);
    // The bonus was taken ten minutes ago: its countdown shows.
    eng::Settings::Main().SetString(CountDownTimerOffline::kSetting,
                                    std::to_string(eng::Time::LocalNowTicks() - 600 * eng::Time::kTicksPerSecond));
    eng::GameObject* bonus = game.Find("Hud/BonusButton");
    bonus->SetActive(false);
    bonus->SetActive(true);
    game.Step(2);
    EXPECT_EQ(TextOf(game, "BonusButton/Countdown/Time"), "20:00");
    ExpectShot("hud.png");
}

TEST(PageShots, PausePageWithThePrivacyPopup) {
    PlayHarness game(MidGame());
    Start(game);
    game.Tap("Hud/PauseButton");
    game.Tap("PausePage/Panel/SoundButton");
    ExpectShot("pause.png");
    game.Tap("PausePage/Panel/PrivacyButton");
    ASSERT_TRUE(game.IsShown("PausePage/PrivacyPopup"));
    ExpectShot("pause_privacy.png");
}

TEST(PageShots, TriviaRewardPageAsItsCoinsFly) {
    PlayHarness game(MidGame());
    Start(game);
    game.Manager().CurrentLevel = 16;
    game.Manager().GiftBoxBtnClick();
    CloseAdvert(game);
    game.Tap("TriviaRewardPage/Panel/CollectButton");
    game.Seconds(0.6);
    ExpectShot("trivia_reward.png");
}

TEST(PageShots, DeveloperMenuRefusingAPosition) {
    PlayHarness game(MidGame());
    Start(game);
    for (int i = 0; i < 10; ++i) game.Tap("Hud/Day/DebugTrigger");
    TypeInto(game, "DebugMenu/Panel/Input", "12x");
    game.Tap("DebugMenu/Panel/SetLevel");
    ASSERT_EQ(TextOf(game, "DebugMenu/Panel/Error"), "Not a whole number: 12x");
    ExpectShot("debug_menu.png");
}

TEST(PageShots, TriviaQuestionAndItsFailPage) {
    PlayHarness game(MidGame());
    Start(game);
    levelplay::LoadLevelAsset(game, "GameLevels/73");
    game.WaitUntilShown("Trivia/Canvas/Question1", 6.0).Seconds(0.2);
    ExpectShot("trivia_question.png");
    for (int q = 1; q <= 3; ++q) {
        game.WaitUntilShown("Trivia/Canvas/Question" + std::to_string(q), 6.0);
        game.Tap("Trivia/Canvas/Question" + std::to_string(q) + "/Option2");  // right only on question 2
    }
    game.WaitUntilShown("Overlays/TriviaFailPage", 8.0).Step(2);
    ExpectShot("trivia_fail.png");
}

TEST(PageShots, MemoryBoardMidGame) {
    GameData save = SaveAt(116);
    save.StoryLevelPlayingIndex = 4;
    PlayHarness game(pageshots::Unloaded(save));
    Start(game);
    game.WaitUntilShown("MemoryCards/Canvas/TapToStart", 5.0).Tap("MemoryCards/Canvas/TapToStart");
    game.WaitUntilShown("MemoryCards/Board1", 5.0).Seconds(1.3);  // dealt, the faces showing
    ExpectShot("memory_board.png");
}
