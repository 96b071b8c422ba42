// The item panel of one office area (`MainIndex` 1 to 6) in the office-upgrade view: three items,
// each bought with cash (the dearest also with a rewarded video while the cash does not cover it),
// then placed in the office and chosen again later. Every item card has a price button and an
// equip element (child 0 the equip button, child 1 the chosen mark). Item numbers are 1-based.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class UpgradeOfficeUIScript : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    int MainIndex = 1;
    ObjectList PriceButtons, EquipObjects;
    std::vector<eng::Ref<eng::Text>> PricesText;
    ObjectRef Video_FreeBtn;
    std::vector<int32_t> PurchasePrices;
    std::vector<int32_t> MyData;  // the area's unlock array, written back to the save on every change
    int SelectedOne = 0;          // the area's selection - 1

    void OnEnable() override;
    void SetDefaultValues();
    void AdjustTheUpgradedSet();
    void BuyItem(int indexNum);
    void BuyItem_Video(int indexNum);
    void BuyItemFree(int indexNum);
    void UnlockedSucessfully(int IndNum);
    void SelectItem(int indexNum);

    ENG_REFLECT(UpgradeOfficeUIScript)

private:
    // Writes `MyData` and the selection `item` (1-based, 0 to keep it) into the save's fields of
    // the area; false when `MainIndex` names no area.
    bool StoreInSave(int item);
    bool KnownItem(int indexNum) const;
};
