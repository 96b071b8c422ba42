// The result page: meters, salary and multiplier, continue, replay, the saved record, the outfit
// offer and the claim-page hand-over.
#include <gtest/gtest.h>

#include "engine/platform/FakePublisher.h"
#include "game/core/services/MyAnalyticsManager.h"
#include "game/progression/AngleSavageClaim.h"
#include "tests/play/resultpage/ResultPageFixture.h"

using namespace resultpage;

// Ends a level through EndLevel and compares the page, the running GameManager and the saved
// record. The page does its bookkeeping as it opens: position, levels played, meters, bars and
// promotion are saved before a button is tapped. Next then pays the salary and loads the next
// position, a watched video pays a multiple in its place, and Replay takes the bookkeeping back.
// Snapshots to compare with come from the manager once the scene runs, because the start of a
// scene can itself change fields.
TEST(ResultPage, MeterGainsTenOrFiveCapsAtHundredAndNamesTheReward) {
    struct Case {
        const char* name;
        bool won;
        int angel, savage;
        bool ring, horns, angelOutfit;
        int angelAfter, savageAfter, index;
        int selected;  // CharacterSelected afterwards, 0: unchanged
    };
    // A meter gains 10 until its ring or horns are owned and 5 after that. From 95 without the
    // ring, 105 is cut to 100 and the ring is the reward, index 1; from 95 with the ring, 5 points
    // fill it exactly and the outfit follows, index 3. Index 5 stands for a full meter with the
    // ring and the outfit already owned.
    const Case cases[] = {
        {"angel from zero", true, 0, 0, false, false, false, 10, 0, 0, 0},
        {"angel with the ring", true, 40, 0, true, false, false, 45, 0, 0, 0},
        {"angel 95 fills, ring", true, 95, 0, false, false, false, 100, 0, 1, 0},
        {"angel fills, outfit next", true, 95, 0, true, false, false, 100, 0, 3, 8},
        {"angel fills, all owned", true, 98, 0, true, false, true, 100, 0, 5, 0},
        {"savage 90 fills, horns", false, 0, 90, false, false, false, 0, 100, 2, 0},
        {"savage fills, outfit next", false, 0, 95, false, true, false, 0, 100, 4, 9},
        {"savage with the horns", false, 0, 20, false, true, false, 0, 25, 0, 0},
    };
    for (const Case& c : cases) {
        GameData save = SaveAt(10);
        save.AngleRingUnlocked = c.ring;
        save.DevilHornsUnlocked = c.horns;
        save.UnlockedCharacters.at(7) = c.angelOutfit;
        PlayHarness game = PlayHarness::FromSave(save);
        GameManager& gm = game.Manager();
        // The HUD clears full meters on show, so the meters are set once the scene runs.
        gm.AnglePAFillValue = c.angel;
        gm.SavagePAFillValue = c.savage;
        // Kept from before the level end, because rows without an outfit reward must leave the
        // player's choice of character alone.
        const int selected = gm.CharacterSelected;
        LevelCompletePage& page = EndLevel(game, c.won);
        const GameData saved = *game.SavedData();
        EXPECT_EQ(saved.AnglePAFillValue, c.angelAfter) << c.name;
        EXPECT_EQ(saved.SavagePAFillValue, c.savageAfter) << c.name;
        EXPECT_EQ(AngleSavageClaim::ShowAngleDevilIndex, c.index) << c.name;
        // The gain depends on what was owned before the level. A ring won by this very level does
        // not lower its own points from 10 to 5.
        EXPECT_EQ(page.IncreasedPA_value, (c.won ? c.ring : c.horns) ? 5 : 10) << c.name;
        EXPECT_EQ(saved.CharacterSelected, c.selected ? c.selected : selected) << c.name;
        if (c.index == 1) {
            EXPECT_TRUE(saved.AngleRingUnlocked) << c.name;
        }
        if (c.index == 2) {
            EXPECT_TRUE(saved.DevilHornsUnlocked) << c.name;
        }
        if (c.index == 3) {
            // Characters are numbered from 1 and the list from 0, so the character 8 selected
            // above is entry 7 here; the savage outfit, 9, is entry 8.
            EXPECT_EQ(saved.UnlockedCharacters.at(7), 1) << c.name;
        }
        if (c.index == 4) {
            EXPECT_EQ(saved.UnlockedCharacters.at(8), 1) << c.name;
        }
        EXPECT_EQ(game.IsShown("ResultPage/Panel/Screen/AnglePA"), c.won) << c.name;
        EXPECT_EQ(game.IsShown("ResultPage/Panel/Screen/SavagePA"), !c.won) << c.name;
        // The bar climbs in whole percents to the capped value.
        game.Seconds(2.0);
        // Just the meter that matches the result is on the page, so the text and the bar are
        // compared with that side.
        const int shown = c.won ? c.angelAfter : c.savageAfter;
        EXPECT_EQ(PageText(game, "Panel/Screen/MeterText"), std::to_string(shown) + "%") << c.name;
        const auto* fill = (c.won ? page.AnglePA_FillImage : page.SavagePA_FillImage).Get();
        EXPECT_FLOAT_EQ(fill->FillAmount, shown / 100.0f) << c.name;
    }
}

