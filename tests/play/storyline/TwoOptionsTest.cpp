// The two-option timeline levels played from saves at their positions: the intro stopped and
// replayed by the tap, the cup until the question, each answer's timeline to its end, and the coffee
// level's painting between its answer and `timeline1`, one answer per showing of its panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/changeAlpha.h"
#include "game/levels/office/PaintWallControllerMiniGame.h"
#include "game/levels/storyline/CoffieeLevelSimpleTimelineLevelWith2OptionsCallbacks.h"
#include "tests/play/office/ChorePlay.h"
#include "tests/play/storyline/StoryPlay.h"

using namespace levelplay;

namespace {
// Needs the level to be made already, with a TimelinePlayer on its root object: the component is
// dereferenced on return. The reference belongs to the level and is good only as long as the level
// lives.
eng::TimelinePlayer& Director(PlayHarness& game, const std::string& level) {
    eng::GameObject* root = game.Find(level);
    EXPECT_TRUE(root) << level;
    return *root->GetComponent<eng::TimelinePlayer>();
}

// False covers a missing holder, a missing cup and a hidden one alike, so a check that the cup has
// gone means something only after an earlier check that it was there. ActiveInHierarchy also
// counts a cup under an inactive parent as hidden.
bool CupShown(PlayHarness& game) {
    const PlayerHoldingObjects* things = game.Manager().PlayerHoldings.Get();
    return things && things->CoofeeCup && things->CoofeeCup->ActiveInHierarchy();
}

// The opacity of the screen fade, 0 when no fade is showing. A changeAlpha without an image also
// reads as 0, and its Instance must exist before the call.
float FadeAlpha() {
    const eng::UiImage* image = changeAlpha::Instance->Owner().GetComponent<eng::UiImage>();
    return image ? image->Colour.a : 0.0f;
}
}  // namespace

