// The game manager's level-facing operations, on the start-up tests' small office scene.
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/FakeAdverts.h"
#include "engine/platform/FakeHaptics.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerHoldingObjects.h"
#include "tests/support/PlayHarness.h"

namespace {
// Builds a harness running on the small scene under tests/play/startup/data. The save starts at
// position 5 unless a test asks for another, and each call gives a separate game, so what one test
// writes to its manager does not reach the next.
PlayHarness Office(int position = 5) {
    PlayHarness::Options options;
    options.contentRoot = std::string(DESKDAY_SOURCE_DIR) + "/tests/play/startup/data";
    return PlayHarness::AtPosition(position, options);
}
}  // namespace

TEST(GameManagerOperations, CashHasNoFloorAndIsSaved) {
    PlayHarness game = Office();
    GameManager& gm = game.Manager();
    // The starting save holds 250 coins, so taking 400 gives 250 - 400 = -150, and adding 1000
    // then gives 850. No frame is stepped in between: the save file must already hold the new
    // amount when the call returns.
    gm.DetuctCash(400);
    EXPECT_EQ(gm.GameCoins, -150);
    EXPECT_EQ(game.SavedData()->GameCoins, -150);
    gm.IncreaseCash(1000);
    EXPECT_EQ(game.SavedData()->GameCoins, 850);
}

TEST(GameManagerOperations, TriviaBarStaysWithinZeroToFive) {
    PlayHarness game = Office();
    GameManager& gm = game.Manager();
    gm.BarPercentage = 5;
    gm.IncreaseTriviaBarPercentage();
    EXPECT_EQ(game.SavedData()->BarPercentage, 5.0f);
    // Starting between whole steps checks that the sum itself is held at 5, where the case before
    // shows that a full bar does not rise.
    gm.BarPercentage = 4.5f;
    gm.IncreaseTriviaBarPercentage();
    EXPECT_EQ(gm.BarPercentage, 5.0f);
    gm.BarPercentage = 0;
    gm.DecreaseTriviaBarPercentage();
    EXPECT_EQ(game.SavedData()->BarPercentage, 0.0f);
}

TEST(GameManagerOperations, PromotionStepAndDirectUpgrade) {
    PlayHarness game = Office();
    GameManager& gm = game.Manager();
    // Titles 1 and 2 need six steps for a full bar of 100, titles 3 and 10 need nine. `PromoteVal`
    // holds the size of the last step, not a running sum: after the second call it is again 16.67
    // and not 33.33. The float comparison allows for rounding in the written-out decimals.
    const std::pair<int, float> steps[] = {{1, 100.0f / 6}, {2, 16.666666f}, {3, 11.111111f}, {10, 100.0f / 9}};
    for (auto [index, step] : steps) {
        gm.PlayerPromotionIndex = index;
        gm.IncreasePromotion();
        EXPECT_FLOAT_EQ(gm.PromoteVal, step) << index;
    }
    // The flag is raised before each call because it is static and the pass for 8 leaves it false.
    // After the call it is still up at exactly 9 levels played, and down at 8 and 10.
    for (int played : {8, 9, 10}) {
        GameManager::ShowDirectUpgrade = true;
        gm.TotalLevelsPlayed = played;
        gm.ShowDirectUpgradePage();
        EXPECT_EQ(GameManager::ShowDirectUpgrade, played == 9) << played;
    }
}

TEST(GameManagerOperations, RandomIdleIsOneOfFourAndShowsItsProp) {
    PlayHarness game = Office();
    GameManager& gm = game.Manager();
    std::set<int> seen;
    // With four equally likely idles, 200 draws leave practically no chance of missing one, so the
    // set comparison below does not fail by bad luck.
    for (int i = 0; i < 200; ++i) {
        // Both props are hidden before each draw; otherwise a bucket shown by an earlier 52 could
        // still be visible when 51 is drawn, and the checks could not tell which draw showed it.
        gm.PlayerHoldings->RandomPopcornBucket->SetActive(false);
        gm.PlayerHoldings->RandomClothStitching->SetActive(false);
        gm.ShowZodaRandomAimation();
        const int idle = gm.PlayerAnimReff->GetInteger("Equals");
        seen.insert(idle);
        EXPECT_EQ(gm.PlayerHoldings->RandomPopcornBucket->ActiveSelf(), idle == 52) << idle;
        EXPECT_EQ(gm.PlayerHoldings->RandomClothStitching->ActiveSelf(), idle == 53) << idle;
    }
    EXPECT_EQ(seen, (std::set<int>{51, 52, 53, 54}));
}

