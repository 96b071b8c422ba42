// A level as the later levels build them: 300 objects (rigs of props with mesh renderers, a page
// of interface elements, outlines on some), 200 property tweens looping on them (alphas, colours,
// anchored positions, material floats, a camera's size), 50 cars on Bezier roads and 4 virtual
// cameras following four of them into one real camera. Each iteration is one headless engine frame
// of 1/60 s; the aim is well under 0.5 ms. A second benchmark times a brush pass over a painted
// plane of 64 x 64 cells (4,225 vertex colours), the scrub levels' work every other frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/CameraComponent.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/fx/Material.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/Outline.h"
#include "engine/path/BezierPath.h"
#include "engine/path/PathFollower.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

using namespace eng;

namespace {
struct Level {
    std::vector<MeshRenderer*> props;
    std::vector<UiImage*> images;
    std::vector<PathFollower*> cars;
    CameraComponent* camera = nullptr;
};

// 300 objects: 50 cars, 40 props of 3 parts (160 with their roots), 80 interface elements, 4
// camera rigs, the camera, the road, the page, the level and two markers.
Level Build() {
    Level level;
    GameObject* root = GameObject::Create("Level");
    level.camera = GameObject::Create("Camera", root)->AddComponent<CameraComponent>();
    level.camera->Owner().AddComponent<CameraBrain>();
    auto* road = GameObject::Create("Road", root)->AddComponent<BezierPath>();
    road->Points = {{0, 0, 0}, {20, 0, 5}, {40, 0, -5}, {60, 0, 0}, {80, 0, 5}, {100, 0, 20}, {120, 0, 0}};
    road->Closed = false;
    for (int i = 0; i < 50; ++i) {
        auto* car = GameObject::Create("Car" + std::to_string(i), root)->AddComponent<PathFollower>();
        car->Path = road;
        car->autoStart = true;
        car->speed = 4.0f + 0.1f * static_cast<float>(i);
        car->distanceTravelled = 2.0f * static_cast<float>(i);
        car->endOfPath = EndOfPath::Loop;
        level.cars.push_back(car);
    }
    for (int i = 0; i < 40; ++i) {
        GameObject* prop = GameObject::Create("Prop" + std::to_string(i), root);
        prop->SetPosition({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
        for (int p = 0; p < 3; ++p) {
            auto* m = GameObject::Create("Part", prop)->AddComponent<MeshRenderer>();
            m->Shape = p == 0 ? PrimitiveShape::Box : PrimitiveShape::Sphere;
            level.props.push_back(m);
        }
        if (i % 4 == 0) prop->AddComponent<Outline>();
    }
    GameObject* page = GameObject::Create("Page", root);
    for (int i = 0; i < 80; ++i) {
        auto* image = GameObject::Create("Element" + std::to_string(i), page)->AddComponent<UiImage>();
        level.images.push_back(image);
    }
    for (int i = 0; i < 4; ++i) {
        auto* rig = GameObject::Create("CarCamera" + std::to_string(i), root)->AddComponent<VirtualCamera>();
        rig->Follow = &level.cars[static_cast<size_t>(i * 10)]->Owner();
        rig->LookAt = rig->Follow;
        rig->Priority = i;
    }
    for (int i = 0; i < 2; ++i) GameObject::Create("Marker" + std::to_string(i), root);
    return level;
}

// 200 property tweens of every kind, looping so they run for the whole benchmark.
void Animate(Level& level, std::vector<std::shared_ptr<Material>>& materials) {
    for (int i = 0; i < 200; ++i) {
        TweenHandle t;
        switch (i % 5) {
            case 0: t = Tween::Fade(level.images[static_cast<size_t>(i) % level.images.size()], 0.2f, 0.8f); break;
            case 1:
                t = Tween::AnchorPosTo(
                    &RectTransform::Of(level.images[static_cast<size_t>(i) % level.images.size()]->Owner()), Axis::Y,
                    200.0f, 1.1f);
                break;
            case 2:
                t = Tween::ColourTo(level.props[static_cast<size_t>(i) % level.props.size()], Color(1, 0, 0, 1), 0.6f);
                break;
            case 3: {
                auto m = std::make_shared<Material>();
                materials.push_back(m);
                t = Tween::FloatTo(m, "_OutlineWidth", 0.0f, 0.5f);
                break;
            }
            default: t = Tween::OrthoSizeTo(level.camera, 35.0f, 2.0f); break;
        }
        t.SetLoops(-1, LoopType::PingPong);
    }
}

size_t CountObjects() {
    size_t n = 0;
    std::vector<GameObject*> stack = GameObject::SceneRoots();
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        ++n;
        for (const auto& c : o->Children()) stack.push_back(c.get());
    }
    return n;
}

void BM_LevelFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    engine.Frame(1.0 / 60);
    Level level = Build();
    std::vector<std::shared_ptr<Material>> materials;
    Animate(level, materials);
    engine.Frame(1.0 / 60);
    for (auto _ : state) engine.Frame(1.0 / 60);
    state.counters["objects"] = static_cast<double>(CountObjects());
    state.counters["tweens"] = Tween::ActiveCount();
    Log::SetEcho(true);
}

void BM_BrushPass64Cells(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    auto* wall = GameObject::Create("Wall")->AddComponent<MeshRenderer>();
    wall->Shape = PrimitiveShape::Plane;
    wall->Cells = 64;
    const Bounds brush{{-1, -1, -1}, {1, 1, 1}};
    for (auto _ : state) {
        const glm::mat4 toWorld = wall->Owner().LocalToWorld();
        std::vector<glm::vec4> colours = wall->Colours();
        const std::vector<glm::vec3> positions = wall->Vertices();
        for (size_t i = 0; i < positions.size(); ++i) {
            if (brush.Contains(glm::vec3(toWorld * glm::vec4(positions[i], 1.0f))) && colours[i].r < 1.0f)
                colours[i] += glm::vec4(0.01f, 0.01f, 0.01f, 0.0f);
        }
        wall->SetColours(colours);
        benchmark::DoNotOptimize(wall->Version());
    }
    Log::SetEcho(true);
}
}  // namespace

BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BrushPass64Cells)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
