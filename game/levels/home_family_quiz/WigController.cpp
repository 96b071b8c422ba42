#include "game/levels/home_family_quiz/WigController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/UIManager.h"

eng::Ref<WigController> WigController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { WigController::Instance = nullptr; });
}  // namespace

void WigController::Awake() { Instance = this; }

void WigController::LiftTheCall() {
    PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow(), /*buttonSound=*/false);
}

eng::Task WigController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await WalkToTheSpot(nullptr, 0.0f);
    SetPosRotation(gm->CameraReff, 8);
    Show(SelectDressImage);
    EnableAll({Dress1, Dress2, Dress3});
    gm->GameNormalSpeed();
}

eng::Task WigController::DressSelected(int index) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (gm->BossHoldings) {
        // Wig n shows in the place of hair object n - 1, which sits on boss model n and so would
        // leave the showing boss bald: his own hair goes, the wig goes on over his head.
        const auto& wigs = gm->BossHoldings->WigObject;
        HideAll(gm->BossHoldings->HairObject);
        HideAll(wigs);
        if (index >= 1 && index <= static_cast<int>(wigs.size())) Show(wigs[index - 1]);
    }
    SetEquals(gm->BossAnimReff, 1);
    Hide(SelectDressImage);
    co_await eng::Wait(0.2);
    SetPosRotation(gm->CameraReff, 9);
    co_await eng::Wait(3.0);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(WigController, ChoiceSpotLevel, ENG_FIELDS(Dress1, Dress2, Dress3),
                 ENG_METHODS(LiftTheCall, LiftTheCallNow, DressSelected))
