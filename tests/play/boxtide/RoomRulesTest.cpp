// The room's rules played through the host level: the box, the placement verdict, the gift and its
// popup, the end that runs once, the camera and the HUD.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/CameraComponent.h"
#include "engine/core/GameObject.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/store/Settings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boxtide/CameraController_Boxtide.h"
#include "game/boxtide/GameManager_Boxtide.h"
#include "game/boxtide/GamePlayUI.h"
#include "game/boxtide/GridManager.h"
#include "game/boxtide/HandAnim.h"
#include "game/boxtide/LevelView.h"
#include "game/boxtide/ObjectGrid.h"
#include "game/boxtide/ObjectManager.h"
#include "game/boxtide/UIManager_Boxtide.h"
#include "tests/play/boxtide/RoomPlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;
using namespace roomplay;

namespace {
// Leaves the game unloaded so that Enter can write the settings before the game reads them.
PlayHarness Unloaded() { return PlayHarness(PlayOptions{.save = RoomSave(), .loadGame = false}); }

// The settings a device had before the game started, then the call lifted into the room.
void Enter(PlayHarness& game, bool tutorialDone = true, const char* stored = nullptr) {
    // Without this setting the tutorial runs and the camera slider does not respond, so tests of
    // other rules mark it as done. A null stored record leaves the room on its asset's data.
    if (tutorialDone) eng::Settings::Main().SetInt("Tutorial", 1);
    if (stored) eng::Settings::Main().SetString("Boxtide/level_kidsroom2", stored);
    game.LoadGame();
    Begin(game);
    LiftIntoRoom(game);
}

CameraController_Boxtide& Camera() { return *CameraController_Boxtide::instance; }
GamePlayUI& Hud() { return *UIManager_Boxtide::instance->gameplayUI; }
// Placed items over the number of items in the run, whatever the second field is called: 0/5 at
// the start, 1/5 after one placement, 5/6 once the gift's item has joined.
std::string Placed() { return Hud().correctPlacementText->Value + "/" + Hud().wrongPlacementText->Value; }
}  // namespace

// The second tap comes while item 0 is still where the box left it and must bring nothing. After
// the drop on the bed the same tap brings item 1.
TEST(RoomRules, TheBoxBringsOneItemPerTapOnceTheLastTouchedTheGrid) {
    PlayHarness game = Unloaded();
    Enter(game);
    EXPECT_EQ(Placed(), "0/5") << "the HUD right after the build";
    const double tap = game.GameTime();
    game.Tap("CartoonBox");
    EXPECT_NEAR(SecondsUntil(game, tap, [] { return !Info().spawnedObjects.empty(); }), 0.5, Slack(game));
    game.Seconds(0.6);
    TapBox(game);
    EXPECT_EQ(Info().spawnedObjects.size(), 1u) << "item 0 has not touched a cell yet";
    DropOn(game, 0, "Bed");
    TapBox(game);
    EXPECT_EQ(Info().spawnedObjects.size(), 2u);
    EXPECT_EQ(Grid(1).uniqueId, "ball") << "the record's order";
}

TEST(RoomRules, ATapWhileTheBoxClosesBringsNothing) {
    PlayHarness game = Unloaded();
    Enter(game, true, R"({"item": [{"itemUniqueName": "ball", "enable": true},
                                                 {"itemUniqueName": "lamp", "enable": true}]})");
    TapBox(game);
    DropOn(game, 0, "Rug");
    // Tapped without TapBox's settling time: two frames later the box is closing but still shown,
    // and that is the moment the next tap has to hit.
    game.Tap("CartoonBox");
    game.Step(2);
    EXPECT_TRUE(Info().allObjectSpawned) << "the last item out closes the box";
    ASSERT_TRUE(game.IsShown("CartoonBox")) << "still closing";
    game.Tap("CartoonBox");
    game.Seconds(1.5);
    EXPECT_EQ(Info().spawnedObjects.size(), 2u);
    EXPECT_FALSE(game.IsShown("CartoonBox"));
    EXPECT_TRUE(RoomErrors(game).empty()) << game.LogText();
}

