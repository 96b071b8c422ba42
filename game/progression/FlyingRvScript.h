// The flying reward bubble: shows the locked item the level start drew (`GotFlyingNumber`, slots
// 1-4 outfits, 5-7 hairstyles, 8-9 ornaments). A tap freezes the game under an offer; a watched
// video owns and wears the item everywhere it is shown; a decline lets the bubble fly on. The
// outfit switcher and prop holder found when the bubble is made dress a timeline's own rig.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class ActivateThePACharacter;
class PlayerHoldingObjects;

class FlyingRvScript : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;

    ObjectRef RvButton;              // the bubble
    ObjectRef UnlockedWithFlyingRV;  // the offer
    ObjectRef AllItems, AllItemsOpen;
    eng::Ref<eng::Text> RvText, NoThanksText;
    std::vector<std::string> Rv_Text, NoThanks_Text;  // [0] outfit, [1] hairstyle, [2] ornament
    eng::Ref<ActivateThePACharacter> ActivateThePACharacterReff;
    eng::Ref<ActivateThePACharacter> ActivateThePACharacter_Timeline;
    eng::Ref<PlayerHoldingObjects> PlayerHoldingObjects_Timeline;

    void Awake() override;
    void OnEnable() override;
    void RvButtonClicked();
    void RvAcceptClicked();
    void RvNoThanksClicked();

    ENG_REFLECT(FlyingRvScript)

private:
    void Rewarded();
    void RestoreVolume();
};
