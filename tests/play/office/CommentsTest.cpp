// The comment-reply levels played through the real game: sets A (position 9) and B (35) opened by
// the boss's call, and the boss-story copy (98) opened by the tap to start. More than one good reply
// of three wins; a good reply plays the collect sound and the counter shows the bare count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundSource.h"
#include "game/levels/office/CommentsController.h"
#include "game/levels/office/CommentsController_Boss.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr const char* kCall = "Comments/Canvas/CallButton/Answer";
constexpr const char* kBossTap = "BossComments/Canvas/TapToStart";

// The reply button of comment `comment` (1-based) that is good or bad in that level's set.
std::string Reply(int position, int comment, bool good) {
    // which option is the good one, per comment, in sets A, B and the boss copy
    const std::vector<int> goodOption = position == 9    ? std::vector<int>{1, 2, 1}
                                        : position == 35 ? std::vector<int>{2, 1, 2}
                                                         : std::vector<int>{1, 2, 1};
    const int option = good ? goodOption[comment - 1] : 3 - goodOption[comment - 1];
    return "Replies" + std::to_string(comment) + "/Option" + std::to_string(option);
}

bool CollectSounds() { return SoundManager::Instance->Collected->IsPlaying(); }
}  // namespace

TEST(Comments, MoreThanOneGoodReplyOfThreeWins) {
    struct Path {
        int position;
        std::vector<bool> good;
        bool won;
    };
    const Path paths[] = {
        {9, {true, false, true}, true},
        {9, {false, false, true}, false},
        {35, {true, true, false}, true},
        {98, {false, true, false}, false},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.position);
        const GameData save = PlayHarness::SaveAt(p.position);
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        const bool boss = p.position == 98;
        game.WaitUntilShown(boss ? kBossTap : kCall, 5.0).Tap(boss ? kBossTap : kCall);
        int happy = 0;
        double lastAt = 0;
        for (int c = 1; c <= 3; ++c) {
            lastAt = Choose(game, Reply(p.position, c, p.good[c - 1]));
            game.Step(2);
            happy += p.good[c - 1];
            EXPECT_EQ(CollectSounds(), p.good[c - 1]) << "comment " << c;
            const CommentsController& level = boss ? *CommentsController_Boss::Instance : *CommentsController::Instance;
            EXPECT_EQ(level.AnswersText->Value, std::to_string(happy)) << "the bare count";
            EXPECT_TRUE(
                game.IsShown(std::string("Marks/Row/Mark") + std::to_string(c) + (p.good[c - 1] ? "/Tick" : "/Cross")));
        }
        EXPECT_NEAR(SecondsUntil(game, lastAt, LevelEnded), 3 * game.FrameTime(), Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        ExpectResultSave(game, save, p.won);
    }
}

TEST(Comments, TheFirstCommentShowsAfterTheCallOrTheBossTap) {
    struct Case {
        int position;
        const char* opener;
        double after;
    };
    for (const Case c : {Case{9, kCall, 7.05}, Case{98, kBossTap, 0.75}}) {
        SCOPED_TRACE(c.position);
        GameData save = PlayHarness::SaveAt(c.position);
        save.StoryLevelPlayingIndex = 3;
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        const double at = Choose(game, c.opener);
        EXPECT_NEAR(SecondsUntil(game, at, [&] { return game.IsShown("Comments/Comment1"); }), c.after, Slack(game));
        EXPECT_TRUE(game.IsShown("Replies1/Option1"));
        EXPECT_TRUE(game.IsShown("Canvas/Marks/Row"));
        if (c.position == 98) {
            EXPECT_EQ(game.Manager().StoryLevelPlayingIndex, 4) << "the boss copy plays chapter 4";
            EXPECT_EQ(game.SavedData()->StoryLevelPlayingIndex, 3) << "and does not save it";
        }
    }
}
