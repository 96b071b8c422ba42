// The angel/savage claim page after the level road's tap level is won: the reward the meter
// earned, its claim, and the 500 cash of a meter whose two rewards are owned.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/progression/AngleSavageClaim.h"
#include "tests/play/levelroad/RoadFixture.h"

namespace {
// A save at the tap level with every bubble item owned (no bubble over the answers).
GameData Save() {
    GameData save = PlayHarness::SaveAt(road::kTapLevel);
    for (auto* owned : {&save.UnlockedCharacters, &save.UnlockedHairArray, &save.UnlockedOrnamentArray})
        std::fill(owned->begin(), owned->end(), 1);
    save.UnlockedCharacters[7] = 0;
    save.UnlockedCharacters[8] = 0;
    return save;
}

// Wins the level (a win fills the angel meter) and continues from the result page; true once the
// claim page shows.
bool WinAndContinue(PlayHarness& game) {
    road::Opened(game);
    game.WaitUntilShown("TapToStart").Tap("TapToStart");
    game.WaitUntilShown("Stage1/Option1").Tap("Stage1/Option1");
    game.WaitUntilShown("Stage2/Option1").Tap("Stage2/Option1");
    game.WaitUntilShown("ResultPage/Panel/Screen/NextButton").Tap("ResultPage/Panel/Screen/NextButton");
    return game.RunUntil([&] { return game.IsShown("Canvas/AngleSavageClaim"); }, 10.0);
}

AngleSavageClaim& Page(PlayHarness& game) {
    return *game.Manager().RewardHornsOrRing->GetComponent<AngleSavageClaim>();
}
}  // namespace

TEST(ClaimPage, AFirstFullAngelMeterShowsTheRingWhoseClaimTakesOffTheHorns) {
    GameData save = Save();
    save.AnglePAFillValue = 90;
    save.DevilHornsUnlocked = true;
    save.DevilHornsEquiped = true;
    PlayHarness game = PlayHarness::FromSave(save, road::RoadContent());
    ASSERT_TRUE(WinAndContinue(game)) << game.LogText();
    EXPECT_EQ(AngleSavageClaim::ShowAngleDevilIndex, 1);
    EXPECT_TRUE(Page(game).AngleImage->ActiveSelf());
    EXPECT_FALSE(Page(game).CashImage->ActiveSelf());
    game.Tap("AngleSavageClaim/AngleRing/Claim");
    game.Step(2);
    const std::optional<GameData> saved = game.SavedData();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->AngleRingEquiped);
    EXPECT_FALSE(saved->DevilHornsEquiped);
    // The claim leaves the meter at 100; the next scene's HUD empties it, so the next tier comes
    // when it fills again.
    EXPECT_EQ(saved->AnglePAFillValue, 0);
    EXPECT_FALSE(game.IsShown("Canvas/AngleSavageClaim")) << "the scene was reloaded";
}

TEST(ClaimPage, WithRingAndOutfitOwnedAFullMeterPaysFiveHundredCountedUp) {
    GameData save = Save();
    save.AnglePAFillValue = 95;
    save.AngleRingUnlocked = true;
    save.UnlockedCharacters[7] = 1;
    PlayHarness game = PlayHarness::FromSave(save, road::RoadContent());
    ASSERT_TRUE(WinAndContinue(game)) << game.LogText();
    ASSERT_EQ(AngleSavageClaim::ShowAngleDevilIndex, 5);
    AngleSavageClaim& page = Page(game);
    EXPECT_TRUE(page.CashImage->ActiveSelf());
    EXPECT_FALSE(page.SavageCashClaimButton->ActiveSelf());
    const int before = game.Manager().GameCoins;
    game.Tap("AngleSavageClaim/Cash/AngelClaim");
    const double tapped = game.GameTime();
    EXPECT_EQ(game.Manager().AnglePAFillValue, 0);
    EXPECT_EQ(game.Manager().GameCoins, before + 500);
    EXPECT_TRUE(game.SavedData() && game.SavedData()->GameCoins == before + 500);
    game.Seconds(1.2);
    EXPECT_EQ(page.TotalCoins->Value, std::to_string(before)) << "the count starts at 1.25 s";
    game.Seconds(0.5);
    const int shown = std::stoi(page.TotalCoins->Value.substr(1));
    EXPECT_GT(shown, before);
    EXPECT_LT(shown, before + 500);
    ASSERT_TRUE(game.RunUntil([&] { return !game.IsShown("Canvas/AngleSavageClaim"); }, 3.0));
    EXPECT_NEAR(game.GameTime() - tapped, 2.75, 3 * game.FrameTime()) << "the reload at the count's end";
}

TEST(ClaimPage, BothMetersFullShowTheAngelReward) {
    GameData save = Save();
    save.AnglePAFillValue = 90;
    save.SavagePAFillValue = 100;
    save.DevilHornsUnlocked = true;
    PlayHarness game = PlayHarness::FromSave(save, road::RoadContent());
    ASSERT_TRUE(WinAndContinue(game)) << game.LogText();
    EXPECT_TRUE(Page(game).AngleImage->ActiveSelf());
    EXPECT_FALSE(Page(game).SavageImage->ActiveSelf());
}
