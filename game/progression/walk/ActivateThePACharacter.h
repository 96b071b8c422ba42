// The outfit switcher of a player rig: one outfit model per outfit, the worn one
// (`CharacterSelected`) shown. On the walking rig it also hears the walk's pickups and gates.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ContactListener.h"

class ActivateThePACharacter : public eng::Behaviour, public eng::ContactListener {
public:
    std::vector<eng::Ref<eng::GameObject>> PlayerAninReff;

    void OnEnable() override;
    void Start() override;
    void ActivateCharacter_Midpath();
    void OnTriggerEnter(const eng::Contact& other) override;

    ENG_REFLECT(ActivateThePACharacter)
};
