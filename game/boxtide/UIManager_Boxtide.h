// The room game's interface hub: the HUD, its own result page, the tutorial pieces, the end flash,
// the interface canvas and camera, and the gift popup.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace eng {
class Animator;
class CameraComponent;
class RectTransform;
}  // namespace eng
class CameraClickEffect;
class GameOver;
class GamePlayUI;
class SpecialGiftRemainingPopup;
class TutorialManager;

class UIManager_Boxtide : public eng::Behaviour {
public:
    static eng::Ref<UIManager_Boxtide> instance;

    eng::Ref<GamePlayUI> gameplayUI;
    eng::Ref<GameOver> gameoverUI;
    eng::Ref<eng::Animator> tutorial;
    eng::Ref<TutorialManager> tutorialManager;
    eng::Ref<CameraClickEffect> cameraclickEffectUI;
    eng::Ref<eng::RectTransform> canvasParent;
    eng::Ref<eng::CameraComponent> uiCamera;
    eng::Ref<SpecialGiftRemainingPopup> specialGiftRemainingPopup;

    void Awake() override;

    ENG_REFLECT(UIManager_Boxtide)
};
