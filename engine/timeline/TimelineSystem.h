// Steps every timeline player once a frame in the timeline phase, on game time, in the order they
// woke. Players that wake during the phase join the next frame; destroyed ones drop out.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class TimelinePlayer;

class TimelineSystem : public EngineSystem {
public:
    void Attach(Engine& engine) override;
    void Add(TimelinePlayer& player);
    void Step();

private:
    Engine* engine_ = nullptr;
    std::vector<Handle> players_;
};

}  // namespace eng
