// Steps every animator once a frame in the animator phase, on game time, in the order they woke.
// Animators that wake during the phase join the next frame; destroyed ones drop out.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class Animator;

class AnimatorSystem : public EngineSystem {
public:
    void Attach(Engine& engine) override;
    void Add(Animator& animator);
    void Step();
    size_t Count() const { return animators_.size(); }

private:
    Engine* engine_ = nullptr;
    std::vector<Handle> animators_;
};

}  // namespace eng
