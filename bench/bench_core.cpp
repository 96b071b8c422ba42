// The core's per-frame cost: objects with a frame step, running sequences, delayed calls by name.
#include <benchmark/benchmark.h>
#include "engine/core/Reflect.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
class Spinner : public eng::Behaviour {
public:
    float angle = 0;
    int hits = 0;
    void Update() override { angle += eng::Time::DeltaTime(); }
    void Hit() { ++hits; }
    // Never finishes, so the number of running sequences stays steady while timing. With frames of
    // 1/60 s, a wait of 0.1 s spans about six frames.
    eng::Task Loop() {
        for (;;) co_await eng::Wait(0.1);
    }
    ENG_REFLECT(Spinner)
};
// Hit is registered here because the by-name benchmarks below reach it through the string "Hit".
ENG_REFLECT_IMPL(Spinner, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(Hit))

void FrameOfTenThousandObjects(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::Engine engine;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 10000; ++i) spinners.push_back(eng::GameObject::Create("o")->AddComponent<Spinner>());
    // An untimed frame first keeps the new objects' first-frame work out of the measurement.
    engine.Frame(1.0 / 60);
    // Only the first 1,000 of the 10,000 objects also run a sequence.
    for (int i = 0; i < 1000; ++i)
        spinners[static_cast<size_t>(i)]->StartSequence(spinners[static_cast<size_t>(i)]->Loop());
    for (auto _ : state) engine.Frame(1.0 / 60);
    state.counters["objects"] = 10000;
    state.counters["sequences"] = static_cast<double>(engine.Sequences().RunningCount());
}
BENCHMARK(FrameOfTenThousandObjects)->Unit(benchmark::kMillisecond);

void DelayedCallsByName(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::Engine engine;
    auto* s = eng::GameObject::Create("o")->AddComponent<Spinner>();
    engine.Frame(1.0 / 60);
    constexpr int kCalls = 100000;
    for (auto _ : state) {
        // With no delay the calls are due at the frame that follows, so an iteration times both
        // queuing and delivery.
        for (int i = 0; i < kCalls; ++i) s->Invoke("Hit", 0.0f);
        engine.Frame(1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
    // The two flags turn the count into seconds per call: 1,000,000 calls in 0.05 s give 5e-8,
    // which is 50 ns.
    state.counters["per_call_ns"] = benchmark::Counter(static_cast<double>(state.iterations()) * kCalls,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(DelayedCallsByName)->Unit(benchmark::kMillisecond);
void CallByName(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::Engine engine;
    auto* s = eng::GameObject::Create("o")->AddComponent<Spinner>();
    engine.Frame(1.0 / 60);
    for (auto _ : state) eng::CallMethod(*s, "Hit");
    // Using the count keeps the compiler from treating the calls' result as unneeded.
    benchmark::DoNotOptimize(s->hits);
}
BENCHMARK(CallByName);
}  // namespace

BENCHMARK_MAIN();
