// The "no video ready" popups: the manager makes them from its template as its own children;
// child 0 is the manager's own layout (in the game scene, the inactive template itself) and stays.
// A game-scene object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class NoAdsPopupManager : public eng::Behaviour {
public:
    static eng::Ref<NoAdsPopupManager> Instance;

    eng::Ref<eng::GameObject> popupTemplate;

    void Awake() override;
    void DisplayNoAdPopup();
    void RemovedAllNoAdsPopup();
    // Popups made and not yet removed (child 0 not counted).
    int PopupCount() const;

    ENG_REFLECT(NoAdsPopupManager)

private:
    int removedPending_ = 0;
};

class NoAdsPopupView : public eng::Behaviour {
public:
    // The popup's close control; wired here so each copy closes itself, not the template.
    eng::Ref<eng::Button> closeButton;

    void Awake() override;
    void DestroyPopup();

    ENG_REFLECT(NoAdsPopupView)
};