TEST(RoomRules, ASingleItemClosesTheBoxAtOnce) {
    PlayHarness game = Unloaded();
    Enter(game, true, R"({"item": [{"itemUniqueName": "ball", "enable": true}]})");
    game.Tap("CartoonBox");
    // An item comes out 0.5 s after the tap, so 0.55 s is just past that moment: the box must
    // count as empty as soon as its single item is out.
    game.Seconds(0.55);
    EXPECT_TRUE(Info().allObjectSpawned);
}

TEST(RoomRules, MoreThanThreeQuartersOfTheVotingProbesMakeAValidPlace) {
    PlayHarness game = Unloaded();
    Enter(game);
    TapBox(game);
    GridManager& grid = Grid(0);
    // The cases below write to probes 0 to 4, so the test must stop here if the teddy bear has
    // fewer.
    ASSERT_EQ(grid.objectgrids.size(), 5u);
    struct Case {
        bool probes[5];
        bool valid;
    };
    // Probe 0 is left out of the vote, so the ratio is taken over the other four. The first case
    // gives 4 of 4 although probe 0 is false; the last gives 0 of 4 although probe 0 is true.
    const Case cases[] = {
        {{false, true, true, true, true}, true},
        {{true, true, true, true, false}, false},     // 3 of 4 is 0.75: not above
        {{true, false, false, false, false}, false},  // the first probe never votes
    };
    for (const Case& c : cases) {
        // The flags are set by hand and counted at once, with no frame in between in which the
        // game could set them again.
        for (int i = 0; i < 5; ++i) grid.objectgrids[i]->isPerfectPlaced = c.probes[i];
        grid.CountCorrectProbes();
        EXPECT_EQ(grid.isValidPlace, c.valid) << grid.correctRetio;
    }
}

TEST(RoomRules, ItemsCountOnceAndSnapOnlyToCellsTheyMayUse) {
    PlayHarness game = Unloaded();
    Enter(game);
    TapBox(game);
    DropOn(game, 0, "Bed");
    EXPECT_EQ(Info().perfectPlacedCount, 1);
    // Picking a placed item up takes it off the count and putting it down adds it again, so the
    // count goes 1, 0, 1 and does not reach 2.
    DropOn(game, 0, "Bed", 1);
    EXPECT_EQ(Info().perfectPlacedCount, 1) << "picked up and put down again: counted once";
    EXPECT_EQ(Placed(), "1/5");
    DropOn(game, 0, "Chair");
    EXPECT_EQ(Item(0).Parent()->Path().find("Chair"), std::string::npos) << "the chair is tagged Object";
    EXPECT_EQ(Info().perfectPlacedCount, 0) << "picked up, and not put on a place";
    // Puts the teddy bear back so that the count is 1 again before the next three items are
    // placed, which brings it to 4.
    DropOn(game, 0, "Bed");
    for (int k = 1; k < 4; ++k) {
        TapBox(game);
        DropOn(game, k, GroupOf(Grid(k).uniqueId));
    }
    ASSERT_EQ(Grid(3).uniqueId, "lamp");
    // Noted before the drag, as the lamp must come back to this very spot.
    const glm::vec3 onDesk = Item(3).Position();
    DropOn(game, 3, "Rug");
    EXPECT_TRUE(Near(Item(3).Position(), onDesk)) << "the lamp ignores the rug and goes back";
    // Down from 4 to 3: the lamp lost its place when it was picked up, and sliding back to the
    // desk does not count as placing it again.
    EXPECT_EQ(Info().perfectPlacedCount, 3);
    EXPECT_FALSE(Grid(0).WrongPlaceSprite) << "no markers while items remain in the box";
    TapBox(game);  // the clock, the last one
    DropOn(game, 4, "Rug");
    // The pointer is tested first because an item has no marker object until one is needed, as the
    // checks on item 0 show.
    EXPECT_TRUE(Grid(4).WrongPlaceSprite && Grid(4).WrongPlaceSprite->ActiveInHierarchy());
    EXPECT_FALSE(Grid(0).WrongPlaceSprite) << "placed items show none";
}

