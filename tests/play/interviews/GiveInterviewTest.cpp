// The player's own job interview played through the real game: the two-stage layout (level 47 at
// position 60, interviewer 1) and the three-stage layout with the dance (level 105 at position 95,
// interviewer 2). Every answer path is a row; times are game time at a fixed frame time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/levels/storyline/GiveInterviewController.h"
#include "tests/play/interviews/InterviewPlay.h"

using namespace levelplay;
using namespace interviewplay;

namespace {
constexpr int kTwoStages = 60;
constexpr int kThreeStages = 95;
// The trailing slash lets child names be appended directly.
constexpr const char* kScreen = "Canvas/JobCall/Screen/";

// Looks the instance up on each call, because every row of the tests below starts a new game.
GiveInterviewController& Level() { return *GiveInterviewController::Instance; }

bool LineShown(int k) {
    const auto& lines = Level().BossTextArray;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (lines[i]->ActiveSelf() != (i == k)) return false;
    }
    return true;
}

// Looks at panel `i` alone and says nothing about the other panels.
bool PanelShown(int i) { return Level().OptionsArray[i]->ActiveSelf(); }

// From the start to the lift: the form 0.5 s in, the call at 2.5 s; the lift, then line 0 1.5 s
// later and the first panel 1.5 s after that. Returns the game time of the first panel.
double OpenTheCall(PlayHarness& game) {
    Begin(game);
    const double start = game.GameTime();
    const std::string screen = kScreen;
    // The waits run the game forward, so they must stand in the order the events happen. Both are
    // measured from `start`, which means the call comes 2.0 s after the form.
    EXPECT_NEAR(Until(
                    game, start, [&] { return game.IsShown(screen + "ApplyForJob"); }, true),
                0.5, Slack(game));
    EXPECT_NEAR(Until(
                    game, start, [&] { return game.IsShown(screen + "CallingInLaptop"); }, true),
                2.5, Slack(game));
    // The lift becomes the new zero for the two waits below, so the panel's 3.0 s already includes
    // the line's 1.5 s.
    const double lift = Choose(game, screen + "CallingInLaptop/CallButton");
    EXPECT_NEAR(Until(
                    game, lift, [] { return LineShown(0); }, true),
                1.5, Slack(game));
    EXPECT_NEAR(Until(
                    game, lift, [] { return PanelShown(0); }, true),
                3.0, Slack(game));
    return game.GameTime();
}
}  // namespace

TEST(GiveInterview, EveryAnswerPlaysItsLinesInOrderAndWinsOnce) {
    struct Step {
        const char* button;
        int line;          // the interviewer's line the answer brings
        double lineAfter;  // seconds from the tap
        int panel;         // the panel that opens next, or -1 for the end
        // Counted from the tap, not from the line: 2.5 with the line at 1.0 leaves 1.5 s between
        // them. The two-stage ending is shorter, 2.25 - 1.0 = 1.25 s.
        double nextAfter;  // seconds from the tap to that panel or the win
        // The animator state expected after the tap; rows that leave it out stay null and skip
        // that check.
        const char* dance = nullptr;
    };
    struct Path {
        int position;
        std::vector<Step> steps;
    };
    // Each path pairs first answers with first and second with second, so every button is tapped
    // once without playing every combination. The save test further down plays mixed ones.
    const Path paths[] = {
        {kTwoStages, {{"Stage1/Option1", 1, 1.0, 1, 2.5}, {"Stage2/Option1", 2, 1.0, -1, 2.25}}},
        {kTwoStages, {{"Stage1/Option2", 1, 1.0, 1, 2.5}, {"Stage2/Option2", 3, 1.0, -1, 2.25}}},
        {kThreeStages,
         {{"Stage1/Option1", 2, 6.0, 1, 7.5},
          {"Stage2/Answer_1_G", 2, 5.5, 2, 7.0, "Dance1"},
          {"Stage3/Option1", 3, 1.0, -1, 2.5}}},
        {kThreeStages,
         {{"Stage1/Option2", 1, 1.0, 1, 2.5},
          {"Stage2/Answer_2_G", 2, 5.5, 2, 7.0, "Dance2"},
          {"Stage3/Option2", 4, 1.0, -1, 2.5}}},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.steps.back().button);
        PlayHarness game = PlayHarness::FromSave(SaveAt(p.position));
        OpenTheCall(game);
        for (const Step& s : p.steps) {
            SCOPED_TRACE(s.button);
            const double tap = Choose(game, s.button);
            if (s.dance) {
                EXPECT_NEAR(Until(
                                game, tap, [&] { return StateOf(Level().PlayerObject.Get()) == s.dance; }, true),
                            1.5, Slack(game) + 0.1);
            }
            EXPECT_NEAR(Until(
                            game, tap, [&] { return LineShown(s.line); }, true),
                        s.lineAfter, Slack(game));
            // A step with a next panel ends here; only the last one, marked -1, goes on to wait
            // for the end of the level.
            if (s.panel >= 0) {
                EXPECT_NEAR(Until(
                                game, tap, [&] { return PanelShown(s.panel); }, true),
                            s.nextAfter, Slack(game));
                continue;
            }
            EXPECT_NEAR(Until(game, tap, LevelEnded, true), s.nextAfter, Slack(game));
        }
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        EXPECT_FALSE(GameManager::LevelFailedBool);
    }
}

