// The babysitting level from a save at its position (91): the son's two answers reach the
// daughter's scene after 7.5 s and after 3 s and a frame; her "love to" wins 4.7 s after the tap and
// "leave me" loses 3.25 s after; declining the surprise loses; a surprise without a watched video
// changes nothing, and a watched one plays the secret to its `ShowLC`.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FakeAdverts.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/core/GameManager.h"
#include "game/levels/home_family_quiz/BabySitController.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr const char* kCall = "BabySit/Canvas/CallButton/Answer";

// The call lifted and the son's question up.
void ToTheSon(PlayHarness& game) {
    Begin(game);
    Choose(game, kCall);
    game.WaitUntilShown("Canvas/SonAnswers/Option1", 15.0);
}
}  // namespace

TEST(Babysitting, TheSonsAnswersReachTheDaughterAfterTheirOwnWaits) {
    struct Row {
        const char* answer;
        double at;
    };
    for (const Row& r : {Row{"Canvas/SonAnswers/Option1", 7.5}, Row{"Canvas/SonAnswers/Option2", 3.0}}) {
        SCOPED_TRACE(r.answer);
        PlayHarness game = PlayHarness::AtPosition(91);
        ToTheSon(game);
        GameManager& gm = game.Manager();
        EXPECT_FALSE(gm.CameraReff->ActiveSelf());
        EXPECT_FALSE(gm.PlayerParentReff->ActiveSelf());
        EXPECT_FALSE(gm.BossParentReff->ActiveSelf());
        const double tapped = Choose(game, r.answer);
        const double took = SecondsUntil(game, tapped, [&] { return game.IsShown("Stage/Group2"); });
        EXPECT_NEAR(took, r.at + (r.at < 5 ? game.FrameTime() : 0.0), Slack(game));
        EXPECT_FALSE(game.IsShown("Stage/Group1"));
        EXPECT_FALSE(LevelEnded());
    }
}

TEST(Babysitting, EachDaughterAndSurpriseAnswerEndsAsItShould) {
    struct Row {
        const char* name;
        const char* answer;  // null: wait for the surprise and decline it
        double at;
        bool won;
    };
    for (const Row& r : {Row{"love to", "Canvas/DaughterAnswers/Option1", 4.7, true},
                         Row{"leave me", "Canvas/DaughterAnswers/Option2", 3.25, false},
                         Row{"miss out", "Canvas/Surprise/Option2", 0.0, false}}) {
        SCOPED_TRACE(r.name);
        const GameData save = PlayHarness::SaveAt(91);
        PlayHarness game = PlayHarness::FromSave(save);
        ToTheSon(game);
        Choose(game, "Canvas/SonAnswers/Option2");
        game.WaitUntilShown(r.answer, 15.0);
        const double tapped = Choose(game, r.answer);
        EXPECT_NEAR(SecondsUntil(game, tapped, LevelEnded), r.at, Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, r.won);
        ExpectResultSave(game, save, r.won);
    }
}

TEST(Babysitting, TheSurpriseNeedsAWatchedVideoAndThenPlaysTheSecretToTheWin) {
    const GameData save = PlayHarness::SaveAt(91);
    PlayHarness game = PlayHarness::FromSave(save);
    ToTheSon(game);
    Choose(game, "Canvas/SonAnswers/Option2");
    game.WaitUntilShown("Canvas/Surprise/Option1", 15.0);
    const eng::TimelinePlayer& daughter = *BabySitController::Instance->PlayableDir_2;
    EXPECT_EQ(daughter.State(), eng::PlayState::Paused) << "the surprise pauses her scene";

    game.Adverts().SetRewardedReady(false);
    Choose(game, "Canvas/Surprise/Option1");
    game.Seconds(1.0);
    EXPECT_TRUE(game.IsShown("Canvas/Surprise")) << "no video: the buttons stay";
    EXPECT_EQ(daughter.State(), eng::PlayState::Paused);
    EXPECT_FALSE(game.IsShown("Stage/Group2/Kiss"));

    game.Adverts().SetRewardedReady(true);
    Choose(game, "Canvas/Surprise/Option1");
    game.Adverts().FinishLast(eng::AdOutcome::Closed);
    game.Seconds(0.5);
    EXPECT_TRUE(game.IsShown("Canvas/Surprise")) << "a video closed early gives nothing";

    Choose(game, "Canvas/Surprise/Option1");
    game.Adverts().FinishLast(eng::AdOutcome::Watched);
    game.Step();
    const double watched = game.GameTime();
    EXPECT_FALSE(game.IsShown("Canvas/Surprise"));
    EXPECT_TRUE(game.IsShown("Stage/Group2/Kiss"));
    EXPECT_NEAR(SecondsUntil(game, watched, LevelEnded), 4.0, Slack(game));
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    ExpectResultSave(game, save, true);
}
