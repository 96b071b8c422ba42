// The box-taping level played from a save at its position (37, its walk walked): the strips 11.3 s
// after the lift, the hint after the first strip, the ending 7.2 s after the second strip (lost on
// its own slot, won on the other box's), a taped box sending a strip home, and the save after the
// result page with the meter of the outcome.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/levels/office/PackBoxesController.h"
#include "game/levels/office/PlasterScript.h"
#include "tests/play/office/ChorePlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;
using namespace choreplay;

namespace {
constexpr int kPosition = 37;
constexpr const char* kCall = "PackBoxes/Canvas/BossCalling/CallButton";
constexpr const char* kPlasters = "PackBoxes/Boxes/Plasters";

std::string Strip(const std::string& name) { return std::string(kPlasters) + "/" + name; }

// Drags a strip onto a box's trigger and lets go there.
void Tape(PlayHarness& game, const std::string& strip, const std::string& box) {
    const glm::vec3 at = game.Find("Boxes/" + box + "/BoxTrigger")->Position();
    DragTo<PlasterScript>(game, Strip(strip), at.x, at.z);
    game.Step(2);
}

bool Placed(PlayHarness& game, const std::string& strip) {
    return game.Find(Strip(strip))->GetComponent<PlasterScript>()->ObjectPlaced;
}

double Lift(PlayHarness& game) {
    const double at = Choose(game, kCall);
    game.WaitUntilShown(kPlasters, 15.0);
    return at;
}
}  // namespace

TEST(PackBoxes, TheStripsAppearElevenPointThreeSecondsAfterTheLift) {
    PlayHarness game = PlayHarness::FromSave(Walked(kPosition));
    Begin(game);
    const double at = Lift(game);
    EXPECT_NEAR(game.GameTime() - at, 11.3, Slack(game));
    GameManager& gm = game.Manager();
    EXPECT_FALSE(gm.PlayerAnimReff->Owner().ActiveInHierarchy()) << "the player's figure leaves the taping view";
    EXPECT_TRUE(Near(gm.CameraReff->Position(), PackBoxesController::Instance->AllPositions[5]->Position()));
    EXPECT_TRUE(game.IsShown("Canvas/HelpPatch"));
    EXPECT_EQ(gm.PlayerAnimReff->CurrentStateName(), "AtTheBoxes");
}

TEST(PackBoxes, TheSecondStripDecidesSevenPointTwoSecondsLaterAndATapedBoxSendsAStripHome) {
    struct Path {
        const char *first, *firstBox, *second, *secondBox;
        const char* hint;  // shown after the first strip
        bool won;
    };
    const Path paths[] = {
        {"RedTape", "RedBox", "BlueTape", "BlueBox", "Canvas/HelpAnim", false},
        {"RedTape", "BlueBox", "BlueTape", "RedBox", "Canvas/HelpAnim", true},
        {"BlueTape", "BlueBox", "RedTape", "RedBox", "Canvas/HelpAnim_2", false},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(testing::Message() << p.first << " on " << p.firstBox);
        PlayHarness game = PlayHarness::FromSave(Walked(kPosition));
        Begin(game);
        Lift(game);
        Tape(game, p.first, p.firstBox);
        ASSERT_TRUE(Placed(game, p.first));
        EXPECT_TRUE(game.Logged(std::string("TempIntHelp : ") + (p.first == std::string("RedTape") ? "1" : "2")));
        EXPECT_TRUE(game.IsShown(p.hint));

        // The box already taped takes no second strip: it glides home, free to drag again.
        const glm::vec3 home = game.Find(Strip(p.second))->Position();
        Tape(game, p.second, p.firstBox);
        game.Seconds(1.5);
        EXPECT_FALSE(Placed(game, p.second));
        EXPECT_TRUE(Near(game.Find(Strip(p.second))->Position(), home));

        Tape(game, p.second, p.secondBox);
        ASSERT_TRUE(Placed(game, p.second));
        const double placedAt = game.GameTime() - 2 * game.FrameTime();
        EXPECT_FALSE(game.IsShown("Canvas/HelpPatch"));
        EXPECT_NEAR(SecondsUntil(game, placedAt, LevelEnded), 7.2, Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        EXPECT_EQ(game.IsShown("Delivery/LoverSad"), !p.won);
        EXPECT_EQ(game.IsShown("Delivery/Bra"), !p.won);
        EXPECT_EQ(game.IsShown("Delivery/LoverDance"), p.won);
        ExpectResultSave(game, kPosition, p.won);
    }
}
