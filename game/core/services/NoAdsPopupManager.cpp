/*
 * Shows at most one popup at a time: each request clears the earlier copies, then makes a new one
 * under the manager. The child list itself is the count, and each copy wires its own close button
 * to destroy itself.
 */
#include "game/core/services/NoAdsPopupManager.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/SoundManager.h"

eng::Ref<NoAdsPopupManager> NoAdsPopupManager::Instance;

void NoAdsPopupManager::Awake() { Instance = this; }

void NoAdsPopupManager::DisplayNoAdPopup() {
    RemovedAllNoAdsPopup();
    if (!popupTemplate) {
        eng::Log::Error("NoAdsPopupManager: no popup template");
        return;
    }
    eng::GameObject* popup = eng::Instantiate(*popupTemplate, &Owner());
    popup->SetLocalScale(glm::vec3(1.0f));
    popup->SetActive(true);
}

void NoAdsPopupManager::RemovedAllNoAdsPopup() {
    if (Owner().ChildCount() < 2) return;
    // Runs backwards because detaching a child shifts the later ones down; with three children it
    // removes 2, then 1, and leaves 0.
    for (int i = Owner().ChildCount() - 1; i >= 1; --i) {
        eng::GameObject* child = Owner().Child(i);
        // Destroyed objects leave at the end of the frame; detach them now so the count is true.
        child->SetActive(false);
        child->SetParent(nullptr, false);
        eng::Destroy(child);
    }
}

int NoAdsPopupManager::PopupCount() const { return Owner().ChildCount() > 0 ? Owner().ChildCount() - 1 : 0; }

void NoAdsPopupView::Awake() {
    if (closeButton) closeButton->Clicked.AddListener([this] { DestroyPopup(); });
}

void NoAdsPopupView::DestroyPopup() {
    // Destruction waits for the end of the frame, so the sound call below still runs on a live
    // object.
    eng::Destroy(&Owner());
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}

ENG_REFLECT_IMPL(NoAdsPopupManager, eng::Behaviour, ENG_FIELDS(popupTemplate),
                 ENG_METHODS(DisplayNoAdPopup, RemovedAllNoAdsPopup))

ENG_REFLECT_IMPL(NoAdsPopupView, eng::Behaviour, ENG_FIELDS(closeButton), ENG_METHODS(DestroyPopup))
