// The game's office, booted as the program boots it and settled for two seconds: one headless
// engine frame (with the heap allocations it makes, counted by this program's operator new), and
// one frame drawn offscreen at 720x1280 (engine frame, draw list, draw, waited for with glFinish).
// DESKDAY_BENCH_SHOT=file.png writes the drawn office, to compare the pictures of two builds.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <epoxy/gl.h>

#include "bench/GameBoot.h"
#include "engine/present/SceneRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace {
std::atomic<uint64_t> gAllocations{0};
}  // namespace

// The replaced operator new takes its memory from malloc, so free is the matching release.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kSettleFrames = 120;

void BM_OfficeFrameHeadless(benchmark::State& state) {
    benchboot::DataFolder data;
    auto engine = benchboot::BootOffice(data, {1080, 1920}, kSettleFrames);
    if (!GameManager::Instance) {
        state.SkipWithError("the game scene did not start");
        return;
    }
    const uint64_t before = gAllocations.load();
    for (auto _ : state) engine->Frame(1.0 / 60);
    const uint64_t allocations = gAllocations.load() - before;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["objects"] = static_cast<double>(eng::HandleTable::LiveCount());
}
BENCHMARK(BM_OfficeFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_OfficeDrawnOffscreen720x1280(benchmark::State& state) {
    eng::Log::SetMinimumEchoLevel(eng::LogLevel::Warning);
    benchboot::DataFolder data;
    auto engine = benchboot::BootOffice(data, {720, 1280}, kSettleFrames);
    eng::RendererOptions options;
    options.kind = eng::RendererKind::Offscreen;
    options.size = {720, 1280};
    auto renderer = eng::CreateRenderer(options);
    if (renderer->Kind() != eng::RendererKind::Offscreen) {
        state.SkipWithError("no offscreen GL");
        return;
    }
    eng::SceneRenderer scene(*renderer);
    scene.DrawScene();  // glyph atlases and uploads
    glFinish();
    // The picture of the settled office, before any timed frame, so two builds draw the same moment.
    if (const char* shot = std::getenv("DESKDAY_BENCH_SHOT"); shot && *shot) {
        eng::Image image;
        if (renderer->Screenshot(image)) eng::WritePng(image, shot);
    }
    for (auto _ : state) {
        engine->Frame(1.0 / 60);
        scene.DrawScene();
        renderer->Present();
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(renderer->RendererString());
}
// CPU time is the whole process's: llvmpipe rasterises on threads of its own.
BENCHMARK(BM_OfficeDrawnOffscreen720x1280)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
