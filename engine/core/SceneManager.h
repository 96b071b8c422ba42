// Scenes registered by index and name, each with a function that builds its objects. Loads take
// effect at the end of the frame they are asked in: the rest of the asking handler runs first.
// A load destroys every object not marked to survive, with its sequences, tweens and delayed
// calls; statics survive. An asynchronous load reports progress frame by frame along a schedule
// (scriptable, so headless runs are repeatable) and can hold activation at 0.9.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Engine;

struct SceneInfo {
    int index = -1;
    std::string name;
    std::function<void()> build;  // makes the scene's objects (inside a creation batch)
};

class AsyncLoad {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;
    int sceneIndex_ = -1;
    size_t step_ = 0;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void Register(int index, std::string name, std::function<void()> build);
    const SceneInfo* Find(int index) const;
    const SceneInfo* Find(const std::string& name) const;
    const SceneInfo* Active() const;
    int ActiveIndex() const { return activeIndex_; }
    std::string ActiveName() const;

    // Deferred to the end of the frame. Unknown scenes are logged and ignored.
    void Load(int index);
    void Load(const std::string& name);
    void ReloadActive();
    std::shared_ptr<AsyncLoad> LoadAsync(int index);
    std::shared_ptr<AsyncLoad> LoadAsync(const std::string& name);
    // Progress values an async load reports on its successive frames, up to 0.9 ("loaded, waiting
    // for activation"). {0.9f} means ready at once.
    void SetAsyncSchedule(std::vector<float> schedule) { schedule_ = std::move(schedule); }
    // Loads at once, outside the frame (start-up and tests).
    void LoadNow(int index);
    void LoadNow(const std::string& name);
    bool LoadPending() const { return pending_.has_value(); }
    int LoadCount() const { return loadCount_; }

    // End of frame: advances async loads and carries out a requested load.
    void EndOfFrame();

private:
    void DoLoad(const SceneInfo& scene);

    Engine& engine_;
    std::vector<SceneInfo> scenes_;
    int activeIndex_ = -1;
    std::optional<int> pending_;
    std::vector<std::shared_ptr<AsyncLoad>> async_;
    std::vector<float> schedule_{0.0f, 0.3f, 0.6f, 0.9f};
    int loadCount_ = 0;
};

}  // namespace eng
