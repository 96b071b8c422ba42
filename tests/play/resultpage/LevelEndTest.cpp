// The page switcher's level ends, pause overlay, day badge and in-level skip offer.
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "tests/play/resultpage/ResultPageFixture.h"

using namespace resultpage;

namespace {
// Calls UIManager directly instead of playing a level through, then checks GameManager's static
// flags, the pages shown and the saved record. A level end first asks for an advert; its outcome
// is taken when that advert closes, and the result page follows half a second later. The first
// outcome taken blocks later ones until a level start clears the flags, which is why the tests run
// one frame after loading. Pause and the skip offer both stop time with a scale of 0 and have to
// bring it back to 1.
constexpr const char* kInterstitial = "DisplayInterstitialIfTimerMatch(Level_Completed)";
}

// The advert is requested before the outcome is judged, so both ends ask for one, while the flags
// keep the first result.
TEST(LevelEnd, SecondEndOfALevelIsIgnoredButStillAsksForItsAdvert) {
    PlayHarness game = PlayHarness::FromSave(SaveAt(10));
    game.Step();  // the level at 10 opens first: its start clears the end flags
    UIManager& ui = *UIManager::Instance;
    auto requests = [&] {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of recorded calls that contain
        // the request.
        for (const std::string& call : game.ServiceCalls()) n += call.find(kInterstitial) != std::string::npos;
        return n;
    };
    // Calls made while the game was loading may already be in the record, so the test counts from
    // here.
    const int before = requests();
    ui.ShowLevelCompletePage();
    CloseAdvert(game);
    ui.ShowLevelFailPage();
    CloseAdvert(game);
    EXPECT_EQ(requests(), before + 2);
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    EXPECT_FALSE(GameManager::LevelFailedBool);
    EXPECT_TRUE(LevelCompletePage::Completed_GoodPA) << "the won end fills the angel meter";
    EXPECT_TRUE(game.IsShown("Effects/Confetti_1"));
    // Long enough to pass the half-second wait, so the result page has already advanced the level
    // when the third end arrives. A second advance would save 12 instead of 11.
    game.Seconds(0.6);
    ui.ShowLevelFailTrivia();
    CloseAdvert(game);
    EXPECT_FALSE(game.IsShown("Overlays/TriviaFailPage"));
    EXPECT_EQ(game.SavedData()->CurrentLevel, 11) << "one result page, one advance";
}

TEST(LevelEnd, ResultPageShowsHalfASecondOfGameTimeAfterTheEnd) {
    // At scale 1.5 half a second of game time passes in a third of a second of real time, so a
    // wait kept in real time would fail the second round.
    for (float scale : {1.0f, 1.5f}) {
        PlayHarness game = PlayHarness::FromSave(SaveAt(10));
        game.Step();  // the level at 10 opens first: its start clears the end flags
        eng::Time::SetTimeScale(scale);
        UIManager::Instance->ShowLevelCompletePage();
        // CloseAdvert would also step a frame. Here RunUntil does the stepping, so that the start
        // time is read in the frame where the end is first seen.
        game.Adverts().FinishLast(eng::AdOutcome::Closed);
        ASSERT_TRUE(game.RunUntil([] { return GameManager::LevelCompletedBool; }, 1.0)) << scale;
        const double start = game.GameTime();
        EXPECT_FALSE(game.IsShown(kPage));
        ASSERT_TRUE(game.RunUntil([&] { return game.IsShown(kPage); }, 2.0)) << scale;
        const double waited = game.GameTime() - start;
        // The small allowance covers rounding in the summed frame times; the upper bound lets the
        // page come less than two frames late.
        EXPECT_GE(waited, 0.5 - 1e-6) << scale;
        EXPECT_LT(waited, 0.5 + 2 * game.FrameTime()) << scale;
        EXPECT_EQ(eng::Time::TimeScale(), 1.0f) << "the result page restores normal speed";
    }
}

