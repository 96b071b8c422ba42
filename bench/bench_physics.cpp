// The physics step at the game's scale: 500 bodies and 200 triggers stepped at 50 Hz, one frame
// (one fixed step, its events and the engine's own work) per iteration. Two scenes: bodies at
// rest while every trigger sweeps across them, and bodies kept awake (each circling on the floor
// under a turning push), which is the worst case: every contact is solved every step.
#include <benchmark/benchmark.h>
#include "engine/core/Reflect.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {
// Builds one world of crates and trigger zones on a floor and times engine frames over it under
// two kinds of load. Both benchmarks create the engine from Config, call Build, run some untimed
// frames, and then change the world just before each timed frame: one moves the zones, the other
// pushes the crates. Report reads the physics system's counts once the loop is over, while the
// engine still exists.
constexpr int kBodies = 500;
constexpr int kTriggers = 200;
constexpr double kStep = 0.02;

class Counter : public eng::Behaviour, public eng::ContactListener {
public:
    int heard = 0;
    void OnTriggerEnter(const eng::Contact&) override { ++heard; }
    void OnTriggerStay(const eng::Contact&) override { ++heard; }
    void OnTriggerExit(const eng::Contact&) override { ++heard; }
    ENG_REFLECT(Counter)
};
ENG_REFLECT_IMPL(Counter, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())

struct Scene {
    // Plain pointers for the timed loops to steer by; Scene does not delete what they point to.
    std::vector<eng::Rigidbody*> bodies;
    std::vector<eng::GameObject*> triggers;
};

eng::EngineConfig Config() {
    eng::EngineConfig c;
    // Frame time and physics step are the same value, which is what makes one Frame call one step;
    // with unequal values an iteration could hold no step or several.
    c.fixedFrameTime = kStep;
    c.fixedDeltaTime = kStep;
    return c;
}

Scene Build() {
    Scene s;
    eng::GameObject* floor = eng::GameObject::Create("Floor");
    // Half the height of 1 below zero, so the floor's top lies at y = 0.
    floor->SetPosition({0, -0.5f, 0});
    floor->AddComponent<eng::BoxCollider>()->Size = {60, 1, 60};
    for (int i = 0; i < kBodies; ++i) {
        eng::GameObject* o = eng::GameObject::Create("Crate");
        // 25 columns by 20 rows, 2 apart: crate 0 stands at x -24, z -20 and crate 499 at x 24, z
        // 18, inside the floor's 30 to each side.
        o->SetPosition({-24.0f + 2.0f * static_cast<float>(i % 25), 0.5f, -20.0f + 2.0f * static_cast<float>(i / 25)});
        if (i % 2)
            o->AddComponent<eng::BoxCollider>();
        else
            o->AddComponent<eng::SphereCollider>();
        s.bodies.push_back(o->AddComponent<eng::Rigidbody>());
    }
    for (int i = 0; i < kTriggers; ++i) {
        eng::GameObject* o = eng::GameObject::Create("Zone");
        // 20 columns by 10 rows at a pitch of 2.5 by 4, unlike the crates' 2 by 2, so zones meet
        // crates at differing offsets. The last one stands at x 23.5, z 16.
        o->SetPosition({-24.0f + 2.5f * static_cast<float>(i % 20), 0.5f, -20.0f + 4.0f * static_cast<float>(i / 20)});
        auto* box = o->AddComponent<eng::BoxCollider>();
        box->Size = {1.5f, 1.5f, 1.5f};
        box->IsTrigger = true;
        o->AddComponent<Counter>();
        s.triggers.push_back(o);
    }
    return s;
}

void Report(benchmark::State& state, eng::Engine& engine) {
    auto& physics = engine.System<eng::PhysicsSystem>();
    state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
    state.counters["touching"] = static_cast<double>(physics.TouchingPairCount());
}

void RestingBodiesSweepingTriggers(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::Engine engine(Config());
    Scene s = Build();
    engine.RunFrames(200);  // settle and fall asleep
    int frame = 0;
    for (auto _ : state) {
        // One full swing takes about 126 frames (2 pi / 0.05) and reaches 1 unit to either side.
        float sweep = std::sin(0.05f * static_cast<float>(frame++));
        for (size_t i = 0; i < s.triggers.size(); ++i) {
            glm::vec3 p = s.triggers[i]->Position();
            // Computed from the column again instead of added to the old x, so no error builds up.
            // The formula must match Build: zone 21 is in column 1 and swings around -21.5.
            p.x = -24.0f + 2.5f * static_cast<float>(i % 20) + sweep;
            s.triggers[i]->SetPosition(p);
        }
        engine.Frame(kStep);
    }
    Report(state, engine);
}
BENCHMARK(RestingBodiesSweepingTriggers)->Unit(benchmark::kMillisecond);

void AwakeBodiesStillTriggers(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::Engine engine(Config());
    Scene s = Build();
    engine.RunFrames(20);
    int frame = 0;
    for (auto _ : state) {
        float turn = 0.1f * static_cast<float>(frame++);
        for (size_t i = 0; i < s.bodies.size(); ++i) {
            // The index in radians shifts each crate's direction, so neighbours are pushed
            // different ways with the same strength of 3. The force is added anew before every
            // frame.
            float a = turn + static_cast<float>(i);
            s.bodies[i]->AddForce({3.0f * std::cos(a), 0.0f, 3.0f * std::sin(a)});
        }
        engine.Frame(kStep);
    }
    Report(state, engine);
}
BENCHMARK(AwakeBodiesStillTriggers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
