// The game scene's start-up, played through the harness on a small scene of the objects it touches.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/driver/StateDump.h"
#include "engine/platform/FakePublisher.h"
#include "engine/store/Settings.h"
#include "engine/ui/Text.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/SaveData.h"
#include "tests/support/PlayHarness.h"

namespace {
// `folder` picks the content under tests/play/startup: "data" is the small office, and "data-bare"
// is a scene lacking objects the manager looks for.
PlayHarness::Options OfficeScene(const char* folder = "data") {
    PlayHarness::Options options;
    options.contentRoot = std::string(DESKDAY_SOURCE_DIR) + "/tests/play/startup/" + folder;
    return options;
}

GameData SaveAt(int position) { return PlayHarness::SaveAt(position); }

// Counts records equal to the whole text, so a longer record that merely contains it is not
// counted.
int CountOf(const std::vector<std::string>& calls, const std::string& text) {
    int n = 0;
    for (const std::string& c : calls) n += c == text ? 1 : 0;
    return n;
}
}  // namespace

TEST(Startup, FreshInstallWritesTheDefaultsTriesLevelZeroAndSendsIntroStart) {
    PlayHarness game(OfficeScene());
    game.Step(30);

    std::optional<GameData> saved = game.SavedData();
    ASSERT_TRUE(saved) << "no readable save after a first start\n" << game.LogText();
    GameData defaults;
    // Compares every field that `GameData` equality covers with a newly built object. The lines
    // after it pin some of the values themselves, because this comparison alone would still pass
    // if a default changed in the class.
    EXPECT_EQ(*saved, defaults);
    EXPECT_EQ(saved->GameCoins, 250);
    EXPECT_EQ(saved->TotalLevelsPlayed, 1);
    EXPECT_EQ(saved->PlayerName, "");
    // The fallback 0 makes a setting that was never written fail the check.
    EXPECT_EQ(eng::Settings::Main().GetInt(SaveData::kAvailableSetting, 0), 1);

    // Level 0 is not built yet: one line, and the office goes on with no level.
    EXPECT_EQ(game.CountLogged("no level asset \"GameLevels/0\""), 1);
    // Together with the count above, this says that the missing level is the sole error of a first
    // start.
    EXPECT_EQ(game.LogLines(eng::LogLevel::Error).size(), 1u) << game.LogLines(eng::LogLevel::Error).front();
    EXPECT_FALSE(game.Manager().LevelReff);
    EXPECT_TRUE(game.Called("GameAnalyticsController.NewDesignEvent(IntroStart)"));

    // One level played: the two "at least" locks hide, the two "below" locks show.
    EXPECT_FALSE(game.IsShown("Buttons/Unlocked4"));
    EXPECT_FALSE(game.IsShown("Buttons/Unlocked9"));
    EXPECT_TRUE(game.IsShown("Buttons/Locked4"));
    EXPECT_TRUE(game.IsShown("Buttons/Locked9"));
    EXPECT_TRUE(game.IsShown("Pages/HUD"));
    EXPECT_TRUE(game.IsShown("Pages/DayImage"));
    EXPECT_EQ(game.Find("DayImage/DayText")->GetComponent<eng::Text>()->Value, "Day 00");
    EXPECT_TRUE(game.IsShown("Boss/Boss1"));
    EXPECT_TRUE(game.IsShown("JobTitles/Title1"));
    EXPECT_FALSE(game.IsShown("JobTitles/Title2"));
    EXPECT_TRUE(game.Called("MyAdsManager.ChangeUIState(HOME)"));
    EXPECT_TRUE(game.IsShown("Player/Figure")) << "the player's animator object is shown";
    EXPECT_TRUE(game.Manager().PlayerAnimReff);
    EXPECT_TRUE(game.Manager().PlayerHoldings);
    EXPECT_TRUE(game.Manager().BossAnimReff);
}

