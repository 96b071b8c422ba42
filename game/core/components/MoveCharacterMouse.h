// The drag steering of the walker: while the pointer is held the walker (`PlayerCharacter`) walks
// ahead at `Speed` unless its sensor (`Controls`) sees a wall, and turns by `_sensitivity` degrees
// per pixel of drag (right or up clockwise seen from above, left or down anticlockwise); Zoda shows
// walking ("Equals" 2) while held and standing (1) otherwise. It serves the find-the-boss level and
// the dog search, each gating it by its `JoystickActivated`, and steers ungated when neither runs.
// `MoveCharacterMouse_Sleep` is the walk-and-catch level's copy.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/components/Player_JoystickControlls.h"

class MoveCharacterMouse : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> PlayerCharacter;
    eng::Ref<Player_JoystickControlls> Controls;
    float _sensitivity = 0.4f;
    float Speed = 1.0f;
    glm::vec2 _mouseReference{0.0f};
    glm::vec2 _mouseOffset{0.0f};
    glm::vec3 _rotation{0.0f};
    bool _isRotating = false;

    void Update() override;

    ENG_REFLECT(MoveCharacterMouse)

protected:
    // This frame's gate: the served level runs and does not allow steering.
    virtual bool Gated() const;
    // The drag flag the steering keeps.
    virtual bool& Rotating() { return _isRotating; }
    // The served level's steps at a press.
    virtual void Pressed();
};
