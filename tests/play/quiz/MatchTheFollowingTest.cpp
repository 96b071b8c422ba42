// Match the following played through the real game from a save at its position (48): the board's
// time after the lift, the won and lost ends, ropes dropped and refused, a press and a release in
// one frame, a release over an item through the dragged rope's own end node, and the stand-alone
// drawing on the same board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameManager.h"
#include "game/levels/home_family_quiz/MatchTheFollowing.h"
#include "game/levels/home_family_quiz/MatchTheFollowingController.h"
#include "game/levels/home_family_quiz/RopeParentScript.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
// Takes the boss's call, drags ropes between the items of the board, and checks the controller's
// counters, the rope objects in the scene and the markers on the items. OpenBoard has to come
// before any drag, since the board appears only some seconds after the call is lifted. Rope then
// makes one drag and lets a frame pass before the results are read. The last test turns the
// controller's own drawing off and puts a MatchTheFollowing component on the same object, so the
// same drags go through the other class.
constexpr int kPosition = 48;
constexpr const char* kCall = "MatchTheFollowing/Canvas/BossCalling/CallButton";
constexpr const char* kBoard = "MatchTheFollowing/Board";
// Seconds from press to release. A drag of 0.0 puts both in one frame, which one test below uses
// on purpose.
constexpr double kDrag = 0.3;

std::string Item(const char* name) { return std::string(kBoard) + "/" + name; }

const std::vector<std::pair<const char*, const char*>> kRightPairs = {
    {"Doctor", "Hospital"}, {"Chef", "Kitchen"}, {"Pilot", "Plane"}, {"Teacher", "Classroom"}};

// Reads the controller's static Instance, so call it only once the level has started. The
// reference is to the live object: counters read through it change as the game steps.
MatchTheFollowingController& Level() {
    EXPECT_TRUE(MatchTheFollowingController::Instance) << "no match-the-following level";
    return *MatchTheFollowingController::Instance;
}

// Counts the ropes drawn so far, including one that is still being dragged. The hidden template
// the ropes are made from is not among them.
int Ropes() { return static_cast<int>(eng::GameObject::FindObjectsOfType<RopeParentScript>().size()); }

// An item's marker is its first child, and ActiveSelf reads that child's own switch. A missing
// item gives false.
bool MarkerShown(PlayHarness& game, const char* item) {
    eng::GameObject* object = game.Find(Item(item));
    return object && object->Child(0)->ActiveSelf();
}

// Has no check for a missing item, marker or renderer, so use it only for items known to be on the
// board.
std::string MarkerSprite(PlayHarness& game, const char* item) {
    return game.Find(Item(item))->Child(0)->GetComponent<eng::SpriteRenderer>()->Sprite;
}

// The board up, drawing on; returns the game time of the lift.
double OpenBoard(PlayHarness& game) {
    Begin(game);
    const double lifted = Choose(game, kCall);
    // The first test measures 7.05 s from the lift to the board, so a limit of 10 s leaves room
    // without hiding a board that does not come.
    game.WaitUntilShown(kBoard, 10.0);
    game.Step();
    return lifted;
}

void Rope(PlayHarness& game, const char* from, const char* to) {
    game.DragTo(Item(from), Item(to), kDrag);
    game.Step();
}
}  // namespace

TEST(MatchTheFollowing, TheBoardComesUpAfterTheCallAndFourRopesEndTheLevel) {
    struct Path {
        std::vector<std::pair<const char*, const char*>> ropes;
        bool won;
        double endsAfter;
    };
    // The end comes sooner after a loss, 0.2 s, than after a win, 0.5 s. The losing path swaps two
    // partners, so it also shows that two right pairs out of four are not enough.
    const Path paths[] = {
        {kRightPairs, true, 0.5},
        {{{"Doctor", "Hospital"}, {"Chef", "Kitchen"}, {"Pilot", "Classroom"}, {"Teacher", "Plane"}}, false, 0.2},
    };
    for (const Path& p : paths) {
        // Each item takes one rope, so a wrong pair always brings a second one.
        SCOPED_TRACE(p.won ? "four right" : "two right, two wrong");
        // A new game for each path, so ropes, counters and the end flags of the first do not carry
        // into the second.
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        Begin(game);
        const double lifted = Choose(game, kCall);
        EXPECT_NEAR(SecondsUntil(game, lifted, [&] { return game.IsShown(kBoard); }), 7.05, Slack(game));
        EXPECT_TRUE(Level().StartDrawing);
        EXPECT_TRUE(game.IsShown("MatchTheFollowing/Canvas/HelpImage"));
        game.Step();
        for (const auto& [from, to] : p.ropes) Rope(game, from, to);
        // Read after the fourth drag and its extra frame, so it lies a little later than the drop
        // itself. The check of the end therefore widens its tolerance by the length of a drag: for
        // the win, 0.5 s give or take 0.3 s and the slack.
        const double fourth = game.GameTime();
        // Right and wrong ropes both count here; the correct ones have a counter of their own.
        EXPECT_EQ(Level().TotalAnswered, 4);
        EXPECT_TRUE(Level().AllMatchAnswered);
        EXPECT_EQ(Ropes(), 4) << "the four ropes stay";
        EXPECT_NEAR(SecondsUntil(game, fourth, LevelEnded), p.endsAfter, Slack(game) + kDrag);
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        EXPECT_EQ(GameManager::LevelFailedBool, !p.won);
        for (const auto& [from, to] : p.ropes) {
            const bool right =
                std::find(kRightPairs.begin(), kRightPairs.end(), std::make_pair(from, to)) != kRightPairs.end();
            const std::string expected = right ? "Textures/Quiz/RightMarker" : "Textures/Quiz/RedMarker";
            // Both ends of a pair carry the same marker, so a wrong rope marks the item it started
            // from as well as the one it reached.
            EXPECT_EQ(MarkerSprite(game, from), expected) << from;
            EXPECT_EQ(MarkerSprite(game, to), expected) << to;
        }
    }
}

