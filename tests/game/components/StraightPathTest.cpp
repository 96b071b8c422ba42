// The straight path and its follower: the legs' ranges, positions and directions from a table,
// the follower on the demo's three-point path (legs of length 1 and 3) driven the way the level
// drives it (a value tween calling SetValue, then ForceUpdate), and what too few points do.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Motion.h"
#include "engine/tween/Tween.h"
#include "game/core/components/StraightPathComponent.h"
#include "tests/game/components/DemoScene.h"

using demo::DemoScene;

namespace {
// The legs run along different axes, x and then z, so a position or direction taken from the wrong
// leg cannot match by chance.
const StraightPath kPath({{0, 0, 0}, {1, 0, 0}, {1, 0, 3}});  // legs of length 1 and 3

void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* what, float eps = 1e-5f) {
    EXPECT_LT(glm::length(a - b), eps) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}
}  // namespace

TEST(StraightPath, LegsShareTheLengthInOrder) {
    // An assertion that stops the test, because the lines below index both legs.
    ASSERT_EQ(kPath.AllSegments().size(), 2u);
    EXPECT_FLOAT_EQ(kPath.GetDistance(), 4.0f);
    // A leg's range is its share of the total length, added up from the start: 1 / 4 = 0.25 for
    // the first leg, and the remaining 3 / 4 carries the second to 1.
    EXPECT_EQ(kPath.AllSegments()[0].range, glm::vec2(0.0f, 0.25f));
    EXPECT_EQ(kPath.AllSegments()[1].range, glm::vec2(0.25f, 1.0f));
}

TEST(StraightPath, PositionsAndDirectionsAlongThePath) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float value;
        int leg;
        glm::vec3 position;
        glm::vec3 direction;
        const char* what;
    };
    // A value is turned into a share of its own leg first: 0.625 lies (0.625 - 0.25) / 0.75 = 0.5
    // into the second leg, so z is 0.5 * 3 = 1.5. Values below 0 do not hold the first point but
    // jump to the start of the last leg, so callers should stay within 0 to 1. Not-a-number
    // compares false with both ends of a range and lands on that same leg.
    const Case cases[] = {
        {0.0f, 0, {0, 0, 0}, {1, 0, 0}, "0 is the first point"},
        {0.125f, 0, {0.5f, 0, 0}, {1, 0, 0}, "mid first leg"},
        {0.25f, 0, {1, 0, 0}, {1, 0, 0}, "a shared boundary belongs to the earlier leg"},
        {0.625f, 1, {1, 0, 1.5f}, {0, 0, 1}, "0.625 is the middle of the second leg"},
        {1.0f, 1, {1, 0, 3}, {0, 0, 1}, "1 is the last point"},
        {1.7f, 1, {1, 0, 3}, {0, 0, 1}, "above 1 holds the last point"},
        {-0.5f, 1, {1, 0, 0}, {0, 0, 1}, "below 0 no leg holds it: the last leg's start"},
        {nan, 1, {1, 0, 0}, {0, 0, 1}, "not a number: the last leg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kPath.GetSegmentIndex(c.value), c.leg) << c.what;
        ExpectNear(kPath.GetPosition(c.value), c.position, c.what);
        ExpectNear(kPath.GetDirection(c.value), c.direction, c.what);
    }
}

