// The task-board level played from a save at its position (44): boss model 5 saved from the
// level's start, the board after the lift, drops at the columns' edges, a full column, a drag begun
// while a card glides back, the win on the drop of the sixth right card, cards at rest after the
// end, and the save after the result page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/levels/office/MouseDragBehaviour.h"
#include "game/levels/office/TaskArrangementController.h"
#include "tests/play/office/ChorePlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;
using namespace choreplay;

namespace {
constexpr int kPosition = 44;
constexpr const char* kCall = "TaskBoard/Canvas/BossCalling/CallButton";
constexpr const char* kBoard = "TaskBoard/Canvas/Board";

TaskArrangementController& Board() { return *TaskArrangementController::Instance; }

eng::GameObject& Card(PlayHarness& game, const std::string& name) { return *game.Find("Board/Cards/" + name); }

// Drags the card by real pointer steps so that it is let go at local x `x` (its y kept): a first
// step past the drag threshold begins the drag, the rest carries the card to `x`.
void DropAt(PlayHarness& game, const std::string& name, float x) {
    eng::GameObject& card = Card(game, name);
    const glm::vec2 from = eng::RectTransform::Of(card).ScreenCentre();
    eng::Input::InjectPointerDown(from);
    game.Step();
    eng::Input::InjectPointerMove(from + glm::vec2(0.0f, 14.0f));
    game.Step();
    const glm::vec2 begun = from + glm::vec2(0.0f, 14.0f);
    const glm::vec2 to = begun + glm::vec2(x - card.LocalPosition().x, 0.0f);
    for (int i = 1; i <= 10; ++i) {
        eng::Input::InjectPointerMove(begun + (to - begun) * (static_cast<float>(i) / 10.0f));
        game.Step();
    }
    eng::Input::InjectPointerUp(to);
    game.Step();
}

std::vector<int> Counts() { return Board().AllColumsList; }

}  // namespace

TEST(TaskBoard, TheLevelSavesBossFiveAtItsStartAndShowsTheBoardAfterTheLift) {
    GameData save = PlayHarness::SaveAt(kPosition);
    save.BossSelectedIndex = 1;
    PlayHarness game = PlayHarness::FromSave(save);
    Begin(game);
    ASSERT_TRUE(game.SavedData());
    EXPECT_EQ(game.SavedData()->BossSelectedIndex, 5) << "saved before the call";
    const double at = Choose(game, kCall);
    game.WaitUntilShown(kBoard, 10.0);
    EXPECT_NEAR(game.GameTime() - at, 6.8, Slack(game));
    EXPECT_NEAR(SecondsUntilShown(game, "TaskBoard/Canvas/HelpImage"), 1.5, Slack(game));
    EXPECT_TRUE(game.Manager().BossHoldings->TelephoneHand->ActiveSelf());
}

TEST(TaskBoard, DropsLandInsideAColumnsRangeOnlyWhileItHoldsFewerThanFour) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Begin(game);
    Choose(game, kCall);
    game.WaitUntilShown(kBoard, 10.0);

    // Just outside column 1: back to where the drag began, counts unchanged.
    DropAt(game, "Website", -199.0f);
    EXPECT_EQ(Counts(), (std::vector<int>{2, 2, 2}));
    // A drag begun while it glides back is ignored whole.
    DropAt(game, "Website", 0.0f);
    game.Seconds(0.5);
    EXPECT_EQ(Counts(), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(Card(game, "Website").GetComponent<MouseDragBehaviour>()->MyCurrentIndex, 3);
    EXPECT_NEAR(Card(game, "Website").LocalPosition().x, 300.0f, 0.5f);

    // On column 1's edge: the lowest free slot, the old slot freed.
    DropAt(game, "Website", -200.0f);
    game.Seconds(0.5);
    EXPECT_EQ(Counts(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Board().FirstColumStatus, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(Board().ThirdColumStatus, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_NEAR(Card(game, "Website").LocalPosition().x, -300.0f, 0.5f);
    EXPECT_NEAR(Card(game, "Website").LocalPosition().y, Board().Ypos[2], 0.5f);

    DropAt(game, "TeamLunch", -300.0f);
    game.Seconds(0.5);
    EXPECT_EQ(Counts(), (std::vector<int>{4, 1, 1}));
    // Column 1 is full: the next card goes back.
    DropAt(game, "CallTheBank", -300.0f);
    game.Seconds(0.5);
    EXPECT_EQ(Counts(), (std::vector<int>{4, 1, 1}));
    EXPECT_NEAR(Card(game, "CallTheBank").LocalPosition().x, 0.0f, 0.5f);
}

TEST(TaskBoard, TheSixthRightCardWinsOnItsDropAndCardsRestAfterTheEnd) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Begin(game);
    Choose(game, kCall);
    game.WaitUntilShown(kBoard, 10.0);
    const struct {
        const char* card;
        float x;
    } moves[] = {{"SalesReport", 300},  {"TeamLunch", 300},     {"BudgetPlan", 0},
                 {"CallTheBank", -300}, {"BookTheVenue", -300}, {"Website", 0}};
    for (const auto& m : moves) {
        EXPECT_FALSE(LevelEnded()) << m.card;
        DropAt(game, m.card, m.x);
        if (std::string(m.card) != "Website") game.Seconds(0.5);
    }
    EXPECT_TRUE(GameManager::LevelCompletedBool) << "won on the drop, with its snap still running";
    EXPECT_EQ(Board().TotalCorrectArranged, 6);

    const glm::vec3 rest = Card(game, "SalesReport").LocalPosition();
    DropAt(game, "SalesReport", -300.0f);
    EXPECT_TRUE(Near(Card(game, "SalesReport").LocalPosition(), rest));
    ExpectResultSave(game, kPosition, true);
}
