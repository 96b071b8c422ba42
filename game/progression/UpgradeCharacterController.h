// The closet page: nine outfits, six hairstyles and four ornaments, each bought with cash or a
// rewarded video and then worn, and the angel ring and devil horns, earned on the meters and only
// worn here. Every shown item card has a price button (cash and video), an equip element (child 0
// the equip button, child 1 the worn mark) and a lock. Each outfit is a figure of its own under
// `PlayerParent` with its animator and prop holder; the closet's poses play on the figure shown.
// Item numbers are 1-based. Limits: outfits 8 and 9 are never sold; the scene keeps their buttons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace eng {
class Animator;
}

class UpgradeCharacterController : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using ObjectList = std::vector<ObjectRef>;
    using TextList = std::vector<eng::Ref<eng::Text>>;
    using IntArray = std::vector<int32_t>;

    ObjectRef PlayerParent;
    ObjectList AllCharacters;
    ObjectList AllParentObjects, SelectedImages;

    ObjectList PriceButtons, EquipObjects, LockObjects;
    TextList PriceTexts;
    IntArray PriceOfCharacters;
    ObjectRef AlertImage_Closet;

    ObjectList PriceButtons_Hair, EquipObjects_Hair, LockObjects_Hair;
    TextList PriceText_Hairs;
    IntArray PriceOfCharacters_Hair;
    ObjectRef AlertImage_Hair;

    ObjectList PriceButtons_Watch, EquipObjects_Watch, LockObjects_Watch;
    TextList PriceText_Watch;
    IntArray PriceOfCharacters_Watch;
    ObjectRef AlertImage_Jewellery;

    ObjectRef PriceButton_Angle, PriceButton_Devil, EquipObject_Angle, EquipObject_Devil, LockObjects_Angle,
        LockObjects_Devil;

    void Awake() override;
    void OnEnable() override;

    void ShowRequiredPage(int index);
    void PurchaseCharacter(int index);
    void PurchaseHair(int index);
    void PurchaseOrnament(int index);
    void PurchaseCharacter_Video(int index);
    void PurchaseHair_Video(int index);
    void PurchaseOrnament_Video(int index);
    void UnlockCloset(int index);
    void UnlockHair(int index);
    void UnlockOrnament(int index);
    void ActivateCharacter(int index);
    void ActivateHairstyle(int index);
    void ActivateOrnament(int index);
    void AngleEquipBtnClicked();
    void SavageEquipBtnClicked();
    void VideoCharacter(int index);
    void VideoAdSucessful(int index);

    void ShowSelectedCharacter(int index);
    void ShowSelectedHairOrnament(int index);
    void ShowPriceButtons();
    void ShowPriceButtons_Hair();
    void ShowPriceButtons_Ornament();
    void ShowAngleDevilStatus();

    // The animator of the outfit figure shown, where the poses play; null when none is shown.
    eng::Animator* ShownAnimator() const;

private:
    // One kind of item (outfits, hairstyles, ornaments): its cards, prices and save fields.
    struct Kind;

    const Kind& Outfits() const;
    const Kind& Hairstyles() const;
    const Kind& Ornaments() const;
    void Purchase(const Kind& kind, int index);
    void PurchaseWithVideo(const Kind& kind, int index);
    void Unlock(const Kind& kind, int index);
    void Activate(const Kind& kind, int index);
    // Shows the new selection: the outfit figure, or the hair and ornament of every figure.
    void ShowLook(const Kind& kind, int index);
    // Cards `first` to `last` (0-based) by the rule of the items that are sold.
    void ShowSoldItems(const Kind& kind, int first, int last);
    void RandomPose();
    void Pose(const std::string& state);
    void RefreshHolders();

    ENG_REFLECT(UpgradeCharacterController)
};
