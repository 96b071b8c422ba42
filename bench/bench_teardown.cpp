// Teardown: N objects, each with a frame step and a delayed call pending, every fourth with a step
// sequence waiting, destroyed one by one in one frame (N calls to Destroy, then the frame that
// removes them). Each iteration times only those calls and that frame; the cost should grow in
// step with N.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace {
class Doomed : public eng::Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
    void Ping() { ++ticks; }
    eng::Task Wait() {
        for (;;) co_await eng::Wait(10.0);
    }
    ENG_REFLECT(Doomed)
};
ENG_REFLECT_IMPL(Doomed, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(Ping))

void BM_DestroyOneByOne(benchmark::State& state) {
    eng::Log::SetEcho(false);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            eng::Engine engine;
            std::vector<eng::GameObject*> objects;
            objects.reserve(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i) {
                eng::GameObject* o = eng::GameObject::Create("o");
                auto* d = o->AddComponent<Doomed>();
                d->Invoke("Ping", 100.0f);
                objects.push_back(o);
            }
            engine.Frame(1.0 / 60);
            for (int i = 0; i < count; i += 4) {
                auto* d = objects[static_cast<size_t>(i)]->GetComponent<Doomed>();
                d->StartSequence(d->Wait());
            }
            engine.Frame(1.0 / 60);
            state.ResumeTiming();
            for (eng::GameObject* o : objects) eng::Destroy(o);
            engine.Frame(1.0 / 60);
            state.PauseTiming();
            if (!engine.Roots().empty()) state.SkipWithError("objects survived their destroy");
        }
        state.ResumeTiming();
    }
    state.counters["objects"] = count;
    state.counters["per_object_ns"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DestroyOneByOne)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
