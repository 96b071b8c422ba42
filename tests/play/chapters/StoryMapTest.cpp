// The story map and the HUD's story button: the chapter percentages, milestones turning claimable
// at a level's start and the final reward when the map opens, Play and Play again, and a chapter
// whose unlock was already seen.
#include <gtest/gtest.h>

#include "game/progression/StoryLineButtonStatus.h"
#include "tests/play/chapters/ChaptersFixture.h"

using namespace chapters;

namespace {
// A position inside chapter 1 with no level asset: the office idles with the HUD.
constexpr int kIdle = 14;

// Nothing is checked for null, so the HUD must exist in the scene before this is called.
StoryLineButtonStatus& Hud(PlayHarness& game) {
    return *game.Find("Canvas/Hud/StoryLine")->GetComponent<StoryLineButtonStatus>();
}

// The HUD shown again, as after the map's back button.
void ShowHudAgain(PlayHarness& game) {
    // Going off first makes the HUD go through being shown again, which is when it picks up values
    // changed since the scene loaded.
    eng::GameObject* hud = game.Find("Canvas/Hud");
    hud->SetActive(false);
    hud->SetActive(true);
    game.Step(1);
}
}  // namespace

// Only the text is truncated: 2 of 12 is 16.67 %, shown as "16%", while the image keeps the full
// fraction as its fill.
TEST(StoryMap, PercentagesAreTheBarOverTheCountTruncated) {
    struct Case {
        int bar, count;
        const char* shown;
        float fill;
    };
    const Case cases[] = {
        {3, 12, "25%", 0.25f},  {2, 12, "16%", 2.0f / 12.0f}, {7, 28, "25%", 0.25f},
        {28, 28, "100%", 1.0f}, {0, 31, "0%", 0.0f},          {2, 3, "66%", 2.0f / 3.0f},
    };
    for (const Case& c : cases) {
        PlayHarness game = Game(SaveIn(2, 40));
        GameManager& gm = game.Manager();
        // Index 1 is chapter 2, the one being played. Both values are set on the running manager
        // before the map opens, because the map works out its percentages on opening.
        gm.LevelsCountInEachStory[1] = c.count;
        gm.StoryFillBarStatus[1] = c.bar;
        StoryLineScript& map = OpenMap(game);
        EXPECT_EQ(TextOf(map.BarFillingTextArray[1]), c.shown) << c.bar << " of " << c.count;
        EXPECT_FLOAT_EQ(FillOf(map.BarFillingImageArray[1]), c.fill) << c.bar << " of " << c.count;
        // The HUD was filled before the bar and count were changed, so without this it would still
        // show the old percentage.
        ShowHudAgain(game);
        StoryLineButtonStatus& hud = Hud(game);
        EXPECT_EQ(TextOf(hud.BarFillingTextArray[1]), c.shown) << "HUD, " << c.bar << " of " << c.count;
        EXPECT_FLOAT_EQ(FillOf(hud.BarFillingImageArray[1]), c.fill) << "HUD, " << c.bar << " of " << c.count;
        EXPECT_TRUE(ActiveSelf(hud.StoryObjects[1])) << "the playing chapter's element";
        EXPECT_FALSE(ActiveSelf(hud.StoryObjects[0]));
    }
}

