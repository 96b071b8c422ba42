// The wife's video call, played through the game from a save at its position (66): the tap, the
// boss's word, the ringing call, and the four ways the player answers the wife.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/core/GameManager.h"
#include "tests/play/bosslife/BossLifePlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;

// Each path plays a game of its own from a new save, so no answer carries over into the next path.
// The second answer alone settles the result: after either first answer, Option1 leads to WifeFine
// and a win, Option2 to WifeFurious and a loss.
TEST(WifeCall, EachFinalAnswerEndsOnItsLineWhenItShould) {
    struct Path {
        const char* first;
        const char* second;
        const char* closingLine;
        bool won;
    };
    const Path paths[] = {
        {"WhoseBag/Option1", "WhoseDaughters/Option1", "Canvas/WifeFine", true},
        {"WhoseBag/Option1", "WhoseDaughters/Option2", "Canvas/WifeFurious", false},
        {"WhoseBag/Option2", "WhyMyCar/Option1", "Canvas/WifeFine", true},
        {"WhoseBag/Option2", "WhyMyCar/Option2", "Canvas/WifeFurious", false},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.second);
        const GameData save = bosslife::SaveAt(66);
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        EXPECT_NEAR(SecondsUntilShown(game, "WifeCall/Canvas/TapToStart"), 1.5, Slack(game));
        const double tapped = Choose(game, "WifeCall/Canvas/TapToStart");
        EXPECT_NEAR(SecondsUntil(game, tapped, [&] { return game.IsShown("Canvas/WifeCalling"); }), 10.3, Slack(game));
        // Half a minute without input shows that the call has no timeout. The ASSERT after it ends
        // the test there, since without the Answer button no later step could be played.
        game.Seconds(30.0);
        ASSERT_TRUE(game.IsShown("Canvas/WifeCalling/Answer")) << "the call rings until it is lifted";
        game.Tap("Canvas/WifeCalling/Answer").Seconds(0.1);
        EXPECT_TRUE(game.IsShown("WifeCall/WifeVideoScreen"));
        EXPECT_FALSE(game.IsShown("PlayerRig")) << "the player is not seen during the video call";
        const eng::Animator* wife = game.Find("WifeVideoScreen/Wife")->GetComponent<eng::Animator>();
        EXPECT_EQ(wife->GetInteger("Equals"), 1) << "she speaks as the call opens";
        game.Seconds(3.0);
        EXPECT_EQ(wife->GetInteger("Equals"), 2) << "and waits 3 s later";
        const double first = Choose(game, p.first);
        // The wait is timed from the answer itself, not from the end of an animation, so 1.1 s
        // covers everything up to the next choice.
        EXPECT_NEAR(SecondsUntil(game, first, [&] { return game.IsShown(p.second); }), 1.1, Slack(game));
        const double second = Choose(game, p.second);
        EXPECT_NEAR(SecondsUntil(game, second, [&] { return game.IsShown(p.closingLine); }), 1.1, Slack(game));
        // Also timed from the second answer: the closing line shows at 1.1 s and the level ends at
        // 5.1 s, which leaves the line about 4 s on screen. It must be gone again once the level
        // has ended.
        EXPECT_NEAR(SecondsUntil(game, second, LevelEnded), 5.1, Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        EXPECT_FALSE(game.IsShown(p.closingLine));
        EXPECT_FALSE(game.IsShown("PlayerRig"));
        ExpectResultSave(game, save, p.won);
    }
}
