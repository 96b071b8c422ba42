#include "game/core/GameModule.h"

#include "engine/core/Engine.h"

void InstallGame(eng::Engine& engine) { (void)engine; }
