// Cubic Bezier paths by arc length, and the follower that carries an object along one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/path/BezierCurve.h"
#include "engine/path/BezierPath.h"
#include "engine/path/PathFollower.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
using testkit::ExpectNear;
using testkit::kFrame;
using Fixture = testkit::EngineFixture;

// Straight segments with their controls bunched near the ends, so the curve's parameter runs
// unevenly along them: only a true arc-length inversion finds the right points.
std::vector<glm::vec3> Bent() {
    // Seven points make two cubic segments that share the corner (10, 0, 0). On the first one a
    // parameter of 0.25 lies at x = 1.84 and not at 2.5, so treating the parameter as a share of
    // the length would be well off.
    return {{0, 0, 0},     {1, 0, 0},     {9, 0, 0}, {10, 0, 0},  // 10 along x
            {10, 0.3f, 0}, {10, 5.7f, 0}, {10, 6, 0}};            // then 6 up
}

// A road along Bent() and a car that follows it.
struct Drive : testkit::EngineFixture {
    // The base fixture is complete before this body runs, so the engine exists when the objects
    // are created.
    Drive() {
        path = GameObject::Create("Road")->AddComponent<BezierPath>();
        path->Points = Bent();
        car = GameObject::Create("Car");
        follower = car->AddComponent<PathFollower>();
        follower->Path = path;
    }
    BezierPath* path;
    GameObject* car;
    PathFollower* follower;
};
}  // namespace

// Distance 10 is the end of the first segment and the start of the second. The table expects the
// direction of the second, so a follower at the corner already faces the way it is about to go.
TEST(BezierCurve, PointsAtKnownDistancesAreExactToATenThousandth) {
    BezierCurve curve(Bent(), false);
    ASSERT_EQ(curve.SegmentCount(), 2);
    EXPECT_NEAR(curve.Length(), 16.0f, 1e-4f);
    const struct {
        float distance;
        glm::vec3 point, direction;
    } cases[] = {
        {0, {0, 0, 0}, {1, 0, 0}},         {8, {8, 0, 0}, {1, 0, 0}},
        {5, {5, 0, 0}, {1, 0, 0}},         {10, {10, 0, 0}, {0, 1, 0}},  // at the corner: the way on
        {13, {10, 3, 0}, {0, 1, 0}},       {16, {10, 6, 0}, {0, 1, 0}},
        {0.37f, {0.37f, 0, 0}, {1, 0, 0}}, {15.99f, {10, 5.99f, 0}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        const std::string at = "at " + std::to_string(c.distance);
        ExpectNear(curve.PointAtDistance(c.distance), c.point, 1e-4f, at);
        ExpectNear(curve.DirectionAtDistance(c.distance), c.direction, 1e-3f, at);
    }
}

TEST(BezierCurve, OnACurveEqualStepsOfDistanceAreEqualStepsOfArc) {
    // A quarter turn and an S-bend: no closed form, so the length is checked against the sum of
    // small chords and each step against its share.
    BezierCurve curve({{0, 0, 0}, {4, 0, 0}, {6, 0, 2}, {6, 0, 6}, {6, 0, 9}, {1, 3, 9}, {0, 0, 12}}, false);
    // With 4000 steps each chord is so close to its arc that the difference stays within the
    // tolerances below.
    const int steps = 4000;
    const float h = curve.Length() / steps;
    // Summed in double, because adding thousands of small floats would bring in rounding errors of
    // its own.
    double chords = 0.0;
    float worst = 0.0f;
    for (int i = 0; i < steps; ++i) {
        const float step = glm::distance(curve.PointAtDistance(h * i), curve.PointAtDistance(h * (i + 1)));
        chords += step;
        worst = std::max(worst, std::fabs(step - h));
    }
    EXPECT_NEAR(chords, curve.Length(), 1e-3);
    // The sum alone could hide uneven spacing, as one step too long makes up for another too
    // short. The worst single step rules that out.
    EXPECT_LT(worst, 1e-4f) << "each step of " << h << " covers as much arc as the others";
}

TEST(BezierCurve, PastTheEndsLoopReverseOrStop) {
    BezierCurve line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false);  // 3 long
    const struct {
        EndOfPath end;
        float distance, x, directionX;
    } cases[] = {
        {EndOfPath::Stop, -1, 0, 1},   {EndOfPath::Stop, 4, 3, 1},       {EndOfPath::Loop, 4, 1, 1},
        {EndOfPath::Loop, -1, 2, 1},   {EndOfPath::Loop, 9.5f, 0.5f, 1}, {EndOfPath::Reverse, 4, 2, -1},
        {EndOfPath::Reverse, 7, 1, 1}, {EndOfPath::Reverse, 6, 0, 1},    {EndOfPath::Reverse, 1, 1, 1},
    };
    for (const auto& c : cases) {
        const std::string at = "at " + std::to_string(c.distance) + " end " + std::to_string(static_cast<int>(c.end));
        EXPECT_NEAR(line.PointAtDistance(c.distance, c.end).x, c.x, 1e-4f) << at;
        EXPECT_NEAR(line.DirectionAtDistance(c.distance, c.end).x, c.directionX, 1e-4f) << at;
    }
    // NaN fails every comparison and would slip through range checks, so it is mapped to the
    // start.
    EXPECT_EQ(line.MapDistance(NAN, EndOfPath::Loop), 0.0f);
}

