// The sandwich level played from a save at its position (18): the counter panel 5.8 s after the
// lift, pieces on the pads of their names landing on the stack's markers in placement order, a
// piece on another kind's pad or gliding home through its own pad, the unwanted pickle counting to
// -1 with its tick kept, the seventh piece closing the sandwich, the serving 1.2 s later, the win
// by the serving's signals and the save after the result page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/levels/office/DragObject_Sandwitch.h"
#include "game/levels/office/MakeSandwitchController.h"
#include "tests/play/office/ChorePlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;
using namespace choreplay;

namespace {
constexpr int kPosition = 18;
constexpr const char* kCall = "MakeSandwich/Canvas/BossCalling/CallButton";
constexpr const char* kValues = "MakeSandwich/Canvas/Values";

MakeSandwitchController& Level() { return *MakeSandwitchController::Instance; }

// The pieces in the asset's order, found once while they are still under Pieces.
std::vector<eng::GameObject*> Pieces(PlayHarness& game) {
    std::vector<eng::GameObject*> out;
    eng::GameObject* parent = game.Find("MakeSandwich/Kitchen/Pieces");
    for (int i = 0; parent && i < parent->ChildCount(); ++i) out.push_back(parent->Child(i));
    return out;
}

glm::vec3 PadOf(PlayHarness& game, const std::string& kind) { return game.Find("Kitchen/Pads/" + kind)->Position(); }

// Drags `piece` onto the pad of `kind`.
void Drop(PlayHarness& game, eng::GameObject& piece, const std::string& kind) {
    const glm::vec3 pad = PadOf(game, kind);
    const std::string path = piece.Path();
    DragTo<DragObject_Sandwitch>(game, path, pad.x, pad.z);
    game.Step(2);
}

// The counter of a kind, read from the level's texts (the panel may be hidden).
std::string Count(const std::string& kind) {
    for (const auto& text : Level().StatusTexts) {
        if (text && text->Owner().Parent()->Name() == kind) return text->Value;
    }
    return "(no counter)";
}

double Lift(PlayHarness& game) {
    const double at = Choose(game, kCall);
    game.WaitUntilShown(kValues, 10.0);
    return at;
}
}  // namespace

TEST(MakeSandwich, TheCounterPanelOpensFivePointEightSecondsAfterTheLift) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Begin(game);
    EXPECT_FALSE(game.Manager().CooffeeTable->ActiveSelf());
    const double at = Choose(game, kCall);
    game.WaitUntilShown(kValues, 10.0);
    EXPECT_NEAR(game.GameTime() - at, 5.8, Slack(game));
    EXPECT_TRUE(Near(game.Manager().CameraReff->Position(), Level().AllPositions[3]->Position()));
    EXPECT_EQ(Count("Lettuce"), "2");
    EXPECT_TRUE(game.IsShown("Values/Pickle/Tick")) << "nothing is wanted of the pickle";
}

TEST(MakeSandwich, PiecesFillTheMarkersInOrderAndTheSeventhClosesTheSandwichForTheServing) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Begin(game);
    Lift(game);
    const std::vector<eng::GameObject*> pieces = Pieces(game);
    ASSERT_EQ(pieces.size(), 7u);
    eng::GameObject& stack = *Level().BreadParent;

    // The lettuce on the tomato's pad glides home and can be dragged again.
    ASSERT_EQ(pieces[0]->Name(), "Lettuce");
    const glm::vec3 home = pieces[0]->Position();
    Drop(game, *pieces[0], "Tomato");
    game.Seconds(1.5);
    EXPECT_TRUE(Near(pieces[0]->Position(), home));
    EXPECT_FALSE(pieces[0]->GetComponent<DragObject_Sandwitch>()->ObjectPlaced);

    // The pickle let go beyond its pad glides home through it and is placed there.
    const glm::vec3 stackTop = stack.Position();
    DragTo<DragObject_Sandwitch>(game, pieces[3]->Path(), 0.0f, stackTop.z + 0.12f);
    game.Seconds(1.0);
    ASSERT_TRUE(pieces[3]->GetComponent<DragObject_Sandwitch>()->ObjectPlaced);
    EXPECT_EQ(Count("Pickle"), "-1");
    EXPECT_TRUE(game.IsShown("Values/Pickle/Tick")) << "the tick stays";
    EXPECT_EQ(Level().TotalObjectsPlaced, 1);

    const char* kinds[] = {"Lettuce", "Lettuce", "Cheese", nullptr, "Ham", "Tomato", "Tomato"};
    const int order[] = {0, 1, 2, 4, 5, 6};
    double lastAt = 0;
    for (int i : order) {
        SCOPED_TRACE(kinds[i]);
        EXPECT_TRUE(game.IsShown(kValues)) << "open until the seventh";
        Drop(game, *pieces[i], kinds[i]);
        lastAt = game.GameTime();
        ASSERT_TRUE(pieces[i]->GetComponent<DragObject_Sandwitch>()->ObjectPlaced);
    }
    EXPECT_EQ(Count("Lettuce"), "0");
    EXPECT_FALSE(game.IsShown(kValues)) << "the seventh piece closes the panel";
    EXPECT_TRUE(game.IsShown("Kitchen/TopBread"));
    game.Seconds(0.5);
    const int placed[] = {3, 0, 1, 2, 4, 5, 6};
    for (int k = 0; k < 7; ++k) {
        EXPECT_TRUE(Near(pieces[placed[k]]->Position(), stack.Child(k)->Position())) << "marker " << k;
        EXPECT_EQ(pieces[placed[k]]->Parent(), &stack);
    }

    const double serving = SecondsUntil(game, lastAt, [&] { return game.IsShown("MakeSandwich/Serving"); });
    EXPECT_NEAR(serving, 1.2, Slack(game) + 2 * game.FrameTime());
    EXPECT_FALSE(game.Manager().CameraReff->ActiveSelf());
    EXPECT_TRUE(game.Manager().FastForwardBtn->ActiveSelf());
    ASSERT_TRUE(game.RunUntil(LevelEnded, 8.0));
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    EXPECT_TRUE(game.IsShown("Canvas/Amazing"));
    EXPECT_FALSE(game.IsShown("Serving/Boss/Sandwich")) << "eaten";
    ExpectResultSave(game, kPosition, true);
}
