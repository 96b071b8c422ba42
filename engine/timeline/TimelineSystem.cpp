/*
 * Keeps a handle to each player that wakes and, in the timelines phase, advances those that are
 * playing and active by the frame's step.
 */
#include "engine/timeline/TimelineSystem.h"

#include <algorithm>

#include "engine/timeline/TimelinePlayer.h"

namespace eng {

void TimelineSystem::Attach(Engine& engine) {
    engine_ = &engine;
    engine.AddHook(Phase::Timelines, "timelines", [this] { Step(); });
}

void TimelineSystem::Add(TimelinePlayer& player) { players_.push_back(player.GetHandle()); }

void TimelineSystem::Step() {
    const double dt = engine_->GetTime().delta;
    // Fixed before the loop, and indexed rather than iterated, because a step can wake players and
    // grow the vector.
    const size_t count = players_.size();
    bool dead = false;
    for (size_t i = 0; i < count; ++i) {
        auto* p = static_cast<TimelinePlayer*>(HandleTable::Resolve(players_[i]));
        if (!p) {
            dead = true;
            continue;
        }
        if (!p->IsPlaying() || !p->IsActiveAndEnabled()) continue;
        Engine::GuardOn("timeline", *p, [&] { p->Advance(dt); });
    }
    if (dead) std::erase_if(players_, [](Handle h) { return !HandleTable::Resolve(h); });
}

}  // namespace eng
