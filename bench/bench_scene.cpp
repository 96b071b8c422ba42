// Loading a level-sized asset: about 300 objects with looks, labels, a prefab used ten times with
// overrides, and a level controller holding references to markers. Generated into a temporary
// content folder, then instantiated (parsed files cached), checked only, and parsed afresh.
#include <benchmark/benchmark.h>
#include "engine/core/Reflect.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/scene/SceneLoader.h"

namespace {

// Writes a made-up level and its prefab as JSON files, points the resource system at them and
// times the scene loader on the result. Panel and Level build the JSON, and BenchContent puts it
// on disk and swaps the content root for as long as it lives. Each benchmark creates a
// BenchContent first and an engine second, so the engine is gone before the files are. This
// component is the level's controller, whose reference fields the loader has to fill from object
// paths.
class BenchLevel : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> AllPositions;
    std::vector<eng::Ref<eng::GameObject>> OptionsArray;
    eng::Ref<eng::GameObject> CandleObject;
    void Pick(eng::Ref<eng::GameObject> other) { (void)other; }
    ENG_REFLECT(BenchLevel)
};
// The type name and the field names here are the keys that Level writes into its controller entry,
// so both have to change together.
ENG_REFLECT_IMPL(BenchLevel, eng::Behaviour, ENG_FIELDS(AllPositions, OptionsArray, CandleObject), ENG_METHODS(Pick))

using nlohmann::json;

// Level overrides the child "Yes" by name, so that name is fixed by its use there.
json Panel() {
    json yes = {{"name", "Yes"}, {"shape", "quad"}, {"colour", "#40c040"}, {"label", "yes"}};
    json no = {{"name", "No"}, {"shape", "quad"}, {"colour", "#c04040"}, {"label", "no"}};
    return {{"name", "Panel"}, {"children", json::array({yes, no})}};
}

// 1 root + 3 groups + 18 markers + 10 panels x 3 + 25 props x 10 = 302 objects.
json Level() {
    json markers = json::array();
    json positions = json::array();
    for (int i = 0; i < 18; ++i) {
        markers.push_back({{"name", std::to_string(i)}, {"position", {i * 0.5, 0, 2}}, {"rotation", {0, i * 10, 0}}});
        // A path of names below the level's root; it must spell the group and the marker exactly
        // as they are named in this function.
        positions.push_back("Markers/" + std::to_string(i));
    }
    json canvas = json::array();
    json options = json::array();
    for (int i = 0; i < 10; ++i) {
        std::string name = "Stage" + std::to_string(i);
        // Each use renames the panel and changes one label: the fourth becomes "Stage3" with
        // "Answer 3" on its Yes child, while No keeps the label from the prefab.
        canvas.push_back({{"prefab", "Kit/Panel"},
                          {"name", name},
                          {"active", false},
                          {"overrides", {{"Yes", {{"label", "Answer " + std::to_string(i)}}}}}});
        options.push_back("Canvas/" + name);
    }
    json props = json::array();
    for (int i = 0; i < 250; ++i) {
        // Ten props to a row in 25 rows, boxes and cylinders in turn. i / 10 is integer division,
        // so prop 37 stands at x 7, z 3.
        json p = {{"name", "Prop" + std::to_string(i)},
                  {"shape", i % 2 ? "box" : "cylinder"},
                  {"colour", "#f4e3b0"},
                  {"position", {i % 10, 0, i / 10}},
                  {"scale", {0.2, 0.4, 0.2}}};
        // Every fifth prop has a label, 50 in all.
        if (i % 5 == 0) p["label"] = "prop " + std::to_string(i);
        props.push_back(p);
    }
    json controller = {{"type", "BenchLevel"},
                       {"AllPositions", positions},
                       {"OptionsArray", options},
                       {"CandleObject", "Props/Prop7"}};
    return {{"name", "BenchLevel"},
            {"components", json::array({controller})},
            {"children", json::array({{{"name", "Markers"}, {"children", markers}},
                                      {{"name", "Canvas"}, {"children", canvas}},
                                      {{"name", "Props"}, {"children", props}}})}};
}

struct BenchContent {
    std::filesystem::path dir;
    // Member initialisers run before the constructor body, so this holds the root from before
    // SetContentRoot changes it, and the destructor can put it back.
    std::string oldRoot = eng::Resources::ContentRoot();
    BenchContent() {
        eng::Log::SetEcho(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "deskday-scene-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(dir / "resources/Kit");
        std::filesystem::create_directories(dir / "resources/GameLevels");
        // The stream is a temporary that closes at the end of its statement, so the file is
        // complete on disk before anything loads it.
        std::ofstream(dir / "resources/Kit/Panel.json") << Panel().dump(2);
        std::ofstream(dir / "resources/GameLevels/300.json") << Level().dump(2);
        eng::Resources::SetContentRoot(dir.string());
        // The cache outlives a single benchmark, so parsed files from an earlier root must go
        // before this content is used. The destructor clears it again for the same reason.
        eng::SceneLoader::ClearCache();
    }
    ~BenchContent() {
        eng::Resources::SetContentRoot(oldRoot);
        eng::SceneLoader::ClearCache();
        std::filesystem::remove_all(dir);
    }
};

void InstantiateLevel(benchmark::State& state) {
    BenchContent content;
    eng::Engine engine;
    for (auto _ : state) {
        // The constructor emptied the cache, so the first pass still parses the files and the
        // later ones find them parsed.
        eng::GameObject* root = eng::SceneLoader::Instantiate("GameLevels/300");
        if (!root) {
            state.SkipWithError("the level did not load");
            break;
        }
        state.PauseTiming();
        // Teardown runs with the clock stopped, and the frame gives the engine a turn after the
        // destroy, so levels do not pile up from one pass to the next.
        eng::Destroy(root);
        engine.Frame(1.0 / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateLevel)->Unit(benchmark::kMicrosecond);

void CheckLevel(benchmark::State& state) {
    BenchContent content;
    eng::Engine engine;
    for (auto _ : state) benchmark::DoNotOptimize(eng::SceneLoader::CheckAsset("GameLevels/300"));
}
BENCHMARK(CheckLevel)->Unit(benchmark::kMicrosecond);

void InstantiateLevelUncached(benchmark::State& state) {
    BenchContent content;
    eng::Engine engine;
    for (auto _ : state) {
        // Inside the timed part, so every pass pays for clearing the cache and for reading and
        // parsing both the level and its panel prefab.
        eng::SceneLoader::ClearCache();
        eng::GameObject* root = eng::SceneLoader::Instantiate("GameLevels/300");
        state.PauseTiming();
        if (root) eng::Destroy(root);
        engine.Frame(1.0 / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateLevelUncached)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
