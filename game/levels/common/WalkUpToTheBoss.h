// The walk up to the boss's desk of the levels that open at her desk and ask him something: she
// walks to marker 1 and the camera follows to marker 3 (2 s), she greets him, and a second later
// he looks up and asks what's up (camera 4, `WhatsUpText`, 3 s) before the camera goes to marker 5
// for the level's own next step.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

class LevelScript;

eng::Task WalkUpToTheBoss(LevelScript& level, eng::Ref<eng::GameObject> WhatsUpText);