TEST(StoryMap, MilestonesTurnClaimableAtTheLevelStartAndTheFinalWhenTheMapOpens) {
    struct Case {
        int bar;  // of 28
        // Entries 1 to 3 are the milestones and entry 4 is the final reward; 0 is pending, 1
        // claimable and 2 claimed.
        std::vector<int32_t> before, atStart;
        // The badge is lit while some entry is claimable; a row with only pending or claimed
        // entries leaves it dark.
        bool storyBadge;
    };
    // The rows sit on the thresholds: 6 of 28 is just under 25 % and changes nothing, 7 is exactly
    // 25 %. A bar of 21 turns two milestones at once, and a claimed entry stays 2 instead of
    // becoming claimable again.
    const Case cases[] = {
        {6, {0, 0, 0, 0}, {0, 0, 0, 0}, false},  // 21 %
        {7, {0, 0, 0, 0}, {1, 0, 0, 0}, true},   // 25 %
        {21, {2, 0, 0, 0}, {2, 1, 1, 0}, true},  // 75 %
        {28, {2, 2, 2, 0}, {2, 2, 2, 1}, true},  // 100 %: the final too
        {28, {2, 2, 2, 2}, {2, 2, 2, 2}, false},
    };
    for (const Case& c : cases) {
        GameData save = SaveIn(1, kIdle);
        save.StoryFillBarStatus[0] = c.bar;
        save.StoryFillRewardStatus_1 = c.before;
        PlayHarness game = Game(save);
        // The map is never opened in this loop, so the changed statuses come from the level's
        // start alone.
        game.Step(1);
        ASSERT_TRUE(game.SavedData());
        EXPECT_EQ(game.SavedData()->StoryFillRewardStatus_1, c.atStart) << c.bar;
        EXPECT_EQ(ActiveSelf(Hud(game).AlertImage_Story), c.storyBadge) << c.bar;
    }

    // The map's own step: a full bar whose final is still pending becomes claimable on opening,
    // and the collect element stands in the bar's place.
    GameData save = SaveIn(2, 40);
    PlayHarness game = Game(save);
    GameManager& gm = game.Manager();
    // Set after the scene has started, so the step at the level's start cannot have made the final
    // claimable already and opening the map must do it.
    gm.StoryFillBarStatus[1] = 31;
    gm.StoryFillRewardStatus_2 = {2, 2, 2, 0};
    StoryLineScript& map = OpenMap(game);
    ASSERT_TRUE(game.SavedData());
    EXPECT_EQ(game.SavedData()->StoryFillRewardStatus_2, (GameData::IntArray{2, 2, 2, 1}));
    EXPECT_TRUE(ActiveSelf(map.FinalCashObject[1]));
    EXPECT_FALSE(ActiveSelf(map.FinalBarObject[1]));
    EXPECT_FALSE(ActiveSelf(map.FinalCashObject[0])) << "chapter 1's final was collected";
    EXPECT_TRUE(ActiveSelf(map.FinalBarObject[0]));
}

TEST(StoryMap, MilestoneLooksAndButtonsFollowTheirStatus) {
    GameData save = SaveIn(3, 72);
    save.StoryFillRewardStatus_3 = {2, 1, 0, 0};
    PlayHarness game = Game(save);
    StoryLineScript& map = OpenMap(game);
    // Claimed (2) and pending (0) milestones look alike, with child 0 active and no tap taken;
    // only a claimable one shows child 1. Statuses 2, 1, 0 therefore give looks 0, 1, 0.
    const int expectedLook[] = {0, 1, 0};
    for (int j = 0; j < 3; ++j) {
        eng::GameObject& element = *map.RewardObjects_3[j];
        EXPECT_EQ(element.Child(1)->ActiveSelf(), expectedLook[j] == 1) << "milestone " << j + 1;
        EXPECT_EQ(element.Child(0)->ActiveSelf(), expectedLook[j] == 0) << "milestone " << j + 1;
        EXPECT_EQ(Interactable(map.RewardObjects_3[j]), expectedLook[j] == 1) << "milestone " << j + 1;
    }
    EXPECT_EQ(TopLook(3), 1);
    EXPECT_EQ(TopLook(1), 2) << "a done chapter shows done";
    EXPECT_EQ(TopLook(4), 0) << "a locked chapter shows locked";
    EXPECT_TRUE(ActiveSelf(map.BackButtonObj)) << "opened from the HUD, the map can be left";
    EXPECT_FALSE(ActiveSelf(map.HandAnim));
    EXPECT_EQ(map.StoryLineContent->LocalPosition(), glm::vec3(0.0f, 250.0f, 0.0f)) << "chapter 3 scrolls";
    EXPECT_EQ(TextOf(map.GameCoinsText), std::to_string(game.Manager().GameCoins));

    game.Tap("Header/BackButton");
    EXPECT_FALSE(game.IsShown(kMap));
    EXPECT_TRUE(game.IsShown("Canvas/Hud"));
}

