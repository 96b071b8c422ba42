// The flying reward bubble on the level road's tap level: the drawn slot's picture and texts, the
// frozen offer, the reward worn everywhere, and its analytics.
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/input/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/progression/FlyingRvScript.h"
#include "tests/play/levelroad/RoadFixture.h"

namespace {
// Everything owned but the item of `slot` (1 to 9) as the level's table names it.
GameData AllOwnedBut(int slot, const std::vector<int>& table) {
    GameData save = PlayHarness::SaveAt(road::kTapLevel);
    // The list holds pointers, so the fill writes into `save` itself; a list of vectors would only
    // fill copies.
    for (auto* owned : {&save.UnlockedCharacters, &save.UnlockedHairArray, &save.UnlockedOrnamentArray})
        std::fill(owned->begin(), owned->end(), 1);
    // Slots 1 to 4 name characters, 5 to 7 hairstyles, 8 and 9 ornaments. This has to be a
    // reference, or the 0 written below would land in a copy and the save would still own
    // everything.
    std::vector<int32_t>& kind = slot <= 4   ? save.UnlockedCharacters
                                 : slot <= 7 ? save.UnlockedHairArray
                                             : save.UnlockedOrnamentArray;
    // The table holds zero-based indices while slots count from 1: slot 6 of {2, 3, 4, 6, 1, 3, 5,
    // 2, 3} reads table[5] = 3 and clears UnlockedHairArray[3]. An index repeated within one kind
    // would leave two slots unowned.
    kind[table[slot - 1]] = 0;
    return save;
}

// The tap level with the level's bubble table, played to its tap (which shows the bubble).
void ToTheBubble(PlayHarness& game, const std::vector<int>& table = {2, 3, 4, 6, 1, 2, 5, 2, 3}) {
    // Has to be the table the save was built from, or the one unowned item may sit in no slot. It
    // is set before the level opens and the tap shows the bubble.
    LevelController::Instance->FlyingRvData = table;
    road::Opened(game);
    game.WaitUntilShown("TapToStart").Tap("TapToStart");
}

FlyingRvScript& Script(PlayHarness& game) { return *game.Manager().FlyingObject->GetComponent<FlyingRvScript>(); }
}  // namespace

TEST(FlyingBubble, AHairstyleSlotUsesTheHairstyleTextsAndTheRewardWearsItEverywhere) {
    const std::vector<int> table{2, 3, 4, 6, 1, 3, 5, 2, 3};  // slot 6 offers hairstyle 4
    PlayHarness game = PlayHarness::FromSave(AllOwnedBut(6, table), road::RoadContent());
    ToTheBubble(game, table);
    GameManager& gm = game.Manager();
    ASSERT_TRUE(gm.FlyingObject->ActiveSelf()) << game.LogText();
    // GotFlyingNumber counts slots from 1 and the children of AllItems count from 0, so slot 6 is
    // Child(5).
    ASSERT_EQ(gm.GotFlyingNumber, 6);
    FlyingRvScript& bubble = Script(game);
    EXPECT_TRUE(bubble.AllItems->Child(5)->ActiveSelf());
    EXPECT_EQ(bubble.RvText->Value, bubble.Rv_Text[1]);
    EXPECT_EQ(bubble.NoThanksText->Value, bubble.NoThanks_Text[1]);

    game.Tap("FlyingReward/Flight/RvButton");
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f) << "the level freezes under the offer";
    EXPECT_EQ(eng::AudioDevice::ListenerVolume(), 0.0f);
    EXPECT_TRUE(game.Called("GameAnalyticsController.NewDesignEvent(flying_rv:bubble_clicked)"));
    game.Tap("FlyingReward/Offer/Panel/Accept");
    game.Step(30);
    game.Adverts().FinishLast(eng::AdOutcome::Closed);  // not watched
    game.Step();
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f) << "an unwatched video leaves the game frozen";
    EXPECT_TRUE(bubble.UnlockedWithFlyingRV->ActiveSelf());

    // The offer is still open after the unwatched video, so Accept can be tapped again; FinishLast
    // then answers the newer advert.
    game.Tap("FlyingReward/Offer/Panel/Accept");
    game.Adverts().FinishLast(eng::AdOutcome::Watched);
    game.Step();
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(bubble.UnlockedWithFlyingRV->ActiveSelf());
    EXPECT_FALSE(bubble.RvButton->ActiveSelf()) << "not shown again in this level";
    // Ownership is stored by index and the selection by a number counted from 1, so table value 3
    // shows up as UnlockedHairArray[3] and HairSelected 4.
    EXPECT_EQ(gm.UnlockedHairArray[3], 1);
    EXPECT_EQ(gm.HairSelected, 4);
    EXPECT_TRUE(gm.PlayerHoldings->HairStyles[3]->ActiveSelf()) << "the office rig wears it";
    EXPECT_EQ(eng::AudioDevice::ListenerVolume(), 1.0f);
    ASSERT_TRUE(game.SavedData());
    EXPECT_EQ(game.SavedData()->HairSelected, 4);
    EXPECT_TRUE(game.Called("GameAnalyticsController.NewDesignEvent(flying_rv:rv_accept:type_6)"));
}

