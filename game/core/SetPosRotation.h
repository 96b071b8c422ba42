// Markers: placing an object at `AllPositions[index]` copies the marker's position and Euler angles
// at once; gliding tweens both to them, linear. A missing marker is logged and nothing moves.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

// Marker `index`, or null after one warning naming it.
eng::GameObject* MarkerAt(const std::vector<eng::Ref<eng::GameObject>>& AllPositions, int index);
void SetPosRotation(eng::GameObject* target, const std::vector<eng::Ref<eng::GameObject>>& AllPositions, int index);
void GlidePosRotation(eng::GameObject* target, const std::vector<eng::Ref<eng::GameObject>>& AllPositions, int index,
                      float seconds);