TEST(GiveInterview, InterviewerTwoAloneIsOnTheCallWithHisTitleAndTalks) {
    PlayHarness game = PlayHarness::FromSave(SaveAt(kThreeStages));
    OpenTheCall(game);
    GiveInterviewController& level = Level();
    // The arrays count from 0, so index 1 is interviewer 2 and index 0 has to stay hidden, for the
    // figures and the profile pictures alike.
    EXPECT_FALSE(level.BossAnimators[0]->Owner().ActiveSelf());
    EXPECT_TRUE(level.BossAnimators[1]->Owner().ActiveSelf());
    EXPECT_FALSE(level.BossProfilePics->Child(0)->ActiveSelf());
    EXPECT_TRUE(level.BossProfilePics->Child(1)->ActiveSelf());
    EXPECT_EQ(level.JobTitle->Value, level.JobTitleString[1]);
    // Gives the animator a moment to reach its talking state after the first panel opens.
    game.Seconds(0.2);
    EXPECT_EQ(StateOf(level.BossAnimators[1].Get()), "Talk");
}

TEST(GiveInterview, ADanceMovesHerAndTheCameraToTheirMarkersAndBack) {
    PlayHarness game = PlayHarness::FromSave(SaveAt(kThreeStages));
    OpenTheCall(game);
    // The second option is the quicker way to the dance: its next panel opens after 2.5 s, against
    // 7.5 s for the first.
    Choose(game, "Stage1/Option2");
    const double tap = Choose(game, "Stage2/Answer_1_G");
    GiveInterviewController& level = Level();
    eng::GameObject& dancer = level.PlayerObject->Owner();
    // Markers 2 and 3 are the dance places of the dancer and the camera, 0 and 1 their places
    // before and after. The camera is checked on the frame the dancer arrives, so it has to be
    // there by then too.
    Until(game, tap, [&] { return Near(dancer.Position(), level.AllPositions[2]->Position()); });
    EXPECT_TRUE(Near(level.CameraObject->Position(), level.AllPositions[3]->Position()));
    EXPECT_TRUE(LineShown(-1)) << "no line while she dances";
    Until(game, tap, [&] { return Near(dancer.Position(), level.AllPositions[0]->Position()); });
    EXPECT_TRUE(Near(level.CameraObject->Position(), level.AllPositions[1]->Position()));
    game.Seconds(0.2);
    EXPECT_EQ(StateOf(level.PlayerObject.Get()), "Idle");
}

TEST(GiveInterview, TheWinSavesTheNextLevelTheSalaryAndTheAngelMeter) {
    for (const int position : {kTwoStages, kThreeStages}) {
        SCOPED_TRACE(position);
        PlayHarness game = PlayHarness::FromSave(SaveAt(position));
        OpenTheCall(game);
        // The number of answers follows the layout, one per stage, and the options are mixed
        // because any of them leads to the win.
        const std::vector<const char*> answers =
            position == kTwoStages ? std::vector<const char*>{"Stage1/Option1", "Stage2/Option2"}
                                   : std::vector<const char*>{"Stage1/Option2", "Stage2/Answer_2_G", "Stage3/Option1"};
        // No wait stands between the taps, although the next panel opens seconds later; the loop
        // relies on `Choose` to last until its button can be tapped.
        for (const char* answer : answers) Choose(game, answer);
        // Fatal, since the result page checked next comes only after the level has ended. The
        // longest ending takes 2.5 s from the last tap, well within the 10 s limit.
        ASSERT_TRUE(game.RunUntil(LevelEnded, 10.0));
        ExpectSavedAfterResultPage(game, position);
    }
}