TEST(Startup, ATriviaPositionIsSkippedReportedAndCounted) {
    struct Case {
        int position;
        int chapter;
        int nextPosition;
        int levelNumber;
        int barAfter;  // of the playing chapter, from 0
    };
    const Case cases[] = {
        {4, 1, 5, 10, 0},      // 5 is not past chapter 1's start (6): no bar
        {103, 4, 104, 54, 1},  // 104 is past chapter 4's start (97): its bar moves
    };
    for (const Case& c : cases) {
        GameData save = SaveAt(c.position);
        // The chapter is set by hand to match the position, as it decides which entry of
        // `StoryFillBarStatus` the skip may move.
        save.StoryLevelPlayingIndex = c.chapter;
        PlayHarness game = PlayHarness::FromSave(save, OfficeScene());
        game.Step(2);
        const GameManager& gm = game.Manager();
        // Position 4 is passed over and level 10 of position 5 is loaded; position 103 likewise
        // gives way to 104 and level 54. The played count rises from 1 to 2, as if the skipped
        // level had been played.
        EXPECT_EQ(gm.CurrentLevel, c.nextPosition) << c.position;
        EXPECT_EQ(gm.TotalLevelsPlayed, 2) << c.position;
        EXPECT_EQ(gm.LoadedLevelNumber(), c.levelNumber) << c.position;
        EXPECT_TRUE(game.IsShown("Level" + std::to_string(c.levelNumber))) << c.position;
        EXPECT_FALSE(game.IsShown("Level67")) << c.position;
        EXPECT_EQ(gm.StoryFillBarStatus[c.chapter - 1], c.barAfter) << c.position;

        // The two reports carry different positions: the start names the one skipped, the
        // completion the one moved on to. For the first case these are 4 and 5.
        const std::vector<std::string> calls = game.ServiceCalls();
        const std::string started =
            "MyAnalyticsManager.AnalyticsForLevelStarted(" + std::to_string(c.position) + ", Levels, New)";
        const std::string completed =
            "MyAnalyticsManager.Analytics_LevelComplete(" + std::to_string(c.nextPosition) + ", Levels, New)";
        // Gives the index of a record, or the size of the list when there is none. The counts of 1
        // are therefore checked before the order, since a missing completion would also compare as
        // later than the start.
        auto at = [&](const std::string& t) { return std::find(calls.begin(), calls.end(), t) - calls.begin(); };
        EXPECT_EQ(CountOf(calls, started), 1) << c.position;
        EXPECT_EQ(CountOf(calls, completed), 1) << c.position;
        EXPECT_LT(at(started), at(completed)) << c.position;
        EXPECT_TRUE(game.Logged("Skipping level is : " + std::to_string(c.position)));

        std::optional<GameData> saved = game.SavedData();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->CurrentLevel, c.nextPosition);
        EXPECT_EQ(saved->TotalLevelsPlayed, 2);
        EXPECT_FALSE(game.Called("IntroStart"));
    }
}

TEST(Startup, PromotionHandOverAndItsTwoExceptions) {
    struct Case {
        const char* what;
        bool showDirectStory;
        int promotionIndex;
        bool promoted;
    };
    const Case cases[] = {
        {"a full bar promotes", false, 1, true},
        {"the story map comes first", true, 1, false},
        {"no title left", false, 10, false},
    };
    // The promotion bar is full in each case, so the difference comes from the story flag or the
    // title index. Title 10 is the last one, and with it the bar has nothing to promote to.
    for (const Case& c : cases) {
        GameData save = SaveAt(5);
        save.PromotionFillValue = 100;
        save.ShowDirectStory = c.showDirectStory;
        save.PlayerPromotionIndex = c.promotionIndex;
        PlayHarness game = PlayHarness::FromSave(save, OfficeScene());
        game.Step(2);
        // Traced through the cases: the promotion and the story map both end with no level loaded,
        // number -1, while the last title starts normally with level 10 of position 5.
        const GameManager& gm = game.Manager();
        EXPECT_EQ(game.IsShown("Promotion"), c.promoted) << c.what;
        EXPECT_EQ(game.Logged("ShowPromotion Animation Here------------------------"), c.promoted) << c.what;
        // With a chapter just begun the level is made, then the story map removes it.
        EXPECT_EQ(gm.LoadedLevelNumber(), c.promoted || c.showDirectStory ? -1 : 10) << c.what;
        EXPECT_EQ(game.IsShown("Office/Camera"), !c.promoted) << c.what;
        EXPECT_EQ(game.IsShown("Pages/HUD"), !c.promoted) << c.what;
        EXPECT_EQ(game.IsShown("Pages/StoryMap"), c.showDirectStory) << c.what;
        // The cut-scene raises the title before the start step shows it.
        const int title = c.promoted ? c.promotionIndex + 1 : c.promotionIndex;
        // A promotion from title 1 shows `Title2`; the other two cases keep `Title1` and
        // `Title10`.
        EXPECT_TRUE(game.IsShown("JobTitles/Title" + std::to_string(title))) << c.what;
        ASSERT_TRUE(game.SavedData());
        // Promoting empties the saved bar. When it does not happen, the full 100 stays in the
        // save.
        EXPECT_EQ(game.SavedData()->PromotionFillValue, c.promoted ? 0.0f : 100.0f) << c.what;
    }
}

