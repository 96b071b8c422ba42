// The clean-home levels from saves at their positions (50 with the walk already walked, 56): the
// carpet room 6.8 s after the lift, the rooms' walker steered by the on-screen stick (the dead
// zone, a wall that stops the walk but not the turn, the room's "Cube_Trigger" passed through),
// Done from 70 % and the level won by itself at 82 %, and the boss storyline's copy with its 4 s
// of thinking and no boss.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/fx/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/levels/home_family_quiz/CarpetLevel.h"
#include "game/levels/home_family_quiz/JoystickControlls_CleanHome.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr const char* kCall = "CleanHome/Canvas/CallButton/Answer";
constexpr const char* kStick = "Room/Controls/Joystick";
constexpr const char* kWalker = "Room/Player";

// A game at the called level's room, the walker standing.
struct Room {
    GameData save = PlayHarness::SaveWalkedAt(50);
    PlayHarness game = PlayHarness::FromSave(save);
    eng::GameObject* walker = nullptr;
    Room() {
        Begin(game);
        Choose(game, kCall);
        game.WaitUntilShown(kWalker, 10.0).Step(3);  // the walls join the physics world
        walker = game.Find(kWalker);
    }
    const std::string& Shows(const char* part) const {
        return game.Find(std::string(kWalker) + "/" + part)->GetComponent<eng::Animator>()->CurrentStateName();
    }
    CarpetLevel& Carpet() const { return *walker->GetComponent<JoystickControlls_CleanHome>()->carpetLevel; }
    // Holds the stick pushed by `push` pixels from its centre for `seconds`, then lets go.
    void Steer(glm::vec2 push, double seconds) {
        game.Press(kStick);
        game.MoveHeld(push, 0.05);
        game.Seconds(seconds);
        game.Release();
        game.Step();
    }
    // The carpet's colours with `clean` of every 100 vertices already clean.
    void Cleaned(int clean) {
        eng::MeshRenderer& mesh = *game.Find("Room/Carpet/Surface")->GetComponent<eng::MeshRenderer>();
        std::vector<glm::vec4> colours = mesh.Colours();
        for (size_t i = 0; i < colours.size(); ++i)
            colours[i].r = static_cast<int>(i * 100 / colours.size()) < clean ? 0.95f : 0.45f;
        mesh.SetColours(colours);
    }
};
}  // namespace

TEST(Carpet, TheRoomOpensSixPointEightSecondsAfterTheLiftWithTheOfficeCameraOff) {
    PlayHarness game = PlayHarness::FromSave(PlayHarness::SaveWalkedAt(50));
    Begin(game);
    EXPECT_FALSE(game.IsShown("CleanHome/Room/Player")) << "the room waits for the game view";
    const double lifted = Choose(game, kCall);
    EXPECT_NEAR(SecondsUntilShown(game, kWalker, 10.0), 6.8, Slack(game));
    EXPECT_GT(game.GameTime(), lifted);
    EXPECT_FALSE(game.Manager().CameraReff->ActiveSelf());
    EXPECT_TRUE(game.IsShown("Canvas/Scrub/PercentParent"));
    EXPECT_TRUE(game.IsShown("Canvas/Scrub/HelpImage"));
    EXPECT_TRUE(game.IsShown("Room/Carpet"));
    EXPECT_TRUE(game.Manager().SkipButton->ActiveSelf()) << "the called level offers the skip as the room opens";
}

TEST(Carpet, AStickInsideTheDeadZoneCountsAsReleasedAndTheFirstWalkTakesTheHintAway) {
    Room r;
    const glm::vec3 at = r.walker->Position();
    r.Steer({0.0f, 8.0f}, 0.5);  // under a tenth of the stick's reach
    EXPECT_TRUE(Near(r.walker->Position(), at)) << "no walk inside the dead zone";
    EXPECT_NE(r.Shows("Character"), "WalkClean");
    EXPECT_TRUE(r.game.IsShown("Canvas/Scrub/HelpImage"));

    r.game.Press(kStick);
    r.game.MoveHeld({0.0f, 60.0f}, 0.05);
    r.game.Seconds(0.5);
    EXPECT_GT(r.walker->Position().z, at.z + 0.4f) << "it walks ahead";
    EXPECT_EQ(r.Shows("Character"), "WalkClean");
    EXPECT_EQ(r.Shows("Vacuum"), "WalkClean");
    EXPECT_FALSE(r.game.IsShown("Canvas/Scrub/HelpImage"));
    EXPECT_NEAR(r.game.Find("Room/Player/Vacuum/Trigger")->LocalPosition().z, 0.28f, 1e-4f);
    r.game.Release();
    r.game.Seconds(0.3);
    EXPECT_EQ(r.Shows("Character"), "Clean");
    EXPECT_EQ(r.Shows("Vacuum"), "Clean");
}

