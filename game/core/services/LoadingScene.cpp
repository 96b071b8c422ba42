#include "game/core/services/LoadingScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"

void LoadingScene::LoadScene() {
    // The phone apps report no mission number until the next level end.
    GameManager::PhoneLevelAvailable = false;
    eng::Engine::Current().Scenes().Load(sceneIndex);
}

ENG_REFLECT_IMPL(LoadingScene, eng::Behaviour, ENG_FIELDS(sceneIndex), ENG_METHODS(LoadScene))
