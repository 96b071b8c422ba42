/*
 * Judges the dress chosen for the daughter by its number. After the change of clothes the camera
 * takes two shots, and the result page follows 0.2 + 2.5 + 3.0 = 5.7 s after the choice.
 */
#include "game/levels/home_family_quiz/DressControllerDaughter.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"

eng::Ref<DressControllerDaughter> DressControllerDaughter::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { DressControllerDaughter::Instance = nullptr; });
}  // namespace

void DressControllerDaughter::Awake() { Instance = this; }

eng::Task DressControllerDaughter::DressSelected(int index) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    PutOnDress(index);
    co_await eng::Wait(0.2);
    SetPosRotation(gm->CameraReff, 9);
    gm->ShowFastForwardBtn();
    // Dress 1 speaks in the first shot and only with the daughter flag off; dress 2 speaks in the
    // second shot whatever the flag says.
    if (index == 1 && !DressForDaughter) PlayVoice(1);
    co_await eng::Wait(2.5);
    Hide(gm->BossParentReff);
    SetPosRotation(gm->CameraReff, 10);
    if (index == 2) PlayVoice(2);
    co_await eng::Wait(3.0);
    // Any number but 1 loses, matching `PutOnDress`, which also treats every other number as the
    // second dress.
    if (index == 1) {
        if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
    } else {
        if (UIManager::Instance) UIManager::Instance->ShowLevelFailPage();
        SetEquals(WifeAnimator, 1);
        SetEquals(gm->BossAnimReff, 1);
    }
    gm->GameNormalSpeed();
}

ENG_REFLECT_IMPL(DressControllerDaughter, DressLevel, ENG_FIELDS(), ENG_METHODS(DressSelected))
