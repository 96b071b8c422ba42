// The dating-app level played through the real game from a save at its position (29): liking the
// match wins 1.6 s after the tap, a wrong like passes the profile over after 2 s, and the end of the
// list loses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/levels/office/FindBossGfController.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr int kPosition = 29;
constexpr const char* kCall = "Dating/Canvas/CallButton/Answer";

std::string Profile(int n) { return "Profiles/Profile" + std::to_string(n); }

// Leaves the game just after the call is answered; the wait, up to 5 s, matters because the button
// is not there as soon as the level begins.
void OpenPhone(PlayHarness& game) {
    Begin(game);
    game.WaitUntilShown(kCall, 5.0).Tap(kCall);
}
}  // namespace

TEST(DatingLevel, TheMatchWinsAndTheEndOfTheListLoses) {
    struct Path {
        std::vector<std::string> taps;
        double endsAfter;  // from the last tap
        bool won;
    };
    // Profile 3 is the match. Rejecting it leaves only profile 4, where a reject ends the list at
    // once, while a like is wrong and ends it only after the 2 s pass-over.
    const Path paths[] = {
        {{Profile(1) + "/Reject", Profile(2) + "/Reject", Profile(3) + "/Like"}, 1.6, true},
        {{Profile(1) + "/Reject", Profile(2) + "/Reject", Profile(3) + "/Reject", Profile(4) + "/Reject"}, 0.0, false},
        {{Profile(1) + "/Reject", Profile(2) + "/Reject", Profile(3) + "/Reject", Profile(4) + "/Like"}, 2.0, false},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.taps.back());
        // Kept unchanged so that the result save can be compared with the state before play.
        const GameData save = PlayHarness::SaveAt(kPosition);
        PlayHarness game = PlayHarness::FromSave(save);
        OpenPhone(game);
        double at = 0;
        // Each tap overwrites the time, so the end is measured from the last one.
        for (const std::string& tap : p.taps) at = Choose(game, tap);
        EXPECT_NEAR(SecondsUntil(game, at, LevelEnded), p.endsAfter + game.FrameTime(), Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        EXPECT_EQ(game.IsShown("PhoneImage/MatchedText"), p.won);
        ExpectResultSave(game, save, p.won);
    }
}

TEST(DatingLevel, AWrongLikePassesTheProfileOverAfterTwoSeconds) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    OpenPhone(game);
    const double at = Choose(game, Profile(1) + "/Like");
    // 1.1 s falls inside the 2 s pass-over, while the message is still up.
    game.Seconds(1.1);
    EXPECT_TRUE(game.IsShown("PhoneImage/NotMathedText"));
    // Counted from the like, so the 1.1 s already played is part of the 2 s.
    EXPECT_NEAR(SecondsUntil(game, at, [&] { return game.IsShown(Profile(2)); }), 2.0 + game.FrameTime(), Slack(game));
    EXPECT_FALSE(game.IsShown("PhoneImage/NotMathedText"));
    EXPECT_TRUE(game.IsShown(Profile(1) + "/Picture/Liked") && game.IsShown(Profile(1) + "/Picture/Rejected"))
        << "both marks stay on the passed-over profile";
    EXPECT_TRUE(game.IsShown("Dots/Dot2"));
    EXPECT_FALSE(game.IsShown("Dots/Dot1"));
    // The index counts from zero while profile and dot names count from one, so 1 means Profile2.
    EXPECT_EQ(FindBossGfController::Instance->index, 1);
    EXPECT_FALSE(LevelEnded());
}