TEST(Startup, UnlocksByPositionRiseOnceAndAreSavedAtOnce) {
    struct Case {
        int position;
        int outfits, ornaments;            // in the save
        int outfitsAfter, ornamentsAfter;  // in the save file right after start-up
    };
    // The count rises when the position matches exactly and the save is still below what that
    // position grants. At 10 the counts go from 3 and 0 to 4 and 1, while 11 changes nothing. At
    // 40 just the ornaments rise, at 50 just the outfits, and at 75 a save that already has 7
    // outfits stays at 7.
    const Case cases[] = {
        {10, 3, 0, 4, 1}, {20, 4, 1, 5, 2}, {40, 5, 2, 5, 3}, {50, 5, 3, 6, 3},
        {60, 6, 3, 6, 4}, {75, 6, 4, 7, 4}, {75, 7, 4, 7, 4}, {11, 3, 0, 3, 0},
    };
    for (const Case& c : cases) {
        GameData save = SaveAt(c.position);
        save.DressUnlokcedCount = c.outfits;
        save.OrnamentsUnlocked = c.ornaments;
        // Kept outside the block so that the first game is gone before the replay starts from its
        // save. No frame is stepped in either game, so the counts must have been written during
        // start-up itself.
        std::optional<GameData> first;
        {
            PlayHarness game = PlayHarness::FromSave(save, OfficeScene());
            first = game.SavedData();
        }
        ASSERT_TRUE(first);
        EXPECT_EQ(first->DressUnlokcedCount, c.outfitsAfter) << c.position;
        EXPECT_EQ(first->OrnamentsUnlocked, c.ornamentsAfter) << c.position;

        // A replay of the same position starts from what was saved and raises nothing more.
        PlayHarness replay = PlayHarness::FromSave(*first, OfficeScene());
        ASSERT_TRUE(replay.SavedData());
        EXPECT_EQ(replay.SavedData()->DressUnlokcedCount, c.outfitsAfter) << c.position;
        EXPECT_EQ(replay.SavedData()->OrnamentsUnlocked, c.ornamentsAfter) << c.position;
        // The counts alone could hide an unlock announced a second time, so the messages are
        // checked as well.
        EXPECT_FALSE(replay.Logged("New Character Unlocked")) << c.position;
        EXPECT_FALSE(replay.Logged("New Ornament Unlocked")) << c.position;
    }
}

TEST(Startup, JustIncreaseLevelLoopsPastTheIntro) {
    struct Case {
        int from, to;
        bool loops;
    };
    // From 0 and 4 the position moves on by one. From 5 it goes back to 2 and not to 0 or 1, which
    // leaves the opening positions out of the loop.
    const Case cases[] = {{0, 1, false}, {4, 5, false}, {5, 2, true}};
    for (const Case& c : cases) {
        GameData save = SaveAt(5);
        save.MidPathCompleted = true;
        PlayHarness game = PlayHarness::FromSave(save, OfficeScene());
        GameManager& gm = game.Manager();
        // Set after a normal start at 5. Starting from these positions would bring in start-up's
        // own handling, since 0 has no level asset here and 4 is a trivia position that gets
        // skipped.
        gm.CurrentLevel = c.from;
        gm.JustIncreaseLevel();
        ASSERT_TRUE(game.SavedData());
        EXPECT_EQ(game.SavedData()->CurrentLevel, c.to) << c.from;
        EXPECT_FALSE(game.SavedData()->MidPathCompleted) << c.from;
        EXPECT_EQ(game.Logged("Levels Looping"), c.loops) << c.from;
    }
}

