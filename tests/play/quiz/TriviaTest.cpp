// The boss's trivia, every asset loaded directly (the level order skips the trivia positions): the
// intro and question times, the answers' outcomes and marks, the win's reward and the loss's fail
// page, one answer per panel showing, and the fail page's Continue and Retry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FakeAdverts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/services/MyAnalyticsManager.h"
#include "game/levels/home_family_quiz/TriviaController_1.h"
#include "tests/play/resultpage/ResultPageFixture.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
// Loads trivia assets by number, answers their three questions by tapping, and follows the times,
// marks and pages that come after. Answer finds the right or wrong button from the bindings in the
// content, so the tests need no knowledge of the questions themselves. Choose returns the time of
// each tap, and the next wait is measured from it. Questions are numbered from 1, while the
// controller's arrays start at 0; CustomerIndex is the number of the current question and reaches
// 4 after the third.
constexpr int kTriviaAssets[] = {67, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79};
constexpr int kPosition = 4;  // a trivia position: the game skips on to 5, the test loads the asset
constexpr const char* kFailPage = "Overlays/TriviaFailPage";
constexpr const char* kReward = "Overlays/TriviaRewardPage";
constexpr const char* kConfetti = "Effects/Confetti_1";

std::string Panel(int question) { return "Trivia/Canvas/Question" + std::to_string(question); }

// Valid only once LoadTrivia has brought the level up.
TriviaController_1& Quiz() {
    EXPECT_TRUE(TriviaController_1::Instance) << "no trivia level";
    return *TriviaController_1::Instance;
}

// The answer of `question` that its binding marks right (or the other one), as content wires it.
std::string Answer(int question, bool right) {
    // Question 1 is element 0; at() throws for a question the asset does not have.
    eng::GameObject* panel = Quiz().OptionsArray.at(question - 1).Get();
    // A null panel skips the loop and ends in the failure at the bottom, so a gap in the content
    // is reported and not dereferenced.
    for (int i = 0; panel && i < panel->ChildCount(); ++i) {
        auto* button = panel->Child(i)->GetComponent<eng::Button>();
        // Each child of a panel is expected to be an answer button with exactly two click
        // bindings. The size check also guards the read of the second binding below.
        if (!button || button->OnClick.size() != 2) {
            ADD_FAILURE() << panel->Child(i)->Name() << " has not the trivia's two bindings";
            continue;
        }
        // The second binding's number is 1 on a right answer. Comparing that with the wish serves
        // both cases: for a wrong answer, the first button whose number is not 1 is taken.
        if ((button->OnClick[1].Int == 1) == right) return Panel(question) + "/" + panel->Child(i)->Name();
    }
    ADD_FAILURE() << "question " << question << " has no " << (right ? "right" : "wrong") << " answer";
    return {};
}

void LoadTrivia(PlayHarness& game, int number) { LoadLevelAsset(game, "GameLevels/" + std::to_string(number)); }

// Which of slot k's marks show: "tick", "cross", "" (none) or "both".
std::string MarkOf(PlayHarness& game, const std::string& slot) {
    eng::GameObject* s = game.Find(slot);
    // A name of its own for an absent slot, so it cannot be taken for a slot that shows no mark.
    if (!s || s->ChildCount() < 2) return "missing";
    const bool tick = s->Child(0)->ActiveSelf(), cross = s->Child(1)->ActiveSelf();
    return tick && cross ? "both" : tick ? "tick" : cross ? "cross" : "";
}
}  // namespace

