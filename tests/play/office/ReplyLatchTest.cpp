// One scored reply per showing of a reply panel, over the levels whose reply buttons count: a
// second tap on the chosen button 0.3 s after the first, during its pulse, changes nothing; the
// next stage still opens and takes its own reply.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/core/GameManager.h"
#include "game/levels/office/CommentsController.h"
#include "game/levels/office/CustonerSupportController.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
struct Counts {
    int index;  // the 1-based stage the level is on
    int happy;
};
}  // namespace

TEST(ReplyLatch, TwoTapsOnTheChosenReplyScoreAsOne) {
    struct Level {
        int position;
        const char* opener;
        const char* first;   // the good reply of the first stage
        const char* second;  // a reply of the second stage, shown only once the first is done
        std::function<Counts()> counts;
        std::string marks;  // the first stage's mark slot
    };
    const Level levels[] = {
        {9, "Comments/Canvas/CallButton/Answer", "Replies1/Option1", "Replies2/Option1",
         [] {
             return Counts{CommentsController::Instance->CustomerIndex, CommentsController::Instance->HappyCustomers};
         },
         "Marks/Row/Mark"},
        {33, "CustomerDesk/Canvas/CallButton/Answer", "Replies1/Option1", "Replies2/Option1",
         [] {
             const CustonerSupportController& level = *CustonerSupportController::Instance;
             return Counts{level.CustomerIndex, level.HappyCustomers};
         },
         "Marks/Row/Mark"},
    };
    for (const Level& l : levels) {
        SCOPED_TRACE(l.position);
        GameData save = PlayHarness::SaveAt(l.position);
        save.MidPathCompleted = true;
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        game.WaitUntilShown(l.opener, 5.0).Tap(l.opener);
        Choose(game, l.first);
        game.Seconds(0.3);
        game.Tap(l.first);
        game.WaitUntilShown(l.second, 10.0);
        const Counts after = l.counts();
        EXPECT_EQ(after.index, 2) << "the second tap skipped no stage";
        EXPECT_EQ(after.happy, 1) << "the reply counted once";
        EXPECT_TRUE(game.IsShown(l.marks + "1/Tick"));
        EXPECT_FALSE(game.IsShown(l.marks + "2/Tick"));
        EXPECT_FALSE(game.IsShown(l.marks + "2/Cross"));
        // the next stage's panel takes its own reply
        Choose(game, l.second);
        game.Seconds(4.5);
        EXPECT_EQ(l.counts().index, 3);
    }
}