// Both answers are played in a full run each. Items are dropped again at the moments when the room
// could be finished a second time: while the popup is open, and after the end has started.
TEST(RoomRules, TheGiftDropsOnceAndItsPopupEndsTheRoomOnce) {
    struct Case {
        const char* stored;
        bool yes;
    };
    for (const Case c : {Case{nullptr, false}, Case{nullptr, true}}) {
        SCOPED_TRACE(c.yes ? "Yes" : "No");
        PlayHarness game = Unloaded();
        Enter(game);
        TapBox(game);
        DropOn(game, 0, "Bed");
        eng::GameObject* gift = game.Find("GiftBox");
        ASSERT_NE(gift, nullptr) << "the teddy bear drops the gift";
        // Hidden by hand so that a second drop would be seen: if the teddy bear gave the gift
        // again, the box would show. It is switched back on afterwards for the rest of the run.
        gift->SetActive(false);
        DropOn(game, 0, "Bed", 1);
        EXPECT_FALSE(game.IsShown("GiftBox")) << "once per run";
        gift->SetActive(true);
        // Starts at 1 because the teddy bear is already on the bed; the fifth placement opens the
        // popup.
        for (int k = 1; k < 5; ++k) {
            TapBox(game);
            DropOn(game, k, GroupOf(Grid(k).uniqueId));
        }
        ASSERT_TRUE(game.IsShown("GiftPopup/Panel/Yes"));
        DropOn(game, 1, "Rug", 1);  // a re-drop while it is open
        game.Seconds(0.6);
        const double answer = Choose(game, c.yes ? "GiftPopup/Panel/Yes" : "GiftPopup/Panel/No");
        if (!c.yes) {
            EXPECT_NEAR(SecondsUntil(game, answer, [] { return GameManager_Boxtide::instance->EndStarted(); }), 0.5,
                        Slack(game));
            // Two more drops after the end has started, one at once and one a second later. Either
            // could start the end again if the start were not guarded.
            DropOn(game, 1, "Rug");
            game.Seconds(1.0);
            DropOn(game, 2, "Shelf", 1);
        } else {
            // Yes brings out the rocket as a sixth item, so the total rises from 5 to 6 and the
            // room is unfinished again until item 5 is on the toybox.
            ASSERT_TRUE(game.RunUntil([] { return Info().isSpecialObjectSpawned; }, 4.0));
            EXPECT_EQ(Placed(), "5/6");
            game.Seconds(1.0);
            EXPECT_FALSE(GameManager_Boxtide::instance->EndStarted()) << "not before the rocket is placed";
            DropOn(game, 5, "Toybox");
            EXPECT_TRUE(GameManager_Boxtide::instance->EndStarted());
            game.Seconds(1.0);
            DropOn(game, 5, "Toybox");
        }
        ASSERT_TRUE(game.RunUntil(LevelEnded, 5.0));
        // A second end, started by the later drop, would run about a second behind the first; this
        // wait gives it time to show in the level number.
        game.Seconds(1.0);
        EXPECT_EQ(eng::Settings::Main().GetInt("FakeLevelNumber", 0), 2) << "one room, one step";
        for (const std::string& line : RoomErrors(game))
            EXPECT_NE(line.find("Interstitial"), std::string::npos) << line;
    }
}

// The teddy bear has no "order" and the ball has 1, so the teddy bear comes out first. With no
// gift to ask about, the last placement starts the end without the popup and without a delay.
TEST(RoomRules, WithoutTheGiftInItsDataTheTeddyDropsNothingAndNoPopupOpens) {
    PlayHarness game = Unloaded();
    Enter(game, true, R"({"useSpecialObject": false, "item": [
        {"itemUniqueName": "teddy_bear", "enable": true}, {"itemUniqueName": "ball", "enable": true, "order": 1}]})");
    TapBox(game);
    DropOn(game, 0, "Bed");
    EXPECT_FALSE(game.IsShown("GiftBox"));
    TapBox(game);
    DropOn(game, 1, "Rug");
    EXPECT_FALSE(GameManager_Boxtide::instance->PopupShown());
    EXPECT_TRUE(GameManager_Boxtide::instance->EndStarted());
}

