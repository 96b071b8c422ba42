#include "game/core/services/DontDestoryOnLoad.h"

#include "engine/core/GameObject.h"

void DontDestoryOnLoad::Awake() { eng::DontDestroyOnLoad(Owner()); }