TEST(Startup, StoryHandOverByPosition) {
    // In the status lists an entry becomes 1 when its chapter opens and 2 once a later one has
    // taken over. `lockAnim` is the chapter newly opened, or 0 if none was, and `shows` tells
    // whether the story map is to come up next.
    struct Case {
        const char* what;
        int position;
        std::vector<int32_t> statusBefore, statusAfter;
        int playing, lockAnim, boss;
        bool shows;
    };
    // At 34, chapter 1 goes from 1 to 2, chapter 2 opens with 1, and the boss changes to 4. At 65
    // chapter 3 is open already, so the map is shown but the statuses and the boss stay. At 125
    // chapter 5 remains the open one, and the 1 left on chapter 4 is closed to 2.
    const Case cases[] = {
        {"chapter 1 begins", 6, {0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, 1, 1, 1, true},
        {"chapter 2 begins", 34, {1, 0, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0}, 2, 2, 4, true},
        {"chapter 3 again", 65, {2, 2, 1, 0, 0, 0}, {2, 2, 1, 0, 0, 0}, 3, 0, 2, true},
        {"past the end, chapter 5 open", 125, {2, 2, 2, 1, 1, 0}, {2, 2, 2, 2, 1, 0}, 5, 0, 2, true},
        {"no chapter starts here", 7, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, 1, 0, 2, false},
    };
    for (const Case& c : cases) {
        GameData save = SaveAt(5);
        save.StoryLockUnlockStatus = c.statusBefore;
        // Boss 2 is neither of the two that a new chapter selects here (1 and 4), so a kept choice
        // can be told from a changed one.
        save.BossSelectedIndex = 2;
        // Both reward lists start full of 2s to make a reset visible. Opening chapter 1 clears the
        // first list, opening chapter 2 clears the second, and the other cases leave both as they
        // were.
        save.StoryFillRewardStatus_1 = {2, 2, 2, 2};
        save.StoryFillRewardStatus_2 = {2, 2, 2, 2};
        PlayHarness game = PlayHarness::FromSave(save, OfficeScene());
        GameManager& gm = game.Manager();
        // Written over the started game, so the hand-over is tested by itself and not as part of
        // start-up.
        gm.CurrentLevel = c.position;
        gm.CallNextStoryifDone();
        std::optional<GameData> saved = game.SavedData();
        ASSERT_TRUE(saved) << c.what;
        EXPECT_EQ(saved->StoryLockUnlockStatus, c.statusAfter) << c.what;
        EXPECT_EQ(saved->ShowDirectStory, c.shows) << c.what;
        EXPECT_EQ(saved->StoryLevelPlayingIndex, c.playing) << c.what;
        EXPECT_EQ(saved->StoryLockAnimIndex, c.lockAnim) << c.what;
        EXPECT_EQ(saved->BossSelectedIndex, c.boss) << c.what;
        EXPECT_EQ(saved->StoryFillRewardStatus_1,
                  (c.lockAnim == 1 ? GameData::IntArray(4) : GameData::IntArray{2, 2, 2, 2}))
            << c.what;
        EXPECT_EQ(saved->StoryFillRewardStatus_2,
                  (c.lockAnim == 2 ? GameData::IntArray(4) : GameData::IntArray{2, 2, 2, 2}))
            << c.what;
    }
}

TEST(Startup, PauseMusicSilencesAndRestoresFullVolumeUntilTheManagerGoes) {
    GameData save = SaveAt(5);
    // With sound off, the later volume of 1 can come only from the end of the pause and not from
    // the saved setting.
    save.Sound = 0;
    PlayHarness game = PlayHarness::FromSave(save, OfficeScene());
    game.Step(1);
    EXPECT_EQ(eng::AudioDevice::ListenerVolume(), 0.0f) << "the level load follows Sound";
    game.Publisher().RaisePauseMusic(true);
    game.Step(1);
    EXPECT_EQ(eng::AudioDevice::ListenerVolume(), 0.0f);
    game.Publisher().RaisePauseMusic(false);
    game.Step(1);
    EXPECT_EQ(eng::AudioDevice::ListenerVolume(), 1.0f) << "after an advert the volume is 1 whatever Sound says";

    // The volume is 1 at this point, so a manager that still handled the event would bring it to 0
    // and be noticed.
    game.Find("GameManager")->SetActive(false);
    game.Publisher().RaisePauseMusic(true);
    game.Step(1);
    EXPECT_EQ(eng::AudioDevice::ListenerVolume(), 1.0f) << "a disabled manager no longer listens";
}

// Each case starts a complete game on one kind of bad input and looks for its line in the log. The
// same run must also finish the start step and leave a readable save, so reporting the problem is
// not enough.
TEST(Startup, BadInputsEachGiveOneLineAndTheGameGoesOn) {
    struct Case {
        const char* what;
        PlayHarness::Options options;
        const char* line;
    };
    PlayHarness::Options missingLevel = OfficeScene();
    missingLevel.save = SaveAt(15);  // level 11: no asset
    PlayHarness::Options brokenLevel = OfficeScene();
    brokenLevel.save = SaveAt(11);  // level 9: an unknown class
    PlayHarness::Options badSave = OfficeScene();
    // Raw bytes stand in place of a structured save, so the reader itself has to turn them down.
    // The check for saved data afterwards then shows that a readable file has replaced them.
    badSave.saveBytes = std::string("this is no save file");
    // One bare scene serves three cases, each looking for a different line, because a single start
    // on it reports several missing objects.
    PlayHarness::Options bareScene = OfficeScene("data-bare");
    bareScene.save = SaveAt(5);
    PlayHarness::Options outOfRange = OfficeScene();
    outOfRange.save = SaveAt(-3);
    PlayHarness::Options strangeBoss = OfficeScene();
    strangeBoss.save = SaveAt(5);
    // Boss numbers start at 1 and children at 0, so boss 9 asks for child 8, the number the
    // expected line names.
    strangeBoss.save->BossSelectedIndex = 9;
    const Case cases[] = {
        {"missing level asset", missingLevel, "no level asset \"GameLevels/11\""},
        {"broken level asset", brokenLevel, "NoSuchLevelController"},
        {"unreadable save", badSave, "unreadable"},
        {"scene without pages", bareScene, "no UIManager in the scene; the HUD is not shown"},
        {"scene without the boss buttons", bareScene, "`BossButton` is not set in the scene"},
        {"scene without the lock buttons", bareScene, "`LockButtons` has no object 0"},
        {"position before the order", outOfRange, "before the start of the level order"},
        {"boss the buttons lack", strangeBoss, "`BossButton` has no child 8"},
    };
    for (const Case& c : cases) {
        // The flag is static and goes up at the end of the start step. Without this reset, a pass
        // that stopped halfway would still find it raised by the one before.
        GameManager::ShowFastForwardButtonStatus = false;
        PlayHarness game(c.options);
        game.Step(60);
        // Exactly one line over 60 frames, so the problem is not reported again on each frame.
        EXPECT_EQ(game.CountLogged(c.line), 1) << c.what;
        EXPECT_TRUE(game.Manager().ShowFastForwardButtonStatus) << c.what << ": the start step did not reach its end";
        EXPECT_TRUE(game.SavedData()) << c.what << ": no readable save afterwards";
        EXPECT_FALSE(game.Logged("threw")) << c.what;
    }
}

TEST(Startup, StateDumpCarriesTheProgressFlagsLevelAndSpeed) {
    PlayHarness game = PlayHarness::AtPosition(5, OfficeScene());
    game.Step(1);
    nlohmann::json dump = eng::StateDump::Build()["game"];
    ASSERT_TRUE(dump["progress"].is_object());
    // The number of progress fields is pinned, as is the number of flags further down. Adding or
    // removing a dumped field means changing the count here too.
    EXPECT_EQ(dump["progress"].size(), 81u);
    EXPECT_EQ(dump["progress"]["CurrentLevel"], 5);
    EXPECT_EQ(dump["progress"]["DressUnlokcedCount"], 3);
    // The number of the loaded level and not the position: position 5 holds level 10.
    EXPECT_EQ(dump["level"], 10);
    EXPECT_EQ(dump["flags"]["ShowRunBefortStartStatus"], true);
    EXPECT_EQ(dump["flags"].size(), 10u);
    EXPECT_EQ(dump["timeScale"], 1.0);

    // Destruction takes effect with the next frame, hence the step. The dump must then give null
    // for the level and not the number of one that is gone.
    eng::Destroy(game.Manager().LevelReff.Get());
    game.Step(1);
    EXPECT_TRUE(eng::StateDump::Build()["game"]["level"].is_null());
}

// Runs on the game's own content instead of the small scene, and is skipped while that scene file
// does not exist. It catches objects the manager needs that the real scene lacks.
TEST(Startup, TheOfficeSceneStartsUpWithEverythingTheManagerNeeds) {
    if (!std::filesystem::exists(PlayHarness::GameContentRoot() + "/scenes/Game.json"))
        GTEST_SKIP() << "no Game.json yet";
    // Cleared first because an earlier test in the same process may have left it raised, which
    // would make the check that start-up reached its end worthless.
    GameManager::ShowFastForwardButtonStatus = false;
    PlayHarness game;
    game.Step(30);
    ASSERT_TRUE(GameManager::Instance) << game.LogText();
    EXPECT_TRUE(GameManager::ShowFastForwardButtonStatus) << game.LogText();
    EXPECT_TRUE(game.SavedData());
    EXPECT_TRUE(game.Called("GameAnalyticsController.NewDesignEvent(IntroStart)"));
    // Looks for the manager's prefix followed by a backtick, the way its lines about a named field
    // begin, so a single field left unset in the scene fails the test.
    EXPECT_FALSE(game.Logged("GameManager: `")) << "the scene lacks objects the manager uses:\n" << game.LogText();
    EXPECT_TRUE(game.Manager().PlayerAnimReff && game.Manager().BossAnimReff) << game.LogText();
}
