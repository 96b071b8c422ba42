#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"

namespace eng {
namespace {
Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}
bool ExecutionBefore(const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
    return a->Serial() < b->Serial();
}
double RealClockSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

const char* PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Input: return "input";
        case Phase::Physics: return "physics";
        case Phase::PhysicsEvents: return "physics events";
        case Phase::Tweens: return "tweens";
        case Phase::Animators: return "animators";
        case Phase::Timelines: return "timelines";
        case Phase::Render: return "render";
        case Phase::FrameEnd: return "frame end";
        case Phase::Count: break;
    }
    return "?";
}

Engine::Engine(EngineConfig config) : config_(config), scenes_(*this) {
    previous_ = CurrentEngine();
    CurrentEngine() = this;
    time_.fixedDelta = config.fixedDeltaTime;
    Random::Seed(config.randomSeed);
}

Engine::~Engine() {
    sequences_.StopAll();
    delayed_.Clear();
    for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it) (*it)->OnSceneUnload();
    // Every object goes, survivors too; OnDisable and OnDestroy still run.
    std::vector<GameObject*> roots;
    for (auto& r : roots_) roots.push_back(r.get());
    for (GameObject* r : roots) DestroyNow(*r);
    roots_.clear();
    sequences_.StopAll();
    delayed_.Clear();
    systems_.clear();
    systemOrder_.clear();
    MainThreadQueue::Clear();
    CurrentEngine() = previous_;
}

Engine& Engine::Current() {
    Engine* e = CurrentEngine();
    if (!e) throw std::logic_error("no engine is running");
    return *e;
}

Engine* Engine::CurrentOrNull() { return CurrentEngine(); }

void Engine::ReportFailure(const char* what, const std::string& who, const char* error) {
    Log::Error(Str(what, " failed on ", who, ": ", error));
}

void Engine::AddHook(Phase phase, std::string name, std::function<void()> fn) {
    hooks_[static_cast<int>(phase)].push_back({std::move(name), std::move(fn)});
}

void Engine::RunHooks(Phase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    for (size_t i = 0; i < list.size(); ++i) {
        Guard(PhaseName(phase), list[i].name, [&] { list[i].fn(); });
    }
}

// ---- the frame ----

void Engine::Frame() {
    double dt = config_.fixedFrameTime;
    if (dt <= 0) {
        double now = RealClockSeconds();
        dt = lastRealClock_ < 0 ? 1.0 / 60.0 : now - lastRealClock_;
        lastRealClock_ = now;
    }
    Frame(dt);
}

