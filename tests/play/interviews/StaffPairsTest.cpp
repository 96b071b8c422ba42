// The two staff levels in which the player, as the boss, judges three pairs of employees: promote
// (level 122, position 99, tap to start) and fire (level 85, position 109, the boss's call after
// the walk). Times are game time at a fixed frame time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/levels/storyline/FireEnployeeController.h"
#include "game/levels/storyline/PromoteEnployeeController.h"
#include "tests/play/interviews/InterviewPlay.h"

using namespace levelplay;
using namespace interviewplay;

namespace {
constexpr int kPromote = 99;
constexpr int kFire = 109;

// Both controllers are handled through their common base. Any position other than kPromote gives
// the fire level, and the matching level must be loaded because its Instance is dereferenced.
EmployeePairLevel& Level(int position) {
    if (position == kPromote) return *PromoteEnployeeController::Instance;
    return *FireEnployeeController::Instance;
}

// The heading `degrees` of an object, in [0, 360).
float Heading(const eng::GameObject& object) {
    // fmod keeps the sign of its first argument, so -90 stays -90 and needs the added turn to
    // become 270.
    const float y = std::fmod(object.Euler().y, 360.0f);
    return y < 0 ? y + 360.0f : y;
}
// Brings an expected angle into the range Heading returns, so the two can be compared: -90 becomes
// 270, while 188 goes to 548 and back to 188.
float Wrapped(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }

// The values the tests expect are 1 for standing in front of the boss, 2 for the employee picked,
// 3 for the other one and 4 for walking off.
int EqualsOf(const LevelScript::AnimatorRef& animator) { return animator->GetInteger("Equals"); }

// From the start to the first pair's walk-in: the tap (promote) or the call (fire). Returns the time
// the pairs began.
double OpenThePairs(PlayHarness& game, int position) {
    Begin(game);
    if (position == kPromote) {
        EXPECT_TRUE(game.IsShown("PromoteEmployees/Canvas/TapToStart")) << "the tap to start shows at once";
        const double tap = Choose(game, "PromoteEmployees/Canvas/TapToStart");
        EXPECT_NEAR(Until(game, tap, [&] { return !game.IsShown("Canvas/BossMainText"); }), 0.75, Slack(game));
        // Until stops on the frame its condition holds, so this is the time the pairs began and
        // the origin for the first panel's 1.5 s.
        return game.GameTime();
    }
    const double start = game.GameTime();
    EXPECT_NEAR(Until(game, start, [&] { return game.IsShown("FireEmployees/Canvas/BossCalling/CallButton"); }), 2.0,
                Slack(game));
    const double lift = Choose(game, "FireEmployees/Canvas/BossCalling/CallButton");
    EXPECT_NEAR(Until(game, lift, [&] { return game.IsShown("FireEmployees/Employees"); }), 7.05, Slack(game));
    return game.GameTime();
}
}  // namespace

