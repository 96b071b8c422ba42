// The photo evidence, played through the game from a save at its position (96): the intro's pauses,
// then the camera raised by a held finger, turned onto the boss by dragging and held on him until
// the shutter fills, three times; the phone with the photos and "Send to HR".
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/FakeShare.h"
#include "engine/platform/Platform.h"
#include "engine/render/RuntimeImages.h"
#include "game/core/GameManager.h"
#include "game/levels/bosslife/BossStealingMoney.h"
#include "game/levels/bosslife/PictureShotsHandler.h"
#include "tests/play/bosslife/BossLifePlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;

namespace {
constexpr float kToTheBoss = 81.0f;  // pixels of drag that turn the view 13.5 degrees, onto the boss

const BossStealingMoney& Level() { return *BossStealingMoney::Instance; }
float FieldOfView() { return Level().MainCamera->FieldOfView; }

// From the level's start to the camera stage; `idleFirst` game seconds pass at the tap's pause.
void ToTheCameraStage(PlayHarness& game, double idleFirst = 0.0) {
    Begin(game);
    game.WaitUntilShown("PhotoEvidence/Canvas/TapToStart", 5.0);
    if (idleFirst > 0) {
        eng::Time::SetTimeScale(1000.0f);
        game.Seconds(idleFirst);
        eng::Time::SetTimeScale(1.0f);
    }
    Choose(game, "PhotoEvidence/Canvas/TapToStart");
    Choose(game, "Canvas/TapToContinue");
    game.Step();
}

// A finger down anywhere raises the camera; dragging turns the view.
void RaiseAndAim(PlayHarness& game, float pixels) {
    game.Press("Canvas/TickMarks");
    if (pixels != 0.0f) game.MoveHeld({pixels, 0.0f}, 0.3);
}

bool ShutterShown(const PlayHarness& game) { return game.IsShown("Canvas/Shutter"); }

// Game seconds from the shutter bar showing (the hold on the boss begins) to photo `photo`.
double SecondsOfHoldFor(PlayHarness& game, int photo) {
    EXPECT_TRUE(game.RunUntil([&] { return ShutterShown(game); }, 5.0)) << "the boss never came into view";
    const double from = game.GameTime() - game.FrameTime();  // the bar shows after its first frame of filling
    return SecondsUntil(
        game, from, [&] { return BossStealingMoney::PicIndex == photo; }, 5.0);
}
}  // namespace

TEST(PhotoEvidence, ThreePhotosOpenThePhoneAndSendingThemToHRWins) {
    const GameData save = bosslife::SaveAt(96);
    PlayHarness game = PlayHarness::FromSave(save);
    Begin(game);
    EXPECT_FALSE(game.IsShown("MainCamera") || game.IsShown("PlayerRig") || game.IsShown("BossRig"));
    EXPECT_NEAR(SecondsUntilShown(game, "PhotoEvidence/Canvas/TapToStart"), 0.5, Slack(game));
    const double tapped = Choose(game, "PhotoEvidence/Canvas/TapToStart");
    EXPECT_NEAR(SecondsUntil(game, tapped, [&] { return game.IsShown("Canvas/ThinkBubble_1"); }), 1.5, Slack(game));
    EXPECT_NEAR(SecondsUntil(game, tapped, [&] { return game.IsShown("Canvas/TapToContinue"); }), 6.0, Slack(game))
        << "the first thought holds the intro 3 s";
    Choose(game, "Canvas/TapToContinue");
    game.Step();
    EXPECT_TRUE(game.IsShown("Canvas/HoldToClick"));
    EXPECT_TRUE(game.IsShown("Group2/Aim/LookCamera"));

    auto& share = static_cast<eng::FakeShare&>(eng::Platform::Share());
    for (int photo = 1; photo <= 3; ++photo) {
        SCOPED_TRACE(photo);
        RaiseAndAim(game, photo == 1 ? kToTheBoss : 0.0f);
        EXPECT_FALSE(game.IsShown("Canvas/HoldToClick"));
        EXPECT_FALSE(game.IsShown("Canvas/HelpHand"));
        EXPECT_NEAR(SecondsOfHoldFor(game, photo), BossStealingMoney::kShutterSeconds, game.FrameTime() + 1e-6);
        const double shot = game.GameTime();
        EXPECT_NEAR(FieldOfView(), 25.0f, 0.01f) << "zoomed in while the camera is up";
        EXPECT_TRUE(game.IsShown("TickMarks/Slot_" + std::to_string(photo) + "/Tick"));
        EXPECT_NEAR(SecondsUntil(game, shot, [&] { return game.IsShown("Canvas/Flash"); }), 0.1, Slack(game));
        EXPECT_NEAR(SecondsUntil(game, shot, [&] { return !game.IsShown("Canvas/Flash"); }), 0.3, Slack(game));
        ASSERT_TRUE(share.AnswerCapture(eng::Image(8, 8, 0x3366ccffu)));
        if (photo < 3) {
            game.Release().Seconds(0.3);
            EXPECT_NEAR(FieldOfView(), 70.0f, 0.01f) << "back out after the release";
            EXPECT_FALSE(game.IsShown("Canvas/Phone"));
        } else {
            EXPECT_NEAR(SecondsUntil(game, shot, [&] { return game.IsShown("Canvas/Phone"); }), 1.25, Slack(game));
            EXPECT_NEAR(FieldOfView(), 75.0f, 0.01f);
            game.Release().Step();
        }
    }
    EXPECT_FALSE(game.IsShown("Canvas/TickMarks"));
    EXPECT_TRUE(game.IsShown("Phone/Screen/Layout_3")) << "the layout of three shots";
    for (int f = 1; f <= 3; ++f) {
        const eng::GameObject* frame = game.Find("Phone/Screen/Frame_" + std::to_string(f));
        ASSERT_NE(frame, nullptr) << "each photo shows in its frame";
        const auto* picture = frame->GetComponent<eng::UiImage>();
        EXPECT_NE(eng::RuntimeImages::Find(picture->Sprite.Texture), nullptr) << "the frame shows the captured picture";
    }
    game.Tap("Phone/Screen/Frame_1/Share").Step();
    EXPECT_EQ(share.Shared().size(), 1u);
    game.Tap("Phone/Screen/Frame_2/Cancel").Step();
    EXPECT_FALSE(game.IsShown("Phone/Screen/Frame_2"));

    const double sent = Choose(game, "Phone/Screen/SendToHR");
    game.Step();
    EXPECT_TRUE(game.IsShown("Stage/Group3"));
    EXPECT_FALSE(game.IsShown("Canvas/Phone"));
    EXPECT_NEAR(SecondsUntil(game, sent, LevelEnded), 2.0, Slack(game));
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    ExpectResultSave(game, save, true);
}

