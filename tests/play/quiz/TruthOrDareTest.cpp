// Truth or dare played through the real game from a save at its position (79): the five ends, the
// asset swaps' delays, joining only for a watched video, and truth and dare sharing one asset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FakeAdverts.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/levels/home_family_quiz/TruthOrDareController.h"
#include "tests/play/resultpage/ResultPageFixture.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
// Plays one level by tapping its answers and measures, in game seconds, when the director switches
// to the next asset. Open starts the level, Join picks the option that needs a rewarded video, and
// Choose returns the moment from which the following delay is counted. The asset index shows how
// far the story has come: 1 after joining, 3 after truth or dare, and 2 or 4 to 7 for the ends.
// Each path builds its own game, so it starts at the level's position again.
constexpr int kPosition = 79;
constexpr const char* kTapToStart = "TruthOrDare/Canvas/TapToStart";
constexpr const char* kGoHome = "Stage0/Option1";
constexpr const char* kJoin = "Stage0/Option2";
constexpr const char* kTruth = "Stage1/Option1";
constexpr const char* kDare = "Stage1/Option2";

TruthOrDareController& Level() {
    EXPECT_TRUE(TruthOrDareController::Instance) << "no truth or dare level";
    return *TruthOrDareController::Instance;
}

// Being assigned is not enough: the director must hold this asset and be running. A missing
// director counts as not playing, so the function can be polled while the level is still changing.
bool Playing(int index) {
    const TruthOrDareController& level = Level();
    return level.PlayableDir_1 && level.PlayableDir_1->Asset == level.PlayableAssets.at(index) &&
           level.PlayableDir_1->IsPlaying();
}

// Joins the others for a watched video; returns the game time the video ended.
double Join(PlayHarness& game) {
    Choose(game, kJoin);
    EXPECT_TRUE(game.Called("DisplayRvGiveRewardAndNoAdPopup(suspenselevel)"));
    // The time is read before the video finishes, so the delay that follows counts from the end of
    // the video and not from the tap on the join option.
    const double at = game.GameTime();
    game.Adverts().FinishLast(eng::AdOutcome::Watched);
    return at;
}

void Open(PlayHarness& game) {
    Begin(game);
    game.WaitUntilShown(kTapToStart, 5.0).Tap(kTapToStart);
}
}  // namespace

TEST(TruthOrDare, EachOfTheFiveEndsWinsOrLosesAsItsAssetSays) {
    struct Path {
        std::vector<const char*> answers;  // after joining, when the first is not go home
        int finalAsset;
        bool won;
    };
    // The two ends of a branch differ in the last answer alone: truth leads to asset 4 or 5 and
    // dare to 6 or 7, the first of each pair being the win.
    const Path paths[] = {
        {{kGoHome}, 2, true},
        {{kTruth, "Stage2/Option1"}, 4, true},
        {{kTruth, "Stage2/Option2"}, 5, false},
        {{kDare, "Stage3/Option1"}, 6, true},
        {{kDare, "Stage3/Option2"}, 7, false},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.answers.back());
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        Open(game);
        double at = 0;
        // Going home is answered on the same first panel as joining, so that path must not join
        // first.
        if (p.answers.front() != kGoHome) {
            at = Join(game);
            EXPECT_NEAR(SecondsUntil(game, at, [] { return Playing(1); }), 0.1, Slack(game));
        }
        // Each answer overwrites the time, so the 1.5 s below count from the last one. For truth
        // and then its first option, that is the tap on Stage2/Option1.
        for (const char* answer : p.answers) at = Choose(game, answer);
        EXPECT_NEAR(SecondsUntil(game, at, [&] { return Playing(p.finalAsset); }), 1.5, Slack(game));
        EXPECT_TRUE(game.RunUntil(LevelEnded, 5.0)) << game.LogText();
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        EXPECT_EQ(GameManager::LevelFailedBool, !p.won);
    }
}

TEST(TruthOrDare, TruthAndDarePlayOneAssetAndOpenTheirOwnAnswers) {
    struct Case {
        const char* choice;
        bool truth;
        const char* panel;
        const char* other;
        const char* shownText;
        const char* hiddenText;
    };
    // Both rows expect asset 3, so the asset cannot tell the choices apart; the flag, the text and
    // the panel that opens have to.
    const Case cases[] = {
        {kTruth, true, "TruthOrDare/Canvas/Stage2", "TruthOrDare/Canvas/Stage3", "Canvas/KissText_1", "KissText_2"},
        {kDare, false, "TruthOrDare/Canvas/Stage3", "TruthOrDare/Canvas/Stage2", "Canvas/KissText_2", "KissText_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        Open(game);
        Join(game);
        const double at = Choose(game, c.choice);
        EXPECT_NEAR(SecondsUntil(game, at, [] { return Playing(3); }), 1.5, Slack(game));
        EXPECT_EQ(Level().Truth, c.truth);
        EXPECT_TRUE(game.IsShown(c.shownText));
        EXPECT_FALSE(game.IsShown(c.hiddenText));
        game.WaitUntilShown(c.panel, 5.0);
        // Checked once the right panel is open. Earlier, the other panel could be hidden just
        // because neither had opened yet.
        EXPECT_FALSE(game.IsShown(c.other));
    }
}

TEST(TruthOrDare, JoiningNeedsAWatchedVideoAndGoingHomeHidesThePanelAfterItsPulse) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    game.Adverts().SetRewardedReady(false);
    Open(game);
    Choose(game, kJoin);
    // Two seconds are far longer than the 0.1 s join delay, so a swap started without a video
    // would show by now.
    game.Seconds(2.0);
    EXPECT_TRUE(game.IsShown("TruthOrDare/Canvas/Stage0")) << "no video: the panel stays open";
    EXPECT_NE(Level().PlayableDir_1->Asset, Level().PlayableAssets.at(1)) << "and the join asset does not play";
    const double at = Choose(game, kGoHome);
    // Together with the next check this pins the pulse from both sides: the panel is still there
    // at 0.9 s and gone at about 1.0 s after the tap.
    game.Seconds(0.9);
    EXPECT_TRUE(game.IsShown("TruthOrDare/Canvas/Stage0"));
    EXPECT_NEAR(SecondsUntil(game, at, [&] { return !game.IsShown("TruthOrDare/Canvas/Stage0"); }), 1.0, Slack(game));
    EXPECT_TRUE(game.RunUntil(LevelEnded, 5.0));
    EXPECT_TRUE(GameManager::LevelCompletedBool);
}
