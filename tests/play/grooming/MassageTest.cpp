// The massage level from a save at its position (72): the closet in place of the call while the
// direct-upgrade flag is set, the rub 12.75 s after the lift with the player's rig gone and the
// camera over the mark, the hint gone at the first press of the hands, the cut-scene in the very
// frame the brush reaches 80 %, and both ways to the end: the find-out video with an answer, and
// the decline when no video is ready.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/FakeAdverts.h"
#include "game/core/GameManager.h"
#include "game/levels/home_family_quiz/MassageController.h"
#include "tests/play/office/ChorePlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr const char* kCall = "Massage/Canvas/CallButton/Answer";
constexpr const char* kHands = "MassageCharacter/Hands";

MassageController& Level() { return *MassageController::Instance; }

// Holds the hands and sweeps them over the mark in rows until the cut-scene starts.
bool Rub(PlayHarness& game) {
    return choreplay::RubRows(game, kHands, {29.6f, 30.4f}, {0.0f, 1.0f}, 1.2f, 0.1f, 60,
                              [] { return Level().CleaningCompleted; });
}

// From the lift to the end of the rub.
void ToTheCutScene(PlayHarness& game) {
    Choose(game, kCall);
    game.WaitUntilShown("Canvas/Scrub/PercentParent", 15.0);
    ASSERT_TRUE(Rub(game)) << Level().TotalDustCleared;
}
}  // namespace

TEST(Massage, WithTheFlagSetTheClosetOpensInPlaceOfTheCall) {
    PlayHarness::Options options;
    options.save = PlayHarness::SaveAt(72);
    options.loadGame = false;
    PlayHarness game(options);
    GameManager::ShowDirectUpgrade = true;
    game.LoadGame();
    Begin(game);
    game.Step();
    EXPECT_TRUE(game.IsShown("Canvas/ClosetPage"));
    EXPECT_FALSE(GameManager::ShowDirectUpgrade) << "the level clears the flag";
    game.Seconds(3.0);
    EXPECT_FALSE(game.IsShown(kCall)) << "no call";
}

TEST(Massage, TheRubBeginsTwelveSecondsAfterTheLiftAndTheCutSceneStartsInTheFrameOfEightyPercent) {
    PlayHarness game = PlayHarness::AtPosition(72);
    Begin(game);
    const double lifted = Choose(game, kCall);
    game.WaitUntilShown("Canvas/Scrub/PercentParent", 15.0);
    EXPECT_NEAR(game.GameTime() - lifted, 12.75, Slack(game));
    GameManager& gm = game.Manager();
    EXPECT_FALSE(gm.PlayerParentReff->ActiveSelf());
    EXPECT_TRUE(Near(gm.CameraReff->Position(), Level().AllPositions[7]->Position()));
    EXPECT_TRUE(game.IsShown("Canvas/Scrub/HelpImage"));
    game.Press(kHands);
    EXPECT_FALSE(game.IsShown("Canvas/Scrub/HelpImage")) << "the first press takes the hint";
    game.Release();

    ASSERT_TRUE(Rub(game)) << Level().TotalDustCleared << " hands at " << game.Find(kHands)->Position().x << ","
                           << game.Find(kHands)->Position().y << "," << game.Find(kHands)->Position().z;
    EXPECT_GE(Level().TotalDustCleared, 0.8f);
    EXPECT_TRUE(game.IsShown("Massage/Story")) << "the cut-scene in the same frame";
    EXPECT_FALSE(game.IsShown("Canvas/Scrub/PercentParent"));
    EXPECT_FALSE(game.IsShown("NudeBoss/Back/Mark"));
    EXPECT_FALSE(LevelEnded()) << "the massage goes on to its story";
}

TEST(Massage, TheVideoLeadsToAnAnswerAndItsSceneAndTheDeclineEndsWithoutOne) {
    struct Path {
        bool video;
        const char* answer;
    };
    for (const Path& p :
         {Path{true, "Canvas/Answers/Option1"}, Path{true, "Canvas/Answers/Option2"}, Path{false, ""}}) {
        SCOPED_TRACE(p.video ? p.answer : "decline");
        const GameData save = PlayHarness::SaveAt(72);
        PlayHarness game = PlayHarness::FromSave(save);
        game.Adverts().SetRewardedReady(p.video);
        Begin(game);
        ToTheCutScene(game);
        if (p.video) {
            Choose(game, "Canvas/FindOut/Option1");
            game.Adverts().FinishLast(eng::AdOutcome::Watched);
            game.WaitUntilShown("Canvas/Answers", 5.0);
            EXPECT_FALSE(game.IsShown("Canvas/FindOut"));
            const double at = Choose(game, p.answer);
            EXPECT_NEAR(SecondsUntil(game, at, [&] { return !game.IsShown("Canvas/Answers"); }), 1.0, Slack(game));
            EXPECT_NEAR(SecondsUntil(game, at, LevelEnded), 3.5, Slack(game)) << "the answer's scene ends the level";
        } else {
            Choose(game, "Canvas/FindOut/Option2");
            EXPECT_TRUE(LevelEnded());
        }
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        ExpectResultSave(game, save, true);
    }
}
