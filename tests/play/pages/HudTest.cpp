// The HUD: day and cash texts, full meters starting again from 0, the promotion group, the trivia
// bar and its due flag, the claim buttons and the pause button.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/core/IngameDetails.h"
#include "game/core/PlayerHoldingObjects.h"
#include "tests/play/pages/PagesFixture.h"

using namespace pages;

TEST(Hud, DayTextFollowsTheLevelsPlayedAndCashIsAPlainNumber) {
    struct Case {
        int played;
        const char* day;
    };
    // Day numbers below 10 are padded to two digits and longer ones are kept whole. With no level
    // played the text still says day 1, the same as with one.
    const Case cases[] = {{0, "Day 01"}, {1, "Day 01"}, {9, "Day 09"}, {10, "Day 10"}, {123, "Day 123"}};
    for (const Case& c : cases) {
        GameData save = SaveAt();
        // The position stays at 11 in every case while this count changes, so a day text taken
        // from the position would fail.
        save.TotalLevelsPlayed = c.played;
        save.GameCoins = 1234;
        PlayHarness game = PlayHarness::FromSave(save);
        EXPECT_EQ(TextOf(game, "Hud/Day/Text"), c.day) << c.played;
        EXPECT_EQ(TextOf(game, "Hud/Cash/Text"), "1234") << c.played;
        // 1234 + 66 = 1300. No frame is stepped before the text is read, so the refresh has to
        // happen within this call.
        game.Manager().IncreaseCash(66);
        EXPECT_EQ(TextOf(game, "Hud/Cash/Text"), "1300") << "cash changes refresh the HUD";
    }
}

TEST(Hud, AFullMeterReadsZeroAndThatZeroIsSaved) {
    struct Case {
        int angel, savage, angelShown, savageShown;
    };
    // A meter at 100 or more starts again from 0 and keeps no surplus: 120 becomes 0, not 20. 99
    // is the highest value here that stays, and the other meter of the pair keeps its own value.
    const Case cases[] = {{100, 40, 0, 40}, {35, 120, 35, 0}, {99, 0, 99, 0}};
    for (const Case& c : cases) {
        GameData save = SaveAt();
        save.AnglePAFillValue = c.angel;
        save.SavagePAFillValue = c.savage;
        PlayHarness game = PlayHarness::FromSave(save);
        EXPECT_EQ(TextOf(game, "Hud/Meters/Angel/Percent"), std::to_string(c.angelShown) + "%") << c.angel;
        EXPECT_EQ(TextOf(game, "Hud/Meters/Savage/Percent"), std::to_string(c.savageShown) + "%") << c.savage;
        // FillOf gives -1 when the object or its image is not found, so a missing bar cannot pass
        // for an empty one.
        EXPECT_FLOAT_EQ(FillOf(game, "Hud/Meters/Angel/Bar/Fill"), c.angelShown / 100.0f);
        EXPECT_FLOAT_EQ(FillOf(game, "Hud/Meters/Savage/Bar/Fill"), c.savageShown / 100.0f);
        // The test makes no save itself; the zero must have been written while the level started.
        const GameData saved = *game.SavedData();
        EXPECT_EQ(saved.AnglePAFillValue, c.angelShown) << c.angel;
        EXPECT_EQ(saved.SavagePAFillValue, c.savageShown) << c.savage;
    }
}

TEST(Hud, PromotionGroupShowsFromPositionSevenWhileATitleIsLeft) {
    struct Case {
        int position, title;
        bool shown;
        const char* name;
    };
    // The scene has ten job titles.
    const Case cases[] = {
        {6, 1, false, "Intern"}, {7, 1, true, "Intern"}, {15, 3, true, "Junior Assistant"}, {15, 10, false, ""}};
    for (const Case& c : cases) {
        GameData save = SaveAt(c.position);
        save.PlayerPromotionIndex = c.title;
        save.PromotionFillValue = 50;
        PlayHarness game = PlayHarness::FromSave(save);
        IngameDetails& hud = *IngameDetails::Instance;
        EXPECT_EQ(hud.PromitionFillParent->ActiveSelf(), c.shown) << c.position << " title " << c.title;
        EXPECT_EQ(hud.PlayerNameText->Value, c.name) << c.position << " title " << c.title;
        // Every case saves 50, so the fill of 0.5 and the pointer's place are the same in all of
        // them, and they are checked even where the group is hidden.
        EXPECT_FLOAT_EQ(hud.PromitionFill->FillAmount, 0.5f);
        const glm::vec3 pointer = hud.PromotionPointer->LocalPosition();
        EXPECT_FLOAT_EQ(pointer.x, 260.0f);
        EXPECT_FLOAT_EQ(pointer.y, 65.0f);
    }
}