void Engine::Frame(double realDelta) {
    // NaN passes a plain "< 0" test; a frame of no time is the safe reading of any bad delta.
    if (!(realDelta >= 0) || !std::isfinite(realDelta)) realDelta = 0;
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDelta = std::min(realDelta, t.maximumDelta);
    t.delta = t.unscaledDelta * t.timeScale;
    t.gameTime += t.delta;
    t.realTime += realDelta;
    t.smoothDelta = t.frameCount == 1 ? t.delta : t.smoothDelta + (t.delta - t.smoothDelta) * 0.2;

    MainThreadQueue::Drain();
    RunHooks(Phase::Input);
    RunPendingStarts();
    RunFixedSteps();
    RunStep(kHasUpdate);
    delayed_.FireDue(t.gameTime);
    sequences_.ResumeDue();
    RunHooks(Phase::Tweens);
    RunHooks(Phase::Animators);
    RunHooks(Phase::Timelines);
    RunStep(kHasLateUpdate);
    RunHooks(Phase::Render);
    RunHooks(Phase::FrameEnd);
    ProcessDestroys();
    scenes_.EndOfFrame();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

void Engine::RunPendingStarts() {
    if (pendingStarts_.empty()) return;
    std::vector<Component*> batch;
    batch.swap(pendingStarts_);
    std::stable_sort(batch.begin(), batch.end(), ExecutionBefore);
    for (Component* c : batch) {
        c->startQueued_ = false;
        if (c->started_ || c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        GuardOn("Start", *c, [&] { c->Start(); });
    }
}

void Engine::RunFixedSteps() {
    TimeState& t = time_;
    t.fixedAccumulator += t.delta;
    int steps = 0;
    const int maxSteps = static_cast<int>(t.maximumDelta / t.fixedDelta) + 1;
    while (t.fixedAccumulator >= t.fixedDelta - 1e-9 && steps < maxSteps) {
        t.fixedAccumulator -= t.fixedDelta;
        ++steps;
        t.inFixedStep = true;
        t.fixedTime += t.fixedDelta;
        RunStep(kHasFixedUpdate);
        RunHooks(Phase::Physics);
        RunHooks(Phase::PhysicsEvents);
        t.inFixedStep = false;
    }
    if (steps == maxSteps) t.fixedAccumulator = 0;
}

void Engine::RunStep(uint32_t bit) {
    // A snapshot, so what is made or woken during the phase joins the next frame.
    std::vector<Component*> snapshot;
    snapshot.reserve(components_.size());
    for (Component* c : components_) {
        if (c->lifecycle_ & bit) snapshot.push_back(c);
    }
    for (Component* c : snapshot) {
        if (!c->started_ || c->destroying_ || !c->enableCalled_) continue;
        if (!c->IsActiveAndEnabled()) continue;
        switch (bit) {
            case kHasUpdate: GuardOn("Update", *c, [&] { c->Update(); }); break;
            case kHasFixedUpdate: GuardOn("FixedUpdate", *c, [&] { c->FixedUpdate(); }); break;
            case kHasLateUpdate: GuardOn("LateUpdate", *c, [&] { c->LateUpdate(); }); break;
            default: break;
        }
    }
}

// ---- objects ----

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* o = owned.get();
    o->name_ = std::move(name);
    o->parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        roots_.push_back(std::move(owned));
    if (batchDepth_ > 0 &&
        (!parent || std::find(batchRoots_.begin(), batchRoots_.end(), parent) == batchRoots_.end())) {
        bool underBatchRoot = false;
        for (GameObject* p = parent; p && !underBatchRoot; p = p->parent_) {
            underBatchRoot = std::find(batchRoots_.begin(), batchRoots_.end(), p) != batchRoots_.end();
        }
        if (!underBatchRoot) batchRoots_.push_back(o);
    }
    return o;
}

void Engine::MoveToRoot(std::unique_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

std::unique_ptr<GameObject> Engine::DetachRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Engine::RegisterComponent(Component& c) {
    // Mostly an append: serials grow, and most classes share the default order.
    auto pos = std::upper_bound(components_.begin(), components_.end(), &c, ExecutionBefore);
    components_.insert(pos, &c);
}

void Engine::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    pendingStarts_.push_back(&c);
}

void Engine::WakeComponent(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        GuardOn("Awake", c, [&] { c.Awake(); });
    }
    if (c.enabled_ && !c.enableCalled_ && !c.destroying_ && c.owner_->ActiveInHierarchy()) {
        c.enableCalled_ = true;
        GuardOn("OnEnable", c, [&] { c.OnEnable(); });
    }
    if (c.enabled_ && c.owner_->ActiveInHierarchy()) QueueStart(c);
}

void Engine::CollectForActivation(GameObject& object, std::vector<Component*>& out) {
    if (!object.activeSelf_ || object.destroying_) return;
    for (auto& c : object.components_) out.push_back(c.get());
    for (auto& child : object.children_) CollectForActivation(*child, out);
}

void Engine::AwakeAndEnable(std::vector<Component*>& list) {
    std::vector<Ref<Component>> refs(list.begin(), list.end());
    for (Ref<Component>& r : refs) {
        Component* c = r.Get();
        if (!c || c->destroying_ || !c->owner_->ActiveInHierarchy()) continue;
        WakeComponent(*c);
    }
}

void Engine::ActivateTree(GameObject& root) {
    if (batchDepth_ > 0) return;
    std::vector<Component*> list;
    CollectForActivation(root, list);
    AwakeAndEnable(list);
}

void Engine::DeactivateTree(GameObject& root) {
    std::vector<Ref<Component>> list;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        for (auto& c : o.components_) {
            if (c->enableCalled_) list.emplace_back(c.get());
        }
        for (auto& child : o.children_) collect(*child);
    };
    collect(root);
    for (Ref<Component>& r : list) {
        Component* c = r.Get();
        if (!c || !c->enableCalled_) continue;
        c->enableCalled_ = false;
        sequences_.StopAllOf(c->GetHandle());
        GuardOn("OnDisable", *c, [&] { c->OnDisable(); });
    }
}

