// The game's start, headless, as the program starts: the engine, the services, the boot scene, its
// loader's frames and the real game scene, up to the frame in which the game manager has started
// and made its level. Timed on the wall clock, since the safe writes wait for the disk. Once on a
// fresh install (an empty data folder on disk) and once from a save.
#include <benchmark/benchmark.h>

#include "bench/GameBoot.h"

namespace {

constexpr int kMaxFrames = 600;

void StartOnce(benchmark::State& state, benchboot::DataFolder& data, bool fresh) {
    state.PauseTiming();
    data.Empty();
    if (!fresh) {
        GameData save;
        save.CurrentLevel = 5;
        SaveData::SaveGameData(save);
    }
    state.ResumeTiming();

    auto engine = benchboot::BootEngine(data);
    engine->Scenes().LoadNow(0);
    int frames = 0;
    while (!benchboot::GameSceneRunning() && frames < kMaxFrames) {
        eng::Platform::Update(1.0 / 60);
        engine->Frame(1.0 / 60);
        ++frames;
    }

    state.PauseTiming();
    state.counters["frames"] = frames;
    const bool running = benchboot::GameSceneRunning();
    engine.reset();
    state.ResumeTiming();
    if (!running) state.SkipWithError("the game scene did not start");
}

void BM_StartupFreshInstall(benchmark::State& state) {
    benchboot::DataFolder data;
    for (auto _ : state) {
        StartOnce(state, data, true);
        if (state.error_occurred()) break;
    }
}
BENCHMARK(BM_StartupFreshInstall)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupFromSave(benchmark::State& state) {
    benchboot::DataFolder data;
    for (auto _ : state) {
        StartOnce(state, data, false);
        if (state.error_occurred()) break;
    }
}
BENCHMARK(BM_StartupFromSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
