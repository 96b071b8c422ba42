// The computer-cleaning level played from a save at its position (23): the boss's laptops hidden
// at the start, the cleaning view 7.05 s after the lift, Done from 85 % (it hides itself) and the
// brush's own win at 99 %, the cloth's plane and bounds, the cloth still following the pointer
// after the end, and the save after the result page.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/levels/office/CleanComputerController.h"
#include "game/levels/office/DragCleanComputer.h"
#include "tests/play/office/ChorePlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;
using namespace choreplay;

namespace {
constexpr int kPosition = 23;
constexpr const char* kCall = "CleanComputer/Canvas/BossCalling/CallButton";
constexpr const char* kPanel = "Canvas/Scrub/PercentParent";
constexpr const char* kDone = "Canvas/Scrub/DoneButton";
constexpr const char* kCloth = "Desk/Cloth";
// The pointer's rectangle that takes the cloth over the whole screen (the cloth stands at 1.1 x
// the pointer's height, on the plane x = -0.15).
const glm::vec3 kLow{-0.15f, 0.7f, 21.15f}, kHigh{-0.15f, 1.66f, 22.85f};

CleanComputerController& Level() { return *CleanComputerController::Instance; }
}  // namespace

TEST(CleanComputer, TheLaptopsHideAtTheStartAndTheCleaningViewOpensSevenSecondsAfterTheLift) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Begin(game);
    game.Seconds(0.5);
    for (const auto& laptop : game.Manager().BossLaptop) EXPECT_FALSE(laptop->ActiveSelf()) << laptop->Path();
    const double lifted = Choose(game, kCall);
    game.WaitUntilShown(kPanel, 10.0);
    EXPECT_NEAR(game.GameTime() - lifted, 7.05, Slack(game));
    EXPECT_TRUE(game.IsShown("Desk/Monitor/Screen"));
    EXPECT_TRUE(Near(game.Manager().CameraReff->Position(), Level().AllPositions[7]->Position()));
}

TEST(CleanComputer, DoneFromEightyFivePercentWinsAtOnceAndWithoutItTheBrushWinsAtNinetyNine) {
    for (const bool pressDone : {true, false}) {
        SCOPED_TRACE(pressDone ? "Done" : "brush");
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        Begin(game);
        Choose(game, kCall);
        game.WaitUntilShown(kPanel, 10.0);
        const auto target = [&] { return pressDone ? game.IsShown(kDone) : LevelEnded(); };
        ASSERT_TRUE(Scrub(game, kCloth, kLow, kHigh, 0.12f, target, 240.0)) << Level().TotalDustCleared;
        if (pressDone) {
            EXPECT_GE(Level().TotalDustCleared, 0.85f);
            EXPECT_LT(Level().TotalDustCleared, 0.9f);
            game.Tap(kDone);
            EXPECT_TRUE(LevelEnded());
            EXPECT_FALSE(game.IsShown(kDone));
        } else {
            EXPECT_GE(Level().TotalDustCleared, 0.99f);
        }
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        EXPECT_FALSE(game.IsShown(kPanel));
    }
}

TEST(CleanComputer, TheClothKeepsItsPlaneStopsAtItsBoundsAndStillFollowsAfterTheEnd) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Begin(game);
    Choose(game, kCall);
    game.WaitUntilShown(kPanel, 10.0);
    eng::GameObject& cloth = *game.Find(kCloth);
    const DragCleanComputer& handle = *cloth.GetComponent<DragCleanComputer>();
    game.Press(kCloth);
    eng::Input::InjectPointerMove({20.0f, 1900.0f});  // far up and to the left: beyond the far depth
    game.Seconds(2.0);
    EXPECT_NEAR(cloth.Position().y, 1.1f * handle.yMax, 1e-3f);
    EXPECT_NEAR(cloth.Position().z, handle.xMax, 1e-3f);
    EXPECT_NEAR(cloth.Position().x, handle.zPos, 1e-3f);
    game.Release();

    ASSERT_TRUE(Scrub(
        game, kCloth, kLow, kHigh, 0.12f, [&] { return game.IsShown(kDone); }, 240.0));
    game.Tap(kDone);
    ASSERT_TRUE(LevelEnded());
    game.Press(kCloth);
    EXPECT_TRUE(handle.dragging) << "the cloth does not test the level's end";
    eng::Input::InjectPointerMove(ScreenOf({-0.15f, 1.2f, 22.0f}));
    game.Seconds(0.3);
    EXPECT_NEAR(cloth.Position().z, 22.0f, 0.1f);
    game.Release();

    ExpectResultSave(game, kPosition, true);
}
