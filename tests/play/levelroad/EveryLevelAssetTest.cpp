// The opening's level assets each carry a `LevelController` beside their level controller, so its
// start steps run on every level: the per-level flags, the music, the normal speed and the desk phone.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "tests/support/PlayHarness.h"

TEST(EveryLevelAsset, CarriesALevelControllerWhoseStartStepsRun) {
    struct Case {
        int position;
        const char* level;
        bool phoneOnTable;  // the intros keep the desk phone away: they never make it inert
    };
    const Case cases[] = {
        {0, "IntroTimeLine", false},
        {1, "OfficeIntro", false},
        {2, "SleepingPrank", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayHarness::Options options;
        options.save = PlayHarness::SaveAt(c.position);
        options.loadGame = false;
        PlayHarness game(options);
        GameManager::LevelCompletedBool = true;  // left over from a level before
        LevelController::RumMiniGameCompleted = true;
        game.LoadGame();
        game.Step();
        GameManager& gm = game.Manager();
        ASSERT_TRUE(gm.LevelReff) << game.LogText();
        EXPECT_EQ(gm.LevelReff->Name(), c.level);
        ASSERT_TRUE(LevelController::Instance) << "no LevelController on " << c.level;
        EXPECT_EQ(&LevelController::Instance->Owner(), gm.LevelReff.Get());
        EXPECT_TRUE(GameManager::GameRunning);
        EXPECT_FALSE(GameManager::LevelCompletedBool);
        EXPECT_FALSE(LevelController::RumMiniGameCompleted);
        EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.0f);
        ASSERT_TRUE(gm.MobilePhoneRinging3d);
        EXPECT_EQ(gm.MobilePhoneRinging3d->ActiveSelf(), c.phoneOnTable);
    }
}
