// The page switcher of the game scene: the page list `AllPages` addressed by index (0 the HUD, 2 the
// result page, 12 the story map...) and the day badge. For now the steps the scene start needs;
// the page-switcher work adds the pause overlay, the level ends and the skip offer.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class UIManager : public eng::Behaviour {
public:
    // After the game manager's creation step, before the level tables'.
    static constexpr int kExecutionOrder = -950;
    static constexpr int kHudPage = 0;
    static constexpr int kStoryMapPage = 12;

    static eng::Ref<UIManager> Instance;

    std::vector<eng::Ref<eng::GameObject>> AllPages;
    eng::Ref<eng::GameObject> DayImage;
    eng::Ref<eng::Text> DayText;

    void Awake() override;
    void Start() override;
    void HideAllPages();
    void ShowIngamePage();
    void UpdateDayText();

    // Page `index` on or off; a page the scene lacks is logged and skipped.
    void SetPageActive(int index, bool active);

    ENG_REFLECT(UIManager, eng::Behaviour, ENG_FIELDS(AllPages, DayImage, DayText),
                ENG_METHODS(HideAllPages, ShowIngamePage, UpdateDayText))
};
