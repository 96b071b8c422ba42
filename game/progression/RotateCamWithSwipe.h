// The office-upgrade view's camera rig: turned about its own vertical axis by swipes while the view
// allows it, and slowly by itself when left alone (again 1 s after a release). Its first start hides
// the office assistant and, when the view was entered directly after the ninth level, turns the rig
// to face the office, locks the view's buttons and shows its hints instead.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class RotateCamWithSwipe : public eng::Behaviour {
public:
    static constexpr float kIdleDegreesPerFrame = 0.15f;
    static constexpr float kDirectEntryYaw = -195.0f;

    float _sensitivity = 0.1f;
    glm::vec3 _mouseReference{0.0f};
    glm::vec3 _mouseOffset{0.0f};
    glm::vec3 _rotation{0.0f};
    bool _isRotating = false;
    bool RotateContinue = true;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void ActivateRotate();

    ENG_REFLECT(RotateCamWithSwipe)
};
