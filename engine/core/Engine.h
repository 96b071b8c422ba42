// The engine: owns the scene's objects, the lists each frame phase walks, the clocks, the step
// sequences, the delayed calls and the scene manager, and runs one frame in one function, Frame():
//   input and pointer events (and queued service callbacks) -> pending Start steps ->
//   fixed steps (FixedUpdate, physics, buffered physics events) -> Update -> due delayed calls ->
//   step sequences -> tweens -> animators -> timelines -> LateUpdate -> render ->
//   end of frame: deferred destroys, then a requested scene load.
// Each phase walks a snapshot of its list in execution order, then creation order; what is made
// during a phase joins the next. No exception crosses the loop: each call is guarded and logged.
// Limits: one engine at a time (Engine::Current); main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Sequences.h"
#include "engine/core/Time.h"

namespace eng {

// Phases that layers above the core fill with their systems.
enum class Phase { Input, Physics, PhysicsEvents, Tweens, Animators, Timelines, Render, FrameEnd, Count };
const char* PhaseName(Phase phase);

struct EngineConfig {
    bool headless = true;
    double fixedFrameTime = 1.0 / 60.0;  // the frame time Frame() uses; 0 means measure real time
    double fixedDeltaTime = 0.02;
    uint32_t randomSeed = 12345;
};

// A system of a layer above the core (tweens, physics, renderer...). Created once per engine on
// first use, it adds its phase hooks in Attach.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void Attach(class Engine& engine) = 0;
    // Before the objects of the old scene are destroyed by a load.
    virtual void OnSceneUnload() {}
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() {
        if (!current_) NoEngine();
        return *current_;
    }
    static Engine* CurrentOrNull() { return current_; }

    // One frame with the configured frame time (or the real time since the last frame).
    void Frame();
    void Frame(double realDelta);
    void RunFrames(int count);
    // Runs frames until `done` holds, at most `maxFrames`; says whether it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    const EngineConfig& Config() const { return config_; }
    TimeState& GetTime() { return time_; }
    const TimeState& GetTime() const { return time_; }
    SequenceScheduler& Sequences() { return sequences_; }
    DelayedCalls& Delayed() { return delayed_; }
    SceneManager& Scenes() { return scenes_; }

    // Phase hooks: run in the order added. The name shows in log lines of failures.
    void AddHook(Phase phase, std::string name, std::function<void()> fn);
    // Systems are found by a number each system type draws once per process, not by its name.
    template <typename T>
    T& System() {
        const size_t id = SystemId<T>();
        if (id < systems_.size() && systems_[id]) return static_cast<T&>(*systems_[id]);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        if (id >= systems_.size()) systems_.resize(id + 1);
        systems_[id] = std::move(owned);
        systemOrder_.push_back(&ref);
        ref.Attach(*this);
        return ref;
    }
    template <typename T>
    T* FindSystem() {
        const size_t id = SystemId<T>();
        return id < systems_.size() ? static_cast<T*>(systems_[id].get()) : nullptr;
    }

    // ---- objects (used by GameObject and Component) ----
    GameObject* CreateObject(std::string name, GameObject* parent);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    void QueueStart(Component& c);
    void RequestDestroy(Object& object);
    void DestroyAfter(Object& object, float delay);
    // Objects made while a batch is open get no lifecycle steps until the outermost batch closes;
    // then every Awake and OnEnable runs in execution order, and every Start later in the frame.
    void BeginBatch();
    void EndBatch();
    bool InBatch() const { return batchDepth_ > 0; }
    void ActivateTree(GameObject& root);
    void DeactivateTree(GameObject& root);
    void WakeComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void MoveToRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> DetachRoot(GameObject& object);

    // Runs `fn` and logs any exception with `what` and `who` as context. Returns false if it threw.
    template <typename F>
    static bool Guard(const char* what, const std::string& who, F&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            ReportFailure(what, who, e.what());
        } catch (...) {
            ReportFailure(what, who, "unknown error");
        }
        return false;
    }
    // The same, with the name made by `who()` only when something failed.
    template <typename Who, typename F>
    static bool GuardNamed(const char* what, Who&& who, F&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            ReportFailure(what, who(), e.what());
        } catch (...) {
            ReportFailure(what, who(), "unknown error");
        }
        return false;
    }
    // Naming the object only when something failed.
    template <typename F>
    static bool GuardOn(const char* what, const Object& on, F&& fn) {
        return GuardNamed(
            what, [&on] { return on.DebugName(); }, std::forward<F>(fn));
    }
    static void ReportFailure(const char* what, const std::string& who, const char* error);

    // The whole scene (all but survivors) goes: used by scene loads.
    void UnloadSceneObjects();

    // Components on the frame-step lists (started, with that step); for tests and benches.
    size_t StepListSize(uint32_t lifecycleBit) const;

    // A number that grows whenever objects are made, shown, hidden, moved in the hierarchy or
    // marked for destroying, or components are added, enabled, disabled or marked: a layer that
    // walks the scene can keep its walk while it stays the same.
    static uint64_t StructureVersion() { return structureVersion_; }
    static void NoteStructureChange() { ++structureVersion_; }
    // A frame or a scene load is running (what they write can wait for the frame's end).
    bool InFrame() const { return busy_ > 0; }

private:
    friend class SceneManager;
    // The frame steps, each with its own list of started components that have it.
    enum StepList { kUpdateList, kFixedUpdateList, kLateUpdateList, kStepListCount };

    [[noreturn]] static void NoEngine();
    static size_t NextSystemId();
    template <typename T>
    static size_t SystemId() {
        static const size_t id = NextSystemId();
        return id;
    }

    void RunHooks(Phase phase);
    void RunPendingStarts();
    void RunFixedSteps();
    template <StepList list>
    void RunStep();
    void ListStarted(const std::vector<Component*>& started);
    void ProcessDestroys();
    // Teardown in two halves: the callbacks of a tree (or one component), after which its handles
    // are released and it is marked gone; then, once per destroy pass, every gone component leaves
    // the lists and every gone object leaves its parent's children, and the memory goes.
    void TearDown(GameObject& object);
    void TearDownComponent(Component& c);
    void DisableForDestroy(GameObject& object);
    void DestroyTreeComponents(GameObject& object);
    void MarkGone(GameObject& object);
    void MarkGone(Component& c);
    void FreeTornDown();
    void AwakeAndEnable(std::vector<Component*>& list);
    void CollectForActivation(GameObject& object, std::vector<Component*>& out);
    void CollectEnabled(GameObject& object, std::vector<Ref<Component>>& out);

    static inline Engine* current_ = nullptr;
    static inline uint64_t structureVersion_ = 0;

    EngineConfig config_;
    TimeState time_;
    SequenceScheduler sequences_;
    DelayedCalls delayed_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> steps_[kStepListCount];  // sorted by (execution order, serial)
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> startBatch_;
    std::vector<Handle> pendingDestroys_;
    std::vector<Handle> destroyBatch_;
    std::vector<GameObject*> tornDownObjects_;
    std::vector<Component*> tornDownComponents_;
    std::vector<GameObject*> compactParents_;
    bool unlist_ = false;
    int busy_ = 0;  // frames and scene loads under way
    std::vector<GameObject*> batchRoots_;
    int batchDepth_ = 0;
    struct Hook {
        std::string name;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_[static_cast<int>(Phase::Count)];
    std::vector<std::unique_ptr<EngineSystem>> systems_;  // by system id
    std::vector<EngineSystem*> systemOrder_;
    double lastRealClock_ = -1;
    Engine* previous_ = nullptr;
};

}  // namespace eng
