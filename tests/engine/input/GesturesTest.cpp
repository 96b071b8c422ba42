// Two-finger pinches, and touches read inside fixed steps.
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/CameraComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
using Fixture = testkit::EngineFixture;

// Zooms an orthographic camera by the pinch, as a room camera would: spreading zooms in.
class PinchZoom : public Behaviour {
public:
    // Must be set before a pinch becomes active, since Update uses it without a check.
    Ref<CameraComponent> Camera;
    void Update() override {
        const Pinch p = Input::GetPinch();
        // Applied again on every frame of the pinch, so the ratio has to be the change since the
        // last frame. Spreading from 200 to 400 pixels is a ratio of 2, and a size of 10 becomes
        // 5.
        if (p.active) Camera->OrthographicSize /= p.Ratio();
    }
    ENG_REFLECT(PinchZoom)
};
ENG_REFLECT_IMPL(PinchZoom, eng::Behaviour, ENG_FIELDS(Camera), ENG_METHODS())

// Samples the first touch in every fixed step.
class TouchSampler : public Behaviour {
public:
    std::vector<glm::vec2> positions;
    void FixedUpdate() override {
        // Adds one entry for each fixed step with a touch, so the length of the list tells how
        // many steps saw it.
        if (Input::TouchCount() > 0) positions.push_back(Input::GetTouch(0).position);
    }
    ENG_REFLECT(TouchSampler)
};
ENG_REFLECT_IMPL(TouchSampler, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
}  // namespace

TEST(Pinch, TwoFingersChangeAnOrthographicSizeByTheRatioOfTheirDistances) {
    struct Case {
        const char* what;
        // The first pair is where the two fingers land, the second where they are one frame later.
        glm::vec2 a0, b0, a1, b1;
        bool third;  // a third finger down: no pinch
        float size;  // from 10
        // The change in distance between the fingers, in pixels; negative when they close.
        float delta;
    };
    // In the second case the fingers start 400 by 300 apart, a distance of 500, and end 200 by 150
    // apart, a distance of 250. That is a ratio of 0.5 and a delta of -250, so the size doubles to
    // 20.
    const Case cases[] = {
        {"spread to twice the distance", {400, 900}, {600, 900}, {300, 900}, {700, 900}, false, 5.0f, 200.0f},
        {"closed to half the distance", {300, 800}, {700, 1100}, {400, 875}, {600, 1025}, false, 20.0f, -250.0f},
        {"moved together, same distance", {100, 100}, {200, 100}, {150, 300}, {250, 300}, false, 10.0f, 0.0f},
        {"three fingers", {400, 900}, {600, 900}, {300, 900}, {700, 900}, true, 10.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        auto* camera = GameObject::Create("Cam")->AddComponent<CameraComponent>();
        camera->Orthographic = true;
        camera->OrthographicSize = 10.0f;
        GameObject::Create("Zoom")->AddComponent<PinchZoom>()->Camera = camera;
        Input::InjectTouchDown(0, c.a0);
        Input::InjectTouchDown(1, c.b0);
        if (c.third) Input::InjectTouchDown(2, {50, 50});
        // The landing gets a frame of its own, because a distance can only change once there is an
        // earlier one to compare it with.
        f.Frame();
        EXPECT_FLOAT_EQ(camera->OrthographicSize, 10.0f) << "fingers landing do not zoom";
        Input::InjectTouchMove(0, c.a1);
        Input::InjectTouchMove(1, c.b1);
        f.Frame();
        EXPECT_NEAR(camera->OrthographicSize, c.size, 1e-4f);
        EXPECT_NEAR(Input::GetPinch().Delta(), c.delta, 1e-3f);
        // No finger moves in this frame. A ratio measured from the start of the pinch would zoom a
        // second time here.
        f.Frame();
        EXPECT_NEAR(camera->OrthographicSize, c.size, 1e-4f) << "still fingers change nothing";
    }
    Fixture f;
    Input::InjectTouchDown(0, {10, 10});
    f.Frame();
    EXPECT_FALSE(Input::GetPinch().active) << "one finger";
    // Without a pinch the ratio is 1 and not 0, so code that divides by it is left unchanged.
    EXPECT_EQ(Input::GetPinch().Ratio(), 1.0f);
}

TEST(FixedStepInput, EachFixedStepOfAFrameSamplesThatFramesTouch) {
    Fixture f;
    f.engine.GetTime().fixedDelta = 1.0 / 120;  // two fixed steps per 1/60 s frame
    auto* sampler = GameObject::Create("Gun")->AddComponent<TouchSampler>();
    // No finger is down yet, so this frame adds no samples.
    f.Frame();
    Input::InjectTouchDown(0, {100, 200});
    f.Frame();
    Input::InjectTouchMove(0, {130, 260});
    f.Frame();
    Input::InjectTouchUp(0, {130, 260});
    f.Frame();
    f.Frame();
    // Three frames see the touch, landing, moving and lifting, with two fixed steps in each, which
    // makes six entries. The frame after the lift adds none.
    const std::vector<glm::vec2> want = {{100, 200}, {100, 200}, {130, 260}, {130, 260}, {130, 260}, {130, 260}};
    EXPECT_EQ(sampler->positions, want) << "the frame that lifts it still shows the touch, ended";
}