// The shutter's rate is fixed in game time: however long the game has run, a photo takes 1.5 s of
// holding the boss in view.
TEST(PhotoEvidence, ThePhotoTakesOneAndAHalfSecondsOfHoldAtGameStartAndLongAfter) {
    for (double idle : {0.0, 2000.0}) {
        SCOPED_TRACE(idle);
        PlayHarness game = PlayHarness::FromSave(bosslife::SaveAt(96));
        ToTheCameraStage(game, idle);
        EXPECT_GE(eng::Time::GameTime(), idle);
        RaiseAndAim(game, kToTheBoss);
        EXPECT_NEAR(SecondsOfHoldFor(game, 1), BossStealingMoney::kShutterSeconds, game.FrameTime() + 1e-6);
    }
}

TEST(PhotoEvidence, LookingAwayEmptiesTheBarAndASecondFingerFreezesOnlyTheLook) {
    PlayHarness game = PlayHarness::FromSave(bosslife::SaveAt(96));
    ToTheCameraStage(game);
    RaiseAndAim(game, kToTheBoss);
    ASSERT_TRUE(game.RunUntil([&] { return ShutterShown(game); }, 5.0));
    game.Seconds(0.5);
    EXPECT_GT(Level().FillPercentage, 250);
    game.MoveHeld({-2.0f * kToTheBoss, 0.0f}, 0.2);
    ASSERT_TRUE(game.RunUntil([&] { return !ShutterShown(game); }, 2.0)) << "looking away empties the bar";
    EXPECT_EQ(Level().FillPercentage, 0);
    game.MoveHeld({2.0f * kToTheBoss, 0.0f}, 0.2);
    EXPECT_NEAR(SecondsOfHoldFor(game, 1), BossStealingMoney::kShutterSeconds, game.FrameTime() + 1e-6)
        << "back on the boss the bar fills again from zero";

    // The next photo, with a second finger down while dragging.
    game.Release().Step();
    RaiseAndAim(game, 0.0f);
    ASSERT_TRUE(game.RunUntil([&] { return ShutterShown(game); }, 5.0));
    const glm::vec3 look = game.Find("Group2/Aim/LookCamera")->LocalEuler();
    const float rotationX = Level().rotationX;
    eng::Input::InjectTouchDown(1, {100.0f, 100.0f});
    game.MoveHeld({300.0f, 0.0f}, 0.3);
    EXPECT_EQ(Level().rotationX, rotationX) << "two fingers hold the view";
    EXPECT_TRUE(Near(game.Find("Group2/Aim/LookCamera")->LocalEuler(), look));
    EXPECT_TRUE(game.RunUntil([] { return BossStealingMoney::PicIndex == 2; }, 2.0)) << "the shutter goes on";
    eng::Input::InjectTouchUp(1, {100.0f, 100.0f});
    game.Release().Step();
}
