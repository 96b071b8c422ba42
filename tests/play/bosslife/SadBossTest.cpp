// The sad boss, played through the game from a save at its position (73) with the walk behind it:
// the tap, the approach, help or ignore, and the three comforting answers.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "tests/play/bosslife/BossLifePlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;

// Runs the level once for each ending: the boss ignored, or helped and then given one of three
// answers. Every run shares the timed approach up to the first choice; after that, `last` holds
// the time of the final answer, and both the panels' exit and the level's end are measured from
// it. Two of the comforting answers win, while the third and ignoring him lose.
TEST(SadBoss, EachAnswerEndsWhenItShould) {
    struct Path {
        const char* comfort;  // null: the boss is ignored
        double at;            // from the last answer
        bool won;
    };
    const Path paths[] = {
        {nullptr, 4.6, false},
        {"Comfort/Option1", 6.7, true},
        {"Comfort/Option2", 6.7, true},
        {"Comfort/Option3", 7.6, false},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.comfort ? p.comfort : "ignore");
        const GameData save = bosslife::SaveAt(73);
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        EXPECT_NEAR(SecondsUntilShown(game, "SadBoss/Canvas/TapToStart"), 0.5, Slack(game));
        const double tapped = Choose(game, "SadBoss/Canvas/TapToStart");
        EXPECT_NEAR(SecondsUntil(game, tapped, [&] { return game.IsShown("Canvas/HelpOrIgnore"); }), 6.1, Slack(game));
        EXPECT_TRUE(game.IsShown("SadBoss/BossCrying"));
        EXPECT_FALSE(game.IsShown("Canvas/FastForward")) << "the approach's fast-forward goes with the panel";
        double last = 0;
        if (!p.comfort) {
            last = Choose(game, "HelpOrIgnore/Option2");
        } else {
            // A helped run has two waits, 4.7 s from this tap to the comfort panel and then the
            // ending from the second answer. With Option1 that makes about 6.1 + 4.7 + 6.7 = 17.5
            // s from the first tap.
            const double helped = Choose(game, "HelpOrIgnore/Option1");
            EXPECT_FALSE(game.IsShown("SadBoss/BossCrying")) << "helping stops the crying at the tap";
            EXPECT_NEAR(SecondsUntil(game, helped, [&] { return game.IsShown("Canvas/Comfort"); }), 4.7, Slack(game));
            last = Choose(game, p.comfort);
        }
        EXPECT_NEAR(
            SecondsUntil(game, last,
                         [&] { return !game.IsShown("Canvas/Comfort") && !game.IsShown("Canvas/HelpOrIgnore"); }),
            1.0, Slack(game))
            << "both panels go 1 s after an answer";
        // Still counted from the answer, so the second spent on the panels is included: 4.6 s
        // leaves about 3.6 s to wait here.
        EXPECT_NEAR(SecondsUntil(game, last, LevelEnded), p.at, Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        if (!p.comfort) {
            EXPECT_TRUE(game.IsShown("SadBoss/BossCrying")) << "ignored, he cries on";
        }
        ExpectResultSave(game, save, p.won);
    }
}