TEST(ResultPage, SalaryAndMultiplierOffer) {
    // Each salary step adds 50 to the base of 250, so range 0 pays 250 and range 2 pays 350.
    for (int range : {0, 2}) {
        GameData save = SaveAt(10);
        save.SalaryRange = range;
        save.GameCoins = 1000;
        PlayHarness game = PlayHarness::FromSave(save);
        game.Adverts().SetRewardedReady(false);
        LevelCompletePage& page = EndLevel(game);
        const int salary = 250 + 50 * range;
        EXPECT_EQ(page.GainedCash, salary);
        // The offer starts at double the salary before a multiplier is tapped: 700 for a salary of
        // 350.
        EXPECT_EQ(page.RotateSelectedCoins, 2 * salary);
        EXPECT_EQ(PageText(game, "Panel/Screen/StripCoins/EarnedCoins"), "$ " + std::to_string(salary));
        EXPECT_EQ(PageText(game, "Panel/Screen/StripCoins/TotalCoins"), "$ 1000");
        game.Seconds(1.3);  // the salary counts up from 0.75 s for 0.5 s
        EXPECT_EQ(PageText(game, "Panel/Screen/StripCoins/EarnedCoins"), "+$" + std::to_string(salary));

        game.Tap("ResultPage/Panel/Screen/RotatingParent/X5");
        EXPECT_EQ(page.RotateSelectedCoins, 5 * salary);
        // A new pick replaces the last one and does not multiply it. For a salary of 350 the offer
        // goes from 1750 to 1050.
        game.Tap("ResultPage/Panel/Screen/RotatingParent/X3");
        EXPECT_EQ(PageText(game, "Panel/Screen/RotatingParent/RotateCashText"), "+$" + std::to_string(3 * salary));
        // No video ready: nothing is paid and the page stays usable.
        game.Tap("ResultPage/Panel/Screen/ContinueBtn");
        EXPECT_TRUE(game.Called("DisplayRvGiveRewardAndNoAdPopup(levelcomplete_multiplier)"));
        EXPECT_EQ(game.Manager().GameCoins, 1000);
        EXPECT_TRUE(game.IsShown("ResultPage/Panel/Screen/NextButton"));
        // The watched video pays the multiplied amount instead of the salary, saved at once.
        game.Adverts().SetRewardedReady(true);
        game.Tap("ResultPage/Panel/Screen/ContinueBtn");
        WatchVideo(game);
        // With range 2 that is 1000 + 1050 = 2050. Paying the salary as well would give 2400.
        EXPECT_EQ(game.SavedData()->GameCoins, 1000 + 3 * salary) << range;
        // Next has to go once the video has paid, since tapping it would be the way to collect the
        // plain salary too.
        EXPECT_FALSE(game.IsShown("ResultPage/Panel/Screen/NextButton"));
        EXPECT_FALSE(game.IsShown("ResultPage/Panel/Screen/RotatingParent"));
    }
}

