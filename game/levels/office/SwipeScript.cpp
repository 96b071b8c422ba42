/*
 * Turns one press and release into a throw, then waits for the thrown object to hit the bin.
 * Update measures the swipe and sets `ObjectThrown`, which stops further input for this object;
 * OnCollisionEnter reports the hit and destroys it. Without a running level the throw still works
 * but is not counted.
 */
#include "game/levels/office/SwipeScript.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "game/core/SoundManager.h"
#include "game/levels/office/DeskThrowingGame.h"

void SwipeScript::Start() { rb = Owner().GetComponent<eng::Rigidbody>(); }

void SwipeScript::Update() {
    if (ObjectThrown) return;
    if (eng::Input::GetMouseButtonDown(0)) {
        MousePos_1 = glm::vec2(eng::Input::MousePosition());
        pressSeen_ = true;
    }
    if (!eng::Input::GetMouseButtonUp(0) || !pressSeen_) return;
    pressSeen_ = false;
    MousePos_2 = glm::vec2(eng::Input::MousePosition());
    // Press minus release, so a pull to the right gives a negative z force: from x 300 to 400, dx
    // is -100 and z is -4.
    const float dx = MousePos_1.x - MousePos_2.x;
    const float len = glm::length(MousePos_1 - MousePos_2);
    DeskThrowingGame* level = DeskThrowingGame::Live();
    if (len > 130.0f) {
        // With `DivideWith` 2.5, a 200 px swipe gives 80, and 500 px is capped at 350 and gives
        // 140. `DivideWith` must not be 0.
        const float F = std::min(len, 350.0f) / DivideWith;
        if (rb) {
            rb->AddForce({F, F, dx / 25.0f});
            rb->AddTorque(4.0f * Owner().Up());
        }
        ObjectThrown = true;
        if (level) level->IncreaseIndex();
        eng::Platform::Haptics().Play(eng::HapticKind::Light);
    }
    if (level) LevelScript::Hide(level->HelpImageAnim);
}

void SwipeScript::OnCollisionEnter(const eng::Contact& other) {
    if (other.name != "Trigger") return;
    if (DeskThrowingGame* level = DeskThrowingGame::Live()) level->BinHit();
    if (SoundManager::Instance) SoundManager::Instance->Collected_Play();
    eng::Platform::Haptics().Play(eng::HapticKind::Medium);
    eng::Destroy(&Owner());
}

ENG_REFLECT_IMPL(SwipeScript, eng::Behaviour, ENG_FIELDS(DivideWith, MousePos_1, ObjectThrown), ENG_METHODS())