TEST(Carpet, AWallStopsTheWalkButNotTheTurnAndTheCubeTriggerStopsNothing) {
    Room r;
    auto& walker = *r.walker->GetComponent<JoystickControlls_CleanHome>();
    // Left into the west wall: the walk ends short of it, however long the stick is held.
    r.game.Press(kStick);
    r.game.MoveHeld({-60.0f, 0.0f}, 0.05);
    r.game.Seconds(3.0);
    EXPECT_TRUE(walker.CharacterHittingWall);
    const glm::vec3 stopped = r.walker->Position();
    r.game.Seconds(1.0);
    EXPECT_TRUE(Near(r.walker->Position(), stopped)) << "no walk against the wall";
    // Still held against the wall, the stick turns to the right: the walker turns, then walks off.
    r.game.MoveHeld({120.0f, 0.0f}, 0.05);
    r.game.Seconds(0.4);
    EXPECT_GT(r.walker->Forward().x, 0.0f) << "it turned while the wall stopped it";
    // East across the room, through "Cube_Trigger", to the east wall.
    r.game.Seconds(6.0);
    r.game.Release();
    EXPECT_GT(r.walker->Position().x - 60.0f, 2.2f) << "it walked through the trigger at x 2.2";
    EXPECT_TRUE(walker.CharacterHittingWall) << "and stopped at the east wall";
}

TEST(Carpet, DoneShowsFromSeventyPercentAndWinsAtOnceOrTheCarpetWinsByItselfAtEightyTwo) {
    struct Row {
        int clean;
        bool pressDone;
    };
    for (const Row& row : {Row{70, true}, Row{82, false}}) {
        SCOPED_TRACE(row.clean);
        Room r;
        r.Cleaned(row.clean - 1);
        r.game.Step(4);
        EXPECT_EQ(r.game.IsShown("Canvas/Scrub/DoneButton"), row.clean > 70) << "no way to finish below 70 %";
        EXPECT_FALSE(LevelEnded());
        r.Cleaned(row.clean);
        r.game.Step(4);
        if (row.pressDone) {
            ASSERT_TRUE(r.game.IsShown("Canvas/Scrub/DoneButton"));
            EXPECT_FALSE(LevelEnded());
            r.game.Tap("Canvas/Scrub/DoneButton");
        }
        EXPECT_TRUE(LevelEnded());
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        EXPECT_TRUE(r.Carpet().CleaningCompleted);
        EXPECT_FALSE(r.game.IsShown("Room/Carpet"));
        EXPECT_FALSE(r.game.IsShown("Canvas/Scrub/PercentParent"));
        EXPECT_TRUE(r.game.IsShown("Room/Effect1"));
        EXPECT_TRUE(r.game.IsShown("Room/Effect2"));
        ExpectResultSave(r.game, r.save, true);
    }
}

TEST(Carpet, TheBossStorylinesCopyThinksForFourSecondsWithoutTheBossThenOpensTheRoom) {
    PlayHarness game = PlayHarness::AtPosition(100);
    Begin(game);
    GameManager& gm = game.Manager();
    EXPECT_FALSE(gm.BossParentReff->ActiveSelf());
    const double tapped = Choose(game, "CleanHomeBoss/Canvas/TapToStart");
    EXPECT_NEAR(SecondsUntilShown(game, "CleanHomeBoss/Canvas/Bubble", 5.0), 1.0, Slack(game));
    EXPECT_EQ(gm.PlayerAnimReff->CurrentStateName(), "Thinking");
    const double thought = game.GameTime();
    EXPECT_NEAR(SecondsUntil(game, thought, [&] { return !game.IsShown("CleanHomeBoss/Canvas/Bubble"); }), 4.0,
                Slack(game));
    EXPECT_NEAR(SecondsUntilShown(game, "CleanHomeBoss/Room/Player", 5.0), 0.5, Slack(game));
    EXPECT_NEAR(game.GameTime() - tapped, 5.5, Slack(game));
    EXPECT_FALSE(gm.BossParentReff->ActiveSelf()) << "no boss throughout";
    EXPECT_FALSE(gm.SkipButton->ActiveSelf()) << "the copy hides the skip button as the room opens";
    EXPECT_FALSE(gm.CameraReff->ActiveSelf());
}
