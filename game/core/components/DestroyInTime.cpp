#include "game/core/components/DestroyInTime.h"

#include "engine/core/GameObject.h"

void DestroyInTime::Start() { eng::Destroy(&Owner(), static_cast<float>(DestroyTime)); }
