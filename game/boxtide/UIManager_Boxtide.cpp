/*
 * Gives other code one static handle to the scene's interface references. Awake claims it for the
 * first component, and a hook registered with Statics::OnReset sets it back to null.
 */
#include "game/boxtide/UIManager_Boxtide.h"

#include "engine/core/GameObject.h"

#include "engine/animation/Animator.h"
#include "engine/camera/CameraComponent.h"
#include "engine/core/Statics.h"
#include "engine/ui/RectTransform.h"
#include "game/boxtide/CameraClickEffect.h"
#include "game/boxtide/GameOver.h"
#include "game/boxtide/GamePlayUI.h"
#include "game/boxtide/SpecialGiftRemainingPopup.h"
#include "game/boxtide/TutorialManager.h"

eng::Ref<UIManager_Boxtide> UIManager_Boxtide::instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { UIManager_Boxtide::instance = nullptr; });
}  // namespace

void UIManager_Boxtide::Awake() {
    // A later component leaves a handle that is already set untouched, so the first one awake
    // stays the hub.
    if (!instance) instance = this;
}

ENG_REFLECT_IMPL(UIManager_Boxtide, eng::Behaviour,
                 ENG_FIELDS(gameplayUI, gameoverUI, tutorial, tutorialManager, cameraclickEffectUI, canvasParent,
                            uiCamera, specialGiftRemainingPopup),
                 ENG_METHODS())
