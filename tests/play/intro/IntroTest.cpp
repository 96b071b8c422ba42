// The office intro played through the real game from a save at its position (1): the walk-in, the
// two answers and the ending through `JustIncreaseLevel` and a scene reload 12.2 s after the second
// answer, with no result page. Both second answers end the same way; only the bubble differs.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FakeAdverts.h"
#include "game/core/GameManager.h"
#include "game/levels/storyline/IntroController.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr int kPosition = 1;
constexpr const char* kCabin = "OfficeIntro/Canvas/Answer1/Option1";
constexpr const char* kAnswer2 = "OfficeIntro/Canvas/Answer2";
constexpr const char* kGreeting = "OfficeIntro/Canvas/BossGreeting";
constexpr const char* kCabinReply = "OfficeIntro/Canvas/BossCabinReply";

}  // namespace

TEST(OfficeIntro, BothSecondAnswersMoveTheCounterOnAndReloadWithoutAResultPage) {
    struct Path {
        const char* answer;
        const char* bubble;
    };
    // Each answer is paired with the one bubble it should bring up; the timings and the ending
    // checked below are the same for both.
    const Path paths[] = {
        {"OfficeIntro/Canvas/Answer2/Option1", "OfficeIntro/Canvas/BossProveReply"},
        {"OfficeIntro/Canvas/Answer2/Option2", "OfficeIntro/Canvas/BossYesReply"},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.answer);
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        // With the interstitial kept from showing, the waits below measure the level's own delays.
        game.Adverts().SetInterstitialWillShow(false);
        // Read before the first step, so the walk-in's 3.1 s includes that frame.
        const double startedAt = game.GameTime();
        ASSERT_TRUE(IntroController::Instance) << game.LogText();
        // Kept as a plain number because the manager it comes from is replaced by the reload,
        // after which the two counts are compared.
        const int playedBefore = game.Manager().TotalLevelsPlayed;
        game.Step();
        // This reference belongs to the scene before the reload. It is used up to that point, and
        // the checks after it ask the harness for the manager again.
        GameManager& gm = game.Manager();
        // The scene objects may be unset, in which case their check is skipped rather than failing
        // on a null reference.
        if (gm.BossCabinBooksSelf) {
            EXPECT_FALSE(gm.BossCabinBooksSelf->ActiveSelf());
        }
        if (gm.EmployeeOfYear) {
            EXPECT_TRUE(gm.EmployeeOfYear->ActiveSelf());
        }

        // Walk-in of 3.1 s, then the greeting with the first answer.
        EXPECT_NEAR(SecondsUntil(game, startedAt, [&] { return game.IsShown(kCabin); }), 3.1, Slack(game) + 0.05);
        EXPECT_TRUE(game.IsShown(kGreeting));
        ASSERT_TRUE(gm.PlayerAnimReff);
        EXPECT_EQ(gm.PlayerAnimReff->CurrentStateName(), "Stand") << "\"Equals\" 1 stops her where she walked in";
        const double firstAt = game.GameTime();
        game.Tap(kCabin);
        EXPECT_NEAR(SecondsUntil(game, firstAt, [&] { return game.IsShown(kCabinReply); }), 1.5, Slack(game));
        EXPECT_FALSE(game.IsShown(kGreeting)) << "the greeting goes 1 s after the answer";
        // Both waits count from the first tap, so the second answer comes 2 s after the reply at
        // 1.5 s, not 3.5 s after it.
        EXPECT_NEAR(SecondsUntil(game, firstAt, [&] { return game.IsShown(kAnswer2); }), 3.5, Slack(game));

        const double secondAt = game.GameTime();
        game.Tap(p.answer);
        EXPECT_NEAR(SecondsUntil(game, secondAt, [&] { return game.IsShown(p.bubble); }), 1.5, Slack(game));
        EXPECT_FALSE(game.IsShown(kCabinReply)) << "the earlier reply is hidden by this answer's hiding step";
        EXPECT_FALSE(game.IsShown(kAnswer2));

        // Held just to be compared by address, which is how the reload is noticed; it is not
        // dereferenced, as the object may be gone by then.
        GameManager* before = GameManager::Instance.Get();
        // The instance is looked up on each poll. The counter moves at 10.1 s and the reload
        // follows 2.1 s later, which makes the 12.2 s checked further down.
        EXPECT_NEAR(SecondsUntil(game, secondAt, [&] { return GameManager::Instance->CurrentLevel == 2; }), 10.1,
                    Slack(game));
        EXPECT_EQ(gm.PlayerAnimReff->CurrentStateName(), "WalkIn") << "\"Equals\" 0 walks her in to her desk";
        const IntroController& level = *IntroController::Instance;
        EXPECT_TRUE(Near(gm.BossParentReff->Position(), level.AllPositions[8]->Position())) << "the boss at the desk";
        EXPECT_TRUE(Near(gm.CameraReff->Position(), level.AllPositions[12]->Position()));
        // This wait has to stay under 2.1 s: it ends at about 12.1 s, once the player's walk is
        // done and just before the reload at 12.2 s. A longer one would carry the checks through
        // `gm` and `level` into the next scene.
        game.Seconds(2.0);
        EXPECT_TRUE(Near(gm.PlayerParentReff->Position(), level.AllPositions[13]->Position()))
            << "the player's 2 s walk to her chair";
        ASSERT_TRUE(game.SavedData());
        EXPECT_EQ(game.SavedData()->CurrentLevel, 2) << "the counter step is saved at once";
        EXPECT_EQ(GameManager::Instance.Get(), before) << "the reload waits 2.1 s after the counter step";

        EXPECT_NEAR(SecondsUntil(game, secondAt, [&] { return GameManager::Instance.Get() != before; }), 12.2,
                    Slack(game));
        // The flags are static, so they can still be read after the reload; both false shows that
        // the intro ended as neither a win nor a loss.
        EXPECT_FALSE(GameManager::LevelCompletedBool);
        EXPECT_FALSE(GameManager::LevelFailedBool);
        // Two frames give the reloaded scene time to start before its pages and level are looked
        // at.
        game.Step(2);
        EXPECT_FALSE(game.IsShown("ResultPage")) << "no result page after the intro";
        // The new manager must hold the same counter as the save, so the step to 2 is shown to
        // survive the reload.
        EXPECT_EQ(game.Manager().CurrentLevel, 2);
        EXPECT_EQ(game.Manager().TotalLevelsPlayed, playedBefore) << "the intro leaves the played count alone";
        EXPECT_EQ(game.Manager().LoadedLevelNumber(), 2) << "the reload starts the next level";
    }
}