TEST(ResultPage, ContinuePaysCountsUpThenReloadsAtTheNextPosition) {
    GameData save = SaveAt(10);
    save.GameCoins = 1000;
    PlayHarness game = PlayHarness::FromSave(save);
    EndLevel(game);
    const int loads = Loads(game);
    game.Tap("ResultPage/Panel/Screen/NextButton");
    EXPECT_FALSE(game.IsShown("ResultPage/Panel/Screen/NextButton"));
    EXPECT_FALSE(game.IsShown("ResultPage/Panel/Screen/ReplayBtn"));
    EXPECT_TRUE(game.IsShown("ResultPage/CoinEffect"));
    // The money is saved at the tap, ahead of the count-up, so leaving during the animation does
    // not lose it.
    EXPECT_EQ(game.SavedData()->GameCoins, 1250);
    // The event data already describes the coming level while the old page is still counting.
    EXPECT_EQ(MyAnalyticsManager::levelEventData.levelNum, 11);
    EXPECT_EQ(MyAnalyticsManager::levelEventData.startedType, MyAnalyticsManager::EventMissionStartedType::New);
    game.Seconds(1.4);
    EXPECT_EQ(PageText(game, "Panel/Screen/StripCoins/TotalCoins"), "$ 1000") << "the count-up waits 1.5 s";
    game.Seconds(0.8);
    // Now 2.2 s after the tap, inside the count-up. The running number is written without a space
    // after the dollar sign, unlike the resting text, so the format alone shows that counting has
    // begun.
    const std::string mid = PageText(game, "Panel/Screen/StripCoins/TotalCoins");
    EXPECT_EQ(mid.substr(0, 1), "$");
    EXPECT_NE(mid.substr(0, 2), "$ ") << mid;
    EXPECT_EQ(Loads(game), loads);
    game.Seconds(0.9);
    EXPECT_EQ(Loads(game), loads + 1) << "the reload follows the 3 s count-up";
    EXPECT_EQ(game.Manager().CurrentLevel, 11);
    // The reloaded game reads the paid amount back; 1500 would mean that the salary had been added
    // a second time.
    EXPECT_EQ(game.Manager().GameCoins, 1250);
    EXPECT_FALSE(game.IsShown(kPage));
}

TEST(ResultPage, SaveAfterTheResultMatchesFieldByField) {
    GameData save = SaveAt(10);
    save.GameCoins = 600;
    save.PlayerPromotionIndex = 3;
    save.PromotionFillValue = 95;
    save.BarPercentage = 1;
    PlayHarness game = PlayHarness::FromSave(save);
    GameManager& gm = game.Manager();
    // Starting from the full record makes this a check on the fields not listed below as well: a
    // stray change to one of them fails the comparison.
    GameData expected = GameData::From(gm);
    EndLevel(game);
    expected.CurrentLevel += 1;
    expected.TotalLevelsPlayed += 1;
    expected.MidPathCompleted = false;
    expected.AnglePAFillValue += 10;
    expected.BarPercentage += 1;
    expected.PromotionFillValue = 100;  // 95 + 11.1 passes 99
    expected.StoryFillBarStatus.at(0) += 1;
    EXPECT_TRUE(*game.SavedData() == expected) << Differences(*game.SavedData(), expected);
    EXPECT_FLOAT_EQ(gm.PromoteVal, 100.0f / 9);

    game.Tap("ResultPage/Panel/Screen/NextButton");
    // Next may change nothing but the cash. Position, meters and bars were booked when the page
    // opened and must not be booked again.
    expected.GameCoins += 250;
    EXPECT_TRUE(*game.SavedData() == expected) << Differences(*game.SavedData(), expected);
}

TEST(ResultPage, ReplayUndoesTheBookkeepingAndReloadsWithTheWalkDone) {
    GameData save = SaveAt(10);
    save.PlayerPromotionIndex = 1;
    save.PromotionFillValue = 20;
    save.BarPercentage = 2;
    save.StoryFillBarStatus.at(0) = 4;
    PlayHarness game = PlayHarness::FromSave(save);
    GameManager& gm = game.Manager();
    gm.AnglePAFillValue = 95;
    // Taken before the level end, so it holds the state that a replay should bring back, apart
    // from the meter and the rewards.
    const GameData before = GameData::From(gm);
    const int loads = Loads(game);
    EndLevel(game);
    game.Tap("ResultPage/Panel/Screen/ReplayBtn");
    EXPECT_EQ(MyAnalyticsManager::levelEventData.levelNum, 10);
    EXPECT_EQ(MyAnalyticsManager::levelEventData.startedType, MyAnalyticsManager::EventMissionStartedType::Replay);
    // The tap asks for the reload, which takes place in a later frame, so the saved record is read
    // after two.
    game.Step(2);
    EXPECT_EQ(Loads(game), loads + 1);
    const GameData saved = *game.SavedData();
    EXPECT_EQ(saved.CurrentLevel, 10);
    EXPECT_EQ(saved.TotalLevelsPlayed, before.TotalLevelsPlayed);
    EXPECT_EQ(saved.BarPercentage, 2.0f);
    EXPECT_EQ(saved.StoryFillBarStatus.at(0), 4);
    // The promotion step is a fraction, 100 / 6 for this title. Adding and subtracting it can
    // leave a rounding error, so the comparison is not exact.
    EXPECT_FLOAT_EQ(saved.PromotionFillValue, 20.0f);
    EXPECT_EQ(saved.AnglePAFillValue, 90) << "100 minus this level's points, not the earlier 95";
    EXPECT_TRUE(saved.AngleRingUnlocked) << "the reward stays";
    EXPECT_TRUE(saved.MidPathCompleted) << "the save after the reload request lands";
    EXPECT_EQ(saved.GameCoins, before.GameCoins);
    EXPECT_EQ(game.Manager().CurrentLevel, 10);
}

