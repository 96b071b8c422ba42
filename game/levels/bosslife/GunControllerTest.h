// The spray gun of the car-painting levels: while a finger is on the screen it follows the finger's
// movement inside the rectangle A..B of `gunClampX` (world x and y; z kept) and keeps facing its aim
// point, which eases to a height of 3.5 above a gun height of 6, else 2.5. The finger is sampled at
// every physics step and its last sample used by every frame until the next one. It works only
// while the running car-painting level paints: until its Done button or the pump stage.
// The turntable's centre line is the middle of the gun's x travel, (A.x + B.x) / 2.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequences.h"
#include "engine/core/Task.h"
#include "engine/input/Input.h"

class GunControllerTest : public eng::Behaviour {
public:
    static eng::Ref<GunControllerTest> Instance;

    eng::Ref<eng::GameObject> CameraReff;
    std::vector<glm::vec2> gunClampX;  // A and B, the travel rectangle's corners
    bool IsTouched = false;
    float speed = 0.01f;  // world units per pixel of finger movement
    eng::Touch touch;
    std::vector<float> CenterPoint = std::vector<float>(2, 0.0f);
    eng::SequenceHandle TouchRoutine;
    eng::Ref<eng::GameObject> LookAtObj;

    void Awake() override;
    void FixedUpdate() override;

    void GetTheCenter();
    // Half the gun's x travel.
    float GetTheRadius() const;
    void GunMovement();
    eng::Task TouchSequence();
    void OnTouchStay();
    void TestFun();
    void GunRot();

    // ---- for the scene; no step of the game calls them ----
    void GunEnterTween();
    void GunToCenterTween();
    void GunRelocateToWaterPlace();
    void GunExitTween() {}
    void OnTouchBegin() {}
    void OnTouchEnd() {}

    ENG_REFLECT(GunControllerTest)

private:
    glm::vec2 A() const;
    glm::vec2 B() const;
};
