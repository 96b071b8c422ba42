// The popup announcing a newly unlocked hairstyle, with the offer to take it (free) or only wear
// it; the steps it shares with the other unlock popup live in EuipCharacterScript.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class EuipHairScript : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> CharactersParent;
    eng::Ref<eng::Text> TotalCoins;
    int Index = 1;
    eng::Ref<eng::GameObject> NotEnoughCoins;  // kept for the scene; nothing shows it
    eng::Ref<eng::Text> CostText;              // kept for the scene; nothing writes it

    void OnEnable() override;
    void NoThanksBtnClick();
    void BuyHairNow();
    void EquipHair();

    ENG_REFLECT(EuipHairScript)
};
