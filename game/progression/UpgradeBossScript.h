// The boss picker: pages through the boss models with two arrows (greyed at either end) and lets
// the player choose one of those unlocked as the boss shown in the office. `Index` is the boss on
// show, 1-based. Limits: the bosses unlocked are 1 to `BossesUnlockedCount`, which nothing raises.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class UpgradeBossScript : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;

    std::vector<ObjectRef> BossCharacterArray;
    int Index = 1;
    ObjectRef LeftArrow, RightArrow, LeftArrowDull, RightArrowDull;
    ObjectRef LockedButton, SelectButton, SelectedButton;

    void OnEnable() override;
    void ShowCharacter(int index);
    void RightArrowClicked();
    void LeftArrowClicked();
    void SelectCharacteClicked();

    ENG_REFLECT(UpgradeBossScript)

private:
    void ShowButtonsForIndex();
};
