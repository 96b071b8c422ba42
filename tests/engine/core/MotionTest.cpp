// The motion helpers: stepping towards a point, facings from directions, blends and bounded turns.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Motion.h"

using namespace eng;

// The four cases are a partial step, an overshoot that stops at the target, a start already on the
// target, and a slanted path. In the last, (0, 3, 4) is 5 long, so a step of 2.5 covers half of it
// and gives (0, 1.5, 2).
TEST(Motion, MoveTowardsStepsAtMostTheDistanceAndLandsOnTheTarget) {
    struct Case {
        glm::vec3 from, to;
        float step;
        glm::vec3 result;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 2, {2, 0, 0}},
        {{0, 0, 0}, {1, 0, 0}, 2, {1, 0, 0}},
        {{1, 1, 1}, {1, 1, 1}, 0, {1, 1, 1}},
        {{0, 0, 0}, {0, 3, 4}, 2.5f, {0, 1.5f, 2}},
    };
    // Compared by distance, as rounding can move the last digits. A NaN from normalizing the
    // zero-length path of the third case would fail here too.
    for (const Case& c : cases) EXPECT_LT(glm::length(MoveTowards(c.from, c.to, c.step) - c.result), 1e-5f);
}

TEST(Motion, LookRotationPointsTheForwardAxisAlongTheDirection) {
    // (-1, 0, -1) is not of unit length, which is why the expected value is normalized below. (0,
    // 1, 0) runs along the up axis, where an up vector alone cannot fix the facing.
    for (glm::vec3 dir : {glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), glm::vec3(-1, 0, -1), glm::vec3(0, 1, 0)}) {
        const glm::vec3 forward = LookRotation(dir) * glm::vec3(0, 0, 1);
        EXPECT_LT(glm::length(forward - glm::normalize(dir)), 1e-5f) << dir.x << " " << dir.y << " " << dir.z;
    }
    EXPECT_EQ(LookRotation(glm::vec3(0.0f)), glm::quat(1, 0, 0, 0)) << "no direction: no turn";
    EXPECT_NEAR(QuatToEuler(LookRotation({1, 0, 0})).y, 90.0f, 1e-3f) << "+x is a yaw of 90 degrees";
}

TEST(Motion, BlendsAndTurnsGoTheShortWayAndStopOnTheTarget) {
    // Yaws of 10 and 350 degrees are 20 apart through 0 and 340 apart the other way.
    const glm::quat a = EulerToQuat({0, 10, 0});
    const glm::quat b = EulerToQuat({0, 350, 0});
    EXPECT_NEAR(AngleBetween(a, b), 20.0f, 1e-3f);
    EXPECT_NEAR(AngleBetween(Nlerp(a, b, 0.5f), EulerToQuat({0, 0, 0})), 0.0f, 1e-3f) << "through 0, not 180";
    // A bound of 5 leaves 15 of the 20 degrees to go; a bound of 50 exceeds the whole gap and must
    // not pass b.
    EXPECT_NEAR(AngleBetween(RotateTowards(a, b, 5), a), 5.0f, 1e-3f);
    EXPECT_NEAR(AngleBetween(RotateTowards(a, b, 50), b), 0.0f, 1e-3f);
    EXPECT_NEAR(AngleBetween(Nlerp(a, b, 2.0f), b), 0.0f, 1e-3f) << "the factor is clamped";
}

TEST(Motion, SlerpTurnsAtAnEvenPaceTheShortWayAndStaysUnit) {
    const glm::quat a = EulerToQuat({0, 0, 0});
    const glm::quat b = EulerToQuat({0, 90, 0});
    // Yaw grows in proportion to t: a quarter of 90 is 22.5. The factors -1 and 2 are clamped to
    // the two ends.
    const struct { float t, yaw; } cases[] = {{0, 0}, {0.25f, 22.5f}, {0.5f, 45}, {1, 90}, {-1, 0}, {2, 90}};
    for (const auto& c : cases) {
        EXPECT_NEAR(AngleBetween(Slerp(a, b, c.t), EulerToQuat({0, c.yaw, 0})), 0.0f, 1e-3f) << "at " << c.t;
        EXPECT_NEAR(glm::length(Slerp(a, b, c.t)), 1.0f, 1e-5f);
    }
    // b and -b are the same rotation, but their dot products with a differ in sign. Without a sign
    // check the blend towards -b would take the long way round.
    EXPECT_NEAR(AngleBetween(Slerp(a, -b, 0.5f), EulerToQuat({0, 45, 0})), 0.0f, 1e-3f) << "the same turn negated";
    EXPECT_NEAR(AngleBetween(Slerp(EulerToQuat({0, 10, 0}), EulerToQuat({0, 350, 0}), 0.5f), a), 0.0f, 1e-3f)
        << "through 0, not 180";
}