TEST(StaffPairs, EachPickMakesThePairReactWalkOffAndTheThirdWins) {
    // Angles are in degrees and may be negative, as they go through Wrapped before use. A pick of
    // 1 means the first employee of the pair and 2 the second, wherever their buttons stand.
    struct Path {
        int position;
        std::vector<int> picks;  // FireCustomer's argument per pair
        bool secondOnTheLeft;    // the panel's first button passes 2
        float arrival;
        float exitFirst, exitSecond;
    };
    // The fire level runs twice, with mixed picks and with the same pick three times, so the
    // result cannot hang on one pattern of answers.
    const Path paths[] = {
        {kPromote, {1, 2, 1}, false, -90.0f, 0.0f, 180.0f},
        {kFire, {2, 1, 2}, true, 188.0f, 90.0f, -90.0f},
        {kFire, {1, 1, 1}, true, 188.0f, 90.0f, -90.0f},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.position);
        PlayHarness game = PlayHarness::FromSave(SaveAt(p.position));
        // Not const, because each pick moves it on to the next pair's start.
        double walkIn = OpenThePairs(game, p.position);
        EmployeePairLevel& level = Level(p.position);
        for (int pair = 0; pair < 3; ++pair) {
            SCOPED_TRACE(pair);
            // Employees are stored pair after pair, so pair 0 uses indices 0 and 1, and pair 2
            // uses 4 and 5.
            eng::GameObject& first = level.Customers[2 * pair]->Owner();
            eng::GameObject& second = level.Customers[2 * pair + 1]->Owner();
            EXPECT_NEAR(Until(game, walkIn, [&] { return level.OptionsArray[pair]->ActiveSelf(); }), 1.5, Slack(game));
            EXPECT_TRUE(Near(first.Position(), level.StandPositions[0]->Position()));
            // The turn to face the boss is given 0.3 s after arrival; the headings are read once
            // it is over.
            game.Seconds(0.3);
            EXPECT_NEAR(Heading(first), Wrapped(p.arrival), 0.5f);
            EXPECT_NEAR(Heading(second), Wrapped(p.arrival), 0.5f);
            EXPECT_EQ(EqualsOf(level.Customers[2 * pair]), 1);
            EXPECT_TRUE(game.IsShown("Canvas/PromoteText"));

            const int pick = p.picks[pair];
            // Where the buttons are swapped, 3 - pick turns 1 into 2 and 2 into 1, so picking
            // employee 2 in the fire level taps Option1.
            const int button = p.secondOnTheLeft ? 3 - pick : pick;
            const double tap =
                Choose(game, std::string(level.OptionsArray[pair]->Path()) + "/Option" + std::to_string(button));
            game.Step(2);
            EXPECT_FALSE(level.OptionsArray[pair]->ActiveSelf()) << "the panel hides at the pick";
            EXPECT_EQ(EqualsOf(level.Customers[2 * pair]), pick == 1 ? 2 : 3);
            EXPECT_EQ(EqualsOf(level.Customers[2 * pair + 1]), pick == 1 ? 3 : 2);
            if (pair < 2) {
                // Pairs 0 and 1 have a successor, at index 2 or 4. For the last pair this index
                // would be 6, past the six employees, hence the check around it.
                eng::GameObject& next = level.Customers[2 * pair + 2]->Owner();
                // A copy of the position, taken while the next employee still waits, so that any
                // later movement shows as a difference.
                const glm::vec3 waiting = next.Position();
                // The walk starts at 2.5 s and shows its first step a frame later.
                EXPECT_NEAR(Until(game, tap, [&] { return !Near(next.Position(), waiting); }), 2.5,
                            Slack(game) + game.FrameTime())
                    << "the next pair walks in 2.5 s after the pick";
                // The start is worked out from the tap, not from the frame on which movement was
                // seen, because that frame comes one later and the lag would carry over into the
                // next pair's 1.5 s.
                walkIn = tap + 2.5;
                EXPECT_EQ(EqualsOf(level.Customers[2 * pair]), 4);
                game.Seconds(0.3);
                EXPECT_NEAR(Heading(first), Wrapped(p.exitFirst), 0.5f);
                EXPECT_NEAR(Heading(second), Wrapped(p.exitSecond), 0.5f);
                continue;
            }
            // After the third pick the same 2.5 s leads to the win instead of another walk-in.
            EXPECT_NEAR(Until(game, tap, LevelEnded), 2.5, Slack(game));
        }
        EXPECT_EQ(level.CustomerIndex, 7);
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        EXPECT_FALSE(GameManager::LevelFailedBool);
    }
}

TEST(StaffPairs, TheWinSavesTheNextLevelTheSalaryAndTheAngelMeter) {
    for (const int position : {kPromote, kFire}) {
        SCOPED_TRACE(position);
        PlayHarness game = PlayHarness::FromSave(SaveAt(position));
        OpenThePairs(game, position);
        EmployeePairLevel& level = Level(position);
        // There is no wait between the picks, so the loop leaves it to Choose to hold until each
        // panel's button can be tapped. Option1 is the first employee in the promote level and the
        // second in the fire level; the win does not depend on which.
        for (int pair = 0; pair < 3; ++pair) Choose(game, std::string(level.OptionsArray[pair]->Path()) + "/Option1");
        ASSERT_TRUE(game.RunUntil(LevelEnded, 10.0));
        ExpectSavedAfterResultPage(game, position);
    }
}
