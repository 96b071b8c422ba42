// Motion per frame: 5,000 concurrent tweens, 200 animators on small rigs, 20 timelines, alone and
// together. Each iteration is one engine frame of 1/60 s; the goal is under 0.5 ms for all three.
#include <benchmark/benchmark.h>
#include "engine/core/Reflect.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/tween/Tween.h"

using namespace eng;

namespace {
// Fills a fresh engine with a chosen mix of motion and times its frames. RunFrames takes three
// counts, hands them to MakeTweens, MakeAnimators and MakeTimelines, and then runs one engine
// frame per iteration; each benchmark at the end is one call of it, with zero for the kinds it
// leaves out. Rigs and timelines share one controller or one asset among all their objects. The
// sink component sits on the objects that clip events and timeline signals are aimed at, so
// delivering them is part of the load.
class SignalSink : public Behaviour {
public:
    int count = 0;
    void Tick() { ++count; }
    void Step() { ++count; }
    ENG_REFLECT(SignalSink)
};
// The event "Step" in RigController and the signals "Tick" in Story name these methods as strings,
// so a renamed method needs its string changed too.
ENG_REFLECT_IMPL(SignalSink, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(Tick, Step))

void MakeTweens(int count) {
    for (int i = 0; i < count; ++i) {
        GameObject* o = GameObject::Create("t" + std::to_string(i));
        // Equal quarters: 5,000 tweens give 1,250 of each kind.
        switch (i % 4) {
            case 0:
                // Only multiples of 4 come here, so i % 100 runs 0, 4, ... 96 and the durations
                // spread from 0.5 to 0.596 s, which keeps the turnarounds from all falling in one
                // frame.
                Tween::ScaleTo(o, Axis::XY, 1.15f, 0.5f + 0.001f * (i % 100)).SetLoops(-1, LoopType::PingPong);
                break;
            case 1: Tween::MoveTo(o, {1, 2, 3}, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::PingPong); break;
            case 2: Tween::RotateLocalTo(o, Axis::Y, 450.0f, 2.0f).SetEase(Ease::OutBack).SetLoops(-1); break;
            default:
                Tween::Value(o, 0.0f, 100.0f, 1.5f, [o](float v) { o->SetLocalPosition({v, 0, 0}); }).SetLoops(-1);
                break;
        }
    }
}

std::shared_ptr<AnimatorController> RigController() {
    auto walk = std::make_shared<AnimationClip>();
    auto idle = std::make_shared<AnimationClip>();
    for (const char* part : {"Hips", "Arm_L", "Arm_R", "Head"}) {
        // One track value serves both clips: the position keys stay and only the rotation keys are
        // replaced, so idle turns over 2 s while its position keys end at 1 s.
        ClipTrack t;
        t.part = part;
        t.position = {{0, {0, 1, 0}}, {0.5f, {0, 1.05f, 0}}, {1, {0, 1, 0}}};
        t.rotation = {{0, {0, 0, 0}}, {0.5f, {30, 0, 0}}, {1, {0, 0, 0}}};
        walk->AddTrack(t);
        t.rotation = {{0, {0, 0, 0}}, {1, {0, 10, 0}}, {2, {0, 0, 0}}};
        idle->AddTrack(t);
    }
    walk->AddEvent(0.5f, "Step");
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Idle", idle, 2.0f, true, "idle"}, {"Walk", walk, 1.0f, true, "walking"}};
    // Value 1 of the parameter leads to state 0 (Idle) and value 2 to state 1 (Walk). It starts at
    // 0, which matches neither until MakeAnimators sets it.
    c->transitions = {{-1, "Equals", 1, 0, 0.25f}, {-1, "Equals", 2, 1, 0.25f}};
    c->parameters = {{"Equals", 0}};
    return c;
}

void MakeAnimators(int count) {
    auto controller = RigController();
    for (int i = 0; i < count; ++i) {
        GameObject* rig = GameObject::Create("rig" + std::to_string(i));
        // The object names have to equal the part names of the clip tracks in RigController.
        GameObject* hips = GameObject::Create("Hips", rig);
        GameObject::Create("Arm_L", hips);
        GameObject::Create("Arm_R", hips);
        GameObject::Create("Head", hips);
        rig->AddComponent<SignalSink>();
        auto* a = rig->AddComponent<Animator>();
        a->SetController(controller);
        // Even rigs get 1 and idle, odd rigs get 2 and walk, so 200 rigs split into 100 of each.
        a->SetInteger("Equals", 1 + i % 2);
    }
}

std::shared_ptr<TimelineAsset> Story() {
    auto a = std::make_shared<TimelineAsset>();
    a->tracks.push_back({"Group", TrackKind::Activation, {{0, 1.5}, {2, 4}}, {}, {}, {}});
    a->tracks.push_back({"Camera",
                         TrackKind::Transform,
                         {},
                         {},
                         {{0, {0, 1, -5}}, {4, {0, 1, -3}}},
                         {{0, {10, 0, 0}}, {4, {20, 0, 0}}}});
    a->tracks.push_back({"Level", TrackKind::Signals, {}, {}, {}, {}});
    // The 2 is the index of the "Level" track pushed third above, so the order of the tracks
    // matters. The times run from 0 to 3.5 s, eight signals in each 4 s pass.
    for (int s = 0; s < 8; ++s) a->signals.push_back({0.5 * s, 2, "Tick"});
    a->duration = 4;
    return a;
}

void MakeTimelines(int count) {
    auto story = Story();
    for (int i = 0; i < count; ++i) {
        GameObject* level = GameObject::Create("level" + std::to_string(i));
        level->AddComponent<SignalSink>();
        auto* p = GameObject::Create("director" + std::to_string(i))->AddComponent<TimelinePlayer>();
        // The keys repeat the track names in Story. Bindings, wrap mode and asset are all set
        // before Play.
        p->Bind("Group", GameObject::Create("group"));
        p->Bind("Camera", GameObject::Create("camera"));
        p->Bind("Level", level);
        p->WrapMode = TimelineWrap::Loop;
        p->Asset = story;
        p->Play();
    }
}

void RunFrames(benchmark::State& state, int tweens, int animators, int timelines) {
    Log::SetEcho(false);
    Engine engine;
    engine.Frame(1.0 / 60);
    MakeTweens(tweens);
    MakeAnimators(animators);
    MakeTimelines(timelines);
    // The first frame after creation stays outside the timed loop, so start-up work of the new
    // components is not counted.
    engine.Frame(1.0 / 60);
    for (auto _ : state) engine.Frame(1.0 / 60);
    Log::SetEcho(true);
}
}  // namespace

static void BM_Tweens5000(benchmark::State& s) { RunFrames(s, 5000, 0, 0); }
static void BM_Animators200(benchmark::State& s) { RunFrames(s, 0, 200, 0); }
static void BM_Timelines20(benchmark::State& s) { RunFrames(s, 0, 0, 20); }
static void BM_AllMotion(benchmark::State& s) { RunFrames(s, 5000, 200, 20); }
BENCHMARK(BM_Tweens5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Animators200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Timelines20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllMotion)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
