/*
 * Each frame eases the object towards a target chosen from the pointer state, while trigger
 * contacts record what it lies in. A press stores the camera distance and pointer position that
 * `Update` works from; a release lets `Update` snap the object or ease it home. `ObjectPlaced` is
 * the end state: once true, presses, movement and new contacts are ignored.
 */
#include "game/levels/laptop_phone_outings/swipeCreditCard.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/levels/home_family_quiz/SuiticaseController.h"
#include "game/levels/laptop_phone_outings/BookTicketsScript.h"
#include "game/levels/office/DragMotion.h"

namespace {
glm::vec2 PointerNow() { return glm::vec2(eng::Input::MousePosition()); }

glm::vec3 Lerp(const glm::vec3& from, const glm::vec3& to, float rate) {
    // At 60 frames a second a rate of 10 covers about 0.17 of the remaining way per frame; the
    // clamp stops a long frame from overshooting.
    const float t = std::clamp(rate * static_cast<float>(eng::Time::DeltaTime()), 0.0f, 1.0f);
    return from + (to - from) * t;
}
}  // namespace

void swipeCreditCard::Awake() { MyInitialPos = Owner().Position(); }

void swipeCreditCard::OnPointerDown(const eng::PointerEvent&) {
    if (ObjectPlaced) return;
    distance = dragmotion::CameraDistance(Owner());
    dragging = true;
    pos_1 = PointerNow();
}

void swipeCreditCard::OnPointerUp(const eng::PointerEvent&) {
    dragging = false;
    SwipeStartedNow = false;
}

void swipeCreditCard::Update() {
    if (ObjectPlaced) return;
    eng::GameObject& self = Owner();
    glm::vec3 target = MyInitialPos;
    if (dragging) {
        const std::optional<glm::vec3> point = dragmotion::PointerPoint(distance);
        // When the pointer gives no point, the last `xPos` and `zPos` are used again.
        if (point) {
            xPos = std::clamp(point->x, xMin, xMax);
            zPos = std::clamp(point->z, zMin, zMax);
        }
        const glm::vec2 moved = PointerNow() - pos_1;
        // The test is against the press position, which the drag doesn't update, and it compares a
        // squared length, so practically any distance from that spot ends the pull to the reader.
        if (glm::dot(moved, moved) < 1e-10f) {
            self.SetPosition(Lerp(self.Position(), kReaderPoint, 8.0f));
            return;
        }
        target = {xPos, yPos, zPos};
    } else if (EnteredObject && EnteredObject->Name() == self.Name()) {
        // Reached only after release, because the held branch comes first.
        Snap();
        return;
    }
    self.SetPosition(Lerp(self.Position(), target, 10.0f));
}

void swipeCreditCard::Snap() {
    if (SoundManager::Instance) SoundManager::Instance->Collected_Play();
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
    eng::Tween::MoveTo(&Owner(), EnteredObject->Position(), 0.25f).SetEase(eng::Ease::Linear);
    // Stops `Update` from pulling the object home while the tween is still moving it.
    ObjectPlaced = true;
    if (eng::BoxCollider* box = Owner().GetComponent<eng::BoxCollider>()) eng::Destroy(box);
    // Only the suitcase level counts snapped items; elsewhere a name match is content's stray.
    if (SuiticaseController::Instance) {
        ++SuiticaseController::Instance->TotalObjectsPlaced;
        SuiticaseController::Instance->CheckNumberOfObjectsPlaced();
    }
}

void swipeCreditCard::OnTriggerEnter(const eng::Contact& other) {
    if (ObjectPlaced || !other.object) return;
    const std::string& name = other.object->Name();
    if (name == "StartSwipe") SwipeStartedNow = true;
    // Only the flight booking takes swipes: elsewhere a reader's names are a stray match and leave
    // the object free.
    if (name == "EndSwipe" && SwipeStartedNow && BookTicketsScript::Instance) {
        // A finished swipe freezes the card where it is, so the swipe is reported once.
        ObjectPlaced = true;
        BookTicketsScript::Instance->SwipeComleted();
    }
    EnteredObject = other.object;
}

void swipeCreditCard::OnTriggerExit(const eng::Contact&) {
    if (!ObjectPlaced) EnteredObject = nullptr;
}

ENG_REFLECT_IMPL(swipeCreditCard, eng::Behaviour, ENG_FIELDS(xMin, xMax, zMin, zMax, yPos, ObjectPlaced), ENG_METHODS())