TEST(BezierCurve, ClosedPathsRunBackToTheStartAndBadListsAreLogged) {
    Fixture f;
    // A closed list leaves out the final end point, since the last segment ends on the first
    // point: six points are two segments. They run 4 out and 4 back, so distance 6 is 2 into the
    // return, at x = 2.
    BezierCurve closed({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}, {3, 0, 0}, {1, 0, 0}}, true);
    EXPECT_NEAR(closed.Length(), 8.0f, 1e-4f);
    ExpectNear(closed.PointAtDistance(6, EndOfPath::Loop), {2, 0, 0}, 1e-4f, "on the way back");
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
    // An open path needs 3n + 1 points. Lists of 1, 2 and 5 are refused with one error each, yet
    // remain usable: length zero, and the first point for a distance asked.
    for (size_t n : {1u, 2u, 5u}) {
        Log::Clear();
        BezierCurve bad(std::vector<glm::vec3>(n, glm::vec3(7, 0, 0)), false, "Road");
        EXPECT_EQ(bad.Length(), 0.0f);
        ExpectNear(bad.PointAtDistance(3), {7, 0, 0}, 0, "the first point");
        EXPECT_EQ(Log::Count(LogLevel::Error), 1u) << n << " points";
    }
}

TEST(BezierPath, ReadsInWorldSpaceAndFollowsItsObject) {
    Fixture f;
    GameObject* road = GameObject::Create("Road");
    auto* path = road->AddComponent<BezierPath>();
    path->Points = Bent();
    road->SetPosition({0, 0, 5});
    road->SetLocalScale(glm::vec3(2.0f));
    // Points are local, but lengths and distances are in world units. Scale 2 turns 16 into 32,
    // and world distance 16 is local distance 8, which comes out at x = 16.
    EXPECT_NEAR(path->Length(), 32.0f, 1e-3f);
    ExpectNear(path->GetPointAtDistance(16), {16, 0, 5}, 1e-3f, "scaled and moved");
    road->SetEuler({0, 90, 0});  // x turns to -z (left-handed, yaw right)
    ExpectNear(path->GetDirectionAtDistance(1), {0, 0, -1}, 1e-3f, "turned with its object");
    // An eighth point breaks the 3n + 1 rule, which makes it visible that the path reads its list
    // again without being told of the edit.
    path->Points.push_back({10, 7, 0});
    Log::Clear();
    EXPECT_EQ(path->Length(), 0.0f) << "an edit is read at once";
    EXPECT_EQ(Log::Count(LogLevel::Error), 1u);
}

TEST(PathFollower, PlacesItsObjectInTheLateStepAndAdvancesOnlyWhenAutoStarted) {
    struct Case {
        const char* what;
        bool autoStart, rotationEnable, disable;
        float distance;   // after one second
        bool facesAlong;  // else keeps the heading it was given
    };
    const Case cases[] = {
        {"auto start at 3 units a second", true, true, false, 4.0f, true},
        {"held: stays at its distance", false, true, false, 1.0f, true},
        {"disabled: left where it was", true, true, true, 1.0f, false},
        {"no rotation", true, false, false, 4.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drive f;
        BezierPath* path = f.path;
        GameObject* car = f.car;
        PathFollower* follower = f.follower;
        follower->speed = 3.0f;
        follower->distanceTravelled = 1.0f;
        follower->rotationEnable = c.rotationEnable;
        // The distance is still 1 after this frame because autoStart is set afterwards. The 60
        // frames that follow then give 1 + 3 * 1 s = 4.
        f.engine.Frame(kFrame);
        ExpectNear(car->Position(), {1, 0, 0}, 1e-4f, "placed in its first late step");
        follower->autoStart = c.autoStart;
        if (c.disable) follower->SetEnabled(false);
        // Turned back to +z after the first placement, so the final heading shows whether the
        // follower was still turning the car: +x if it was, +z if not.
        car->SetEuler({0, 0, 0});
        for (int i = 0; i < 60; ++i) f.engine.Frame(kFrame);
        EXPECT_NEAR(follower->distanceTravelled, c.distance, 1e-3f);
        ExpectNear(car->Position(), path->GetPointAtDistance(c.distance), 1e-3f, "on the path");
        ExpectNear(car->Forward(), c.facesAlong ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), 1e-3f, "heading");
    }
}

TEST(PathFollower, ATweenOnTheDistanceDrivesItAndItTurnsUpTheBend) {
    Drive f;
    BezierPath* path = f.path;
    GameObject* car = f.car;
    PathFollower* follower = f.follower;
    // The tween must write the distance before the follower's late step of the same frame. At 8
    // units a second, a value one frame old would leave the car 0.13 units behind, more than the
    // 0.01 allowed.
    Tween::Value(car, 0.0f, path->Length(), 2.0f, [follower](float x) {
        follower->distanceTravelled = x;
    }).SetEase(Ease::Linear);
    for (int i = 0; i < 90; ++i) f.engine.Frame(kFrame);  // 1.5 s: 12 units along, 2 up the bend
    ExpectNear(car->Position(), {10, 2, 0}, 1e-2f, "three quarters of the way");
    // On the bend the path direction is parallel to up, so it gives no usable heading. The last
    // one is kept, or the car would tip or spin.
    ExpectNear(car->Forward(), {1, 0, 0}, 1e-3f, "straight up, it keeps the heading it had");
    ExpectNear(car->Up(), {0, 1, 0}, 1e-3f, "upright");
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0u);
    // Two frames without a path must produce one warning, not one per frame.
    follower->Path = nullptr;
    f.engine.Frame(kFrame);
    f.engine.Frame(kFrame);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1u) << "a missing path is said once";
}
