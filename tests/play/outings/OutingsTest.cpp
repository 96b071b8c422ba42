// The hike and the beach outing played through the real game from saves at their positions with
// the walk done: each answer's timing from the choice, and what both second answers of the hike
// share (the money handed over, the raise bubble up until then).
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameManager.h"
#include "game/core/PlayerHoldingObjects.h"
#include "tests/play/outings/OutingsPlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

// Two runs cover both reasons and both pleas, paired first with first and second with second; the
// mixed pairs are not played.
TEST(Hike, EachReasonAndEachPleaEndWhenTheyShould) {
    struct Path {
        const char* reason;
        // Each stage has its own clock, restarted at its tap. The winning run therefore waits 10.5
        // s for the second panel and another 10.5 s from the plea to the end.
        double panel1;  // from the reason
        const char* plea;
        double at;  // from the plea
        bool won;
    };
    const Path paths[] = {
        {"Reasons/Option1", 8.5, "Money/Option1", 12.5, false},
        {"Reasons/Option2", 10.5, "Money/Option2", 10.5, true},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.plea);
        const GameData save = outings::SaveAt(31);
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        const double tapped = Choose(game, "Hike/Canvas/TapToStart");
        EXPECT_NEAR(SecondsUntil(game, tapped, [&] { return game.IsShown("Canvas/Reasons"); }), 6.0, Slack(game));
        const double reason = Choose(game, p.reason);
        // The first plea serves as the sign that the money panel is up, also in the run that goes
        // on to choose the second.
        EXPECT_NEAR(SecondsUntil(game, reason, [&] { return game.IsShown("Canvas/Money/Option1"); }), p.panel1,
                    Slack(game));
        // Looked at between the stages, while the plea is still open; after the end the same
        // bubble must be gone.
        EXPECT_TRUE(game.IsShown("Canvas/GetARaiseText")) << "the raise bubble stays through both stages";
        const double plea = Choose(game, p.plea);
        EXPECT_NEAR(SecondsUntil(game, plea, LevelEnded), p.at, Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        // Checked in the losing run too, so handing over the money can't be tied to the win.
        EXPECT_TRUE(game.Manager().PlayerHoldings->MoneyPack->ActiveSelf()) << "the money either way";
        EXPECT_FALSE(game.IsShown("Canvas/GetARaiseText"));
        EXPECT_FALSE(game.IsShown("Canvas/FastForward")) << "no fast-forward in this level";
        ExpectResultSave(game, save, p.won);
    }
}

// Both answers win after 3.0 s, so the result can't tell them apart; only the group shown at the
// end does.
TEST(Beach, TheTapShowsAfterHalfASecondAndEitherAnswerWins) {
    for (const char* answer : {"Choice/Option1", "Choice/Option2"}) {
        SCOPED_TRACE(answer);
        const GameData save = outings::SaveAt(64);
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        EXPECT_NEAR(SecondsUntilShown(game, "BeachOuting/Canvas/TapToStart"), 0.5, Slack(game));
        EXPECT_FALSE(game.IsShown("MainCamera")) << "nothing of the office shows";
        game.Tap("BeachOuting/Canvas/TapToStart");
        const double chosen = Choose(game, answer);
        // Has to be checked right after the choice, before the wait for the end lets the scene
        // move on.
        EXPECT_TRUE(game.IsShown("Canvas/BossAskingText")) << "the question stays until the sub-scene changes";
        EXPECT_NEAR(SecondsUntil(game, chosen, LevelEnded), 3.0, Slack(game));
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        // The first answer leads to Group2 and the second to Group3. The std::string makes this a
        // comparison of text; two plain char pointers would compare addresses.
        EXPECT_TRUE(game.IsShown(std::string(answer) == "Choice/Option1" ? "Group2" : "Group3"));
        ExpectResultSave(game, save, true);
    }
}
