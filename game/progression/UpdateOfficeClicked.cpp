/*
 * Opens one office area when it is pressed, either directly or from the callback of an
 * interstitial request. ShowArea does the work for both routes: it swaps the pages for the area's
 * footer, hides the view's buttons and moves the camera over half a second.
 */
#include "game/progression/UpdateOfficeClicked.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "game/core/UIManager.h"
#include "game/core/UiRefs.h"
#include "game/core/UpdateOfficeController.h"
#include "game/core/services/MyAdsManager.h"

void UpdateOfficeClicked::OnPointerDown(const eng::PointerEvent& event) {
    (void)event;
    UpdateOfficeController* office = UpdateOfficeController::Instance.Get();
    if (office && office->CanShowAd_Upgrade) {
        // The callback may run after this object is gone, so it holds a Ref and tests it instead
        // of using a bare this.
        eng::Ref<UpdateOfficeClicked> self(this);
        MyAdsManager::DisplayInterstitialIfTimerMatch(MyAdsManager::FSLocations::Store_PlusButton, [self] {
            if (self) self->ShowArea();
        });
    } else {
        ShowArea();
    }
}

void UpdateOfficeClicked::ShowArea() {
    UpdateOfficeController* office = UpdateOfficeController::Instance.Get();
    if (!office) {
        eng::Log::Warning("UpdateOfficeClicked: no UpdateOfficeController in the scene; the area cannot open");
        return;
    }
    office->AccessCamera = false;
    if (UIManager::Instance) {
        UIManager::Instance->HideAllPages();
        UIManager::Instance->ShowOfficeUpgradeFooter(Index);
    }
    uirefs::SetActive(office->AllButtons, false);
    // Areas count from 1 and the array from 0: area 6 reads entry 5. An index outside the array
    // leaves the camera where it is, but the footer requested above stays.
    const bool known = Index >= 1 && Index <= static_cast<int>(office->AllPositions.size());
    eng::GameObject* point = known ? office->AllPositions[static_cast<size_t>(Index - 1)].Get() : nullptr;
    if (point && office->CameraRef) {
        // Position and rotation share one duration and easing, so they finish together.
        eng::Tween::MoveTo(office->CameraRef, point->Position(), 0.5f).SetEase(eng::Ease::Linear);
        eng::Tween::RotateTo(office->CameraRef, point->Euler(), 0.5f).SetEase(eng::Ease::Linear);
    } else {
        eng::Log::Warning(eng::Str("UpdateOfficeClicked: `AllPositions` has no camera point for area ", Index));
    }
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
}

ENG_REFLECT_IMPL(UpdateOfficeClicked, eng::Behaviour, ENG_FIELDS(Index), ENG_METHODS(ShowArea))
