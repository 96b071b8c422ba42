// The page switcher of the game scene: the page list `AllPages` addressed by index (0 the HUD, 2 the
// result page, 4 the pause overlay, 11 the trivia fail page, 12 the story map...), the day badge,
// the single place where every level ends, and the in-level skip offer.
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
    static constexpr int kTargetPage = 1;
    static constexpr int kResultPage = 2;
    static constexpr int kFailPage = 3;
    static constexpr int kPausePage = 4;
    static constexpr int kFooterPage = 8;
    static constexpr int kFooterBarPage = 9;
    static constexpr int kTriviaFailPage = 11;
    static constexpr int kStoryMapPage = 12;

    static eng::Ref<UIManager> Instance;

    std::vector<eng::Ref<eng::GameObject>> AllPages;
    eng::Ref<eng::GameObject> DayImage;
    eng::Ref<eng::Text> DayText;

    void Awake() override;
    void Start() override;
    void HideAllPages();
    void ShowIngamePage();
    void ShowTargetPage();
    void ShowPausePage();
    void HidePausePage();
    void UpdateDayText();

    // Level ends (UIManagerLevelEnd.cpp).
    void ShowLevelCompletePage();
    void ShowLevelFailPage();
    void ShowLC();
    void ShowLF();
    void ShowLevelFailTrivia();

    // The in-level skip offer (UIManagerSkip.cpp).
    void SkipButtonClicked();
    void SkipYesButtonClick();
    void SkipLevel_VideoSuccess();
    void SkipNoButtonClick();

    void ShowOfficeUpgradeFooter(int index);
    void UpgradeSetBackClick();

    // Page `index` on or off; a page the scene lacks is logged and skipped.
    void SetPageActive(int index, bool active);

    ENG_REFLECT(UIManager)

private:
    // The shared tail of a won or lost level end, past the one-end-per-level guard.
    void BeginResult(bool goodMeter);
};