TEST(ResultPage, ReplayAfterAChapterEndReturnsToThatChapter) {
    // Position 33 is the last of chapter 1 (chapter 2 starts at 34, 28 levels in chapter 1).
    GameData save = SaveAt(33);
    // Positions 6 to 33 make 28 levels. With 27 counted, this level is the one that completes the
    // chapter.
    save.StoryFillBarStatus.at(0) = 27;
    PlayHarness game = PlayHarness::FromSave(save);
    EndLevel(game);
    // Chapter 2 is not opened at the level end itself. A replay tapped before the bar completes
    // would have no chapter change to undo.
    EXPECT_FALSE(game.Manager().ShowDirectStory);
    game.Seconds(2.6);  // the chapter bar completes 2.5 s after the page shows
    GameManager& gm = game.Manager();
    // Fatal checks, because the rest of the test means nothing unless the chapter really changed
    // before the replay.
    ASSERT_TRUE(gm.ShowDirectStory);
    ASSERT_EQ(gm.StoryLevelPlayingIndex, 2);
    EXPECT_EQ(gm.StoryFillBarStatus.at(0), 28);
    EXPECT_EQ(PageText(game, "Panel/Screen/StoryLineBar/Story_1/Text"), "100%");
    game.Tap("ResultPage/Panel/Screen/ReplayBtn");
    game.Step(2);
    const GameData saved = *game.SavedData();
    EXPECT_EQ(saved.CurrentLevel, 33);
    EXPECT_EQ(saved.StoryLevelPlayingIndex, 1);
    EXPECT_EQ(saved.BossSelectedIndex, 1);
    EXPECT_EQ(saved.StoryLockUnlockStatus.at(0), 1);
    // The completed bar goes from 28 back to 27, so that playing the level again completes the
    // chapter once more and not beyond it.
    EXPECT_EQ(saved.StoryFillBarStatus.at(0), 27);
    EXPECT_FALSE(saved.ShowDirectStory);
}

TEST(ResultPage, RateUsAfterPositionsThreeAndTwenty) {
    // Position 4 is the counterexample that must not ask. Position 20 is ended as lost, which
    // shows that the request does not depend on winning.
    for (int position : {3, 4, 20}) {
        PlayHarness game = PlayHarness::FromSave(SaveAt(position));
        EndLevel(game, position != 20);
        int asked = 0;
        for (const std::string& call : game.Publisher().Calls()) asked += call.find("ShowRateUs") != std::string::npos;
        EXPECT_EQ(asked, position == 4 ? 0 : 1) << position;
    }
}

TEST(ResultPage, OutfitOfferRefusesPastTheLastOutfitAndSellsWithinIt) {
    GameData save = SaveAt(10);
    save.GameCoins = 5000;
    PlayHarness game = PlayHarness::FromSave(save);
    LevelCompletePage& page = EndLevel(game);
    GameManager& gm = game.Manager();
    // The offer is the entry two past this count: 7 gives entry 9, beyond the list, while 0 below
    // gives entry 2, which is character 3.
    gm.DressUnlokcedCount = 7;
    const GameData before = GameData::From(gm);
    page.EquipBtnClick();
    EXPECT_EQ(GameData::From(gm), before) << "entry 9 is past the outfits: nothing is bought";

    gm.DressUnlokcedCount = 0;
    page.EquipBtnClick();
    EXPECT_EQ(gm.GameCoins, 5000 - page.PriceOfCharacters.at(2));
    EXPECT_EQ(gm.CharacterSelected, 3);
    EXPECT_EQ(game.SavedData()->UnlockedCharacters.at(2), 1);
}