void Engine::EnableComponent(Component& c) {
    c.enabled_ = true;
    if (batchDepth_ > 0 || !c.owner_->ActiveInHierarchy()) return;
    WakeComponent(c);
}

void Engine::DisableComponent(Component& c) {
    c.enabled_ = false;
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    sequences_.StopAllOf(c.GetHandle());
    GuardOn("OnDisable", c, [&] { c.OnDisable(); });
}

void Engine::BeginBatch() { ++batchDepth_; }

void Engine::EndBatch() {
    if (batchDepth_ <= 0) return;
    if (--batchDepth_ > 0) return;
    std::vector<GameObject*> roots;
    roots.swap(batchRoots_);
    std::vector<Component*> list;
    for (GameObject* r : roots) {
        if (r->ActiveInHierarchy()) CollectForActivation(*r, list);
    }
    // Components added in the batch to objects made earlier wake too.
    std::stable_sort(list.begin(), list.end(), ExecutionBefore);
    AwakeAndEnable(list);
}

void Engine::RequestDestroy(Object& object) {
    if (object.destroying_) return;
    object.destroying_ = true;
    pendingDestroys_.push_back(object.GetHandle());
}

void Engine::DestroyAfter(Object& object, float delay) {
    Handle h = object.GetHandle();
    delayed_.AddCallable(
        h,
        [h] {
            if (Object* o = HandleTable::Resolve(h)) Engine::Current().RequestDestroy(*o);
        },
        time_.gameTime + delay, "Destroy");
}

void Engine::ProcessDestroys() {
    while (!pendingDestroys_.empty()) {
        std::vector<Handle> batch;
        batch.swap(pendingDestroys_);
        for (Handle h : batch) {
            Object* o = HandleTable::Resolve(h);
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(*go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(*c);
        }
    }
}

void Engine::DisableForDestroy(GameObject& object) {
    for (auto& c : object.components_) {
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            sequences_.StopAllOf(c->GetHandle());
            GuardOn("OnDisable", *c, [&] { c->OnDisable(); });
        }
    }
    for (auto& child : object.children_) DisableForDestroy(*child);
}

void Engine::DestroyTreeComponents(GameObject& object) {
    for (auto& c : object.components_) {
        c->destroying_ = true;
        sequences_.StopAllOf(c->GetHandle());
        if (c->awoken_) GuardOn("OnDestroy", *c, [&] { c->OnDestroy(); });
    }
    for (auto& child : object.children_) DestroyTreeComponents(*child);
}

void Engine::DestroyNow(GameObject& object) {
    object.destroying_ = true;
    DisableForDestroy(object);
    DestroyTreeComponents(object);
    // Unlist every component of the tree before the memory goes.
    std::unordered_set<Component*> dying;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        o.destroying_ = true;
        for (auto& c : o.components_) dying.insert(c.get());
        for (auto& child : o.children_) collect(*child);
    };
    collect(object);
    std::erase_if(components_, [&](Component* c) { return dying.count(c) > 0; });
    std::erase_if(pendingStarts_, [&](Component* c) { return dying.count(c) > 0; });
    if (object.parent_) {
        auto& siblings = object.parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &object; });
        if (it != siblings.end()) siblings.erase(it);  // frees the tree
    } else {
        auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &object; });
        if (it != roots_.end()) roots_.erase(it);
    }
}

void Engine::DestroyComponentNow(Component& c) {
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        sequences_.StopAllOf(c.GetHandle());
        GuardOn("OnDisable", c, [&] { c.OnDisable(); });
    }
    sequences_.StopAllOf(c.GetHandle());
    if (c.awoken_) GuardOn("OnDestroy", c, [&] { c.OnDestroy(); });
    std::erase(components_, &c);
    std::erase(pendingStarts_, &c);
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

void Engine::UnloadSceneObjects() {
    for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it) (*it)->OnSceneUnload();
    std::vector<GameObject*> doomed;
    for (auto& r : roots_) {
        if (!r->survives_) doomed.push_back(r.get());
    }
    for (GameObject* r : doomed) DestroyNow(*r);
    pendingDestroys_.clear();
}

}  // namespace eng