TEST(Trivia, EveryAssetAsksThreeQuestionsAndEndsByTheCountOfRightAnswers) {
    struct Path {
        std::vector<bool> answers;
        bool won;
    };
    // Two right answers or more win, in any order. The rows put the right answers in different
    // places, so a rule that looked only at the last answer would fail.
    const Path paths[] = {
        {{true, true, false}, true}, {{false, true, true}, true},    {{true, false, false}, false},
        {{true, true, true}, true},  {{false, false, false}, false}, {{false, false, true}, false},
    };
    int run = 0;
    for (int number : kTriviaAssets) {
        // Twelve assets over six paths play each path twice. The trace prints the running number,
        // not the row: asset 75 is run 7, and 7 % 6 picks row 1, wrong then right twice.
        const Path& p = paths[run++ % std::size(paths)];
        SCOPED_TRACE("GameLevels/" + std::to_string(number) + " path " + std::to_string(run - 1));
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        LoadTrivia(game, number);
        EXPECT_NEAR(SecondsUntilShown(game, Panel(1)), 4.5, Slack(game)) << "the intro takes 4.5 s";
        EXPECT_TRUE(game.IsShown("Trivia/Canvas/Questions/Bubble1"));
        EXPECT_TRUE(game.IsShown("Trivia/Canvas/ResultMarks"));

        double answeredAt = 0;
        for (int q = 1; q <= 3; ++q) {
            if (q > 1) {
                // Measured from the previous answer, because answeredAt is not replaced until this
                // question has been answered in turn.
                EXPECT_NEAR(SecondsUntil(game, answeredAt, [&] { return game.IsShown(Panel(q)); }), 3.6, Slack(game))
                    << "question " << q << " follows 3.6 s after the answer";
            }
            answeredAt = Choose(game, Answer(q, p.answers[q - 1]));
        }
        std::string expected[3];
        for (int k = 0; k < 3; ++k) expected[k] = p.answers[k] ? "tick" : "cross";
        // Used only to wait, so the result is dropped. The third answer's mark and count are read
        // once the quiz has moved past the last question.
        SecondsUntil(game, answeredAt, [&] { return Quiz().CustomerIndex == 4; });
        int right = 0;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(MarkOf(game, "Trivia/Canvas/ResultMarks/Slot" + std::to_string(k + 1)), expected[k]) << k;
            // The stored status is 1 for right and 0 for wrong, and must agree with the mark on
            // screen for the same question.
            EXPECT_EQ(Quiz().AnswersStatus[k], p.answers[k] ? 1 : 0) << k;
            right += p.answers[k] ? 1 : 0;
        }
        EXPECT_EQ(Quiz().HappyCustomers, right);
        EXPECT_EQ(game.Find("Trivia/Canvas/ScoreBox/AnswersText")->GetComponent<eng::Text>()->Value,
                  std::to_string(right));

        if (p.won) {
            SecondsUntilShown(game, kConfetti);
            // The start for the next measurement. The reward comes 3.0 s after the confetti, so
            // about 6.6 s after the last answer.
            const double confettiAt = game.GameTime();
            EXPECT_NEAR(confettiAt - answeredAt, 3.6, Slack(game)) << "confetti as the last outcome ends";
            EXPECT_NEAR(SecondsUntil(game, confettiAt, [&] { return game.IsShown(kReward); }), 3.0, Slack(game))
                << "the trivia reward 3 s after the confetti";
            EXPECT_FALSE(game.IsShown(kFailPage));
        } else {
            // A loss has no confetti stage: the fail page stands up at the point where a win would
            // start its confetti.
            EXPECT_NEAR(SecondsUntil(game, answeredAt, [&] { return game.IsShown(kFailPage); }), 3.6, Slack(game));
            EXPECT_TRUE(GameManager::LevelFailedBool);
            // The fail page has marks of its own, which must repeat the three outcomes in the
            // order of the questions.
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(MarkOf(game, "TriviaFailPage/Panel/Mark" + std::to_string(k + 1)), expected[k]) << k;
            EXPECT_EQ(game.Find("TriviaFailPage/Panel/Coins/Text")->GetComponent<eng::Text>()->Value,
                      std::to_string(game.Manager().GameCoins));
            EXPECT_FALSE(game.IsShown(kReward));
        }
    }
}

TEST(Trivia, TheBossStopsSpeakingFiveSecondsAfterEachQuestionEvenWhenAnsweredEarly) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    LoadTrivia(game, 67);
    auto* voice = game.Find("GameManager/Sounds/BossSpeakSound_1")->GetComponent<eng::AudioSource>();
    ASSERT_TRUE(voice);
    // A looping sound does not run out by itself, so when it falls silent it has been stopped.
    voice->Loop = true;
    game.WaitUntilShown(Panel(1), 6.0);
    // The test starts the voice itself, so the result does not depend on when the level would play
    // it.
    voice->Play();
    const double askedAt = game.GameTime();
    Choose(game, Answer(1, true));  // answered at once, well inside the 5 s
    EXPECT_TRUE(voice->IsPlaying());
    // The next question comes 3.6 s after an answer, so the stop at 5 s falls when question 2 is
    // already up: neither the answer nor the new panel may cancel it or bring it forward.
    EXPECT_NEAR(SecondsUntil(game, askedAt, [&] { return !voice->IsPlaying(); }), 5.0, Slack(game));
}

TEST(Trivia, APanelTakesOneAnswerPerShowingEvenOnTheLastQuestion) {
    // The first question has another panel after it, the third has only the end of the quiz, so
    // both ways out of a panel get the double tap.
    for (int doubled : {1, 3}) {
        SCOPED_TRACE("double tap on question " + std::to_string(doubled));
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        LoadTrivia(game, 70);
        for (int q = 1; q <= 3; ++q) {
            const std::string right = Answer(q, true);
            Choose(game, right);
            if (q == doubled) {
                // Late enough to be a second tap of its own, early enough that the panel has not
                // yet closed.
                game.Seconds(0.3);
                ASSERT_TRUE(game.IsShown(right)) << "the chosen answer is still up through its pulse";
                game.Tap(right);
            }
            game.RunUntil([&] { return Quiz().CustomerIndex == q + 1; }, 5.0);
            // Gives a second answer time to show up late. After a double tap on question 1 the
            // index must still be 2, not 3, and the count of right answers 1, not 2.
            game.Seconds(0.5);
            EXPECT_EQ(Quiz().CustomerIndex, q + 1);
            EXPECT_EQ(Quiz().HappyCustomers, q);
        }
        EXPECT_EQ(Quiz().AnswersStatus, (std::vector<int32_t>{1, 1, 1}));
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(MarkOf(game, "Trivia/Canvas/ResultMarks/Slot" + std::to_string(k)), "tick") << k;
        // The reward is due about 6.6 s after the last answer, of which some has passed already,
        // so 8 s is ample.
        EXPECT_TRUE(game.RunUntil([&] { return game.IsShown(kReward); }, 8.0)) << game.LogText();
    }
}

