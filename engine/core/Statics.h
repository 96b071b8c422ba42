// Process-wide statics of the game (flags, singletons' Instance handles, retry checkpoints) survive
// scene loads. Tests model a new process by resetting them: each owner registers its reset here.
#pragma once

#include <functional>

namespace eng {

class Statics {
public:
    static bool OnReset(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace eng
