// The angel/savage claim page (`GameManager.RewardHornsOrRing`): shows the reward a full meter
// earned (`ShowAngleDevilIndex`, decided by the result page) and, on the player's tap, wears or
// pays it and reloads the game scene. The angel meter goes first when both are full. Only the
// cash claims empty the meter; after a ring, horns or outfit claim it stays at 100.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class CoinEffectScript;

class AngleSavageClaim : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;

    // The reward of a full meter: 0 none pending, 1 ring, 2 horns, 3 angel outfit, 4 devil outfit,
    // 5 angel-meter cash, 6 savage-meter cash. Survives scene reloads.
    static int ShowAngleDevilIndex;
    static constexpr int kCashReward = 500;

    ObjectRef AngleImage, SavageImage, AngleOutfit, DevilOutfit, CashImage;
    ObjectRef AngleClaimButton, SavageClaimButton, AngleCashClaimButton, SavageCashClaimButton;
    eng::Ref<eng::Text> TotalCoins;

    void OnEnable() override;
    void AngleClaimBtnClicked();
    void SavageClaimBtnClicked();
    void AngleOutfitClaimBtnClicked();
    void DevilOutfitClaimBtnClicked();
    void AngleCashClaimBtnClicked();
    void SavageCashClaimBtnClicked();
    void changeMotionBlur2(float newValue);
    void ShowLevelCompletePage();

    ENG_REFLECT(AngleSavageClaim)

private:
    void ClaimHeadwear(const ObjectRef& button, bool ring);
    void ClaimCash(int32_t& meter, const ObjectRef& button);
    static void SaveAndReload();
};
