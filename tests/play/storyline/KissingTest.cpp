// The sneak-a-kiss level played from a save at its position (51): the boss's call into the kissing
// view, presses while the boss looks, a look in the middle of a kiss, fifty beats to the win, and
// the office view in place of the call when the direct-upgrade flag is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/platform/FakeHaptics.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/levels/storyline/KissingController.h"
#include "tests/play/storyline/StoryPlay.h"

using namespace levelplay;

namespace {
constexpr int kPosition = 51;
constexpr const char* kTarget = "SneakAKiss/Kissing/KissTarget";

KissingController& Level() { return *KissingController::Instance; }

// The kiss runs on both sides ("Equals" 1 on the player and on Edward).
bool Kissing(PlayHarness& game) {
    return game.Manager().PlayerAnimReff->GetInteger("Equals") == 1 && Level().EdwardAnim->GetInteger("Equals") == 1;
}

// From the level's start through the call to the kissing view; returns the seconds from the call
// button's tap to the view.
double ToTheKissingView(PlayHarness& game) {
    Begin(game);
    const double at = Choose(game, "SneakAKiss/Canvas/BossCalling/CallButton");
    return SecondsUntil(game, at, [&] { return game.IsShown("SneakAKiss/Canvas/TapToEat"); });
}

bool WaitForLook(PlayHarness& game, bool looking) {
    return game.RunUntil([&] { return Level().BossLooking == looking; }, 10.0);
}
}  // namespace

TEST(SneakAKiss, TheCallLeadsToTheKissingViewAndAPressWhileTheBossLooksOnlyFlashesTheDanger) {
    const GameData before = storyplay::SaveAt(kPosition, 5);
    PlayHarness game = PlayHarness::FromSave(before);
    EXPECT_NEAR(ToTheKissingView(game), 6.8, Slack(game));
    EXPECT_EQ(game.Manager().BossSelectedIndex, 2) << "the old boss watches";
    EXPECT_TRUE(game.IsShown("SneakAKiss/Canvas/Meter"));
    EXPECT_TRUE(game.IsShown("SneakAKiss/Kissing/Camera"));
    EXPECT_FALSE(game.Manager().CameraReff->ActiveSelf());

    ASSERT_TRUE(WaitForLook(game, true)) << game.LogText();
    const size_t haptics = game.Haptics().Played().size();
    game.Press(kTarget).Step(3);
    EXPECT_TRUE(game.IsShown("SneakAKiss/Canvas/DangerImage"));
    const std::vector<eng::HapticKind>& played = game.Haptics().Played();
    EXPECT_NE(std::find(played.begin() + static_cast<std::ptrdiff_t>(haptics), played.end(), eng::HapticKind::Medium),
              played.end())
        << "a medium haptic";
    EXPECT_FALSE(Kissing(game)) << "no kiss while he looks";
    ASSERT_TRUE(WaitForLook(game, false));
    game.Step(30);
    EXPECT_FALSE(Kissing(game)) << "the held press does not start the kiss when he looks away";
    game.Release();
    game.Press(kTarget).Step(3);
    EXPECT_TRUE(Kissing(game)) << "a new press does";
    game.Release();
}

TEST(SneakAKiss, ALookInTheMiddleOfAKissStopsTheBeatsThoughThePressIsHeld) {
    PlayHarness game = PlayHarness::FromSave(storyplay::SaveAt(kPosition, 5));
    ToTheKissingView(game);
    ASSERT_TRUE(WaitForLook(game, false));
    game.Press(kTarget);
    ASSERT_TRUE(WaitForLook(game, true));
    const float atLook = Level().KissValueIncrease;
    EXPECT_GT(atLook, 0.0f) << "beats came while he faced his board";
    EXPECT_FALSE(Kissing(game));
    game.Seconds(1.5);
    EXPECT_EQ(Level().KissValueIncrease, atLook);
    game.Release();
}

TEST(SneakAKiss, FiftyBeatsShowAHundredPercentTheEffectsAndSaveTheManager) {
    const GameData before = storyplay::SaveAt(kPosition, 5);
    PlayHarness game = PlayHarness::FromSave(before);
    ToTheKissingView(game);
    bool held = false;
    const bool won = game.RunUntil(
        [&] {
            if (LevelEnded()) return true;
            if (!held && !Level().BossLooking) {
                game.Press(kTarget);
                held = true;
            } else if (held && Level().BossLooking) {
                game.Release();
                held = false;
            }
            return false;
        },
        120.0);
    ASSERT_TRUE(won) << game.LogText();
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    EXPECT_EQ(Level().KissValueIncrease, 100.0f);
    EXPECT_EQ(Level().FillText->Value, "100%");
    EXPECT_TRUE(game.IsShown("SneakAKiss/Kissing/Effect1"));
    EXPECT_TRUE(game.IsShown("SneakAKiss/Kissing/Effect2"));
    ASSERT_TRUE(game.SavedData());
    EXPECT_EQ(game.SavedData()->BossSelectedIndex, 5) << "saved at the win";
    game.Seconds(1.0);  // beats past the full meter repeat the win steps
    EXPECT_EQ(Level().FillText->Value, "100%");
    if (held) game.Release();
    storyplay::ExpectSaved(game, before, true, 5);
}

TEST(SneakAKiss, TheDirectUpgradeFlagOpensTheOfficeViewInPlaceOfTheCallAndClearsIt) {
    PlayHarness::Options options;
    options.save = storyplay::SaveAt(kPosition, 5);
    options.loadGame = false;
    PlayHarness game(options);
    GameManager::ShowDirectUpgrade = true;
    game.LoadGame();
    Begin(game);
    game.Step();
    EXPECT_FALSE(GameManager::ShowDirectUpgrade);
    EXPECT_TRUE(game.IsShown("Canvas/OfficeSetPage"));
    game.Seconds(3.0);
    EXPECT_FALSE(LevelController::Instance && LevelController::Instance->BossCallingUI &&
                 LevelController::Instance->BossCallingUI->ActiveInHierarchy())
        << "no call";
}
