// The wig level from a save at its position (93): the choice 10.5 s after the lift, and each wig
// won 3.2 s after its tap with the boss wearing that wig alone (every other wig and every model's
// own hair hidden), then the save the result page writes.
#include <gtest/gtest.h>

#include <string>

#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "tests/play/office/ChorePlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

TEST(Wig, EachWigIsWonThreePointTwoSecondsAfterItsTapAndShownAlone) {
    for (int wig = 1; wig <= 3; ++wig) {
        SCOPED_TRACE(wig);
        const GameData save = choreplay::Walked(93);
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        Choose(game, "Wig/Canvas/CallButton/Answer");
        EXPECT_NEAR(SecondsUntilShown(game, "Canvas/SelectWig"), 10.5, Slack(game));
        const double tapped = Choose(game, "Display/Wig" + std::to_string(wig));
        EXPECT_FALSE(game.IsShown("Canvas/SelectWig"));
        EXPECT_NEAR(SecondsUntil(game, tapped, LevelEnded), 3.2, Slack(game));
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        const BossHoldingObjects& boss = *game.Manager().BossHoldings;
        for (const auto& hair : boss.HairObject) EXPECT_FALSE(hair->ActiveSelf());
        ASSERT_EQ(boss.WigObject.size(), 3u);
        for (int other = 1; other <= 3; ++other)
            EXPECT_EQ(boss.WigObject[other - 1]->ActiveSelf(), other == wig) << "wig " << other;
        EXPECT_TRUE(game.IsShown("Wigs/Wig" + std::to_string(wig))) << "the wig shows on the boss who shows";
        ExpectResultSave(game, save, true);
    }
}
