// The suitcase level from a save at its position (8): the packing view 5.8 s after the lift, an
// item let go over another item's slot eased back home, and the fifth item placed closing the
// case and winning, with the items gone half a second later.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/levels/home_family_quiz/SuiticaseController.h"
#include "game/levels/laptop_phone_outings/swipeCreditCard.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr const char* kCall = "Suitcase/Canvas/CallButton/Answer";
const char* const kItems[] = {"Shirt", "Shoes", "Passport", "Toothbrush", "Sunglasses"};

// A save at the level owning every item the flying bubble offers, so that no bubble crossing the
// screen takes a press meant for an item.
GameData Save() {
    GameData save = PlayHarness::SaveAt(8);
    for (auto* owned : {&save.UnlockedCharacters, &save.UnlockedHairArray, &save.UnlockedOrnamentArray})
        std::fill(owned->begin(), owned->end(), 1);
    return save;
}

std::string Item(const char* name) { return std::string("Suitcase/Items/") + name; }
std::string Slot(const char* name) { return std::string("Suitcase/Case/") + name; }

// Opens the packing view; returns the game time of the lift.
double Open(PlayHarness& game) {
    Begin(game);
    const double lifted = Choose(game, kCall);
    game.RunUntil([&] { return game.GameTime() - lifted > 6.0; }, 10.0);
    game.Step(3);  // the items' colliders are in the physics world
    return lifted;
}
}  // namespace

TEST(Suitcase, ThePackingViewComesFivePointEightSecondsAfterTheLift) {
    PlayHarness game = PlayHarness::FromSave(Save());
    Begin(game);
    const double lifted = Choose(game, kCall);
    GameManager& gm = game.Manager();
    const glm::vec3 packing = game.Find("Suitcase/Markers/3")->Position();
    const double at = SecondsUntil(
        game, lifted, [&] { return Near(gm.CameraReff->Position(), packing); }, 10.0);
    EXPECT_NEAR(at, 5.8, Slack(game));
    EXPECT_FALSE(game.IsShown("Suitcase/Canvas/BossMainText"));
    EXPECT_TRUE(gm.SkipButton->ActiveSelf());
}

TEST(Suitcase, AnItemLetGoOverAnotherItemsSlotGoesBackHome) {
    PlayHarness game = PlayHarness::FromSave(Save());
    Open(game);
    eng::GameObject& shirt = *game.Find(Item("Shirt"));
    const glm::vec3 home = shirt.Position();
    game.DragTo(Item("Shirt"), Slot("Shoes"), 1.0);
    game.Seconds(1.5);
    EXPECT_TRUE(Near(shirt.Position(), home));
    EXPECT_FALSE(shirt.GetComponent<swipeCreditCard>()->ObjectPlaced);
    EXPECT_EQ(SuiticaseController::Instance->TotalObjectsPlaced, 0);
}

TEST(Suitcase, TheFifthItemPlacedClosesTheCaseAndWinsAndTheItemsGoHalfASecondLater) {
    const GameData save = Save();
    PlayHarness game = PlayHarness::FromSave(save);
    Open(game);
    const eng::Animator& lid = *game.Find("Suitcase/Case")->GetComponent<eng::Animator>();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(kItems[i]);
        EXPECT_FALSE(LevelEnded());
        EXPECT_FALSE(lid.Enabled()) << "the case stays open while items are missing";
        game.DragTo(Item(kItems[i]), Slot(kItems[i]), 1.0);
        game.Step(2);
        EXPECT_EQ(SuiticaseController::Instance->TotalObjectsPlaced, i + 1);
        if (i < 4) game.Seconds(0.5);  // the snap's glide, before the next press
    }
    EXPECT_TRUE(LevelEnded());
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    EXPECT_TRUE(lid.Enabled());
    EXPECT_TRUE(game.IsShown("Suitcase/Items"));
    game.Seconds(0.5 + 2 * game.FrameTime());
    EXPECT_FALSE(game.IsShown("Suitcase/Items"));
    ExpectResultSave(game, save, true);
}
