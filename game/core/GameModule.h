// The game's entry from the app: registers what the game adds to a new engine (its scenes' start
// objects are content; this is for code-side set-up).
#pragma once

namespace eng {
class Engine;
}

void InstallGame(eng::Engine& engine);