TEST(LevelEnd, OutcomeAndPrankDecideTheMeter) {
    struct Case {
        bool won, prank, angel;
    };
    // The angel meter fills when exactly one of won and prank is true. Losing a prank level
    // therefore counts as good, and winning one as savage.
    const Case cases[] = {{true, false, true}, {true, true, false}, {false, false, false}, {false, true, true}};
    for (Case c : cases) {
        PlayHarness game = PlayHarness::FromSave(SaveAt(10));
        game.Step();  // the level at 10 opens first: its start clears the end flags
        // Set after the level has started and before it ends, because the level end reads it to
        // choose the meter and the picture.
        GameManager::PrankLevelPlaying = c.prank;
        EndLevel(game, c.won);
        const GameData saved = *game.SavedData();
        EXPECT_EQ(LevelCompletePage::Completed_GoodPA, c.angel) << c.won << c.prank;
        // Both meters start at 0 and neither reward is owned, so the chosen one gains the full 10
        // and the other must stay at 0.
        EXPECT_EQ(saved.AnglePAFillValue, c.angel ? 10 : 0) << c.won << c.prank;
        EXPECT_EQ(saved.SavagePAFillValue, c.angel ? 0 : 10) << c.won << c.prank;
        EXPECT_EQ(GameManager::LevelFailedBool, !c.won);
        EXPECT_EQ(saved.CurrentLevel, 11) << "a lost level advances too";
        EXPECT_EQ(game.IsShown("ResultPage/Panel/ZodaImage"), c.prank) << "the player's picture after a prank";
        EXPECT_EQ(game.IsShown("ResultPage/Panel/BossImage"), !c.prank);
        if (!c.won) {
            EXPECT_TRUE(game.Logged(std::string("GameManager.PrankLevelPlaying : ") + (c.prank ? "True" : "False")));
        }
    }
}

// A trivia fail also counts as the end of the level: the later win is ignored, and no result page
// shows even after twice its usual wait.
TEST(LevelEnd, TriviaFailEndsTheLevelWithoutAResultPage) {
    PlayHarness game = PlayHarness::FromSave(SaveAt(10));
    game.Step();  // the level at 10 opens first: its start clears the end flags
    UIManager::Instance->ShowLevelFailTrivia();
    CloseAdvert(game);
    EXPECT_TRUE(game.IsShown("Overlays/TriviaFailPage"));
    EXPECT_FALSE(game.IsShown("Canvas/Hud"));
    UIManager::Instance->ShowLevelCompletePage();
    CloseAdvert(game);
    game.Seconds(1.0);
    EXPECT_FALSE(game.IsShown(kPage));
    EXPECT_TRUE(game.Called("DisplayInterstitialIfTimerMatch(Trivia_Fail)"));
}

TEST(LevelEnd, PauseOverlayStopsAndRestartsGameTime) {
    PlayHarness game = PlayHarness::FromSave(SaveAt(10));
    game.Step();  // the level at 10 opens first: its start clears the end flags
    // Set by hand so that the pause has a true value to clear and closing the overlay has
    // something to restore.
    GameManager::GameRunning = true;
    UIManager::Instance->ShowPausePage();
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(GameManager::GameRunning);
    EXPECT_TRUE(game.IsShown("Overlays/PausePage"));
    EXPECT_TRUE(game.IsShown("Canvas/Hud")) << "the overlay stacks over the page shown";
    UIManager::Instance->HidePausePage();
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(GameManager::GameRunning);
    EXPECT_FALSE(game.IsShown("Overlays/PausePage"));
}