TEST(RoomRules, TheCameraSwipesScrollsAndZoomsWithinItsLimits) {
    PlayHarness game = Unloaded();
    Enter(game);
    CameraController_Boxtide& camera = Camera();
    const glm::vec2 centre{540, 1500};
    // The view before the swipe. While the pointer is down the movement is kept in posOffset, and
    // on release it goes into pos, so pos is compared after the release.
    const glm::vec3 start = camera.pos;
    // a short swipe: under a world unit
    eng::Input::InjectPointerDown(centre);
    game.Step();
    eng::Input::InjectPointerMove(centre + glm::vec2(20, 0));
    game.Step();
    // 20 pixels come to less than a world unit and are ignored, so a slightly shaky tap does not
    // shift the view.
    EXPECT_EQ(camera.posOffset.x, 0.0f);
    eng::Input::InjectPointerMove(centre - glm::vec2(150, 0));
    game.Step();
    EXPECT_GT(camera.posOffset.x, 1.0f) << "moved toward -x: the rig goes toward +x";
    eng::Input::InjectPointerUp(centre - glm::vec2(150, 0));
    game.Step();
    EXPECT_GT(camera.pos.x, start.x) << "the offset is folded into the view";

    // an item held in the outer 5 % scrolls 0.05 a frame
    TapBox(game);
    // Keeps the item held, because the pointer at the edge scrolls the view only while it carries
    // an item.
    DropOn(game, 0, "Bed", 0, false);
    // With 540 as the middle the screen is 1080 pixels wide, so its right-hand 5 % begins at 1026
    // and 1075 lies inside it.
    eng::Input::InjectPointerMove({1075, 1000});
    game.Step();
    // Checked after a single frame: pos has moved on by one scroll step of 0.05 while the rig
    // itself is still that step behind.
    EXPECT_NEAR(camera.pos.x - camera.Owner().LocalPosition().x, 0.05f, 0.002f);
    // The item has to be let go before the pinches below, which do nothing while one is held.
    Let(game);

    // a pinch stays within [10, 17], and does nothing while an item is held
    auto pinch = [&](float from, float to) {
        // Two fingers on one height, equally far from x 540, go from one distance to the other in
        // a single move. The size is read after both are lifted, and it carries over into the next
        // pinch.
        eng::Input::InjectTouchDown(1, {540 - from / 2, 900});
        eng::Input::InjectTouchDown(2, {540 + from / 2, 900});
        game.Step();
        eng::Input::InjectTouchMove(1, {540 - to / 2, 900});
        eng::Input::InjectTouchMove(2, {540 + to / 2, 900});
        game.Step();
        eng::Input::InjectTouchUp(1, {540 - to / 2, 900});
        eng::Input::InjectTouchUp(2, {540 + to / 2, 900});
        game.Step();
        return camera.gameViewCamera->OrthographicSize;
    };
    EXPECT_NEAR(pinch(200, 500), 14.0f, 0.01f) << "spreading zooms in";
    // Spreading by 800 pixels would go past the near limit and stops at 10; closing by 890 then
    // stops at the far limit, 17. The limits are hit exactly, so no tolerance is needed.
    EXPECT_EQ(pinch(100, 900), 10.0f);
    EXPECT_EQ(pinch(900, 10), 17.0f);
    // Set by hand in place of a held item. The size must stay at the 17 left by the pinch before,
    // although spreading would otherwise zoom in.
    camera.isPinchValidated = false;  // as while an item is held
    EXPECT_EQ(pinch(200, 700), 17.0f);
}

