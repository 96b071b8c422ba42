// The cake levels from saves at their positions: the birthday cake (53, position 86) and the boss
// storyline's surprise cake (65, position 107), played with the cut button as a player holds and
// lets go of it. A miss stops the turntable until the knife's animation restarts it; a line cut
// twice counts once; Done shows from the fifth line; the birthday cake is served 2 s after the last
// line or Done and its serving wins, the boss copy is won 1 s after; getting out loses.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/platform/FakeHaptics.h"
#include "game/core/GameManager.h"
#include "game/levels/home_family_quiz/CakeCutting.h"
#include "game/levels/home_family_quiz/CakeLevel.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr const char* kCut = "Canvas/CutButton";
constexpr const char* kDone = "Canvas/DoneButton";

struct Level {
    int position;
    std::string root;
};
const Level kBirthday{86, "Cake"};
const Level kBoss{107, "CakeBoss"};

// The story up to the cutting: the tap, and for the boss copy the celebrate answer.
void ToTheCutting(PlayHarness& game, const Level& level) {
    Begin(game);
    Choose(game, level.root + "/Canvas/TapToStart");
    if (level.position == kBoss.position) Choose(game, "Canvas/Answers/Option1");
    game.WaitUntilShown(kCut, 15.0);
}

CakeCutting& Cutting() { return *CakeCutting::Instance; }

eng::Animator& Knife(const PlayHarness& game) { return *game.Find("CuttingSet/Knife")->GetComponent<eng::Animator>(); }

float TableAngle(const PlayHarness& game) { return game.Find("CuttingSet/Turntable")->LocalEuler().y; }

bool OverAnUncutLine() {
    const CakeCutting& c = Cutting();
    return c.CanCutNow && c.CutIndex >= 1 && c.CorrectedLines.at(static_cast<size_t>(c.CutIndex - 1)) == 0;
}

// Holds the cut button and lets go, once the turning table brings the knife over a line not cut
// yet (or between two lines).
void CutWhen(PlayHarness& game, bool overALine) {
    ASSERT_TRUE(game.RunUntil(
        [&] { return (overALine ? OverAnUncutLine() : !Cutting().CanCutNow) && CakeLevel::Running()->CanRotateCake; },
        10.0));
    game.Press(kCut);
    EXPECT_FALSE(CakeLevel::Running()->CanRotateCake) << "the press stops the turntable";
    game.Release();
}

// Cuts line after line until `count` are cut.
void CutLines(PlayHarness& game, int count) {
    while (Cutting().Corrected < count && !testing::Test::HasFatalFailure()) CutWhen(game, true);
}
}  // namespace

TEST(Cake, AMissStopsTheTableUntilTheKnifeRestartsItAndALineCutTwiceCountsOnce) {
    PlayHarness game = PlayHarness::AtPosition(kBirthday.position);
    ToTheCutting(game, kBirthday);

    CutWhen(game, false);
    EXPECT_EQ(Knife(game).CurrentStateName(), "Stop");
    const float stoppedAt = TableAngle(game);
    game.Seconds(0.3);
    EXPECT_FLOAT_EQ(TableAngle(game), stoppedAt) << "the table waits for the knife";
    EXPECT_EQ(Cutting().Corrected, 0) << "a miss counts no line";
    const auto* blade = game.Find("CuttingSet/Knife/Hold/Blade")->GetComponent<eng::MeshRenderer>();
    EXPECT_GT(blade->GetMaterial().Colour.r, 0.8f);
    EXPECT_LT(blade->GetMaterial().Colour.g, 0.3f) << "the knife shows red after a miss";
    EXPECT_EQ(game.Haptics().Played().back(), eng::HapticKind::Failure);
    ASSERT_TRUE(game.RunUntil([&] { return Knife(game).CurrentStateName() == "Idle"; }, 1.0));
    EXPECT_TRUE(CakeLevel::Running()->CanRotateCake);
    EXPECT_GT(blade->GetMaterial().Colour.g, 0.8f) << "the knife is steel again";
    game.Step(2);
    EXPECT_NE(TableAngle(game), stoppedAt) << "the table turns again";

    CutWhen(game, true);
    const int line = Cutting().CutIndex;
    EXPECT_EQ(Cutting().Corrected, 1);
    EXPECT_EQ(Knife(game).CurrentStateName(), "Cut");
    EXPECT_TRUE(game.IsShown("CurrectMarks/Cut" + std::to_string(line)));
    EXPECT_FALSE(game.Find("Marks/Mark" + std::to_string(line))->GetComponent<eng::MeshRenderer>()->Enabled());
    // Still over the same line: a second cut there counts nothing more.
    game.Press(kCut).Release();
    EXPECT_EQ(Cutting().CutIndex, line);
    EXPECT_EQ(Cutting().Corrected, 1) << "a line cut twice counts once";
    EXPECT_EQ(Knife(game).CurrentStateName(), "Cut");
    EXPECT_FALSE(game.IsShown(kDone));
}