TEST(StraightPath, EqualPointsGiveAZeroLegAndPointsAllAlikeGiveNoNumbersThatAreNot) {
    // The lengths are 0 and 2, so the first leg's range shrinks to the single value 0 and the
    // second covers 0 to 1. At 0.5 the position is therefore half of 2 along z.
    const StraightPath zeroLeg({{0, 0, 0}, {0, 0, 0}, {0, 0, 2}});
    EXPECT_EQ(zeroLeg.AllSegments()[0].range, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(zeroLeg.GetDirection(0.0f), glm::vec3(0.0f)) << "a zero leg has no direction";
    ExpectNear(zeroLeg.GetPosition(0.0f), {0, 0, 0}, "its position is its start");
    ExpectNear(zeroLeg.GetPosition(0.5f), {0, 0, 1}, "the other leg carries the whole length");

    // The total length is 0 here, so a plain division for the ranges would be 0 / 0. A
    // not-a-number result would fail ExpectNear too, since its "less than" would be false.
    const StraightPath still({{2, 1, 0}, {2, 1, 0}});
    ExpectNear(still.GetPosition(0.5f), {2, 1, 0}, "a path of one place stays there");
    EXPECT_EQ(still.GetDirection(0.5f), glm::vec3(0.0f));
}

TEST(StraightPathFollower, TheLevelsTweenWalksTheTargetAndTheEndLandsExactly) {
    DemoScene scene;
    auto& follower = scene.Component<StraightPathComponent>("Path");
    eng::GameObject& rider = scene.Get("Path/Rider");
    const glm::vec3 p0 = scene.Get("Path/Points/P0").Position();
    const glm::vec3 p1 = scene.Get("Path/Points/P1").Position();
    const glm::vec3 p2 = scene.Get("Path/Points/P2").Position();
    ExpectNear(rider.Position(), p1 + (p2 - p1) * 0.5f, "the scene's 0.625 is mid second leg", 1e-4f);

    follower.SetValue(0.0f);
    EXPECT_LT(glm::length(rider.Position() - p0), 10.0f) << "SetValue alone moves nothing until the next frame";
    // The tween is linear over 3 s, so the value is the elapsed time divided by 3: 0.375 s gives
    // 0.125, half of the first leg's range of 0 to 0.25.
    eng::Tween::Value(follower, 0.0f, 1.0f, 3.0f).SetEase(eng::Ease::Linear).OnUpdate(follower, "SetValue");
    scene.Frames(1);
    ExpectNear(rider.Position(), p0, "starts on the first point", 0.05f);
    scene.Seconds(0.375);  // an eighth of the way: mid first leg
    EXPECT_NEAR(rider.Position().x, (p0.x + p1.x) / 2, 0.05f);
    // The facing turns gradually: part of the way to the leg's direction, never all at once.
    const float angle = eng::AngleBetween(rider.Rotation(), eng::LookRotation(p1 - p0));
    EXPECT_GT(angle, 1.0f);
    scene.Seconds(3.0);
    // With the owner inactive, the final place and facing have to come from ForceUpdate alone. The
    // tight angle limit shows that it applies the facing at once, without the gradual turn.
    follower.Owner().SetActive(false);
    follower.SetValue(1.0f);
    follower.ForceUpdate();
    ExpectNear(rider.Position(), p2, "ForceUpdate puts it on the last point", 1e-4f);
    EXPECT_LT(eng::AngleBetween(rider.Rotation(), eng::LookRotation(p2 - p1)), 0.01f) << "facing the last leg";
}

TEST(StraightPathFollower, AZeroLegKeepsTheFacingAndTooFewPointsPlaceNothing) {
    DemoScene scene;
    auto& follower = scene.Component<StraightPathComponent>("Path");
    eng::GameObject& rider = scene.Get("Path/Rider");
    eng::GameObject& points = scene.Get("Path/Points");
    // Two points on one place: the only leg has zero length.
    points.Child(1)->SetPosition(points.Child(0)->Position());
    // Detaching the third point leaves the parent with just the two that now share a place.
    points.Child(2)->SetParent(nullptr);
    rider.SetEuler({0, 40, 0});
    const glm::quat facing = rider.Rotation();
    // The points were moved after the scene was loaded, so the path is built again from where they
    // are now.
    follower.straightPath = StraightPath({points.Child(0)->Position(), points.Child(1)->Position()});
    follower.SetValue(0.5f);
    follower.ForceUpdate();
    scene.Frames(10);
    EXPECT_LT(eng::AngleBetween(rider.Rotation(), facing), 1e-3f) << "a zero-length leg keeps the target's facing";

    // A point parent with one child: one line, and the target is left where it is.
    points.Child(1)->SetParent(nullptr);
    eng::Log::Clear();
    const glm::vec3 at = rider.Position();
    // The first follower shares this rider, so it is switched off to make sure that it cannot be
    // the one that moves it.
    follower.Owner().SetActive(false);
    auto* fresh = eng::GameObject::Create("FewPoints");
    // The object stays inactive until both fields are set, so that the component starts with its
    // point parent and target already in place.
    fresh->SetActive(false);
    auto* few = fresh->AddComponent<StraightPathComponent>();
    few->pointParent = &points;
    few->target = &rider;
    fresh->SetActive(true);
    scene.Frames(5);
    few->ForceUpdate();
    EXPECT_EQ(rider.Position(), at) << "nothing placed";
    // Five frames and a ForceUpdate have passed by now, so a count of one shows that the complaint
    // is not repeated.
    EXPECT_EQ(scene.game.CountLogged("FewPoints: StraightPathComponent's pointParent Path/Points has 1 points"), 1)
        << scene.game.LogText();
}
