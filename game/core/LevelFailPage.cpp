/*
 * Plays the failure feedback when the page shows and leaves it by reloading the active scene,
 * either on the same level or on the next.
 */
#include "game/core/LevelFailPage.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"

namespace {
void ReloadScene() { eng::Engine::Current().Scenes().ReloadActive(); }
}  // namespace

void LevelFailPage::OnEnable() {
    eng::Platform::Haptics().Play(eng::HapticKind::Failure);
    if (SoundManager::Instance) SoundManager::Instance->LevelFail_play();
}

void LevelFailPage::SameLevel() { ReloadScene(); }

void LevelFailPage::NextLevel() {
    // Must come before the reload; without a GameManager, continue is just a reload.
    if (GameManager::Instance) GameManager::Instance->IncreaseLevel();
    ReloadScene();
}

ENG_REFLECT_IMPL(LevelFailPage, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(SameLevel, NextLevel))
