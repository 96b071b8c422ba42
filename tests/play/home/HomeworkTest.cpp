// The homework level from saves at its positions (17, sheet A; 74, sheet B): the keypad's limits
// (a third digit refused with the caret hidden, a back key on an empty answer that only buzzes),
// and a row per outcome: an empty Enter counts 0, "0" then "7" counts 7, one right answer loses,
// two or three win, each 6.5 s after the last Enter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/WorldLabel.h"
#include "engine/platform/FakeHaptics.h"
#include "game/core/GameManager.h"
#include "game/levels/home_family_quiz/HomeworkController.h"
#include "game/levels/home_family_quiz/questionControl.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr const char* kCall = "Homework/Canvas/CallButton/Answer";

std::string Board(int question) { return "Desk/Sheet/Question" + std::to_string(question); }
std::string Key(int question, const std::string& key) { return Board(question) + "/Keys/Pad/" + key; }

void Open(PlayHarness& game) {
    Begin(game);
    Choose(game, kCall);
    game.WaitUntilShown(Key(1, "Enter"), 10.0);
}

// Types `digits` on the board's keypad and presses Enter; returns the game time of the Enter.
double Answer(PlayHarness& game, int question, const std::string& digits) {
    for (const char d : digits) Choose(game, Key(question, std::string("Key") + d));
    return Choose(game, Key(question, "Enter"));
}

int Haptics(const PlayHarness& game) { return static_cast<int>(game.Haptics().Played().size()); }
}  // namespace

TEST(Homework, AThirdDigitIsRefusedAndABackKeyOnAnEmptyAnswerOnlyBuzzes) {
    PlayHarness game = PlayHarness::AtPosition(17);
    Open(game);
    const questionControl& pad = *game.Find(Board(1))->GetComponent<questionControl>();
    const eng::GameObject& caret = *pad.BlinkObject1;
    int buzzes = Haptics(game);
    Choose(game, Key(1, "Key1"));
    EXPECT_TRUE(caret.ActiveSelf());
    EXPECT_FLOAT_EQ(caret.LocalPosition().x, pad.BlinkPos_1[1]);
    Choose(game, Key(1, "Key2"));
    EXPECT_FALSE(caret.ActiveSelf()) << "two digits: the caret goes";
    Choose(game, Key(1, "Key3"));
    EXPECT_EQ(pad.EnteredAnswer, "12");
    EXPECT_EQ(pad.AnswerTxt->Text, "12");
    EXPECT_FALSE(caret.ActiveSelf());
    EXPECT_GE(Haptics(game) - buzzes, 3) << "a refused digit still buzzes";

    Choose(game, Key(1, "Back"));
    Choose(game, Key(1, "Back"));
    EXPECT_EQ(pad.EnteredAnswer, "");
    EXPECT_TRUE(caret.ActiveSelf());
    EXPECT_FLOAT_EQ(caret.LocalPosition().x, pad.BlinkPos_1[0]);
    buzzes = Haptics(game);
    Choose(game, Key(1, "Back"));
    EXPECT_EQ(pad.EnteredAnswerLength, 0);
    EXPECT_EQ(pad.AnswerTxt->Text, "");
    EXPECT_GE(Haptics(game) - buzzes, 1);
    EXPECT_EQ(HomeworkController::Instance->CurrentQuestion, 1) << "nothing entered yet";
}

TEST(Homework, MoreThanOneRightAnswerPassesSixPointFiveSecondsAfterTheLastEnter) {
    struct Row {
        int position;
        std::vector<std::string> typed;
        std::vector<int> stored;
        bool won;
    };
    const Row rows[] = {
        {17, {"07", "1", "1"}, {7, 1, 1}, false},  // a leading zero reads away; one right loses
        {17, {"", "4", "12"}, {0, 4, 12}, true},   // an empty Enter is 0, a cross; two right win
        {74, {"42", "56", "7"}, {42, 56, 7}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed[0] + "," + r.typed[1] + "," + r.typed[2]);
        const GameData save = PlayHarness::SaveAt(r.position);
        PlayHarness game = PlayHarness::FromSave(save);
        Open(game);
        const HomeworkController& level = *HomeworkController::Instance;
        double last = 0;
        for (int q = 1; q <= 3; ++q) {
            EXPECT_EQ(level.QuestionCount->Text, std::to_string(q) + "/3");
            last = Answer(game, q, r.typed[q - 1]);
            const bool right = r.stored[q - 1] == level.CorrectAnswers[q - 1];
            EXPECT_EQ(level.TickMarks[q - 1]->ActiveSelf(), right);
            EXPECT_EQ(level.WrongMarks[q - 1]->ActiveSelf(), !right);
        }
        EXPECT_EQ(level.EnteredAnswers, r.stored);
        EXPECT_EQ(level.CurrentQuestion, 4);
        EXPECT_TRUE(game.IsShown("Desk/Results"));
        EXPECT_EQ(level.EnteredAnswersCorrection[0]->Text, std::to_string(r.stored[0]));
        EXPECT_NEAR(SecondsUntil(game, last, LevelEnded), 6.5, Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, r.won);
        EXPECT_EQ(game.IsShown("Desk/Results/MathsPass"), r.won);
        EXPECT_EQ(game.IsShown("Desk/Results/MathsFail"), !r.won);
        ExpectResultSave(game, save, r.won);
    }
}
