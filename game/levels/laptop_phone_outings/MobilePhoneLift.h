// The tap handler on the desk phone (`GameManager.MobilePhoneRinging3d`): a press on its box
// collider lifts the phone through the game manager, turns the collider off so the phone is lifted
// once per scene load, and hides the tap hint.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"

class MobilePhoneLift : public eng::Behaviour, public eng::IPointerDownHandler {
public:
    void OnPointerDown(const eng::PointerEvent& event) override;

    ENG_REFLECT(MobilePhoneLift)
};
