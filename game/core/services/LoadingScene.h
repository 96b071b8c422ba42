// A control's way to load a scene at once (replacing the current one).
#pragma once

#include "engine/core/Component.h"

class LoadingScene : public eng::Behaviour {
public:
    int sceneIndex = 1;

    void LoadScene();

    ENG_REFLECT(LoadingScene)
};
