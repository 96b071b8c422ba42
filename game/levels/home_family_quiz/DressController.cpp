/*
 * Plays out the choice of a dress for the wife. `DressSelected` changes her clothes and hands the
 * picture to the cut-scene; the laugh, the find-out panel, the rewarded scene and the win are
 * separate steps, each entered through its own method.
 */
#include "game/levels/home_family_quiz/DressController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/core/services/MyAdsManager.h"

eng::Ref<DressController> DressController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { DressController::Instance = nullptr; });
}  // namespace

void DressController::Awake() { Instance = this; }

eng::Task DressController::DressSelected(int index) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    PutOnDress(index);
    co_await eng::Wait(0.2);
    // The office's player, boss and camera go before the cut-scene's parent comes on, so the two
    // stagings do not overlap.
    gm->ShowHidePlayerBossCam(false, false, false);
    Show(PlayableDirParent);
    gm->GameNormalSpeed();
}

void DressController::BossLaughing() { PlayAsset(PlayableDir_1, AllPlayables, 1); }

void DressController::ShowFindOutBtns() { Show(FindOutButtons); }

void DressController::ShowWifeHitAnim() {
    // The video can end after the level has gone, so the callback holds a reference it can test
    // instead of a bare `this`.
    eng::Ref<DressController> self(this);
    MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(MyAdsManager::RVLocations::suspenselevel, [self] {
        if (!self) return;
        Hide(self->FindOutButtons);
        self->PlayAsset(self->PlayableDir_1, self->AllPlayables, 2);
    });
}

void DressController::ShowLevelComplete() {
    // Hidden here as well as in the reward callback, because the level can end without the video
    // being watched.
    Hide(FindOutButtons);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(DressController, DressLevel,
                 ENG_FIELDS(PlayableDirParent, FindOutButtons, PlayableDir_1, AllPlayables),
                 ENG_METHODS(DressSelected, BossLaughing, ShowFindOutBtns, ShowWifeHitAnim, ShowLevelComplete))
