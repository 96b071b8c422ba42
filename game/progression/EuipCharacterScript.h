// The popup announcing a newly unlocked boss, hairstyle or pet (`Index` 1 hairstyle, 2 boss, any
// other value pet): it shows the picture of the newest one and the cash, and offers to equip it;
// every way out reloads the game scene. The hairstyle popup (EuipHairScript) shares its steps.
// Limits: nothing in the game raises the counts it reads, so it always shows the same picture.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class EuipCharacterScript : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> CharactersParent;
    eng::Ref<eng::Text> TotalCoins;
    int Index = 1;

    void OnEnable() override;
    void NoThanksBtnClick();
    void EquipBossCharacter();
    void EquipHair();

    // The shared steps of both popups.
    static void ShowNewestItem(const eng::Ref<eng::GameObject>& pictures, const eng::Ref<eng::Text>& cash, int kind);
    static void ReloadGame();
    static void EquipNewestHair();

    ENG_REFLECT(EuipCharacterScript)
};
