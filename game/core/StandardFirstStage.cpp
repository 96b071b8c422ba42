/*
 * Shows the in-game page, then the actors and cameras, with the opening camera move last; a
 * missing singleton skips its part.
 */
#include "game/core/StandardFirstStage.h"

#include "game/core/GameManager.h"
#include "game/core/UIManager.h"

void StandardFirstStage() {
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    gm->ShowHidePlayerBossCam(true, true, true);
    gm->ShowZodaRandomAimation();
    gm->InitialCameraAngle();
}
