// What the prank levels' play tests share: the path table, the same level created again in the same
// run (the result page's replay), the save the result page leaves after a prank's end, and the
// check of a level's animator states.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Resource.h"
#include "engine/platform/FakeAnalyticsSdk.h"
#include "game/core/GameManager.h"
#include "game/core/LevelCompletePage.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

namespace prankplay {

// The replay reloads the scene; `instance` is the level class's `Instance`. The new level may sit
// where the old one was, so the old one's going is what tells them apart.
template <typename Level>
void Replay(PlayHarness& game, const eng::Ref<Level>& instance) {
    const eng::Ref<Level> before = instance;  // tests false once that level is gone
    game.WaitUntilShown("ResultPage/Panel/Screen/ReplayBtn").Tap("ResultPage/Panel/Screen/ReplayBtn");
    EXPECT_TRUE(game.RunUntil([&] { return !before && instance && instance->Started(); }, 5.0))
        << "the replay did not create the level again\n"
        << game.LogText();
}

// How often the level start has been reported to the analytics SDK in this run.
inline int StartsReported(const PlayHarness& game) {
    const std::vector<std::string>& calls = game.AnalyticsSdk().Calls();
    return static_cast<int>(std::count_if(
        calls.begin(), calls.end(), [](const std::string& call) { return call.rfind("Progression(start", 0) == 0; }));
}

// After a prank's end: the result page's Next, and the save it leaves: the next position, and the
// meter the prank rule fills (savage after a win, with the salary paid; angel after a loss).
inline void ExpectSavedAfterResultPage(PlayHarness& game, int position, bool won) {
    const GameData before = *game.SavedData();
    ASSERT_TRUE(game.RunUntil([&] { return LevelCompletePage::Instance != nullptr; }, 5.0)) << game.LogText();
    const int salary = 250 + 50 * game.Manager().SalaryRange;
    game.WaitUntilShown("ResultPage/Panel/Screen/NextButton", 10.0).Tap("ResultPage/Panel/Screen/NextButton");
    game.Seconds(1.0);
    const std::optional<GameData> saved = game.SavedData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CurrentLevel, position + 1);
    if (won) {
        EXPECT_GT(saved->SavagePAFillValue, before.SavagePAFillValue);
        EXPECT_EQ(saved->AnglePAFillValue, before.AnglePAFillValue);
        EXPECT_EQ(saved->GameCoins, before.GameCoins + salary);
    } else {
        EXPECT_GT(saved->AnglePAFillValue, before.AnglePAFillValue);
        EXPECT_EQ(saved->SavagePAFillValue, before.SavagePAFillValue);
    }
}

// One row of a prank's path table: the presses (or a handler called directly, for a panel no step
// shows), the seconds from the last press to the end, how it ends, and the checkpoint it leaves.
enum class End { StageTwo, Lost, Won };
struct Path {
    const char* name;
    std::vector<const char*> choices;
    double at;
    End end;
    int32_t checkpoint;
    std::function<void()> direct = nullptr;
};

// Plays each path from a new game at `position`: `start` takes it to stage 1, `stageTwoOpen` tells
// when stage 2 is offered, `checkpoint` is the level's `LevelProgressIndex`.
inline void PlayPaths(int position, const std::vector<Path>& paths, const std::function<void(PlayHarness&)>& start,
                      const std::function<bool(PlayHarness&)>& stageTwoOpen, const int32_t& checkpoint) {
    using namespace levelplay;
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        PlayHarness game = PlayHarness::AtPosition(position);
        start(game);
        EXPECT_TRUE(GameManager::PrankLevelPlaying);
        double pressedAt = 0;
        for (const char* choice : p.choices) pressedAt = Choose(game, choice);
        if (p.direct) {
            pressedAt = game.GameTime();
            p.direct();
        }
        const double took = p.end == End::StageTwo ? SecondsUntil(game, pressedAt, [&] { return stageTwoOpen(game); })
                                                   : SecondsUntil(game, pressedAt, LevelEnded);
        EXPECT_NEAR(took, p.at, Slack(game));
        EXPECT_EQ(checkpoint, p.checkpoint);
        if (p.end == End::StageTwo) {
            EXPECT_FALSE(LevelEnded());
            continue;
        }
        EXPECT_EQ(GameManager::LevelCompletedBool, p.end == End::Won);
        EXPECT_EQ(GameManager::LevelFailedBool, p.end == End::Lost);
    }
}

// A controller's states behind the "Equals" values a level sets and the states it names: each there,
// with a caption (and a clip where the rig's shared clips give one).
struct Rig {
    const char* path;
    std::vector<int> values;
    std::vector<const char*> named;
};

inline void ExpectStatesWithCaptions(const std::vector<Rig>& rigs) {
    PlayHarness::Options options;
    options.loadGame = false;
    PlayHarness game(options);
    for (const Rig& rig : rigs) {
        SCOPED_TRACE(rig.path);
        const auto controller = eng::Resources::Load<eng::AnimatorController>(rig.path);
        ASSERT_TRUE(controller) << game.LogText();
        for (const int equals : rig.values) {
            const eng::AnimatorState* state = levelplay::StateFor(*controller, equals);
            ASSERT_TRUE(state) << "no state for Equals " << equals;
            EXPECT_TRUE(state->clip) << state->name;
            EXPECT_FALSE(state->caption.empty()) << state->name;
        }
        for (const char* name : rig.named) {
            const int index = controller->FindState(name);
            ASSERT_GE(index, 0) << name;
            EXPECT_FALSE(controller->states[index].caption.empty()) << name;
        }
    }
}

}  // namespace prankplay
