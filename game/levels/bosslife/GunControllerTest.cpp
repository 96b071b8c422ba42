/*
 * Moves and aims the spray gun in two rhythms. The physics step samples the finger and starts one
 * touch sequence; that sequence then moves the gun once a frame until a sample finds no finger.
 * `IsTouched` and `touch` carry the samples from one to the other.
 */
#include "game/levels/bosslife/GunControllerTest.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/levels/bosslife/CarPaintingLevel.h"

eng::Ref<GunControllerTest> GunControllerTest::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { GunControllerTest::Instance = nullptr; });

bool PaintingAllowed() {
    const CarPaintingLevel* level = CarPaintingLevel::Running();
    return level && level->Painting();
}
}  // namespace

void GunControllerTest::Awake() {
    Instance = this;
    GetTheCenter();
}

// Missing corners collapse the rectangle: none gives (0, 0), and a single one serves as both, so
// the gun is held at a point.
glm::vec2 GunControllerTest::A() const { return gunClampX.empty() ? glm::vec2(0.0f) : gunClampX[0]; }
glm::vec2 GunControllerTest::B() const { return gunClampX.size() < 2 ? A() : gunClampX[1]; }

void GunControllerTest::GetTheCenter() {
    if (CenterPoint.empty()) CenterPoint.resize(2, 0.0f);
    CenterPoint[0] = (A().x + B().x) / 2.0f;
}

// With A.x = -2 and B.x = 4 the radius is 3 and the centre 1; it is positive only when A is the
// left corner.
float GunControllerTest::GetTheRadius() const { return (B().x - A().x) / 2.0f; }

void GunControllerTest::FixedUpdate() {
    if (PaintingAllowed()) GunMovement();
}

void GunControllerTest::GunMovement() {
    if (eng::Input::TouchCount() == 0) {
        IsTouched = false;
        return;
    }
    touch = eng::Input::GetTouch(0);
    IsTouched = true;
    // The handle keeps a second loop from starting while one runs; the loop clears it on its way
    // out, so the next touch can start anew.
    if (!TouchRoutine) TouchRoutine = StartSequence(TouchSequence());
    if (CarPaintingLevel* level = CarPaintingLevel::Running()) {
        if (level->HelpImage) level->HelpImage->SetActive(false);
    }
}

eng::Task GunControllerTest::TouchSequence() {
    while (IsTouched) {
        OnTouchStay();
        co_await eng::NextFrame();
    }
    TouchRoutine = {};
}

void GunControllerTest::OnTouchStay() {
    // A resting finger is not in its moved phase: the gun stays, the turntable still turns.
    if (touch.phase == eng::TouchPhase::Moved && PaintingAllowed()) TestFun();
}

void GunControllerTest::TestFun() {
    GunRot();
    const glm::vec3 at = Owner().Position();
    // A 50 pixel move at speed 0.01 shifts the gun 0.5 units. The corners are sorted first, as
    // `std::clamp` needs its lower bound not above the upper.
    const float x = std::clamp(at.x + touch.deltaPosition.x * speed, std::min(A().x, B().x), std::max(A().x, B().x));
    const float y = std::clamp(at.y + touch.deltaPosition.y * speed, std::min(A().y, B().y), std::max(A().y, B().y));
    Owner().SetPosition({x, y, at.z});
}

void GunControllerTest::GunRot() {
    if (!LookAtObj) return;
    glm::vec3 aim = LookAtObj->Position();
    const float height = Owner().Position().y > 6.0f ? 3.5f : 2.5f;
    // Covers 5 x frame time of the remaining gap: at 0.02 s, a tenth, so 2.5 heading for 3.5
    // becomes 2.6. The cap at 1 prevents overshooting on frames longer than 0.2 s.
    aim.y += (height - aim.y) * std::clamp(5.0f * static_cast<float>(eng::Time::DeltaTime()), 0.0f, 1.0f);
    LookAtObj->SetPosition(aim);
    Owner().LookAt(aim, {0.0f, 1.0f, 0.0f});
}

void GunControllerTest::GunEnterTween() { eng::Tween::MoveTo(Owner(), eng::Axis::Y, 3.5f, 1.5f); }

void GunControllerTest::GunToCenterTween() {
    if (!CameraReff) return;
    // The target is the point 8 units straight ahead of the camera.
    eng::Tween::MoveTo(Owner(), CameraReff->Position() + CameraReff->Forward() * 8.0f, 1.0f);
    eng::Tween::RotateTo(Owner(), glm::vec3(-55.0f, 0.0f, 0.0f), 1.0f);
}

void GunControllerTest::GunRelocateToWaterPlace() {
    Owner().SetPosition({28.2f, -1.5f, -7.5f});
    Owner().SetEuler({0.0f, 0.0f, 0.0f});
}

ENG_REFLECT_IMPL(GunControllerTest, eng::Behaviour,
                 ENG_FIELDS(CameraReff, gunClampX, IsTouched, speed, CenterPoint, LookAtObj),
                 ENG_METHODS(GetTheCenter, GunMovement, TouchSequence, OnTouchStay, TestFun, GunRot, GunEnterTween,
                             GunToCenterTween, GunRelocateToWaterPlace, GunExitTween, OnTouchBegin, OnTouchEnd))