TEST(ResultPage, ContinueOpensTheClaimPageOnlyWithARewardNamed) {
    struct Case {
        int index;
        bool claim;
    };
    for (Case c : {Case{0, false}, Case{1, true}}) {
        PlayHarness game = PlayHarness::FromSave(SaveAt(10));
        EndLevel(game);
        GameManager& gm = game.Manager();
        // The meter is full in both rows, so the reward index alone decides between the claim page
        // and the reload.
        gm.AnglePAFillValue = 100;
        AngleSavageClaim::ShowAngleDevilIndex = c.index;
        const int loads = Loads(game);
        game.Tap("ResultPage/Panel/Screen/NextButton");
        game.Seconds(3.1);
        EXPECT_EQ(game.IsShown("Canvas/AngleSavageClaim"), c.claim) << c.index;
        // The claim page takes the place of the reload at the end of the count-up, so the load
        // count must not move while it is open.
        EXPECT_EQ(Loads(game), c.claim ? loads : loads + 1) << c.index;
        EXPECT_EQ(game.SavedData()->GameCoins, 250 + 250) << "paid and saved before the hand-over";
    }
}

TEST(ResultPage, BeforeTheFirstChapterNoBarAndReplayLeavesChapterFieldsAlone) {
    // Position 3 advances to 4, still before chapter 1 (6); nine levels played opens the upgrade.
    GameData save = SaveAt(3);
    save.TotalLevelsPlayed = 8;
    PlayHarness game = PlayHarness::FromSave(save);
    GameManager& gm = game.Manager();
    const GameData before = GameData::From(gm);
    EndLevel(game);
    EXPECT_FALSE(game.IsShown("ResultPage/Panel/Screen/StoryLineBar"));
    EXPECT_FALSE(game.IsShown("ResultPage/Panel/Screen/PromitionFillParent")) << "no promotion before position 7";
    EXPECT_TRUE(GameManager::ShowDirectUpgrade);
    // The whole list is compared, so a level counted for any chapter would be noticed, not just
    // one for the first.
    EXPECT_EQ(gm.StoryFillBarStatus, before.StoryFillBarStatus);
    game.Tap("ResultPage/Panel/Screen/ReplayBtn");
    EXPECT_TRUE(GameManager::ShowDirectUpgrade) << "kept: the advanced level is before the first chapter";
    game.Step(2);
    const GameData saved = *game.SavedData();
    EXPECT_EQ(saved.CurrentLevel, 3);
    EXPECT_EQ(saved.StoryFillBarStatus, before.StoryFillBarStatus);
    EXPECT_EQ(saved.StoryLevelPlayingIndex, before.StoryLevelPlayingIndex);
    EXPECT_EQ(saved.StoryLockUnlockStatus, before.StoryLockUnlockStatus);
}

TEST(ResultPage, TwoLevelsInARowArePaidAndSavedEachTime) {
    GameData save = SaveAt(10);
    save.GameCoins = 250;
    PlayHarness game = PlayHarness::FromSave(save);
    for (int round = 1; round <= 2; ++round) {
        // The level controller clears the level-end flags when a level starts; no level asset runs here.
        GameManager::LevelCompletedBool = GameManager::LevelFailedBool = false;
        // Read again in each round: the second level has to build on what the first one saved and
        // the reload read back.
        GameData expected = GameData::From(game.Manager());
        const int loads = Loads(game);
        EndLevel(game);
        // The step depends on the player's title, so the test takes the value that this level end
        // used instead of assuming one.
        const float promotion = game.Manager().PromoteVal;
        game.Tap("ResultPage/Panel/Screen/NextButton");
        // The count-up lasts 3 s, so 4 s leave room for the reload without tying the test to an
        // exact frame.
        ASSERT_TRUE(game.RunUntil([&] { return Loads(game) == loads + 1; }, 4.0)) << round;
        game.Step(1);
        expected.CurrentLevel += 1;
        expected.TotalLevelsPlayed += 1;
        expected.GameCoins += 250;
        expected.AnglePAFillValue += 10;
        expected.BarPercentage = std::min(expected.BarPercentage + 1, 5.0f);
        expected.StoryFillBarStatus.at(0) += 1;
        expected.PromotionFillValue = std::min(expected.PromotionFillValue + promotion, 100.0f);
        EXPECT_TRUE(*game.SavedData() == expected) << round << ":" << Differences(*game.SavedData(), expected);
        EXPECT_EQ(game.Manager().CurrentLevel, 10 + round) << round;
    }
    EXPECT_EQ(game.SavedData()->GameCoins, 750);
}

