/*
 * Owns the scene objects and drives them. Frame advances the clocks, runs queued Starts, then the
 * step lists, delayed calls, sequences and phase hooks in a fixed order, and near its end carries
 * out the destroys asked for. Components come alive through WakeComponent, which queues the Start
 * that later puts them on the step lists. Destruction goes in stages: RequestDestroy flags and
 * queues, ProcessDestroys runs the callbacks and marks things gone, and FreeTornDown drops the raw
 * pointers and frees the memory. Until that last stage the pointers stay valid, which the step
 * loops rely on.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"

namespace eng {
namespace {
bool ExecutionBefore(const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
    return a->Serial() < b->Serial();
}
double RealClockSeconds() {
    using namespace std::chrono;
    // The steady clock does not jump when the system time is changed. Its zero point is arbitrary,
    // so only the difference between two readings means something.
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
    // The engine current until now is kept and put back by the destructor, so engines may nest as
    // long as the last one made is the first destroyed.
    previous_ = current_;
    current_ = this;
    time_.fixedDelta = config.fixedDeltaTime;
    Random::Seed(config.randomSeed);
}

Engine::~Engine() {
    sequences_.StopAll();
    delayed_.Clear();
    for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it) (*it)->OnSceneUnload();
    // Every object goes, survivors too; OnDisable and OnDestroy still run.
    std::vector<GameObject*> roots;
    // Callbacks run by TearDown may change roots_, so the loop walks a copy.
    for (auto& r : roots_) roots.push_back(r.get());
    for (GameObject* r : roots) {
        if (!r->gone_) TearDown(*r);
    }
    FreeTornDown();
    roots_.clear();
    // OnDisable and OnDestroy may have started sequences or delayed calls again; these go before
    // the systems do.
    sequences_.StopAll();
    delayed_.Clear();
    // Systems go in the reverse of the order they were made in.
    for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it) {
        for (auto& owned : systems_) {
            if (owned.get() == *it) owned.reset();
        }
    }
    systems_.clear();
    systemOrder_.clear();
    MainThreadQueue::Clear();
    // Put back last, so that the callbacks and system destructors above still find this engine as
    // the current one.
    current_ = previous_;
}

void Engine::NoEngine() { throw std::logic_error("no engine is running"); }

size_t Engine::NextSystemId() {
    static size_t next = 0;
    return next++;
}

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
    // A fixedFrameTime above zero replaces the clock, giving frames of equal length however long
    // they take to run.
    if (dt <= 0) {
        double now = RealClockSeconds();
        // While lastRealClock_ is negative there is no earlier reading to subtract, so the first
        // measured frame counts as 1/60 s.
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
    // Only realTime takes the full delta. With maximumDelta 0.1 and timeScale 0.5, a stall of 2 s
    // gives unscaledDelta 0.1 and delta 0.05, while realTime moves on by 2.
    t.unscaledDelta = std::min(realDelta, t.maximumDelta);
    t.delta = t.unscaledDelta * t.timeScale;
    t.gameTime += t.delta;
    t.realTime += realDelta;
    // Moves a fifth of the way to the new delta each frame: from 0.010, a delta of 0.020 gives
    // 0.012. The first frame sets it outright, so it does not have to climb from its starting
    // value.
    t.smoothDelta = t.frameCount == 1 ? t.delta : t.smoothDelta + (t.delta - t.smoothDelta) * 0.2;

    ++busy_;
    MainThreadQueue::Drain();
    RunHooks(Phase::Input);
    // Starts run before the first step phase, so a component has had its Start before any
    // FixedUpdate or Update. One queued later in the frame starts in the next.
    RunPendingStarts();
    RunFixedSteps();
    RunStep<kUpdateList>();
    delayed_.FireDue(t.gameTime);
    sequences_.ResumeDue();
    RunHooks(Phase::Tweens);
    RunHooks(Phase::Animators);
    RunHooks(Phase::Timelines);
    // LateUpdate comes after the tween, animator and timeline hooks, so it sees what they changed
    // this frame.
    RunStep<kLateUpdateList>();
    RunHooks(Phase::Render);
    RunHooks(Phase::FrameEnd);
    // Destroys wait until the step phases and hooks are over, because those walk raw pointers.
    ProcessDestroys();
    scenes_.EndOfFrame();
    --busy_;
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Tested before each frame and once more after the last, so a condition that already holds
        // costs no frame, and maxFrames of 0 still tests it.
        if (done()) return true;
        Frame();
    }
    return done();
}

void Engine::RunPendingStarts() {
    if (pendingStarts_.empty()) return;
    std::vector<Component*>& batch = startBatch_;
    // Swapped out so that a Start that queues others adds to the next frame's batch and not to the
    // one being walked.
    batch.swap(pendingStarts_);
    std::stable_sort(batch.begin(), batch.end(), ExecutionBefore);
    // A component joins the frame-step lists as it starts: the lists hold started components
    // only, and no step phase runs while starts do, so the phases walk them without a copy.
    size_t started = 0;
    for (Component* c : batch) {
        c->startQueued_ = false;
        // One that is disabled or hidden by now is dropped, not kept waiting; WakeComponent queues
        // it again when it is next enabled.
        if (c->started_ || c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        // Packs the started ones to the front in place: A, B, C with B disabled becomes A, C. The
        // write position never passes the read position.
        batch[started++] = c;
        GuardOn("Start", *c, [&] { c->Start(); });
    }
    batch.resize(started);
    ListStarted(batch);
    batch.clear();
}

void Engine::ListStarted(const std::vector<Component*>& started) {
    // These bits must stand in the order of the StepList values, since the same index picks the
    // bit and the list.
    constexpr uint32_t kBits[kStepListCount] = {kHasUpdate, kHasFixedUpdate, kHasLateUpdate};
    for (int l = 0; l < kStepListCount; ++l) {
        std::vector<Component*>& list = steps_[l];
        const size_t old = list.size();
        for (Component* c : started) {
            // A component torn down by another's Start is already gone: it stays off.
            if ((c->lifecycle_ & kBits[l]) && !c->gone_) list.push_back(c);
        }
        // Both parts are sorted, so a merge is needed only when the first new component belongs
        // before the last old one. Execution orders 0, 5 joined by 3 are merged to 0, 3, 5; joined
        // by 7 they are already right.
        if (list.size() == old) continue;
        // The new part is in order already; newer serials usually make it a plain append.
        if (old > 0 && ExecutionBefore(list[old], list[old - 1]))
            std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(old), list.end(),
                               ExecutionBefore);
    }
}

size_t Engine::StepListSize(uint32_t lifecycleBit) const {
    switch (lifecycleBit) {
        case kHasUpdate: return steps_[kUpdateList].size();
        case kHasFixedUpdate: return steps_[kFixedUpdateList].size();
        case kHasLateUpdate: return steps_[kLateUpdateList].size();
        default: return 0;
    }
}

void Engine::RunFixedSteps() {
    TimeState& t = time_;
    t.fixedAccumulator += t.delta;
    int steps = 0;
    // Bounds the catch-up work of one frame: maximumDelta 0.25 and fixedDelta 0.02 allow 12 + 1 =
    // 13 steps. fixedDelta must be above zero.
    const int maxSteps = static_cast<int>(t.maximumDelta / t.fixedDelta) + 1;
    // What is left over carries to the next frame: 0.05 s at 0.02 a step makes two steps and
    // leaves 0.01. The small tolerance keeps rounding from putting off a step that is due.
    while (t.fixedAccumulator >= t.fixedDelta - 1e-9 && steps < maxSteps) {
        t.fixedAccumulator -= t.fixedDelta;
        ++steps;
        t.inFixedStep = true;
        t.fixedTime += t.fixedDelta;
        RunStep<kFixedUpdateList>();
        RunHooks(Phase::Physics);
        RunHooks(Phase::PhysicsEvents);
        t.inFixedStep = false;
    }
    // At the limit the backlog is dropped, so a slow frame does not make the next ones slower
    // still. With 13 steps of 0.02 allowed, a delta of 1.0 runs 0.26 s and gives up 0.74.
    if (steps == maxSteps) t.fixedAccumulator = 0;
}

template <Engine::StepList list>
void Engine::RunStep() {
    // The list changes only when components start (not during a step phase) and at the end of a
    // destroy pass, so it is its own snapshot: what is made during the phase joins the next frame.
    // OnEnable without OnDisable since means active in the scene and enabled.
    const std::vector<Component*>& components = steps_[list];
    for (Component* c : components) {
        // Tested for each component at its turn, since one stepped earlier in this phase may have
        // disabled or destroyed it.
        if (c->destroying_ || !c->enableCalled_) continue;
        if constexpr (list == kUpdateList)
            GuardOn("Update", *c, [&] { c->Update(); });
        else if constexpr (list == kFixedUpdateList)
            GuardOn("FixedUpdate", *c, [&] { c->FixedUpdate(); });
        else
            GuardOn("LateUpdate", *c, [&] { c->LateUpdate(); });
    }
}

// ---- objects ----

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    NoteStructureChange();
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* o = owned.get();
    o->name_ = std::move(name);
    o->parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        roots_.push_back(std::move(owned));
    // Inside a batch only the top of each new tree is recorded. If A is made, then B under A and C
    // under B, the list holds A alone; recording C as well would collect its components twice in
    // EndBatch.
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
    // An object that is not a root gives null and nothing changes. Otherwise the caller now owns
    // it, and dropping the result would free it.
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Engine::QueueStart(Component& c) {
    // The two flags keep a component from being queued twice and from starting again after it is
    // re-enabled.
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    pendingStarts_.push_back(&c);
}

void Engine::WakeComponent(Component& c) {
    if (!c.awoken_) {
        // Set before the call, so that Awake enabling its own component does not lead to a second
        // Awake.
        c.awoken_ = true;
        GuardOn("Awake", c, [&] { c.Awake(); });
    }
    // Read after Awake, which may have disabled, hidden or destroyed the component. The queueing
    // below tests again, because OnEnable can do the same.
    if (c.enabled_ && !c.enableCalled_ && !c.destroying_ && c.owner_->ActiveInHierarchy()) {
        c.enableCalled_ = true;
        GuardOn("OnEnable", c, [&] { c.OnEnable(); });
    }
    if (c.enabled_ && c.owner_->ActiveInHierarchy()) QueueStart(c);
}

void Engine::CollectForActivation(GameObject& object, std::vector<Component*>& out) {
    // An inactive object cuts off its whole subtree. Ancestors are not looked at here;
    // AwakeAndEnable tests the full chain before waking.
    if (!object.activeSelf_ || object.destroying_) return;
    for (auto& c : object.components_) out.push_back(c.get());
    for (auto& child : object.children_) CollectForActivation(*child, out);
}

void Engine::AwakeAndEnable(std::vector<Component*>& list) {
    // Held as Refs because a callback may destroy components further down the list. Awake and
    // OnEnable run together for one component before the next wakes, while Starts are only queued.
    std::vector<Ref<Component>> refs(list.begin(), list.end());
    for (Ref<Component>& r : refs) {
        Component* c = r.Get();
        if (!c || c->destroying_ || !c->owner_->ActiveInHierarchy()) continue;
        WakeComponent(*c);
    }
}

void Engine::ActivateTree(GameObject& root) {
    // Inside a batch nothing wakes yet; EndBatch wakes the trees recorded in batchRoots_.
    if (batchDepth_ > 0) return;
    std::vector<Component*> list;
    CollectForActivation(root, list);
    AwakeAndEnable(list);
}

void Engine::CollectEnabled(GameObject& object, std::vector<Ref<Component>>& out) {
    for (auto& c : object.components_) {
        // Chosen by enableCalled_ and not by the active flags, so an OnDisable goes exactly to
        // those that had an OnEnable.
        if (c->enableCalled_) out.emplace_back(c.get());
    }
    for (auto& child : object.children_) CollectEnabled(*child, out);
}

void Engine::DeactivateTree(GameObject& root) {
    std::vector<Ref<Component>> list;
    CollectEnabled(root, list);
    for (Ref<Component>& r : list) {
        Component* c = r.Get();
        // Tested again because an earlier OnDisable in this loop may have disabled or torn down
        // this one.
        if (!c || !c->enableCalled_) continue;
        c->enableCalled_ = false;
        sequences_.StopAllOf(c->GetHandle());
        GuardOn("OnDisable", *c, [&] { c->OnDisable(); });
    }
}

void Engine::EnableComponent(Component& c) {
    // Set before WakeComponent, which reads it. Under a hidden object only the flag changes, and
    // OnEnable comes when the object is activated.
    c.enabled_ = true;
    NoteStructureChange();
    if (batchDepth_ > 0 || !c.owner_->ActiveInHierarchy()) return;
    WakeComponent(c);
}

void Engine::DisableComponent(Component& c) {
    c.enabled_ = false;
    NoteStructureChange();
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    sequences_.StopAllOf(c.GetHandle());
    GuardOn("OnDisable", c, [&] { c.OnDisable(); });
}

void Engine::BeginBatch() { ++batchDepth_; }

void Engine::EndBatch() {
    if (batchDepth_ <= 0) return;
    // Batches nest, and only the outermost end wakes anything. The depth is 0 before the callbacks
    // run, so what they create is activated in the usual way.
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
    // Marks a repeated request as done already. Only this object is flagged; what lies below it is
    // flagged when the tree is torn down.
    object.destroying_ = true;
    NoteStructureChange();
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
    if (pendingDestroys_.empty()) return;
    // Callbacks may destroy more: those go in the same pass.
    while (!pendingDestroys_.empty()) {
        // The swap leaves an empty list for requests made by callbacks, and the outer loop takes
        // those up in its next round.
        destroyBatch_.swap(pendingDestroys_);
        for (Handle h : destroyBatch_) {
            Object* o = HandleTable::Resolve(h);
            // Already torn down with its parent or owner earlier in the pass; MarkGone released
            // its handle.
            if (!o) continue;
            if (o->GetClass().isComponent)
                TearDownComponent(*static_cast<Component*>(o));
            else
                TearDown(*static_cast<GameObject*>(o));
        }
        destroyBatch_.clear();
    }
    FreeTornDown();
}

void Engine::DisableForDestroy(GameObject& object) {
    if (object.gone_) return;
    // Walked by index with the size read each time, because OnDisable may add components and so
    // move the array.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->enableCalled_ && !c->gone_) {
            c->enableCalled_ = false;
            sequences_.StopAllOf(c->GetHandle());
            GuardOn("OnDisable", *c, [&] { c->OnDisable(); });
        }
    }
    for (size_t i = 0; i < object.children_.size(); ++i) DisableForDestroy(*object.children_[i]);
}

void Engine::DestroyTreeComponents(GameObject& object) {
    if (object.gone_) return;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->gone_) continue;
        c->destroying_ = true;
        // OnDisable ran with the component still enabled and may have started a sequence, so they
        // are stopped once more before OnDestroy.
        sequences_.StopAllOf(c->GetHandle());
        // A component that never woke gets no OnDestroy, which keeps the two paired.
        if (c->awoken_) GuardOn("OnDestroy", *c, [&] { c->OnDestroy(); });
    }
    for (size_t i = 0; i < object.children_.size(); ++i) DestroyTreeComponents(*object.children_[i]);
}

void Engine::MarkGone(Component& c) {
    c.destroying_ = true;
    c.gone_ = true;
    c.enableCalled_ = false;
    sequences_.StopAllOf(c.GetHandle());
    delayed_.CancelAll(c.GetHandle());
    HandleTable::Release(c.GetHandle());  // its Refs test false from here, as once it is freed
    // Tells FreeTornDown to sweep the step and start lists, once for the whole pass and not once
    // per component.
    unlist_ = true;
}

void Engine::MarkGone(GameObject& object) {
    if (object.gone_) return;
    object.destroying_ = true;
    object.gone_ = true;
    delayed_.CancelAll(object.GetHandle());
    HandleTable::Release(object.GetHandle());
    for (auto& c : object.components_) {
        if (!c->gone_) MarkGone(*c);
    }
    for (auto& child : object.children_) MarkGone(*child);
}

void Engine::TearDown(GameObject& object) {
    object.destroying_ = true;
    NoteStructureChange();
    // Each stage covers the whole tree before the next begins, so every OnDisable comes before the
    // first OnDestroy, and callbacks can still reach the rest of the tree through Refs. Only the
    // top is listed for freeing, as it owns what is below.
    DisableForDestroy(object);
    DestroyTreeComponents(object);
    MarkGone(object);
    tornDownObjects_.push_back(&object);
}

void Engine::TearDownComponent(Component& c) {
    if (c.gone_) return;
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        sequences_.StopAllOf(c.GetHandle());
        GuardOn("OnDisable", c, [&] { c.OnDisable(); });
    }
    c.destroying_ = true;
    sequences_.StopAllOf(c.GetHandle());
    if (c.awoken_) GuardOn("OnDestroy", c, [&] { c.OnDestroy(); });
    MarkGone(c);
    tornDownComponents_.push_back(&c);
}

void Engine::FreeTornDown() {
    NoteStructureChange();
    if (unlist_) {
        const auto gone = [](const Component* c) { return c->gone_; };
        // Raw pointers leave these lists before anything is freed below; otherwise the next frame
        // would step freed memory.
        for (auto& list : steps_) std::erase_if(list, gone);
        std::erase_if(pendingStarts_, gone);
        unlist_ = false;
    }
    // Components destroyed on their own leave their living owner's list.
    for (Component* c : tornDownComponents_) {
        // Components are handled before objects because this reads the owner, which the object
        // stage may free. A gone owner is skipped, since its components are freed with it.
        GameObject* owner = c->owner_;
        if (!owner->gone_ && !owner->compactComponents_) {
            // Lists an owner once however many components it lost, so its array is swept a single
            // time.
            owner->compactComponents_ = true;
            compactParents_.push_back(owner);
        }
    }
    tornDownComponents_.clear();
    for (GameObject* owner : compactParents_) {
        owner->compactComponents_ = false;
        std::erase_if(owner->components_, [](const std::unique_ptr<Component>& c) { return c->gone_; });
    }
    compactParents_.clear();
    // Objects leave their living parent (or the roots); a gone tree goes with its top.
    bool roots = false;
    for (GameObject* o : tornDownObjects_) {
        // Parents are gathered before any tree is freed, because a gone parent is read here too
        // and may belong to a tree the next loop frees.
        GameObject* parent = o->parent_;
        if (!parent) {
            roots = true;
        } else if (!parent->gone_ && !parent->compactChildren_) {
            parent->compactChildren_ = true;
            compactParents_.push_back(parent);
        }
    }
    tornDownObjects_.clear();
    const auto goneObject = [](const std::unique_ptr<GameObject>& o) { return o->gone_; };
    for (GameObject* parent : compactParents_) {
        parent->compactChildren_ = false;
        std::erase_if(parent->children_, goneObject);  // frees the trees
    }
    compactParents_.clear();
    if (roots) std::erase_if(roots_, goneObject);
}

void Engine::UnloadSceneObjects() {
    for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it) (*it)->OnSceneUnload();
    std::vector<GameObject*> doomed;
    for (auto& r : roots_) {
        // Only the root's flag is read, so children stay or go with their root. Pointers are
        // gathered first because callbacks may change roots_.
        if (!r->survives_) doomed.push_back(r.get());
    }
    for (GameObject* r : doomed) {
        if (!r->gone_) TearDown(*r);
    }
    FreeTornDown();
    pendingDestroys_.clear();
}

}  // namespace eng