TEST(Hud, TriviaBarFillsInThreeThenFourThenFiveLevels) {
    struct Case {
        int barsDone;
        float counted, fill;
        bool due;
    };
    // The number of bars already done sets the length of the next: three levels after none, four
    // after one, five after two or more. So 3 counted levels fill the first bar but only 3/4 =
    // 0.75 of the second, and 4 fill only 4/5 = 0.8 of the third. A count of -1 gives an empty bar
    // that is not due.
    const Case cases[] = {
        {0, 2, 2.0f / 3, false}, {0, 3, 1, true}, {1, 3, 0.75f, false}, {1, 4, 1, true},
        {2, 4, 0.8f, false},     {2, 5, 1, true}, {7, 5, 1, true},      {-1, 2, 0, false},
    };
    for (const Case& c : cases) {
        GameData save = SaveAt();
        save.TriviaLevelBarCount = c.barsDone;
        save.BarPercentage = c.counted;
        PlayHarness game = PlayHarness::FromSave(save);
        EXPECT_NEAR(FillOf(game, "Hud/TriviaBar/Bar/Fill"), c.fill, 1e-6) << c.barsDone << "/" << c.counted;
        // The flag is read from the class rather than from this game's manager, and the cases
        // switch between due and not due, so both values are checked after a start.
        EXPECT_EQ(GameManager::TriviaLevelPlaying, c.due) << c.barsDone << "/" << c.counted;
        // The line is logged only from the second finished bar on.
        EXPECT_EQ(game.Logged("Trivia Level Percentage : "), c.barsDone >= 2) << c.barsDone;
    }
}

TEST(Hud, ClaimButtonsResetTheirMeterAndGiveTheirReward) {
    struct Case {
        const char* button;
        bool ringBefore, hornsBefore;
        int cash;
        bool ringAfter, hornsAfter, ringShown, hornsShown;
    };
    // A plain claim gives the item of its side, and the flag of the other item keeps its value.
    // With both flags set the rig shows the horns and hides the ring, as in the first and third
    // cases. A cash claim gives 550 and no item.
    const Case cases[] = {
        // The rig shows the horns whenever their flag is set.
        {"AngleClaim", false, true, 0, true, true, false, true},
        {"AngleClaim", false, false, 0, true, false, true, false},
        {"SavageClaim", true, false, 0, true, true, false, true},
        {"AngleCashClaim", false, false, 550, false, false, false, false},
        {"SavageCashClaim", false, false, 550, false, false, false, false},
    };
    for (const Case& c : cases) {
        GameData save = SaveAt();
        save.GameCoins = 1000;
        save.AngleRingEquiped = c.ringBefore;
        save.DevilHornsEquiped = c.hornsBefore;
        PlayHarness game = PlayHarness::FromSave(save);
        game.Seconds(1.0);  // the level settles at its tap to start first
        GameManager& gm = game.Manager();
        // The meters are filled only now, in memory, because a full meter in the save would be set
        // back to 0 when the level starts.
        gm.AnglePAFillValue = 100;
        gm.SavagePAFillValue = 100;
        game.Find("Canvas/Hud")->Find("ClaimButtons")->SetActive(true);  // the scene decides when they show
        game.Tap(std::string("Hud/ClaimButtons/") + c.button);
        // The buttons are spelled "Angle" but the meter's object is "Angel", so the side is worked
        // out once here and used to choose the path below.
        const bool angel = std::string(c.button).starts_with("Angle");
        const GameData saved = *game.SavedData();
        // The meter that was not claimed must reach the save still at 100.
        EXPECT_EQ(saved.AnglePAFillValue, angel ? 0 : 100) << c.button;
        EXPECT_EQ(saved.SavagePAFillValue, angel ? 100 : 0) << c.button;
        EXPECT_EQ(saved.GameCoins, 1000 + c.cash) << c.button;
        EXPECT_EQ(TextOf(game, "Hud/Cash/Text"), std::to_string(1000 + c.cash)) << c.button;
        EXPECT_EQ(TextOf(game, angel ? "Hud/Meters/Angel/Percent" : "Hud/Meters/Savage/Percent"), "0%") << c.button;
        EXPECT_EQ(saved.AngleRingEquiped, c.ringAfter) << c.button;
        EXPECT_EQ(saved.DevilHornsEquiped, c.hornsAfter) << c.button;
        // Only the cases that give an item check what the rig shows.
        if (c.cash == 0) {
            const PlayerHoldingObjects& rig = *gm.PlayerHoldings;
            EXPECT_EQ(rig.AngleRing->ActiveSelf(), c.ringShown) << c.button << " horns " << c.hornsBefore;
            EXPECT_EQ(rig.DevilHorns->ActiveSelf(), c.hornsShown) << c.button << " horns " << c.hornsBefore;
        }
    }
}

TEST(Hud, PauseButtonStopsGameTimeUnderThePausePage) {
    PlayHarness game = PlayHarness::FromSave(SaveAt());
    EXPECT_FALSE(game.IsShown("Hud/NotEnoughCoins")) << "the closet shows it, never the HUD";
    game.Tap("Hud/PauseButton");
    EXPECT_TRUE(game.IsShown("Overlays/PausePage"));
    EXPECT_TRUE(game.IsShown("Canvas/Hud"));
    // Stopped time and the running flag are two separate states, and pausing has to change both.
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(GameManager::GameRunning);
}
