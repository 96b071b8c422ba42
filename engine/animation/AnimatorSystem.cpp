/*
 * Keeps handles rather than pointers to the animators and resolves each one just before advancing
 * it, so one destroyed earlier in the same step is skipped.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace eng {

void AnimatorSystem::Attach(Engine& engine) {
    engine_ = &engine;
    engine.AddHook(Phase::Animators, "animators", [this] { Step(); });
}

void AnimatorSystem::Add(Animator& animator) { animators_.push_back(animator.GetHandle()); }

void AnimatorSystem::Step() {
    const double dt = engine_->GetTime().delta;
    // If advancing an animator adds others, the fixed count leaves them for the next step, and
    // indexing still works after the vector reallocates.
    const size_t count = animators_.size();
    bool dead = false;
    for (size_t i = 0; i < count; ++i) {
        auto* a = static_cast<Animator*>(HandleTable::Resolve(animators_[i]));
        if (!a) {
            dead = true;
            continue;
        }
        if (!a->IsActiveAndEnabled()) continue;
        Engine::GuardOn("animator", *a, [&] { a->Advance(dt); });
    }
    // Erasing waits for the end of the loop because it shifts the indices.
    if (dead) std::erase_if(animators_, [](Handle h) { return !HandleTable::Resolve(h); });
}

}  // namespace eng