TEST(FlyingBubble, DecliningLetsItFlyOnAndTheSoundSettingGuardsTheVolume) {
    const std::vector<int> table{2, 3, 4, 6, 1, 2, 5, 2, 3};
    GameData save = AllOwnedBut(9, table);
    save.Sound = 0;
    PlayHarness game = PlayHarness::FromSave(save, road::RoadContent());
    ToTheBubble(game, table);
    ASSERT_EQ(game.Manager().GotFlyingNumber, 9);
    EXPECT_EQ(Script(game).RvText->Value, Script(game).Rv_Text[2]) << "an ornament's texts";
    // 0.5 is neither the 0 of the frozen offer nor the 1 restored after it, so a write of either
    // value would show.
    eng::AudioDevice::SetListenerVolume(0.5f);
    game.Tap("FlyingReward/Flight/RvButton");
    EXPECT_EQ(eng::AudioDevice::ListenerVolume(), 0.5f) << "with the sound off the volume is untouched";
    game.Tap("FlyingReward/Offer/Panel/NoThanks");
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Script(game).RvButton->ActiveSelf());
    EXPECT_EQ(eng::AudioDevice::ListenerVolume(), 0.5f);
    EXPECT_TRUE(game.Called("GameAnalyticsController.NewDesignEvent(flying_rv:no_thanks:type_9)"));

    game.Tap("FlyingReward/Flight/RvButton").Tap("FlyingReward/Offer/Panel/Accept");
    game.Adverts().FinishLast(eng::AdOutcome::Watched);
    game.Step();
    EXPECT_TRUE(game.Called("GameAnalyticsController.NewDesignEvent(flying_rv:rv_accept:type_9)"));
    // Slot 9 reads table[8] = 3: ornament index 3, worn as number 4.
    EXPECT_EQ(game.Manager().UnlockedOrnamentArray[3], 1);
    EXPECT_EQ(game.Manager().OrnamentSelected, 4);
}

TEST(FlyingBubble, WithEverythingOwnedThereIsNoBubble) {
    GameData save = PlayHarness::SaveAt(road::kTapLevel);
    for (auto* owned : {&save.UnlockedCharacters, &save.UnlockedHairArray, &save.UnlockedOrnamentArray})
        std::fill(owned->begin(), owned->end(), 1);
    PlayHarness game = PlayHarness::FromSave(save, road::RoadContent());
    ToTheBubble(game);
    EXPECT_FALSE(game.Manager().FlyingObject->ActiveSelf());
    EXPECT_TRUE(game.Logged("all are Unlocked No need of Flying Rv"));
}

TEST(FlyingBubble, FliesToAndFroAlongTheTopOfTheScreen) {
    // Enabled before the first layout, its loops once swung it from the screen's centre, over
    // whatever a level lays out in the middle.
    PlayHarness game = PlayHarness::FromSave(AllOwnedBut(9, {2, 3, 4, 6, 1, 2, 5, 2, 3}), road::RoadContent());
    ToTheBubble(game);
    eng::GameObject* bubble = eng::ScriptDriver::Find("FlyingReward/Flight/RvButton");
    ASSERT_TRUE(bubble && bubble->ActiveInHierarchy()) << game.LogText();
    const float top = static_cast<float>(eng::Screen::Height());
    // The bounds start inside out, so the first sample replaces both of them.
    glm::vec2 low(1e9f), high(-1e9f);
    // Ninety samples of 0.1 s cover 9 s, one second more than two crossings take, so both ends are
    // reached wherever the flight starts.
    for (int step = 0; step < 90; ++step) {  // two crossings of 4 s
        game.Seconds(0.1);
        const std::optional<glm::vec2> at = eng::ScriptDriver::ScreenPointOf(*bubble);
        ASSERT_TRUE(at);
        low = glm::min(low, *at);
        high = glm::max(high, *at);
    }
    // The ends lie 800 pixels apart, which at 4 s a crossing averages 20 pixels between samples;
    // the tolerance covers a turn that falls between two of them.
    EXPECT_NEAR(low.x, 140, 20);
    EXPECT_NEAR(high.x, 940, 20);
    EXPECT_NEAR(low.y, top - 330, 5) << "bobbing 30 pixels below the top's 330";
    EXPECT_NEAR(high.y, top - 300, 5);
}