TEST(Trivia, TheLeaveQuizPopupGoesWhenTheThirdQuestionIsAnswered) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    LoadTrivia(game, 72);
    game.WaitUntilShown("Trivia/Canvas/CloseButton", 5.0).Tap("Trivia/Canvas/CloseButton");
    EXPECT_TRUE(game.IsShown("Overlays/TriviaClosePopup"));
    // The popup is left open on purpose: the questions go on behind it, and answering one of the
    // first two does not close it.
    for (int q = 1; q <= 2; ++q) {
        Choose(game, Answer(q, true));
        EXPECT_TRUE(game.IsShown("Overlays/TriviaClosePopup")) << "kept through question " << q;
    }
    Choose(game, Answer(3, false));
    // Checked straight after the third answer, without waiting for its outcome: the popup and the
    // button that opens it go with the answer itself.
    EXPECT_FALSE(game.IsShown("Overlays/TriviaClosePopup"));
    EXPECT_FALSE(game.IsShown("Trivia/Canvas/CloseButton"));
}

TEST(TriviaFailPage, ContinueCountsTheTriviaAsCompletedAndMovesOn) {
    GameData save = PlayHarness::SaveAt(kPosition);
    // Starts above zero, so the 0 expected after Continue shows a reset and not a value that was
    // never touched.
    save.BarPercentage = 3;
    PlayHarness game = PlayHarness::FromSave(save);
    LoadTrivia(game, 67);
    // One right answer out of three is a loss, which is what brings up the fail page.
    for (int q = 1; q <= 3; ++q) Choose(game, Answer(q, q == 1));
    game.WaitUntilShown(kFailPage, 8.0);
    // Taken when the fail page is already up, so the differences below come from the Continue tap
    // alone and not from the quiz before it.
    const GameData before = GameData::From(game.Manager());
    const int loads = resultpage::Loads(game);
    game.Tap("TriviaFailPage/Panel/ContinueBtn");
    const std::optional<GameData> saved = game.SavedData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CurrentLevel, before.CurrentLevel + 1);
    EXPECT_EQ(saved->TotalLevelsPlayed, before.TotalLevelsPlayed + 1);
    EXPECT_EQ(saved->TriviaLevelsCompleted, before.TriviaLevelsCompleted + 1);
    EXPECT_EQ(saved->TriviaLevelBarCount, before.TriviaLevelBarCount + 1);
    EXPECT_FLOAT_EQ(saved->BarPercentage, 0.0f);
    // Reported under the level just finished, while the save already holds the next one.
    EXPECT_TRUE(game.Called("Analytics_LevelComplete(" + std::to_string(before.CurrentLevel)));
    EXPECT_EQ(resultpage::Loads(game), loads + 1) << "the scene reloads";
}

TEST(TriviaFailPage, RetryReplaysForAWatchedVideoAndOtherwiseStays) {
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "no video");
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        LoadTrivia(game, 69);
        // Set before the fail page comes up, so the Retry tap finds the video ready, or not, as
        // the round wants it.
        game.Adverts().SetRewardedReady(watched);
        for (int q = 1; q <= 3; ++q) Choose(game, Answer(q, false));
        game.WaitUntilShown(kFailPage, 8.0);
        // Baselines from just before the tap: a retry must reload the scene once and keep the
        // level number, unlike Continue, which moves it on by one.
        const int level = game.Manager().CurrentLevel;
        const int loads = resultpage::Loads(game);
        game.Tap("TriviaFailPage/Panel/RetryBtn");
        // The video is asked for in both rounds. Whether one was ready decides only what happens
        // next.
        EXPECT_TRUE(game.Called("DisplayRvGiveRewardAndNoAdPopup(triviafailed_tryagain)"));
        if (watched) resultpage::WatchVideo(game);
        game.Step(2);
        // The failed attempt is reported only when the retry goes through. Without a video the
        // call must be absent, so the check compares with the round's flag.
        EXPECT_EQ(game.Called("Analytics_LevelFail(" + std::to_string(level) + ", Levels, "), watched);
        EXPECT_EQ(resultpage::Loads(game), loads + (watched ? 1 : 0));
        if (watched) {
            EXPECT_EQ(game.Manager().CurrentLevel, level);
            // Tells a replay after a loss from a first start of the same level.
            EXPECT_EQ(MyAnalyticsManager::levelEventData.startedType,
                      MyAnalyticsManager::EventMissionStartedType::Retry);
        } else {
            EXPECT_TRUE(game.IsShown(kFailPage)) << "the page stays";
        }
    }
}