TEST(GameManagerOperations, OpeningCameraGlidesInTheFirstThreeChaptersOnly) {
    for (int chapter : {1, 3, 4, 5}) {
        PlayHarness game = Office();
        GameManager& gm = game.Manager();
        gm.StoryLevelPlayingIndex = chapter;
        eng::GameObject& camera = *gm.CameraReff;
        const glm::vec3 marker = game.Find("Markers/Chapter" + std::to_string(chapter))->Position();
        gm.InitialCameraAngle();
        // One frame is enough to tell the two ways apart: a glide has started but is still well
        // short of the marker, while a direct placement is already on it.
        game.Step(1);
        const bool glides = chapter <= 3;
        EXPECT_EQ(eng::Tween::IsTweening(camera), glides) << chapter;
        if (glides) {
            EXPECT_GT(glm::distance(camera.Position(), marker), 0.1f) << chapter;
            game.Seconds(1.5);
            EXPECT_LT(glm::distance(camera.Position(), marker), 1e-4f) << chapter;
            // The call is still pending 1.5 s into the wait. With its delay of 0.7 s, that means
            // it was set when the glide ended and not when the glide began, or it would have fired
            // already.
            EXPECT_TRUE(gm.IsInvoking("ActivateCollider")) << chapter << ": the phone wakes 0.7 s after the glide";
        } else {
            EXPECT_LT(glm::distance(camera.Position(), marker), 1e-4f) << chapter;
            game.Seconds(2.0);
            EXPECT_FALSE(gm.IsInvoking("ActivateCollider")) << chapter;
        }
    }
}

TEST(GameManagerOperations, SpeedAndFastForward) {
    PlayHarness game = Office();
    GameManager& gm = game.Manager();
    gm.ShowFastForwardBtn();
    EXPECT_TRUE(game.IsShown("Office/FastForward"));
    gm.FastForwardBtnClick();
    EXPECT_EQ(eng::Time::TimeScale(), 1.5f);
    EXPECT_FALSE(game.IsShown("Office/FastForward"));
    // Comparing the whole list checks that the click gives one selection tick and that start-up
    // played nothing before it.
    EXPECT_EQ(game.Haptics().Played(), (std::vector<eng::HapticKind>{eng::HapticKind::Selection}));
    gm.GameNormalSpeed();
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
}

TEST(GameManagerOperations, TheSavedHapticsSettingSwitchesThePlatformHapticsAtStart) {
    struct Case {
        int32_t haptics;
        bool felt;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.haptics);
        GameData save = PlayHarness::SaveAt(5);
        save.Haptics = c.haptics;
        PlayHarness::Options options;
        options.contentRoot = std::string(DESKDAY_SOURCE_DIR) + "/tests/play/startup/data";
        PlayHarness game = PlayHarness::FromSave(save, options);
        EXPECT_EQ(game.Haptics().Enabled(), c.felt);
        // Played through the platform and not through the manager, so the result depends on the
        // switch that start-up took from the save. With `Haptics` 0 the effect is dropped and the
        // record stays empty.
        eng::Platform::Haptics().Play(eng::HapticKind::Light);
        EXPECT_EQ(game.Haptics().Played().empty(), !c.felt);
    }
}

