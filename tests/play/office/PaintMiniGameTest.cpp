// The paint mini-game under a test host in the game scene (at a position whose level has no asset,
// so nothing else plays): the host's steps, one `onPaintDone` per run even when Done is pressed
// after the brush completed, and the office camera hidden with the mini-game's object.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/GameManager.h"
#include "game/levels/office/PaintWallControllerMiniGame.h"
#include "tests/play/office/ChorePlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;
using namespace choreplay;

TEST(PaintMiniGame, CallsItsHostOnceAndTakesTheOfficeCameraAwayWhenHidden) {
    PlayHarness game = PlayHarness::AtPosition(15);
    Begin(game);
    game.Seconds(3.0);  // the office's opening camera has settled, as in a host's story
    eng::GameObject* mini = eng::SceneLoader::Instantiate("Prefabs/Office/PaintMiniGame", nullptr);
    ASSERT_TRUE(mini) << game.LogText();
    int calls = 0;
    mini->SetActive(true);
    PaintWallControllerMiniGame& host = *PaintWallControllerMiniGame::Instance;
    ASSERT_EQ(&host.Owner(), mini) << "activation sets the instance";
    host.onPaintDone = [&] { ++calls; };
    host.StartLevel();
    game.Step();

    GameManager& gm = game.Manager();
    EXPECT_TRUE(gm.CameraReff->ActiveSelf());
    EXPECT_TRUE(Near(gm.CameraReff->Position(), host.cameraPos->Position()));
    EXPECT_TRUE(gm.SkipButton->ActiveSelf());
    for (const char* shown : {"PaintMiniGame/PaintWall/Tool", "PaintWall/Wall/Surface", "Canvas/Scrub/HelpImage",
                              "Canvas/Scrub/PercentParent"}) {
        EXPECT_TRUE(game.IsShown(shown)) << shown;
    }

    ASSERT_TRUE(Scrub(
        game, "PaintMiniGame/PaintWall/Tool", {-1.3f, 0.25f, 29.8f}, {1.3f, 1.9f, 29.8f}, 0.15f,
        [&] { return calls > 0; }, 240.0));
    EXPECT_GE(host.TotalDustCleared, 0.99f);
    EXPECT_TRUE(host.CleaningCompleted);
    EXPECT_FALSE(game.IsShown("Canvas/Scrub/PercentParent"));
    ASSERT_TRUE(game.IsShown("PaintMiniGame/Canvas/Scrub/DoneButton")) << "completion leaves Done on screen";
    game.Tap("PaintMiniGame/Canvas/Scrub/DoneButton");
    EXPECT_EQ(calls, 1) << "Done after the brush's completion does not call the host again";
    EXPECT_FALSE(LevelEnded()) << "the mini-game never ends a level";

    mini->SetActive(false);
    EXPECT_FALSE(gm.CameraReff->ActiveSelf());
}