TEST(RoomRules, ASliderPressAloneLeavesTheViewAndAMoveTakesIt) {
    PlayHarness game = Unloaded();
    Enter(game);
    CameraController_Boxtide& camera = Camera();
    // Moves the view away from where the slider stands. If a mere press passed the slider's value
    // on, pos.x would jump from 2 to that value.
    camera.pos.x = 2.0f;
    game.Step();
    for (int i = 0; i < 3; ++i) {
        game.Tap("CameraSlider/Label");
        game.Step(2);
    }
    EXPECT_FLOAT_EQ(camera.pos.x, 2.0f);
    game.Drag("CameraSlider/Handle", {-200, 0}, 0.3);
    game.Step(2);
    EXPECT_NEAR(camera.pos.x, Hud().cameraSlider->Value, 1e-4) << "the camera goes to the slider's value";
    EXPECT_LT(camera.pos.x, 2.0f);
}

TEST(RoomRules, AFreshInstallWaitsForTheTutorialAndTheSettingsRememberTheSound) {
    PlayHarness game = Unloaded();
    // Leaves the Tutorial setting out, as on a device where the game has not been played.
    Enter(game, false);
    CameraController_Boxtide& camera = Camera();
    camera.isCameraStart = false;  // the slider alone, no swipe of the view behind it
    game.Drag("CameraSlider/Handle", {-200, 0}, 0.3);
    EXPECT_EQ(camera.pos.x, 0.0f) << "the slider is inert until the tutorial is done";
    EXPECT_EQ(Hud().skipButton->LocalScale().x, 0.0f);
    // The setting appears when the tutorial reaches its last stage, so the wait is for the key
    // itself and not for a fixed time, with 6 s as the limit.
    ASSERT_TRUE(game.RunUntil([] { return eng::Settings::Main().HasKey("Tutorial"); }, 6.0)) << game.LogText();
    game.Seconds(1.1);
    EXPECT_EQ(Hud().skipButton->LocalScale().x, 1.0f) << "the skip button scales in with the last stage";
    game.Seconds(3.5);
    // Cleared again just before the drag, so that the move measured next can come from the slider
    // alone.
    camera.isCameraStart = false;
    game.Drag("CameraSlider/Handle", {-200, 0}, 0.3);
    EXPECT_NEAR(camera.pos.x, Hud().cameraSlider->Value, 1e-4);
    EXPECT_LT(camera.pos.x, 0.0f);

    // With no setting stored yet the first press must write 1 and not 0; from then on each press
    // switches between the two.
    EXPECT_FALSE(eng::Settings::Main().HasKey("Sound"));
    Hud().OnclickSound();
    EXPECT_EQ(eng::Settings::Main().GetInt("Sound", -1), 1) << "the first press turns sound on";
    Hud().OnclickSound();
    EXPECT_EQ(eng::Settings::Main().GetInt("Sound", -1), 0);
    game.Tap("Settings");
    game.Step();
    game.Seconds(0.3);
    game.Tap("Privacy");
    game.Step();
    EXPECT_TRUE(game.Called("https://deskday.game/privacy")) << game.LogText();
}

TEST(RoomRules, ThePointingHandBlinksTenTimesThenHides) {
    PlayHarness game = Unloaded();
    Enter(game);
    HandAnim& hand = *ObjectManager::instance->hand;
    // Two different names, so that the test can tell from the sprite which state the hand is in.
    hand.normalSprite = "open";
    hand.clikSprite = "pressed";
    hand.ShowHandClickAnim();
    int presses = 0;
    std::string last = hand.spriteRenderer->Sprite;
    const double start = game.GameTime();
    // The 12 s limit ends the loop if the hand does not hide, so the test fails on the time below
    // and does not hang.
    while (hand.Owner().ActiveSelf() && game.GameTime() - start < 12.0) {
        game.Step();
        // Counts the change to the pressed sprite and not the frames that show it, so a press that
        // lasts many frames counts once. Ten presses in 10 s make one blink a second.
        if (hand.spriteRenderer->Sprite == "pressed" && last != "pressed") ++presses;
        last = hand.spriteRenderer->Sprite;
    }
    EXPECT_EQ(presses, 10);
    EXPECT_NEAR(game.GameTime() - start, 10.0, Slack(game));
}
