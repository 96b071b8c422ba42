// Every built level of the order, headless: its load (the game scene from a save at its position,
// walk done, up to the frame the level is made) and its frames once it runs (the level's own
// opening, no input), 240 frames each at a fixed 1/60 s. Counters: load_ms, median_us and worst_us
// of the frames; the process's peak resident memory (peak_mib) after all levels, one after another
// in one process as the whole-game run plays them. Positions still being built are left out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "bench/GameBoot.h"
#include "tests/support/LevelRoute.h"

namespace {

constexpr int kFrames = 240;
constexpr int kMaxLoadFrames = 600;

double Microseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// The peak resident set of this process in MiB (VmHWM), 0 where /proc has none.
double PeakMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_Level(benchmark::State& state, int position) {
    benchboot::DataFolder data;
    for (auto _ : state) {
        state.PauseTiming();
        data.Empty();
        GameData save;
        save.CurrentLevel = position;
        save.MidPathCompleted = true;
        SaveData::SaveGameData(save);
        const auto loadStart = std::chrono::steady_clock::now();
        auto engine = benchboot::BootEngine(data);
        engine->Scenes().LoadNow("Game");
        for (int i = 0; i < kMaxLoadFrames && !benchboot::GameSceneRunning(); ++i) engine->Frame(1.0 / 60);
        const double load = Microseconds(std::chrono::steady_clock::now() - loadStart) / 1000.0;
        std::vector<double> frames;
        frames.reserve(kFrames);
        state.ResumeTiming();
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine->Frame(1.0 / 60);
            frames.push_back(Microseconds(std::chrono::steady_clock::now() - start));
        }
        state.PauseTiming();
        engine.reset();
        std::sort(frames.begin(), frames.end());
        state.counters["load_ms"] = load;
        state.counters["median_us"] = frames[frames.size() / 2];
        state.counters["worst_us"] = frames.back();
        state.counters["peak_mib"] = PeakMiB();
        state.ResumeTiming();
    }
}

const bool kRegistered = [] {
    for (const RouteStep& step : LevelRoute())
        benchmark::RegisterBenchmark(("BM_Level/" + std::to_string(step.position)).c_str(), BM_Level, step.position)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
