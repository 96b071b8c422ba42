// A fresh engine for the engine's own tests: the log quiet and cleared, frames of 1/60 s, game
// time run by the second, and vectors compared axis by axis with what was being checked.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testkit {

inline constexpr double kFrame = 1.0 / 60;

struct EngineFixture {
    // With `firstFrame`, one frame has run, so what a test makes next starts in a running engine.
    explicit EngineFixture(bool firstFrame = true) {
        eng::Log::SetEcho(false);
        eng::Log::Clear();
        if (firstFrame) engine.Frame(kFrame);
    }
    ~EngineFixture() { eng::Log::SetEcho(true); }
    void Frame() { engine.Frame(kFrame); }
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(std::lround(s / kFrame)); i < n; ++i) engine.Frame(kFrame);
    }
    eng::Engine engine;
};

inline void ExpectNear(const glm::vec3& got, const glm::vec3& want, float tolerance, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

inline void ExpectNear(const glm::vec3& got, const glm::vec3& want, const std::string& what) {
    ExpectNear(got, want, 1e-4f, what);
}

}  // namespace testkit
