/*
 * Decides whether a level opens at once or waits for a walk, and clears the walk away afterwards.
 * Passes puts the new walk object into the caller's RunObjTemp, and WalkEnded polls that same
 * reference until LevelController's static flag is set.
 */
#include "game/core/RunGate.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"

bool RunGate::Passes(eng::Ref<eng::GameObject>& RunObjTemp, const DirectUpgrade& upgrade) {
    GameManager* gm = GameManager::Instance.Get();
    LevelController* level = LevelController::Instance.Get();
    // Without both singletons no walk can be judged due, so the level is let through.
    if (!gm || !level) return true;
    const bool due = GameManager::ShowRunBefortStartStatus && !gm->MidPathCompleted &&
                     level->MidPointObjectReff != MidPointObject::None;
    if (!due) return true;
    // Tested before the walk is made, so a detour leaves RunObjTemp as it was.
    if (upgrade.detourWhenWalkDue && upgrade.Due()) {
        upgrade.Open();
        return false;
    }
    if (!level->RunMiniGameObject) {
        eng::Log::Error("LevelController: a walk is due but `RunMiniGameObject` is not set; the level opens at once");
        return true;
    }
    RunObjTemp = eng::Instantiate(*level->RunMiniGameObject);
    RunObjTemp->SetActive(true);  // the template may rest hidden in the level
    gm->ShowHidePlayerBossCam(false, false, false);
    return false;
}

bool RunGate::WalkEnded(eng::Ref<eng::GameObject>& RunObjTemp) {
    if (!LevelController::RumMiniGameCompleted || !RunObjTemp) return false;
    eng::Destroy(RunObjTemp.Get());
    RunObjTemp = nullptr;
    return true;
}