TEST(Cake, DoneShowsFromTheFifthLineAndTheCakeIsServedOrTheLevelWonAfterTheLastLineOrDone) {
    struct Row {
        Level level;
        bool done;  // Done after the fifth line, else all seven lines
        double endAfter;
    };
    for (const Row& r :
         {Row{kBirthday, true, 2.0}, Row{kBirthday, false, 2.0}, Row{kBoss, true, 1.0}, Row{kBoss, false, 1.0}}) {
        SCOPED_TRACE(r.level.root + (r.done ? ": Done" : ": seven lines"));
        const GameData save = PlayHarness::SaveAt(r.level.position);
        PlayHarness game = PlayHarness::FromSave(save);
        ToTheCutting(game, r.level);
        CutLines(game, 4);
        EXPECT_FALSE(game.IsShown(kDone)) << "no Done before the fifth line";
        CutLines(game, 5);
        EXPECT_TRUE(game.IsShown(kDone));
        double last = game.GameTime();
        if (r.done) {
            last = Choose(game, kDone);
            EXPECT_FALSE(game.IsShown(kDone));
        } else {
            CutLines(game, 7);
            last = game.GameTime();
            EXPECT_TRUE(game.IsShown(kDone)) << "the seventh line shows Done too";
        }
        EXPECT_TRUE(game.IsShown("CuttingSet/Confetti"));
        EXPECT_FALSE(game.IsShown(kCut));
        if (r.level.position == kBirthday.position) {
            EXPECT_NEAR(SecondsUntil(game, last, [&] { return game.IsShown("Cake/Group3"); }), r.endAfter, Slack(game));
            EXPECT_FALSE(game.IsShown("Cake/Group2"));
            EXPECT_FALSE(LevelEnded()) << "the serving scene ends the level";
            ASSERT_TRUE(game.RunUntil(LevelEnded, 5.0));
            EXPECT_TRUE(game.IsShown("Group3/Cheer"));
        } else {
            EXPECT_NEAR(SecondsUntil(game, last, LevelEnded), r.endAfter, Slack(game));
        }
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        ExpectResultSave(game, save, true);
    }
}

TEST(Cake, InTheBossCopyGettingOutLosesTheLevel) {
    const GameData save = PlayHarness::SaveAt(kBoss.position);
    PlayHarness game = PlayHarness::FromSave(save);
    Begin(game);
    Choose(game, "CakeBoss/Canvas/TapToStart");
    const double chosen = Choose(game, "Canvas/Answers/Option2");
    game.Seconds(1.6);
    EXPECT_TRUE(game.IsShown("CakeBoss/GetOutSound"));
    EXPECT_NEAR(SecondsUntil(game, chosen, LevelEnded), 1.5 + 3.5, Slack(game));
    EXPECT_TRUE(GameManager::LevelFailedBool);
    EXPECT_FALSE(game.IsShown(kCut)) << "no cutting on the way out";
    ExpectResultSave(game, save, false);
}
