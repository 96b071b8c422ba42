#include "game/core/UIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/IngameDetails.h"
#include "game/core/services/MyAdsManager.h"

eng::Ref<UIManager> UIManager::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { UIManager::Instance = nullptr; });
}

void UIManager::Awake() {
    Instance = this;
    HideAllPages();
}

void UIManager::Start() { UpdateDayText(); }

void UIManager::HideAllPages() {
    for (auto& page : AllPages) {
        if (page) page->SetActive(false);
    }
    if (DayImage) DayImage->SetActive(false);
}

void UIManager::ShowIngamePage() {
    MyAdsManager::ChangeUIState(MyAdsManager::GameUIState::HOME);
    HideAllPages();
    SetPageActive(kHudPage, true);
    if (DayImage) DayImage->SetActive(true);
    if (IngameDetails::Instance) IngameDetails::Instance->UpdateIngameText();
}

void UIManager::UpdateDayText() {
    if (!GameManager::Instance) return;
    if (!DayText) {
        eng::Log::Warning("UIManager: `DayText` is not set in the scene; the day badge keeps its text");
        return;
    }
    const GameManager& gm = *GameManager::Instance;
    // The prefix follows the levels played, the number is the position.
    DayText->SetText(eng::Str(gm.TotalLevelsPlayed > 9 ? "Day " : "Day 0", gm.CurrentLevel));
}

void UIManager::SetPageActive(int index, bool active) {
    if (index < 0 || index >= static_cast<int>(AllPages.size()) || !AllPages[index]) {
        eng::Log::Warning(eng::Str("UIManager: page ", index, " of `AllPages` is not in the scene; nothing to ",
                                   active ? "show" : "hide"));
        return;
    }
    AllPages[index]->SetActive(active);
}