TEST(MatchTheFollowing, ARopeOffTheOtherColumnIsRemovedAndItsStartStaysFree) {
    const char* drops[] = {"Doctor", "Chef", "Title"};  // the start item, its column, empty space
    for (const char* drop : drops) {
        SCOPED_TRACE(drop);
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        OpenBoard(game);
        game.DragTo(Item("Doctor"), Item(drop), kDrag);
        game.Step();
        EXPECT_EQ(Ropes(), 0) << "the rope is gone";
        EXPECT_FALSE(MarkerShown(game, "Doctor"));
        // Checked in all three rounds, although only the second drops on Chef: a refused rope must
        // mark neither its start nor the item under the release.
        EXPECT_FALSE(MarkerShown(game, "Chef"));
        EXPECT_EQ(Level().TotalAnswered, 0);
        Rope(game, "Doctor", "Hospital");
        EXPECT_EQ(Level().TotalAnswered, 1) << "the start item still takes a rope";
        EXPECT_EQ(Level().CorrectAnswers, 1);
    }
}

TEST(MatchTheFollowing, AUsedItemTakesNoRopeAndAOneFrameTapResolvesAtOnce) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    OpenBoard(game);
    Rope(game, "Doctor", "Hospital");
    game.DragTo(Item("Doctor"), Item("Kitchen"), kDrag);  // from a used item
    game.Step();
    game.DragTo(Item("Chef"), Item("Hospital"), kDrag);  // onto a used item
    game.Step();
    // Each refused drag joined a used item to a free one, Kitchen first and Chef second. The count
    // stays at the one accepted rope, and the free item of each drag must stay unmarked.
    EXPECT_EQ(Level().TotalAnswered, 1);
    EXPECT_EQ(Ropes(), 1);
    EXPECT_FALSE(MarkerShown(game, "Kitchen"));
    EXPECT_FALSE(MarkerShown(game, "Chef"));

    game.DragTo(Item("Chef"), Item("Chef"), 0.0);  // press and release in the same frame
    // Read before the next frame: ropeCreated shows that the press did make a rope, and the empty
    // DragPoint that the release was handled too. The scene's rope count is read one frame later,
    // when the dropped rope is gone.
    EXPECT_TRUE(Level().ropeCreated);
    EXPECT_FALSE(Level().DragPoint) << "the rope was made and dropped in that frame";
    game.Step();
    EXPECT_EQ(Ropes(), 1);
    EXPECT_FALSE(MarkerShown(game, "Chef"));
}

TEST(MatchTheFollowing, AReleaseOverAnItemThroughTheRopesOwnEndIsAccepted) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    OpenBoard(game);
    // The dragged rope's end follows the pointer, so at the release it lies over the workplace and
    // must not hide that item from the drop.
    game.DragTo(Item("Pilot"), Item("Plane"), kDrag);
    ASSERT_EQ(Level().TotalAnswered, 1) << game.LogText();
    EXPECT_EQ(Level().CorrectAnswers, 1);
    const std::vector<RopeParentScript*> ropes = eng::GameObject::FindObjectsOfType<RopeParentScript>();
    ASSERT_EQ(ropes.size(), 1u) << "the template rests hidden; the accepted rope is shown";
    // The rope's third child is its end node. It must rest at the item's own position, not merely
    // where the pointer let go.
    const glm::vec3 end = ropes.front()->Owner().Child(2)->Position();
    EXPECT_TRUE(Near(end, game.Find(Item("Plane"))->Position())) << "the end node sits on the workplace";
}

// The stand-alone drawing on the level's own board: the same rules without the level's count, its
// markers or its end, and an accepted rope keeps its strand's collider.
TEST(MatchTheFollowingStandAlone, AcceptsAndDropsRopesWithoutEndingAnything) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    OpenBoard(game);
    MatchTheFollowingController& level = Level();
    // Off before the other component starts, or one drag would be answered by both and the
    // controller would count the ropes too.
    level.StartDrawing = false;
    auto* drawing = level.Owner().AddComponent<MatchTheFollowing>();
    // The component gets the level's camera and rope template by hand, and needs both before the
    // next frame runs it.
    drawing->MainCam = level.MainCam;
    drawing->RopeRefference = level.RopeRefference;
    game.Step();
    ASSERT_EQ(MatchTheFollowing::Instance.Get(), drawing);

    // Three drags for three outcomes: a right pair, a wrong pair, and a drop in the same column
    // that leaves no rope. Hence one correct answer, one wrong one and two ropes below.
    Rope(game, "Doctor", "Hospital");
    Rope(game, "Chef", "Plane");
    Rope(game, "Pilot", "Teacher");  // same column: dropped
    EXPECT_EQ(drawing->CorrectAnswers, 1);
    EXPECT_TRUE(game.Logged("CorrectAnswer : 1"));
    EXPECT_TRUE(game.Logged("WrongAnswer : 1"));
    EXPECT_EQ(Ropes(), 2);
    EXPECT_FALSE(MarkerShown(game, "Doctor")) << "no markers";
    for (RopeParentScript* rope : eng::GameObject::FindObjectsOfType<RopeParentScript>())
        EXPECT_TRUE(rope->Rope->GetComponent<eng::BoxCollider>()->Enabled());
    EXPECT_EQ(level.TotalAnswered, 0);
    // Longer than both end delays of the level, 0.5 s and 0.2 s, so an end that had been set off
    // would show by now.
    game.Seconds(1.0);
    EXPECT_FALSE(LevelEnded());
}
