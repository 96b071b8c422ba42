/*
 * Switches pages by their index in `AllPages`, with `SetPageActive` as the checked way to reach
 * one. The in-game and target pages clear everything through `HideAllPages` first, while the pause
 * page and the upgrade footer are laid over what is already shown. `Awake` publishes the instance
 * and turns every page off; the day text follows in `Start`.
 */
#include "game/core/UIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/IngameDetails.h"
#include "game/core/services/MyAdsManager.h"

eng::Ref<UIManager> UIManager::Instance;

namespace {
// A static reference outlives the scene, so it is cleared when the engine resets its statics.
const bool kReset = eng::Statics::OnReset([] { UIManager::Instance = nullptr; });

void SetActiveIfSet(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void UIManager::Awake() {
    Instance = this;
    HideAllPages();
}

void UIManager::Start() { UpdateDayText(); }

void UIManager::HideAllPages() {
    for (auto& page : AllPages) {
        // Empty entries are allowed: they keep the later pages at their fixed indices.
        if (page) page->SetActive(false);
    }
    // The day badge is not reached through the page list, so it is hidden separately.
    if (DayImage) DayImage->SetActive(false);
}

void UIManager::ShowIngamePage() {
    MyAdsManager::ChangeUIState(MyAdsManager::GameUIState::HOME);
    HideAllPages();
    SetPageActive(kHudPage, true);
    if (DayImage) DayImage->SetActive(true);
    if (IngameDetails::Instance) IngameDetails::Instance->UpdateIngameText();
}

void UIManager::ShowTargetPage() {
    HideAllPages();
    SetPageActive(kTargetPage, true);
}

void UIManager::ShowPausePage() {
    eng::Time::SetTimeScale(0.0f);
    SetPageActive(kPausePage, true);
    GameManager::GameRunning = false;
}

void UIManager::HidePausePage() {
    // Goes back to 1 whatever the scale was before the pause.
    eng::Time::SetTimeScale(1.0f);
    SetPageActive(kPausePage, false);
    GameManager::GameRunning = true;
}

void UIManager::UpdateDayText() {
    if (!GameManager::Instance) return;
    if (!DayText) {
        eng::Log::Warning("UIManager: `DayText` is not set in the scene; the day badge keeps its text");
        return;
    }
    // For example, 4 levels played and `CurrentLevel` 5 give "Day 05"; 12 played and
    // `CurrentLevel` 13 give "Day 13".
    const GameManager& gm = *GameManager::Instance;
    // The prefix follows the levels played, the number is the position.
    DayText->SetText(eng::Str(gm.TotalLevelsPlayed > 9 ? "Day " : "Day 0", gm.CurrentLevel));
}

void UIManager::ShowOfficeUpgradeFooter(int index) {
    SetPageActive(kFooterPage, true);
    SetPageActive(kFooterBarPage, true);
    // Silent, because `SetPageActive` has already logged the missing page.
    if (kFooterPage >= static_cast<int>(AllPages.size()) || !AllPages[kFooterPage]) return;
    eng::GameObject& footer = *AllPages[kFooterPage];
    const int count = footer.ChildCount();
    // Cleared before the range check, so a bad index leaves the footer empty instead of showing
    // the previous area.
    for (int i = 0; i < count; ++i) footer.Child(i)->SetActive(false);
    if (index < 1 || index > count) {
        eng::Log::Warning(eng::Str("UIManager: the office-upgrade footer has no child for area ", index));
        return;
    }
    // Areas count from 1 and children from 0: area 3 shows child 2.
    footer.Child(index - 1)->SetActive(true);
}

void UIManager::UpgradeSetBackClick() {
    HideAllPages();
    ShowIngamePage();
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    SetActiveIfSet(gm.UpgradeButtons, true);
    // The main camera comes on before the upgrade camera goes off, so the view is not left without
    // either.
    SetActiveIfSet(gm.CameraReff, true);
    SetActiveIfSet(gm.UpgradeCamReff, false);
}

void UIManager::SetPageActive(int index, bool active) {
    if (index < 0 || index >= static_cast<int>(AllPages.size()) || !AllPages[index]) {
        eng::Log::Warning(eng::Str("UIManager: page ", index, " of `AllPages` is not in the scene; nothing to ",
                                   active ? "show" : "hide"));
        return;
    }
    AllPages[index]->SetActive(active);
}

ENG_REFLECT_IMPL(UIManager, eng::Behaviour, ENG_FIELDS(AllPages, DayImage, DayText),
                 ENG_METHODS(HideAllPages, ShowIngamePage, ShowTargetPage, ShowPausePage, HidePausePage, UpdateDayText,
                             ShowLevelCompletePage, ShowLevelFailPage, ShowLC, ShowLF, ShowLevelFailTrivia,
                             SkipButtonClicked, SkipYesButtonClick, SkipLevel_VideoSuccess, SkipNoButtonClick,
                             ShowOfficeUpgradeFooter, UpgradeSetBackClick))
