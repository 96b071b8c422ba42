/*
 * Counts a press by comparing frames first and only then searching the list of answered panels.
 */
#include "game/levels/common/ReplyLatch.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

bool ReplyLatch::Accept(const eng::GameObject* panel) {
    // Has to come before the search: the tap's first handler has already put the panel in
    // latched_, so the second one would be refused if the list were searched first.
    if (frame_ == eng::Time::FrameCount()) return true;  // the other handler of the counted tap
    if (!panel || std::find(latched_.begin(), latched_.end(), panel) != latched_.end()) return Refuse();
    return Latch(panel);
}

bool ReplyLatch::AcceptCurrent(const eng::GameObject* panel) {
    if (frame_ == eng::Time::FrameCount()) return true;
    if (!panel || !panel->ActiveInHierarchy() || std::find(latched_.begin(), latched_.end(), panel) != latched_.end())
        return Refuse();
    return Latch(panel);
}

// Erasing a panel that was not latched changes nothing, so a level may call this at every showing.
void ReplyLatch::Rearm(const eng::GameObject* panel) { std::erase(latched_, panel); }

bool ReplyLatch::Latch(const eng::GameObject* panel) {
    latched_.push_back(panel);
    frame_ = eng::Time::FrameCount();
    return true;
}

bool ReplyLatch::Refuse() {
    eng::Log::Info("reply: a second press on an answered panel is ignored");
    return false;
}
