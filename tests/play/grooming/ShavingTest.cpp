// The shaving level from a save at its position (71): the trimmer 6.9 s after the lift with the
// office camera's field of view at 40, the eraser's chunks, Done offered from 70 % and the level
// won by it, and the moustache gone and the level won by itself at 98 %.
#include <gtest/gtest.h>

#include "engine/camera/CameraComponent.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/levels/home_family_quiz/HairCut.h"
#include "game/levels/home_family_quiz/ShavingController.h"
#include "tests/play/office/ChorePlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr const char* kCall = "Shaving/Canvas/CallButton/Answer";
constexpr const char* kTrimmer = "ShaveRoom/Trimmer";

// Holds the trimmer and sweeps it over the moustache (past its ends) until `done` holds.
bool Shave(PlayHarness& game, const std::function<bool()>& done) {
    game.Press(kTrimmer);
    for (int pass = 0; pass < 40 && !done(); ++pass) {
        for (float y = 1.2f; y <= 1.56f && !done(); y += 0.03f) {
            const bool back = pass % 2 != 0;
            for (int i = 0; i <= 40 && !done(); ++i) {
                const float z = -0.3f + 0.6f * static_cast<float>(back ? 40 - i : i) / 40.0f;
                eng::Input::InjectPointerMove(choreplay::ScreenOf({30.4f, y, z}));
                game.Step();
            }
        }
    }
    game.Release();
    return done();
}
}  // namespace

TEST(Shaving, TheTrimmerComesSixPointNineSecondsAfterTheLiftWithTheCameraNarrowedToForty) {
    PlayHarness game = PlayHarness::AtPosition(71);
    Begin(game);
    const double lifted = Choose(game, kCall);
    EXPECT_NEAR(SecondsUntilShown(game, kTrimmer, 10.0), 6.9, Slack(game));
    EXPECT_GT(game.GameTime(), lifted);
    GameManager& gm = game.Manager();
    EXPECT_FLOAT_EQ(gm.CameraReff->GetComponent<eng::CameraComponent>()->FieldOfView, 40.0f);
    EXPECT_FALSE(gm.BossParentReff->ActiveSelf());
    EXPECT_FALSE(gm.PlayerParentReff->ActiveSelf());
    EXPECT_TRUE(game.IsShown("Canvas/Scrub/PercentParent"));
    EXPECT_TRUE(game.IsShown("Canvas/ShaveText"));
}

TEST(Shaving, TheEraserWorksInChunksThatGrowWithTheMesh) {
    struct Row {
        int vertices, chunk, loops;
    };
    for (const Row& r : {Row{2999, 200, 14}, Row{3000, 350, 8}, Row{5999, 350, 17}, Row{6000, 500, 12}}) {
        EXPECT_EQ(HairCut::ChunkSize(r.vertices), r.chunk) << r.vertices;
        EXPECT_EQ(r.vertices / HairCut::ChunkSize(r.vertices), r.loops) << r.vertices;
    }
}

TEST(Shaving, DoneFromSeventyPercentWinsAtOnceAndWithoutItTheLevelWinsAtNinetyEight) {
    for (bool pressDone : {true, false}) {
        SCOPED_TRACE(pressDone ? "Done" : "shaved");
        const GameData save = PlayHarness::SaveAt(71);
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        Choose(game, kCall);
        game.WaitUntilShown(kTrimmer, 10.0).Step(3);  // its collider joins the physics world
        const HairCut& eraser = *game.Find("ShaveRoom/Boss/Moustache")->GetComponent<HairCut>();
        const auto done = [&] { return pressDone ? game.IsShown("Canvas/Scrub/DoneButton") : LevelEnded(); };
        ASSERT_TRUE(Shave(game, done)) << eraser.prog;
        if (pressDone) {
            EXPECT_GE(eraser.prog, 0.7f);
            EXPECT_LT(eraser.prog, 0.98f);
            EXPECT_FALSE(LevelEnded());
            game.Tap("Canvas/Scrub/DoneButton");
            EXPECT_TRUE(LevelEnded());
        } else {
            EXPECT_GE(eraser.prog, 0.98f);
        }
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        EXPECT_FALSE(game.IsShown("ShaveRoom/Boss/Moustache"));
        EXPECT_FALSE(game.IsShown("Canvas/Scrub/PercentParent"));
        ExpectResultSave(game, save, true);
    }
}
