/*
 * A press goes to the game manager first, and only then are the collider and the hint switched
 * off.
 */
#include "game/levels/laptop_phone_outings/MobilePhoneLift.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameManager.h"

void MobilePhoneLift::OnPointerDown(const eng::PointerEvent&) {
    GameManager* gm = GameManager::Instance.Get();
    // Returning here leaves the collider on, so a later press can try again.
    if (!gm) {
        eng::Log::Error("MobilePhoneLift: no GameManager in the scene; the desk phone stays on the table");
        return;
    }
    gm->MobilePhoneClicked();
    if (auto* collider = Owner().GetComponent<eng::BoxCollider>()) collider->SetEnabled(false);
    if (eng::GameObject* hint = gm->DeskPhoneChild(2)) hint->SetActive(false);
}

ENG_REFLECT_IMPL(MobilePhoneLift, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
