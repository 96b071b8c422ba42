// The customer-support levels played through the real game from saves at their positions with the
// walk done (33, whose walk holds the dog gate, and 43): two good replies of three win, the pause
// from a reply to the next customer's walk, and the dog flag that lasts one level object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/levels/office/CustonerSupportController.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr const char* kCall = "CustomerDesk/Canvas/CallButton/Answer";

GameData SaveAt(int position) {
    GameData save = PlayHarness::SaveAt(position);
    save.MidPathCompleted = true;
    return save;
}

// The reply of customer `n` (1-based) that is good or bad, in that level's set.
std::string Reply(int position, int n, bool good) {
    const std::vector<int> goodOption = position == 33 ? std::vector<int>{1, 2, 1} : std::vector<int>{2, 1, 2};
    const int option = good ? goodOption[n - 1] : 3 - goodOption[n - 1];
    return "Replies" + std::to_string(n) + "/Option" + std::to_string(option);
}

CustonerSupportController& Level() { return *CustonerSupportController::Instance; }
}  // namespace

TEST(Customers, TwoGoodRepliesOfThreeWin) {
    struct Path {
        int position;
        std::vector<bool> good;
        bool won;
    };
    const Path paths[] = {{33, {true, false, true}, true}, {43, {false, true, false}, false}};
    for (const Path& p : paths) {
        SCOPED_TRACE(p.position);
        const GameData save = SaveAt(p.position);
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        game.WaitUntilShown(kCall, 5.0).Tap(kCall);
        double at = 0;
        for (int n = 1; n <= 3; ++n) at = Choose(game, Reply(p.position, n, p.good[n - 1]));
        EXPECT_NEAR(SecondsUntil(game, at, LevelEnded), 4.1 + 2 * game.FrameTime(), Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        for (int n = 1; n <= 3; ++n) {
            const std::string mark = "Marks/Row/Mark" + std::to_string(n);
            EXPECT_TRUE(game.IsShown(mark + (p.good[n - 1] ? "/Tick" : "/Cross"))) << n;
        }
        ExpectResultSave(game, save, p.won);
    }
}

TEST(Customers, AReplyReactsAfterEachTwoSecondsAndTheNextWalksInAfterFourPointOne) {
    PlayHarness game = PlayHarness::FromSave(SaveAt(33));
    Begin(game);
    game.WaitUntilShown(kCall, 5.0).Tap(kCall);
    const double at = Choose(game, Reply(33, 1, true));
    const eng::Animator& first = *Level().Customers[0];
    EXPECT_NEAR(SecondsUntil(game, at, [&] { return !game.IsShown("Speech/Customer1"); }), 2.0, Slack(game))
        << "what the customer said goes 2 s after the tap";
    EXPECT_NEAR(SecondsUntil(game, at, [&] { return first.GetInteger("Equals") == 2; }), 2.1, Slack(game))
        << "the happy reaction after the first 2 s";
    EXPECT_NEAR(SecondsUntil(game, at, [&] { return game.IsShown("Customers/Customer2"); }), 4.1 + game.FrameTime(),
                Slack(game))
        << "the next customer walks in";
    EXPECT_EQ(first.GetInteger("Equals"), 4) << "while the first walks out";
    EXPECT_EQ(Level().HappyCustomers, 1);
}

TEST(Customers, TheDogFlagIsFalseInEveryNewLevelObject) {
    PlayHarness game = PlayHarness::FromSave(SaveAt(33));
    Begin(game);
    EXPECT_FALSE(Level().DogAdoptedNow);
    Level().DogAdoptedNow = true;  // as the walk's dog gate sets it
    eng::Engine::Current().Scenes().ReloadActive();
    // only a new level object can answer false now
    EXPECT_TRUE(game.RunUntil(
        [&] { return CustonerSupportController::Instance && !CustonerSupportController::Instance->DogAdoptedNow; },
        5.0))
        << "the adoption lasts as long as the level object";
}