TEST(LevelEnd, DayBadgePrefixFollowsLevelsPlayedAndNumberThePosition) {
    struct Case {
        int played, position;
        const char* text;
    };
    PlayHarness game = PlayHarness::FromSave(SaveAt(10));
    game.Step();  // the level at 10 opens first: its start clears the end flags
    GameManager& gm = game.Manager();
    // The extra zero depends on the levels played being below 10, not on the digits of the
    // position. With 9 played, position 3 reads 03; with 10 played, position 7 stays 7; with 5
    // played, even 12 gets a zero.
    for (Case c : {Case{5, 12, "Day 012"}, Case{9, 3, "Day 03"}, Case{10, 7, "Day 7"}, Case{10, 12, "Day 12"}}) {
        gm.TotalLevelsPlayed = c.played;
        gm.CurrentLevel = c.position;
        UIManager::Instance->UpdateDayText();
        EXPECT_EQ(UIManager::Instance->DayText->Value, c.text) << c.played << " " << c.position;
    }
}

TEST(LevelEnd, DecliningTheSkipRestoresThePlayersSoundSetting) {
    // The setting doubles as the volume to restore. The round with 0 would catch a decline that
    // turns the sound on for a player who had muted it.
    for (int sound : {0, 1}) {
        GameData save = SaveAt(10);
        save.Sound = sound;
        PlayHarness game = PlayHarness::FromSave(save);
        game.Step();  // the level at 10 opens first: its start sets the normal speed
        // Without a ready video the yes button cannot complete the skip, which lets the test go on
        // to decline the same offer.
        game.Adverts().SetRewardedReady(false);
        UIManager::Instance->SkipButtonClicked();
        EXPECT_EQ(eng::AudioDevice::ListenerVolume(), 0.0f);
        EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
        // No video ready: the offer stays open, time and sound stay stopped.
        game.Tap("SkipLevelPopup/Panel/YesButton");
        EXPECT_TRUE(game.Called("DisplayRvGiveRewardAndNoAdPopup(level_skip)"));
        EXPECT_TRUE(game.IsShown("Canvas/SkipLevelPopup"));
        EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
        EXPECT_EQ(eng::AudioDevice::ListenerVolume(), 0.0f);
        // The player closes the advert service's no-video notice, then declines.
        if (game.IsShown("Close")) game.Tap("Close");
        game.Tap("SkipLevelPopup/Panel/NoButton");
        EXPECT_EQ(eng::AudioDevice::ListenerVolume(), static_cast<float>(sound)) << sound;
        EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
        EXPECT_FALSE(game.IsShown("Canvas/SkipLevelPopup"));
    }
}

TEST(LevelEnd, WatchedSkipAdvancesWithoutPayAndReloads) {
    // Position 5 skips onto the first chapter's first level (6): its bar already counts the skip.
    GameData save = SaveAt(5);
    // Any amount would do: the same 400 must be saved afterwards, since a skipped level earns no
    // salary.
    save.GameCoins = 400;
    PlayHarness game = PlayHarness::FromSave(save);
    GameManager& gm = game.Manager();
    // Taken from the running game before the skip, so the checks below measure the skip alone and
    // not what loading did.
    const float bar = gm.BarPercentage;
    const int chapterBar = gm.StoryFillBarStatus.at(0);
    const int loads = Loads(game);
    UIManager::Instance->SkipButtonClicked();
    game.Tap("SkipLevelPopup/Panel/YesButton");
    WatchVideo(game);
    // The reward is saved before the reload happens; these frames let the requested load take
    // place so that it can be counted.
    game.Step(2);
    const GameData saved = *game.SavedData();
    EXPECT_EQ(Loads(game), loads + 1);
    EXPECT_EQ(saved.CurrentLevel, 6);
    EXPECT_EQ(saved.TotalLevelsPlayed, 6);
    EXPECT_EQ(saved.GameCoins, 400);
    // The bar stops at 5, so a skip from a full bar leaves it unchanged.
    EXPECT_EQ(saved.BarPercentage, std::min(bar + 1, 5.0f));
    EXPECT_EQ(saved.StoryFillBarStatus.at(0), chapterBar + 1);
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    // The call names the position reached, 6, not the skipped 5. The text stops after the number,
    // which leaves the other arguments unchecked.
    EXPECT_TRUE(game.Called("Analytics_LevelComplete(6"));
}
