/*
 * Keeps the table of scenes and turns load requests into one scene switch at the end of a frame.
 * Load, ReloadActive and an activated async load write the same pending index, so the last request
 * wins, and an async activation overrides a plain Load. EndOfFrame advances the async loads, takes
 * the pending index and passes its scene to DoLoad, which LoadNow calls directly.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

void SceneManager::Register(int index, std::string name, std::function<void()> build) {
    // Index and name both stay unique, so one call may remove two scenes: one with the same index
    // and another with the same name.
    std::erase_if(scenes_, [&](const SceneInfo& s) { return s.index == index || s.name == name; });
    scenes_.push_back({index, std::move(name), std::move(build)});
}

const SceneInfo* SceneManager::Find(int index) const {
    for (const SceneInfo& s : scenes_) {
        if (s.index == index) return &s;
    }
    return nullptr;
}

const SceneInfo* SceneManager::Find(const std::string& name) const {
    for (const SceneInfo& s : scenes_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

const SceneInfo* SceneManager::Active() const { return Find(activeIndex_); }

std::string SceneManager::ActiveName() const {
    const SceneInfo* s = Active();
    return s ? s->name : std::string();
}

void SceneManager::Load(int index) {
    if (!Find(index)) {
        Log::Error(Str("no scene with index ", index, " is registered"));
        return;
    }
    pending_ = index;
}

void SceneManager::Load(const std::string& name) {
    const SceneInfo* s = Find(name);
    if (!s) {
        Log::Error(Str("no scene named \"", name, "\" is registered"));
        return;
    }
    pending_ = s->index;
}

void SceneManager::ReloadActive() {
    if (activeIndex_ < 0) {
        Log::Error("no scene is active to reload");
        return;
    }
    pending_ = activeIndex_;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadAsync(int index) {
    auto op = std::make_shared<AsyncLoad>();
    if (!Find(index)) {
        Log::Error(Str("no scene with index ", index, " is registered"));
        // An unknown scene gives an operation that is already done, so a caller polling IsDone
        // does not wait forever.
        op->done_ = true;
        return op;
    }
    op->sceneIndex_ = index;
    // The first schedule value shows at once. With the default schedule, progress reads 0, then
    // 0.3, 0.6 and 0.9 after three frame ends, and the fourth activates the scene.
    op->progress_ = schedule_.empty() ? 0.9f : std::min(schedule_.front(), 0.9f);
    async_.push_back(op);
    return op;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadAsync(const std::string& name) {
    const SceneInfo* s = Find(name);
    if (!s) {
        Log::Error(Str("no scene named \"", name, "\" is registered"));
        auto op = std::make_shared<AsyncLoad>();
        op->done_ = true;
        return op;
    }
    return LoadAsync(s->index);
}

void SceneManager::LoadNow(int index) {
    const SceneInfo* s = Find(index);
    if (!s) {
        Log::Error(Str("no scene with index ", index, " is registered"));
        return;
    }
    DoLoad(*s);
}

void SceneManager::LoadNow(const std::string& name) {
    const SceneInfo* s = Find(name);
    if (!s) {
        Log::Error(Str("no scene named \"", name, "\" is registered"));
        return;
    }
    DoLoad(*s);
}

void SceneManager::EndOfFrame() {
    // Async loads: the progress of the next schedule step; at 0.9 with activation allowed, the
    // scene replaces the current one in this frame's end.
    std::optional<int> activate;
    for (auto& op : async_) {
        if (op->done_) continue;
        if (op->progress_ >= 0.9f - 1e-6f) {
            // One scene at most is activated per frame end; another that is ready stays in the
            // list for a later one.
            if (op->allowActivation_ && !activate) {
                activate = op->sceneIndex_;
                op->progress_ = 1.0f;
                op->done_ = true;
            }
            continue;
        }
        ++op->step_;
        op->progress_ = op->step_ < schedule_.size() ? std::min(schedule_[op->step_], 0.9f) : 0.9f;
    }
    std::erase_if(async_, [](const auto& op) { return op->done_; });
    if (activate) pending_ = activate;
    if (!pending_) return;
    int index = *pending_;
    // Cleared before the load, so a Load asked for by the build function stays pending for the
    // next frame end.
    pending_.reset();
    if (const SceneInfo* s = Find(index)) DoLoad(*s);
}

void SceneManager::DoLoad(const SceneInfo& scene) {
    SceneInfo copy = scene;  // the build function may register scenes
    ++engine_.busy_;
    engine_.UnloadSceneObjects();
    // Set after the unload and before the build, so the build function already sees the new scene
    // as active.
    activeIndex_ = copy.index;
    ++loadCount_;
    engine_.BeginBatch();
    Engine::Guard("scene build", copy.name, [&] {
        if (copy.build) copy.build();
    });
    engine_.EndBatch();
    --engine_.busy_;
}

}  // namespace eng