// Play goes to the chapter's start plus its bar: chapter 1 starts at 6, so a bar of 5 gives 11,
// and chapter 4 gives 97 + 3 = 100. Play again goes to the start itself and empties the bar.
TEST(StoryMap, PlayResumesAtTheBarAndPlayAgainStartsTheChapterAfresh) {
    struct Case {
        const char* what;
        int chapter;
        bool again;
        int bar;
        // A done chapter (2) goes back to unlocked (1) when it is played, by either button.
        int status;  // of the chapter, in the save
        // Chapters 1, 2 and 3 set boss 1, 5 and 4, whether resumed or replayed; chapters 4 and 5
        // keep the boss in the save.
        int position, boss;
        // Play leaves the rewards as they are. Play again clears them for chapters 1 and 3, while
        // chapter 5 keeps its own.
        std::vector<int32_t> rewardsAfter;
        int barAfter;
    };
    const Case cases[] = {
        {"play chapter 1 on a bar of 5", 1, false, 5, 1, 11, 1, {2, 1, 0, 0}, 5},
        {"play a done chapter 2", 2, false, 0, 2, 34, 5, {2, 1, 0, 0}, 0},
        {"play chapter 4", 4, false, 3, 1, 100, 3, {2, 1, 0, 0}, 3},
        {"play chapter 1 again", 1, true, 5, 2, 6, 1, {0, 0, 0, 0}, 0},
        {"play chapter 3 again", 3, true, 9, 1, 65, 4, {0, 0, 0, 0}, 0},
        {"play chapter 5 again", 5, true, 7, 1, 108, 3, {2, 1, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        // Chapter 5 is the playing one here so that all the chapters before it are unlocked too
        // and have buttons to tap.
        GameData save = SaveIn(5, kIdle);
        save.StoryLevelPlayingIndex = 1;  // unscrolled: every chapter's buttons are in view
        // Boss 3 is none of those that chapters 1 to 3 set, so a boss that was set can be told
        // from one that was kept.
        save.BossSelectedIndex = 3;
        save.StoryLockUnlockStatus[c.chapter - 1] = c.status;
        save.StoryFillBarStatus[c.chapter - 1] = c.bar;
        // All five chapters start with the same mixed statuses, so a replay that cleared the wrong
        // chapter's rewards would show below.
        for (GameData::IntArray* rewards :
             {&save.StoryFillRewardStatus_1, &save.StoryFillRewardStatus_2, &save.StoryFillRewardStatus_3,
              &save.StoryFillRewardStatus_4, &save.StoryFillRewardStatus_5}) {
            *rewards = {2, 1, 0, 0};
        }
        PlayHarness game = Game(save);
        OpenMap(game);
        // Each look has buttons of its own, and a done chapter's lie under "Done", so the path
        // depends on the status in the save.
        const std::string look = c.status == 2 ? "Done/" : "Unlocked/";
        const int loads = resultpage::Loads(game);
        game.Tap(MapPath(c.chapter, look + (c.again ? "ReplayButton" : "PlayButton")));
        // Read before the reload is awaited: the tap itself must have saved the choice, as the
        // next scene starts from it.
        std::optional<GameData> saved = game.SavedData();
        ASSERT_TRUE(saved) << c.what;
        EXPECT_EQ(saved->StoryLevelPlayingIndex, c.chapter) << c.what;
        EXPECT_EQ(saved->CurrentLevel, c.position) << c.what;
        EXPECT_EQ(saved->StoryLockUnlockStatus[c.chapter - 1], 1) << c.what;
        EXPECT_EQ(saved->StoryFillBarStatus[c.chapter - 1], c.barAfter) << c.what;
        EXPECT_EQ(saved->BossSelectedIndex, c.boss) << c.what;
        const GameData::IntArray* rewards[] = {&saved->StoryFillRewardStatus_1, &saved->StoryFillRewardStatus_2,
                                               &saved->StoryFillRewardStatus_3, &saved->StoryFillRewardStatus_4,
                                               &saved->StoryFillRewardStatus_5};
        // Only the tapped chapter may differ; the other four must still hold 2, 1, 0, 0.
        for (int k = 1; k <= 5; ++k) {
            const GameData::IntArray expected = k == c.chapter ? c.rewardsAfter : GameData::IntArray{2, 1, 0, 0};
            EXPECT_EQ(*rewards[k - 1], expected) << c.what << ", chapter " << k << "'s rewards";
        }
        EXPECT_FALSE(saved->ShowDirectStory) << c.what;
        ASSERT_TRUE(ReloadedSince(game, loads)) << c.what;
        EXPECT_EQ(game.Manager().CurrentLevel, c.position) << c.what;
    }
}

TEST(StoryMap, AnUnlockAlreadySeenShowsTheChapterOpenAtOnce) {
    // `SaveIn` marks the unlocks of chapters 1 and 2 as seen, which is what separates this from a
    // chapter that has just begun.
    GameData save = SaveIn(2, kStarts[1]);
    save.ShowDirectStory = true;
    save.StoryLockAnimIndex = 2;
    PlayHarness game = Game(save);
    game.Step(1);
    ASSERT_TRUE(game.IsShown(kMap));
    EXPECT_EQ(TopLook(2), 1);
    EXPECT_FALSE(ActiveSelf(Map().HandAnim)) << "the hand is for chapter 1 only";
    // An unlock that does play ends 2.75 s after the map opens, so 3 s would also catch one that
    // started late.
    game.Seconds(3.0);
    EXPECT_FALSE(Map().LockAnims[1]->Enabled());
    EXPECT_FALSE(ActiveSelf(Map().Rays[1]));
    EXPECT_EQ(TopLook(2), 1);
    EXPECT_FALSE(ActiveSelf(Map().BackButtonObj));
}

TEST(StoryMap, TheStoryButtonShowsFromTheFirstChapterOn) {
    // Chapter 1 begins at position 6, so 5 and 6 test both sides of the boundary.
    for (const int position : {5, 6, 40}) {
        PlayHarness game = Game(SaveIn(1, position));
        game.Step(1);
        EXPECT_EQ(ActiveSelf(Hud(game).StoryLineButton), position >= 6) << position;
    }
}

TEST(StoryMap, TheOfficeAndClosetBadgesLightForWhatTheCashBuys) {
    struct Case {
        const char* what;
        int cash;
        // Each flag empties one shop, so that a row can test one badge without the other lighting
        // from the same cash.
        bool officeAllBought, closetAllOwned;
        bool office, closet;
    };
    // 499 and 500 lie on either side of the cheapest office item. In the third row 5000 in cash
    // lights nothing, as there is nothing left to buy. In the last, no cash at all still lights
    // the closet, because a free outfit that is locked counts as affordable.
    const Case cases[] = {
        {"499 buys no office item", 499, false, true, false, false},
        {"500 buys the first item of an area", 500, false, true, true, false},
        {"every office item bought", 5000, true, true, false, false},
        {"outfits 8 and 9 cost nothing and are locked", 0, true, false, false, true},
    };
    for (const Case& c : cases) {
        GameData save = SaveIn(1, kIdle);
        save.GameCoins = c.cash;
        if (c.officeAllBought) {
            for (GameData::IntArray* area :
                 {&save.PADesk_Unlocked, &save.BossCabin_Unlocked, &save.Reception_Unlocked, &save.MeetingRoom_Unlocked,
                  &save.Sports_Unlocked, &save.OfficeWall_Unlocked})
                *area = {1, 1, 1};
        }
        if (c.closetAllOwned) {
            // Outfits, hair and ornaments must all be owned; an affordable item left in one of
            // them could light the closet badge.
            save.UnlockedCharacters.assign(9, 1);
            save.UnlockedHairArray.assign(6, 1);
            save.UnlockedOrnamentArray.assign(4, 1);
        }
        PlayHarness game = Game(save);
        game.Step(1);
        EXPECT_EQ(ActiveSelf(Hud(game).AlertImage_Office), c.office) << c.what;
        EXPECT_EQ(ActiveSelf(Hud(game).AlertImage_Closet), c.closet) << c.what;
        EXPECT_FALSE(ActiveSelf(Hud(game).AlertImage_Story)) << c.what;
    }
}

TEST(StoryMap, TheStoryButtonOpensTheMapOverTheWaitingLevelAndBackReturnsToIt) {
    GameData save = SaveIn(1, 13);  // the indoor-rain prank, waiting for its tap
    // The default content is used because the real prank and its start prompt are needed, not a
    // level that only counts.
    PlayHarness game = PlayHarness::FromSave(save);
    game.WaitUntilShown("RainPrank/Canvas/TapToStart");
    game.Tap("UpgradeButtons/StoryButton");
    ASSERT_TRUE(game.IsShown(kMap));
    EXPECT_TRUE(ActiveSelf(Map().BackButtonObj));
    // A tap where the level's button is lands on the map.
    game.Tap("RainPrank/Canvas/TapToStart");
    // This log line is the sign that the level has begun. The same tap brings it once the map is
    // closed, which shows that the map stopped the first tap and not a wrong path or a level that
    // was not ready.
    EXPECT_FALSE(game.Logged("PushingData")) << "the level began under the map";
    game.Tap("Header/BackButton");
    EXPECT_FALSE(game.IsShown(kMap));
    EXPECT_TRUE(game.IsShown("Canvas/Hud"));
    game.Tap("RainPrank/Canvas/TapToStart");
    EXPECT_TRUE(game.Logged("PushingData")) << "the level begins once the map is left";
}