// The levels share one length: 2.5 s from the answer to the end, won or lost. CoffeeWall appears
// here only with Option2, because its Option1 leads to the painting, which has its own test below.
TEST(TwoOptions, EachAnswerPlaysItsTimelineToItsEndAndTheResultPageSaves) {
    struct Path {
        const char* level;
        int position;
        const char* answer;
        bool won;
    };
    const Path paths[] = {
        {"CoffeeForManager", 42, "Option1", true}, {"CoffeeForManager", 42, "Option2", false},
        {"PoolInvite", 59, "Option1", true},       {"ClientVisit", 122, "Option2", false},
        {"DayOff", 108, "Option1", true},          {"SpiltCoffee", 123, "Option2", false},
        {"CoffeeWall", 56, "Option2", false},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(std::string(p.level) + " " + p.answer);
        const GameData before = storyplay::SaveAt(p.position, 5);
        PlayHarness game = PlayHarness::FromSave(before);
        storyplay::Open(game, p.level);
        // Choose gives the game time of the tap, so the 2.5 s run from the answer itself and not
        // from the checks after it.
        const double at = Choose(game, std::string(p.level) + "/Canvas/Answers/" + p.answer);
        EXPECT_FALSE(game.IsShown(std::string(p.level) + "/Canvas/Answers")) << "the panel hides with the answer";
        EXPECT_NEAR(SecondsUntil(game, at, LevelEnded), 2.5, Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        storyplay::ExpectSaved(game, before, p.won, 5);
    }
}

// Tells a stopped intro from a paused one. The intro halts at 0.5 s for the tap button; a resumed
// timeline would read about 0.5 just after the tap, while a replayed one reads under 0.1. The
// question is then timed over the replay, 3 s from the frame after the tap.
TEST(TwoOptions, TheIntroStopsAtHalfASecondAndTheTapReplaysItFromItsStartWithTheCupUntilTheQuestion) {
    PlayHarness game = PlayHarness::FromSave(storyplay::SaveAt(42, 5));
    Begin(game);
    EXPECT_TRUE(CupShown(game)) << "the cup from the level's start";
    EXPECT_NEAR(SecondsUntilShown(game, "CoffeeForManager/Canvas/TapToStart"), 0.5, Slack(game));
    eng::TimelinePlayer& director = Director(game, "CoffeeForManager");
    EXPECT_FALSE(director.IsPlaying()) << "stopped, not paused";
    // The game's own camera and boss are off by the time the tap button shows.
    EXPECT_FALSE(game.Manager().CameraReff->ActiveSelf());
    EXPECT_FALSE(game.Manager().BossParentReff->ActiveSelf());
    game.Tap("CoffeeForManager/Canvas/TapToStart");
    game.Step();
    EXPECT_TRUE(director.IsPlaying());
    EXPECT_LT(director.CurrentTime(), 0.1) << "the intro replays from its start";
    EXPECT_NEAR(SecondsUntilShown(game, "CoffeeForManager/Canvas/Answers"), 3.0, Slack(game));
    EXPECT_FALSE(CupShown(game)) << "the cup goes at the question";
}

// Position 59 is PoolInvite and 122 is ClientVisit. Playing one level that hides the area and one
// that keeps it shows that the setting belongs to the level and not to the kind of level.
TEST(TwoOptions, TheSportsAreaHidesOnlyWhereTheLevelSaysSo) {
    for (const auto& [position, hidden] : {std::pair{59, true}, std::pair{122, false}}) {
        PlayHarness game = PlayHarness::FromSave(storyplay::SaveAt(position, 5));
        Begin(game);
        game.Step();
        EXPECT_EQ(game.Manager().SportsAreaParent->ActiveSelf(), !hidden) << position;
    }
}

// Option1 keeps the panel up until the fade swaps the scene for the painting, so a second tap can
// still land on it. That tap must change nothing: one fade, the intro's asset still on the
// director, and no level end while the painting is open. Only the finished painting puts timeline1
// on the director.
TEST(TwoOptions, TheCoffeeAnswerPaintsBehindOneFadeThenPlaysTimelineOneAndASecondTapIsRefused) {
    PlayHarness game = PlayHarness::FromSave(storyplay::SaveAt(56, 5));
    storyplay::Open(game, "CoffeeWall");
    auto& level = *game.Find("CoffeeWall")->GetComponent<CoffieeLevelSimpleTimelineLevelWith2OptionsCallbacks>();
    eng::TimelinePlayer& director = Director(game, "CoffeeWall");
    // The asset held before the answer is the reference: as long as the director still has it,
    // neither outcome has begun.
    const auto intro = director.Asset;
    Choose(game, "CoffeeWall/Canvas/Answers/Option1");
    game.Seconds(0.3);
    ASSERT_TRUE(game.IsShown("CoffeeWall/Canvas/Answers")) << "the panel stays up until the swap";
    game.Tap("CoffeeWall/Canvas/Answers/Option2");  // the other answer, behind the coming fade

    // Counts the starts of fades, not the frames they last: `dark` remembers the previous sample,
    // so alphas of 0, 0.4, 0.9, 0 add one. A second fade adds another only if a sample at 0 lies
    // between the two.
    int fades = 0;
    bool dark = false;
    const auto watch = [&] {
        const bool now = FadeAlpha() > 0.0f;
        if (now && !dark) ++fades;
        dark = now;
        EXPECT_EQ(director.Asset, intro) << "no outcome timeline plays before the painting is done";
    };
    // The condition does the sampling as well as the waiting, so the fade is watched right up to
    // the moment the painting opens.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            watch();
            return level.miniGame->Owner().ActiveSelf();
        },
        2.0));
    EXPECT_FALSE(game.IsShown("CoffeeWall/Scene"));
    EXPECT_FALSE(game.IsShown("CoffeeWall/Canvas/Answers"));
    // A further look two seconds into the painting, when the fade count must still be 1 and the
    // director must still hold the intro.
    game.Seconds(2.0);
    watch();
    EXPECT_EQ(fades, 1) << "one fade into the painting";
    EXPECT_FALSE(LevelEnded()) << "the other answer's end never comes while she paints";

    // The two points share z = 29.8 and span 2.6 across and 1.65 up. Scrubbing stops when the
    // director takes timeline1, so the end of the painting is judged by its effect and not by a
    // number of strokes.
    ASSERT_TRUE(choreplay::Scrub(
        game, "CoffeeWall/PaintMiniGame/PaintWall/Tool", {-1.3f, 0.25f, 29.8f}, {1.3f, 1.9f, 29.8f}, 0.15f,
        [&] { return director.Asset == level.timeline1; }, 240.0))
        << game.LogText();
    // Holds because the scrub stops as soon as the asset changes, leaving the new timeline hardly
    // any time to advance.
    EXPECT_LT(director.CurrentTime(), 0.1) << "timeline1 from its start";
    EXPECT_TRUE(game.IsShown("CoffeeWall/Scene"));
    EXPECT_FALSE(level.miniGame->Owner().ActiveSelf());
    EXPECT_TRUE(game.RunUntil(LevelEnded, 5.0));
    EXPECT_TRUE(GameManager::LevelCompletedBool);
}

// The counterpart of the painting answer: one frame after the tap the director already plays
// another asset and the fade image is still at 0.
TEST(TwoOptions, TheCoffeeLevelsOtherAnswerPlaysAtOnceWithoutAFade) {
    PlayHarness game = PlayHarness::FromSave(storyplay::SaveAt(56, 5));
    storyplay::Open(game, "CoffeeWall");
    eng::TimelinePlayer& director = Director(game, "CoffeeWall");
    const auto intro = director.Asset;
    Choose(game, "CoffeeWall/Canvas/Answers/Option2");
    game.Step();
    EXPECT_NE(director.Asset, intro);
    EXPECT_TRUE(director.IsPlaying());
    EXPECT_EQ(FadeAlpha(), 0.0f);
}
