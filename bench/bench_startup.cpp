// The game scene's start-up, headless: the scene build, the save read, the two writes and the level
// creation, then the first frame (where the game manager's start step runs). The scene is the
// start-up tests' small office unless DESKDAY_BENCH_CONTENT names another content folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/core/Statics.h"
#include "engine/platform/FakeAdverts.h"
#include "engine/platform/FakeAnalyticsSdk.h"
#include "engine/platform/FakePublisher.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/DataDir.h"
#include "game/core/GameManager.h"
#include "game/core/GameModule.h"
#include "game/core/SaveData.h"

namespace {

struct Boot {
    std::filesystem::path dir;
    Boot() {
        eng::Log::SetEcho(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "deskday-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::temp_directory_path();
        eng::DataDir::SetOverride(dir);
        const char* content = std::getenv("DESKDAY_BENCH_CONTENT");
        // This file sits in <source>/bench.
        const std::filesystem::path source = std::filesystem::path(__FILE__).parent_path().parent_path();
        eng::Resources::SetContentRoot(content ? std::string(content) : (source / "tests/play/startup/data").string());
        eng::Platform::Install(std::make_unique<eng::FakeAdverts>());
        eng::Platform::Install(std::make_unique<eng::FakePublisher>());
        eng::Platform::Install(std::make_unique<eng::FakeAnalyticsSdk>());
        eng::AudioDevice::OpenNull();
    }
    ~Boot() {
        eng::DataDir::SetOverride({});
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

void StartOnce(benchmark::State& state, bool fresh) {
    state.PauseTiming();
    eng::Statics::ResetAll();
    eng::Log::Clear();
    eng::ServiceCalls::Clear();
    std::error_code ignored;
    std::filesystem::remove(SaveData::SavePath(), ignored);
    if (!fresh) {
        GameData save;
        save.CurrentLevel = 5;
        SaveData::SaveGameData(save);
    }
    auto engine = std::make_unique<eng::Engine>();
    eng::SceneLoader::RegisterScenes(engine->Scenes());
    InstallGame(*engine);
    state.ResumeTiming();

    engine->Scenes().LoadNow(1);
    engine->Frame();
    benchmark::DoNotOptimize(GameManager::Instance.Get());

    state.PauseTiming();
    state.counters["levelMade"] = GameManager::Instance && GameManager::Instance->LoadedLevelNumber() >= 0 ? 1 : 0;
    engine.reset();
    state.ResumeTiming();
}

void BM_StartupFromSave(benchmark::State& state) {
    Boot boot;
    for (auto _ : state) StartOnce(state, false);
}
BENCHMARK(BM_StartupFromSave)->Unit(benchmark::kMillisecond);

void BM_StartupFreshInstall(benchmark::State& state) {
    Boot boot;
    for (auto _ : state) StartOnce(state, true);
}
BENCHMARK(BM_StartupFreshInstall)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
