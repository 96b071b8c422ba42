// The girl's warning to stay away from the boss, played through the game from a save at its position
// (87): the tap at the warning timeline's pause, then forget him (won) or go to him and either line
// to him (lost). The office stays hidden all the way.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "tests/play/bosslife/BossLifePlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;

namespace {
bool OfficeShown(const PlayHarness& game) {
    return game.IsShown("MainCamera") || game.IsShown("PlayerRig") || game.IsShown("BossRig");
}
}  // namespace

TEST(StayAway, ForgettingHimWinsAndEitherLineToHimLosesOnItsOwnLine) {
    struct Path {
        const char* first;
        const char* second;  // null: no second scene
        const char* line;    // the player's line or reply that shows
        const char* notLine;
        double at;  // from the last answer
        bool won;
    };
    const Path paths[] = {
        {"ForgetOrGo/Option1", nullptr, "Canvas/PAReply", "Canvas/StillLove", 5.5, true},
        {"ForgetOrGo/Option2", "WhatToSay/Option1", "Canvas/StillLove", "Canvas/LetsGetTogether", 7.5, false},
        {"ForgetOrGo/Option2", "WhatToSay/Option2", "Canvas/LetsGetTogether", "Canvas/StillLove", 7.5, false},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.second ? p.second : p.first);
        const GameData save = bosslife::SaveAt(87);
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        EXPECT_FALSE(OfficeShown(game)) << "the office camera and both rigs are hidden";
        EXPECT_NEAR(SecondsUntilShown(game, "StayAway/Canvas/TapToStart"), 0.5, Slack(game));
        game.Seconds(3.0);
        EXPECT_FALSE(game.IsShown("Canvas/GirlWarning")) << "nothing moves past the pause before the tap";
        const double tapped = Choose(game, "StayAway/Canvas/TapToStart");
        EXPECT_NEAR(SecondsUntil(game, tapped, [&] { return game.IsShown("Canvas/ForgetOrGo"); }), 3.5, Slack(game));
        EXPECT_FALSE(game.IsShown("Canvas/GirlWarning")) << "the warning goes as the answers open";
        double last = Choose(game, p.first);
        if (p.second) {
            EXPECT_NEAR(SecondsUntil(game, last, [&] { return game.IsShown("Canvas/WhatToSay"); }), 3.5, Slack(game))
                << "the go-to-him scene plays up to its answers";
            last = Choose(game, p.second);
        }
        bool lineShown = false, otherShown = false;
        EXPECT_NEAR(SecondsUntil(game, last,
                                 [&] {
                                     lineShown |= game.IsShown(p.line);
                                     otherShown |= game.IsShown(p.notLine);
                                     return LevelEnded();
                                 }),
                    p.at, Slack(game));
        EXPECT_TRUE(lineShown);
        EXPECT_FALSE(otherShown);
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        EXPECT_FALSE(game.IsShown("Canvas/PAReply")) << "her reply goes before the result";
        EXPECT_FALSE(OfficeShown(game)) << "the office stays hidden until the scene reloads";
        ExpectResultSave(game, save, p.won);
    }
}
