/*
 * Each exit ends in a reload of the active scene, so the advert state and the cash are set before
 * it.
 */
#include "game/levels/laptop_phone_outings/PhoneExit.h"

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/services/MyAdsManager.h"

void PhoneExit::Reload() { eng::Engine::Current().Scenes().ReloadActive(); }

void PhoneExit::LeaveThePhone() {
    MyAdsManager::ChangeUIState(MyAdsManager::GameUIState::HOME);
    Reload();
}

void PhoneExit::CollectReward(int cash) {
    MyAdsManager::ChangeUIState(MyAdsManager::GameUIState::HOME);
    // Without a game manager the reward is skipped, but the phone is still left.
    if (GameManager::Instance) GameManager::Instance->IncreaseCash(cash);
    Reload();
}
