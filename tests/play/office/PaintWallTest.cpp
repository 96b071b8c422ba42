// The wall-painting levels played from saves at their positions (14 wall set A, 113 wall set B):
// the call, the painting view 7.05 s after the lift, both ways to the win (Done from 90 %, the brush
// by itself at 99 %), the roller's bounds and glide home, the roller at rest after the end, and the
// save the result page writes. The walk is due at 14, so the saves say it was walked.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/levels/office/DragPaint.h"
#include "game/levels/office/PaintWallController.h"
#include "tests/play/office/ChorePlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;
using namespace choreplay;

namespace {
constexpr const char* kCall = "PaintWall/Canvas/BossCalling/CallButton";
constexpr const char* kPanel = "Canvas/Scrub/PercentParent";
constexpr const char* kDone = "Canvas/Scrub/DoneButton";
constexpr const char* kTool = "Storeroom/PaintWall/Tool";
// The pointer's rectangle that takes the roller's footprint over the whole wall (the roller stands
// at 1.5 x the pointer's height).
const glm::vec3 kLow{-1.3f, 0.25f, 19.8f}, kHigh{1.3f, 1.9f, 19.8f};

// Answers the call and waits for the painting view; the game time of the answer.
double Answer(PlayHarness& game) {
    const double at = Choose(game, kCall);
    game.WaitUntilShown(kPanel, 10.0);
    return at;
}

PaintWallController& Level() { return *PaintWallController::Instance; }
}  // namespace

TEST(PaintWall, ThePaintingViewOpensSevenSecondsAfterTheLift) {
    PlayHarness game = PlayHarness::FromSave(Walked(14));
    Begin(game);
    const double lifted = Choose(game, kCall);
    game.WaitUntilShown(kPanel, 10.0);
    EXPECT_NEAR(game.GameTime() - lifted, 7.05, Slack(game));
    EXPECT_TRUE(game.IsShown("Canvas/Scrub/HelpImage"));
    EXPECT_TRUE(game.IsShown("Storeroom/PaintWall/Wall/Surface"));
    EXPECT_TRUE(game.IsShown("Storeroom/Painter"));
    EXPECT_TRUE(Near(game.Manager().CameraReff->Position(), Level().AllPositions[7]->Position()));
    EXPECT_FALSE(game.IsShown(kDone));
}

TEST(PaintWall, DoneFromNinetyPercentWinsAtOnceAndWithoutItTheBrushWinsAtNinetyNine) {
    struct Path {
        int position;  // wall set A, wall set B
        bool pressDone;
    };
    for (const Path& p : {Path{14, true}, Path{14, false}, Path{113, true}, Path{113, false}}) {
        const bool pressDone = p.pressDone;
        SCOPED_TRACE(testing::Message() << p.position << (pressDone ? " Done" : " brush"));
        PlayHarness game = PlayHarness::FromSave(Walked(p.position));
        Begin(game);
        Answer(game);
        const auto target = [&] { return pressDone ? game.IsShown(kDone) : LevelEnded(); };
        ASSERT_TRUE(Scrub(game, kTool, kLow, kHigh, 0.15f, target, 240.0)) << Level().TotalDustCleared;
        if (pressDone) {
            EXPECT_GE(Level().TotalDustCleared, 0.9f);
            EXPECT_LT(Level().TotalDustCleared, 0.99f);
            EXPECT_FALSE(LevelEnded());
            game.Tap(kDone);
            EXPECT_TRUE(LevelEnded()) << "Done ends the level in its frame";
            EXPECT_FALSE(game.IsShown(kDone));
        } else {
            EXPECT_GE(Level().TotalDustCleared, 0.99f);
            EXPECT_TRUE(game.IsShown(kDone)) << "completion leaves the button";
        }
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        EXPECT_TRUE(Level().CleaningCompleted);
        EXPECT_FALSE(game.IsShown(kPanel));
        EXPECT_FALSE(game.IsShown("Canvas/Scrub/PaintImage"));
        EXPECT_EQ(game.Manager().LoadedLevelNumber(), p.position == 14 ? 58 : 89);
    }
}

TEST(PaintWall, TheRollerStopsAtOneAndAHalfTimesItsTopAndGlidesHomeByTenFrameTimes) {
    PlayHarness game = PlayHarness::FromSave(Walked(14));
    Begin(game);
    Answer(game);
    eng::GameObject& tool = *game.Find(kTool);
    const DragPaint& handle = *tool.GetComponent<DragPaint>();
    const glm::vec3 home = handle.MyInitialPos;
    game.Press(kTool);
    eng::Input::InjectPointerMove({540.0f, 1900.0f});
    game.Seconds(2.0);
    EXPECT_NEAR(tool.Position().y, 1.5f * handle.yMax, 1e-3f);
    EXPECT_NEAR(tool.Position().z, handle.zPos, 1e-3f);
    EXPECT_FALSE(game.IsShown("Canvas/Scrub/HelpImage")) << "the press hides the hint";

    game.Release();
    const glm::vec3 from = tool.Position();
    game.Step();
    const float t = 10.0f * static_cast<float>(game.FrameTime());
    EXPECT_TRUE(Near(tool.Position(), from + (home - from) * t));
    game.Seconds(2.0);
    EXPECT_TRUE(Near(tool.Position(), home));
}

TEST(PaintWall, AfterTheEndTheRollerIgnoresPressesAndTheSaveMovesOnWithTheSalaryAndTheAngelMeter) {
    PlayHarness game = PlayHarness::FromSave(Walked(14));
    Begin(game);
    Answer(game);
    ASSERT_TRUE(Scrub(
        game, kTool, kLow, kHigh, 0.15f, [&] { return game.IsShown(kDone); }, 240.0));
    game.Tap(kDone);
    ASSERT_TRUE(LevelEnded());

    // Before the result page covers the screen: the roller neither takes the press nor glides home.
    eng::GameObject& tool = *game.Find(kTool);
    const glm::vec3 rest = tool.Position();
    game.Press(kTool);
    EXPECT_FALSE(tool.GetComponent<DragPaint>()->dragging);
    eng::Input::InjectPointerMove({540.0f, 1900.0f});
    game.Seconds(0.3);
    game.Release();
    EXPECT_TRUE(Near(tool.Position(), rest));

    ExpectResultSave(game, 14, true);
}
