// The layer names the game's content and code use, defined when the program starts so every
// content file can name them. Layer 8 stays unnamed: the walkers' rays skip it by number.
#include "engine/core/Layers.h"

namespace {
const bool kGameLayers = [] {
    eng::Layers::Define(9, "Wall");
    eng::Layers::Define(10, "BossCharacter");  // the photo level's boss, seen by its camera's centre ray
    return true;
}();
}  // namespace
