// The spray gun and the turntable of the car-painting levels, worked by a finger during the gift
// car's paint stage (75): the gun stays inside its rectangle, a resting finger turns only the
// table, the table turns by a fixed amount a frame, and after Done nothing moves.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/input/Input.h"
#include "game/levels/bosslife/CarPaintingLevel.h"
#include "game/levels/bosslife/GunControllerTest.h"
#include "game/levels/bosslife/StageController1.h"
#include "tests/play/bosslife/BossLifePlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;

namespace {
constexpr int kFinger = 1;

struct PaintStage {
    PlayHarness game;
    GunControllerTest* gun = nullptr;
    eng::GameObject* table = nullptr;

    explicit PaintStage(double frameTime = 1.0 / 60.0) : game(Options(frameTime)) {
        Begin(game);
        game.WaitUntilShown("GiftCar/Canvas/TapToStart", 5.0);
        Choose(game, "GiftCar/Canvas/TapToStart");
        game.WaitUntilShown("Paint/SelectColorParent", 6.0);
        gun = GunControllerTest::Instance.Get();
        table = game.Find("Garage/Stage");
    }
    static PlayHarness::Options Options(double frameTime) {
        PlayHarness::Options o;
        o.save = bosslife::SaveAt(75);
        o.frameTime = frameTime;
        return o;
    }
    // The table's turn about its up axis, in degrees.
    float Yaw() const {
        const glm::vec3 f = table->Forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    // A finger down at `at`, moved by `step` pixels each frame for `frames` frames.
    void Drag(glm::vec2 at, glm::vec2 step, int frames) {
        eng::Input::InjectTouchDown(kFinger, at);
        game.Step();
        for (int i = 0; i < frames; ++i) {
            at += step;
            eng::Input::InjectTouchMove(kFinger, at);
            game.Step();
        }
    }
    void Lift() {
        eng::Input::InjectTouchUp(kFinger, {0, 0});
        game.Step(2);
    }
};
}  // namespace

TEST(PaintTools, TheGunNeverLeavesItsRectangleAndItsFirstTouchTakesTheHint) {
    PaintStage s;
    EXPECT_TRUE(s.game.IsShown("Paint/HelpImage"));
    const glm::vec2 a = s.gun->gunClampX[0], b = s.gun->gunClampX[1];
    s.Drag({540, 900}, {60, 45}, 40);
    EXPECT_FALSE(s.game.IsShown("Paint/HelpImage")) << "the first touch of the paint stage takes the hint";
    EXPECT_FLOAT_EQ(s.gun->Owner().Position().x, b.x);
    EXPECT_FLOAT_EQ(s.gun->Owner().Position().y, b.y);
    s.Drag({540, 900}, {-80, -70}, 60);
    EXPECT_FLOAT_EQ(s.gun->Owner().Position().x, a.x);
    EXPECT_FLOAT_EQ(s.gun->Owner().Position().y, a.y);
    s.Lift();
    EXPECT_FLOAT_EQ(s.gun->CenterPoint[0], (a.x + b.x) / 2.0f) << "the centre line halves the x travel";
}

TEST(PaintTools, ARestingFingerTurnsOnlyTheTableByAFixedAmountEachFrame) {
    for (const double frameTime : {1.0 / 60.0, 1.0 / 120.0}) {
        SCOPED_TRACE(frameTime);
        PaintStage s(frameTime);
        const glm::vec3 gunAt = s.gun->Owner().Position();
        eng::Input::InjectTouchDown(kFinger, {540, 900});
        s.game.Step(3);
        const float before = s.Yaw();
        s.game.Step(30);
        const float turned = s.Yaw() - before;
        EXPECT_TRUE(Near(s.gun->Owner().Position(), gunAt)) << "a finger that does not move moves no gun";
        const StageController1& stage = *s.table->GetComponent<StageController1>();
        const glm::vec3 r = s.gun->CameraReff->Right();
        EXPECT_NEAR(turned, 30.0f * stage.rotSpeed * stage.Direction * (r.x + r.y + r.z), 0.05f)
            << "the same turn every frame, so twice as fast a second at 120";
        s.Lift();
        const float lifted = s.Yaw();
        s.game.Step(10);
        EXPECT_NEAR(s.Yaw(), lifted, 1e-3f) << "no finger, no turn";
    }
}

TEST(PaintTools, TheTableTurnsOneWayEachSideOfTheCentreLine) {
    PaintStage s;
    s.Drag({540, 900}, {60, 0}, 30);  // the gun to the right end
    EXPECT_EQ(s.table->GetComponent<StageController1>()->Direction, 1.0f);
    s.Lift();
    s.Drag({540, 900}, {-60, 0}, 60);  // and to the left end
    EXPECT_EQ(s.table->GetComponent<StageController1>()->Direction, -1.0f);
    s.Lift();
}

TEST(PaintTools, AfterDoneNeitherTheGunNorTheTableMoves) {
    PaintStage s;
    s.game.WaitUntilShown("Paint/DoneBtn", 11.0);
    Choose(s.game, "Paint/DoneBtn/Done");
    const glm::vec3 gunAt = s.gun->Owner().Position();
    const float yaw = s.Yaw();
    s.Drag({540, 900}, {40, 30}, 30);
    EXPECT_TRUE(Near(s.gun->Owner().Position(), gunAt));
    EXPECT_NEAR(s.Yaw(), yaw, 1e-3f);
    s.Lift();
}