TEST(GameManagerOperations, ConfettiSecondBurstFollowsHalfASecondOfGameTime) {
    PlayHarness game = Office();
    GameManager& gm = game.Manager();
    eng::Time::SetTimeScale(1.5f);  // a level ending during fast-forward
    // Taken after the speed change and just before the sequence starts, so the difference below
    // covers the wait alone. The first burst is visible without a step, because the sequence runs
    // up to its first wait as soon as it is started.
    const double start = game.GameTime();
    gm.StartSequence(gm.ShowConfiteEffect());
    EXPECT_TRUE(game.IsShown("Office/Confetti1"));
    EXPECT_FALSE(game.IsShown("Office/Confetti2"));
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("Office/Confetti2"); }, 2.0));
    // The tolerance is one frame of game time, since the wait can end only on a frame: 0.025 s for
    // a 1/60 s frame at speed 1.5. A wait counted in real time would give 0.5 * 1.5 = 0.75 s and
    // fail.
    EXPECT_NEAR(game.GameTime() - start, 0.5, game.FrameTime() * 1.5 + 1e-6);
}

TEST(GameManagerOperations, LevelAdvancesAndTheTriviaSkipReward) {
    PlayHarness game = Office(33);
    GameManager& gm = game.Manager();
    // Set beforehand so that the save can show the level change clearing it.
    gm.MidPathCompleted = true;
    gm.IncreaseLevel();
    EXPECT_EQ(game.SavedData()->CurrentLevel, 34);
    EXPECT_FALSE(game.SavedData()->MidPathCompleted);
    gm.DecreaseLevel();
    EXPECT_EQ(game.SavedData()->CurrentLevel, 33);
    EXPECT_EQ(game.SavedData()->TotalLevelsPlayed, 1);

    // The reward lands exactly on a chapter's first position and still counts in the playing bar.
    gm.CurrentLevel = 5;
    gm.StoryLevelPlayingIndex = 1;
    gm.BarPercentage = 3;
    // The reward moves from 5 to 6, the start of chapter 1, and that chapter's entry at index 0
    // rises to 1. The trivia bar goes from 3 to 1, so the reward does not simply add a step to it.
    gm.TriviaSkip_VideoSuccess();
    const GameData saved = *game.SavedData();
    EXPECT_EQ(saved.CurrentLevel, 6);
    EXPECT_EQ(saved.BarPercentage, 1.0f);
    EXPECT_EQ(saved.TriviaLevelBarCount, 1);
    EXPECT_EQ(saved.TriviaLevelsCompleted, 2);
    EXPECT_EQ(saved.StoryFillBarStatus[0], 1);
    EXPECT_TRUE(game.Called("MyAnalyticsManager.Analytics_LevelComplete(6, Levels, New)"));
    // The reload has been requested but not carried out, as no frame has run since the call.
    EXPECT_TRUE(game.Engine().Scenes().LoadPending());
}

TEST(GameManagerOperations, GiftBoxAndTriviaSkipOffer) {
    PlayHarness game = Office();
    GameManager& gm = game.Manager();
    gm.BarPercentage = 5;
    gm.GiftBoxBtnClick();
    EXPECT_EQ(game.SavedData()->BarPercentage, 0.0f);
    EXPECT_TRUE(game.Called("MyAdsManager.DisplayInterstitialIfTimerMatch(Trivia_Success)"));
    // The flow goes on when the advert closes.
    ASSERT_TRUE(game.Adverts().FinishLast(eng::AdOutcome::Closed));
    // Gives the waiting flow a frame to see that the advert has closed; the rewards page is looked
    // for after that.
    game.Step();
    EXPECT_TRUE(game.IsShown("Office/TriviaRewards"));

    // Shown by hand, so that the last check sees the "no" button really hide it.
    game.Find("Office")->Find("TriviaClose")->SetActive(true);
    // Accepting merely asks for the video. The test delivers no outcome for it, so the position
    // has to stay at 5.
    gm.TriviaYesBtnClicked();
    EXPECT_TRUE(game.Called("MyAdsManager.DisplayRvGiveRewardAndNoAdPopup(trivia_skip)"));
    EXPECT_EQ(gm.CurrentLevel, 5) << "no video watched, nothing given";
    gm.TriviaNoBtnClick();
    EXPECT_FALSE(game.IsShown("Office/TriviaClose"));
}