TEST(ResultPage, PromotionBarStepsByTitleAndHidesAfterTheLastTitle) {
    struct Case {
        int index;
        float before, after;
        bool shown;
    };
    // Title 1 steps by a sixth and titles 3 and 10 by a ninth. From 95 the step passes the top and
    // is cut to 100; the last title still saves 10 + 11.1 = 21.1 although its bar is hidden.
    for (Case c : {Case{1, 0, 100.0f / 6, true}, Case{3, 95, 100, true}, Case{10, 10, 10 + 100.0f / 9, false}}) {
        GameData save = SaveAt(10);
        save.PlayerPromotionIndex = c.index;
        save.PromotionFillValue = c.before;
        PlayHarness game = PlayHarness::FromSave(save);
        // Index 10 is the last title only while the list holds ten names, so a longer list stops
        // the test here.
        ASSERT_EQ(game.Manager().PlayerPromotionName.size(), 10u);
        LevelCompletePage& page = EndLevel(game);
        EXPECT_FLOAT_EQ(game.SavedData()->PromotionFillValue, c.after) << c.index;
        EXPECT_EQ(game.IsShown("ResultPage/Panel/Screen/PromitionFillParent"), c.shown) << c.index;
        if (c.shown) {
            // Titles count from 1 and the list from 0, hence the step back by one.
            EXPECT_EQ(page.PlayerNameText->Value, game.Manager().PlayerPromotionName.at(c.index - 1));
        }
        game.Seconds(1.5);  // the bar grows again from 0.5 s for 1 s
        EXPECT_FLOAT_EQ(page.PromitionFill->FillAmount, c.after / 100) << c.index;
        // The pointer moves 5.2 units for each percent: 520 at a full bar, about 87 after the
        // first title's step.
        EXPECT_FLOAT_EQ(page.PromotionPointer->LocalPosition().x, c.after * 5.2f) << c.index;
    }
}

TEST(ResultPage, FailConfigurationAdvancesNothingAndRetriesTheSameLevel) {
    GameData save = SaveAt(10);
    save.GameCoins = 700;
    PlayHarness game = PlayHarness::FromSave(save);
    // Fetched from the page list because the page has to be configured before the level end opens
    // it.
    auto* page = UIManager::Instance->AllPages.at(UIManager::kResultPage)->GetComponent<LevelCompletePage>();
    ASSERT_TRUE(page);
    // With this flag off the page treats the end as a real failure: no pay, no points and no
    // advance. With the setting the other tests use, a lost level still moves on.
    page->LevelCompleteBool = false;
    const GameData before = GameData::From(game.Manager());
    EndLevel(game, false);
    EXPECT_EQ(page->GainedCash, 0);
    EXPECT_EQ(page->EarnedCoins->Value, "$ 0");
    EXPECT_TRUE(game.Called("Analytics_LevelFail(10"));
    EXPECT_FALSE(game.Called("Analytics_LevelComplete(11"));
    EXPECT_EQ(game.Manager().CurrentLevel, 10);
    EXPECT_EQ(game.Manager().AnglePAFillValue, before.AnglePAFillValue);
    // Counted just before the retry, so that one more load can be put down to it.
    const int loads = Loads(game);
    // Called directly, as a button would call it. It reports a retry of position 10, where Replay
    // on an advanced level reports a replay.
    page->SameLevel_Prank();
    EXPECT_EQ(MyAnalyticsManager::levelEventData.levelNum, 10);
    EXPECT_EQ(MyAnalyticsManager::levelEventData.startedType, MyAnalyticsManager::EventMissionStartedType::Retry);
    game.Step(2);
    EXPECT_EQ(Loads(game), loads + 1);
    // The record is read after the reload: the position and the cash are as they were, and the
    // walk is marked as done so that it is not repeated.
    const GameData saved = *game.SavedData();
    EXPECT_EQ(saved.CurrentLevel, 10);
    EXPECT_EQ(saved.GameCoins, 700);
    EXPECT_TRUE(saved.MidPathCompleted);
}
