// The office-monitoring levels played through the real game from saves at their positions (106 set
// A, 120 set B): the progress at the first press, the fire and spank reactions, and a win after any
// three answers with the result page half a second after the third reaction starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/levels/office/MonitorOfficeController.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr const char* kStart = "MonitorOffice/Canvas/StartButton";

std::string Answer(int n) { return "AnsPanel/Answer" + std::to_string(n); }
MonitorOfficeController& Level() { return *MonitorOfficeController::Instance; }
const eng::Animator& Employee(int i) { return *Level().employeesCharacter[i]; }

// Presses answer `n` once the visit's statements show (the pressed button of the last visit stays a
// second).
double Press(PlayHarness& game, int n) {
    game.WaitUntilShown("LevelUI/QuestionPanel", 10.0);
    return Choose(game, Answer(n));
}

void StartMonitoring(PlayHarness& game) {
    Begin(game);
    game.WaitUntilShown(kStart, 5.0).Tap(kStart);
}
}  // namespace

TEST(MonitorOffice, AnyThreeAnswersWinAndTheResultPageFollowsTheThirdReaction) {
    struct Path {
        int position;
        std::vector<int> answers;  // the button pressed at each visit
        double endAfter;           // from the third press to the level end (fire: 1 s later)
    };
    const Path paths[] = {{106, {1, 1, 1}, 1.0}, {106, {3, 2, 2}, 2.0}, {120, {2, 3, 3}, 1.0}};
    for (const Path& p : paths) {
        SCOPED_TRACE(p.position);
        const GameData save = PlayHarness::SaveAt(p.position);
        PlayHarness game = PlayHarness::FromSave(save);
        StartMonitoring(game);
        double at = 0;
        for (const int a : p.answers) at = Press(game, a);
        EXPECT_NEAR(SecondsUntil(game, at, LevelEnded), p.endAfter + game.FrameTime(), Slack(game));
        EXPECT_TRUE(GameManager::LevelCompletedBool) << "the level cannot be lost";
        EXPECT_TRUE(game.Logged("Level finish"));
        const double ended = game.GameTime();
        EXPECT_NEAR(SecondsUntil(game, ended, [&] { return game.IsShown("Canvas/ResultPage"); }), 0.5, Slack(game));
        ExpectResultSave(game, save, true);
    }
}

TEST(MonitorOffice, TheFirstPressShowsOneThirdAndDisablesTheAnswers) {
    PlayHarness game = PlayHarness::AtPosition(106);
    StartMonitoring(game);
    EXPECT_NEAR(SecondsUntilShown(game, Answer(1)), 3.0, Slack(game)) << "the view travels 3 s";
    game.Tap(Answer(1));
    EXPECT_EQ(Level().progressText->Value, "1/3") << "before the reaction plays";
    EXPECT_FALSE(game.IsShown(Answer(2)) || game.IsShown(Answer(3)));
    game.Tap(Answer(1));  // the pressed button is disabled
    EXPECT_EQ(Level().progressIndex, 1);
    const float fill = Level().levelProgressImage->FillAmount;
    EXPECT_GT(fill, 0.0f);
    EXPECT_LT(fill, 1.0f / 3.0f) << "the bar eases toward one third";
}

TEST(MonitorOffice, AFiredEmployeeFlipsThenWalksAndASpankedOneStays) {
    // set A: the first employee's third answer fires her, the second's third spanks him
    PlayHarness game = PlayHarness::AtPosition(106);
    StartMonitoring(game);
    const double fired = Press(game, 3);
    EXPECT_NEAR(SecondsUntil(game, fired, [&] { return Employee(0).CurrentStateName() == "root|Flip"; }), 1.0,
                Slack(game));
    EXPECT_NEAR(SecondsUntil(game, fired, [&] { return Employee(0).CurrentStateName() == "root|Edward_Walk"; }), 2.0,
                Slack(game));
    const glm::vec3 from = Employee(0).Owner().LocalPosition();
    game.Seconds(0.8);
    EXPECT_GT(glm::length(Employee(0).Owner().LocalPosition() - from), 0.1f) << "she walks away";

    const double spanked = Press(game, 3);
    const glm::vec3 desk = Employee(1).Owner().LocalPosition();
    EXPECT_NEAR(SecondsUntil(game, spanked, [&] { return Employee(1).CurrentStateName() == "root|SpankEffect_15"; }),
                1.0, Slack(game));
    EXPECT_TRUE(game.IsShown("SpankFigures/Spank2"));
    game.Seconds(1.5);
    EXPECT_TRUE(Near(Employee(1).Owner().LocalPosition(), desk)) << "a spanked employee stays";
}
