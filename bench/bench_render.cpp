// Renderer frame cost: 300 lit primitives plus a full page of interface (panels, buttons with
// text, fill-amount images, a list of text rows) at 720x1280 on the offscreen context, waited
// for with glFinish; and a scene of the same kind walked into the null renderer.
#include "engine/camera/CameraComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/input/Screen.h"
#include "engine/present/SceneRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

using namespace eng;

namespace {

// Measures drawing at two depths with similar content. MakeFrame writes a draw list by hand, and
// the offscreen benchmark draws that same list over and over, so scene work stays out of its time.
// The null benchmark builds real objects instead, and SceneRenderer turns them into a list on
// every pass, so there the walk is the cost and no pixels are made. Positions and colours of the
// 300 props follow the same pattern in both, and a change to one should be carried to the other.
constexpr glm::ivec2 kSize{720, 1280};

RenderFrame MakeFrame() {
    RenderFrame frame;
    CameraPass pass;
    pass.camera.position = {0, 9, -16};
    // The angles are given in degrees and glm wants radians. From 9 up and 16 back, a pitch of 28
    // degrees meets the ground near the middle of the props.
    pass.camera.rotation = glm::quat(glm::radians(glm::vec3(28, 0, 0)));
    for (int i = 0; i < 300; ++i) {
        MeshDraw draw;
        draw.mesh = PrimitiveMesh(static_cast<PrimitiveShape>(i % 4));  // box, sphere, capsule, cylinder
        // 15 columns by 20 rows: x runs from -7 to 7 and z from -6 to 16.8. Prop 16, for example,
        // lands in column 1, row 1, at x -6, z -4.8.
        const glm::vec3 position{static_cast<float>(i % 15) - 7.0f, 0.5f, static_cast<float>(i / 15) * 1.2f - 6.0f};
        // Matrices apply right to left, so with the scale multiplied on below, a vertex is scaled,
        // then turned, then moved. Another order would turn the props around the origin.
        draw.model =
            glm::rotate(glm::translate(glm::mat4(1.0f), position), 0.1f * static_cast<float>(i), glm::vec3(0, 1, 0));
        draw.model = glm::scale(draw.model, glm::vec3(0.6f));
        // Every prop has a colour of its own. The first column gets alpha 0.6, which makes 20
        // translucent draws among 280 opaque ones.
        draw.colour = {0.3f + 0.002f * static_cast<float>(i), 0.5f, 0.9f - 0.002f * static_cast<float>(i),
                       i % 15 == 0 ? 0.6f : 1.0f};
        pass.meshes.push_back(draw);
    }
    MeshDraw floor;
    floor.mesh = PrimitiveMesh(PrimitiveShape::Plane);
    floor.model = glm::scale(glm::mat4(1.0f), glm::vec3(2.0f));
    pass.meshes.push_back(floor);
    LabelDraw label;
    label.text = "Office";
    label.position = {0, 2.5f, 0};
    pass.labels.push_back(label);
    frame.cameras.push_back(pass);

    // The returned pointer leads into the overlay's own storage, and the next push_back may move
    // it. Finish with it before calling rect or text again.
    const auto rect = [&](float x, float y, float w, float h, glm::vec4 colour) {
        UiRect r;
        r.rect = {{x, y}, {w, h}};
        r.colour = colour;
        frame.overlay.push_back(r);
        return &std::get<UiRect>(frame.overlay.back());
    };
    const auto text = [&](const std::string& s, float x, float y, float w, float h, float size, HAlign align) {
        UiText t;
        t.text = s;
        t.box = {{x, y}, {w, h}};
        t.style.pixelSize = size;
        t.style.hAlign = align;
        t.style.vAlign = VAlign::Middle;
        frame.overlay.push_back(t);
    };
    rect(0, 1140, 720, 140, {0.1f, 0.2f, 0.4f, 0.9f});
    text("Level 12: the coffee machine", 20, 1160, 680, 100, 40, HAlign::Centre);
    for (int i = 0; i < 8; ++i) {
        // The rows start at y 1040 and step down by 70 to 550; at 60 high they leave gaps of 10.
        const float y = 1040.0f - 70.0f * static_cast<float>(i);
        rect(40, y, 640, 60, {1, 1, 1, 0.85f});
        text("Answer option number " + std::to_string(i + 1) + ", which wraps when it is long enough", 50, y, 620, 60,
             22, HAlign::Left);
    }
    for (int i = 0; i < 6; ++i) {
        // The fill amounts go from 0.15 to 0.9 here and from 0.16 to 0.96 for the bars, so no
        // image is empty or full and each needs a partial fill. The ring's fields are set before
        // the bar is pushed, since that push can invalidate the pointer.
        UiRect* ring = rect(40.0f + 110.0f * static_cast<float>(i), 380, 90, 90, {0.9f, 0.6f, 0.1f, 1});
        ring->fillMethod = FillMethod::Radial360;
        ring->fillAmount = 0.15f * static_cast<float>(i + 1);
        UiRect* bar = rect(40, 300.0f - 30.0f * static_cast<float>(i), 640, 20, {0.2f, 0.8f, 0.3f, 1});
        bar->fillMethod = FillMethod::Horizontal;
        bar->fillAmount = 0.16f * static_cast<float>(i + 1);
    }
    for (int i = 0; i < 3; ++i) {
        // Left edges at 40, 260 and 480: the last button ends at 680, leaving the same margin of
        // 40 on the right of the 720 width.
        rect(40.0f + 220.0f * static_cast<float>(i), 40, 200, 80, {0.2f, 0.5f, 0.9f, 1});
        text(i == 0   ? "Play"
             : i == 1 ? "Shop"
                      : "Settings",
             40.0f + 220.0f * static_cast<float>(i), 40, 200, 80, 32, HAlign::Centre);
    }
    return frame;
}

void BM_OffscreenFrame300PrimitivesAndPage(benchmark::State& state) {
    Log::SetMinimumEchoLevel(LogLevel::Warning);
    RendererOptions options;
    options.kind = RendererKind::Offscreen;
    options.size = kSize;
    auto renderer = CreateRenderer(options);
    // The renderer handed back may be of another kind than asked for. The benchmark then stops
    // with an error instead of reporting times for the wrong renderer, and before it makes any GL
    // call of its own.
    if (renderer->Kind() != RendererKind::Offscreen) {
        state.SkipWithError("no offscreen GL");
        return;
    }
    const RenderFrame frame = MakeFrame();
    renderer->Draw(frame);  // warm the glyph atlases and shader variants
    glFinish();
    for (auto _ : state) {
        renderer->Draw(frame);
        renderer->Present();
        // GL calls may return while their work is still queued. Without this wait the clock could
        // miss the drawing, or one iteration could pay for the one before.
        glFinish();
    }
    // A rate counter is divided by the elapsed time when reported, which gives frames per second;
    // UseRealTime below makes that wall time.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(renderer->RendererString());
}
BENCHMARK(BM_OffscreenFrame300PrimitivesAndPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same kind of frame as a scene: 300 objects with mesh renderers and a page of interface,
// walked into the draw list (layout, texts, meshes) and handed to the null renderer. This is what
// a drawn frame costs before any GL call.
void BM_NullFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    // Set before the first engine frame and equal to the null renderer's size, so layout and
    // drawing agree on the screen.
    Screen::SetSize(kSize.x, kSize.y);
    GameObject* camera = GameObject::Create("Camera");
    camera->AddComponent<CameraComponent>()->IsMain = true;
    camera->SetPosition({0, 9, -16});
    camera->SetEuler({28, 0, 0});
    for (int i = 0; i < 300; ++i) {
        GameObject* o = GameObject::Create("Prop");
        auto* mesh = o->AddComponent<MeshRenderer>();
        mesh->Shape = static_cast<PrimitiveShape>(i % 4);
        mesh->Colour = Color{0.3f + 0.002f * static_cast<float>(i), 0.5f, 0.9f, i % 15 == 0 ? 0.6f : 1.0f};
        o->SetPosition({static_cast<float>(i % 15) - 7.0f, 0.5f, static_cast<float>(i / 15) * 1.2f - 6.0f});
        o->SetLocalScale(glm::vec3(0.6f));
    }
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 8; ++i) {
        GameObject* row = GameObject::Create("Row", canvas);
        auto& rect = RectTransform::Of(*row);
        rect.SizeDelta = {960, 100};
        rect.AnchoredPosition = {0, 600.0f - 110.0f * static_cast<float>(i)};
        row->AddComponent<UiImage>()->Colour = Color{1, 1, 1, 0.85f};
        GameObject* label = GameObject::Create("Label", row);
        auto& labelRect = RectTransform::Of(*label);
        // Anchors at opposite corners with a zero size delta make the label exactly as large as
        // its row.
        labelRect.AnchorMin = {0, 0};
        labelRect.AnchorMax = {1, 1};
        labelRect.SizeDelta = {0, 0};
        auto* text = label->AddComponent<Text>();
        text->Value = "Answer option number " + std::to_string(i + 1) + ", which wraps when it is long enough";
        text->FontSize = 32;
    }
    // One frame lets the new components start. The engine does not run again, so the loop draws a
    // scene that stands still.
    engine.Frame(1.0 / 60);
    NullRenderer renderer(kSize);
    SceneRenderer scene(renderer);
    for (auto _ : state) {
        scene.DrawScene();
        renderer.Present();
    }
    // A separate list built after the timing, just for the counts. With no camera in it the mesh
    // count is 0, as indexing the empty list would be invalid.
    RenderFrame frame;
    scene.Build(frame);
    state.counters["meshes"] = frame.cameras.empty() ? 0 : static_cast<double>(frame.cameras[0].meshes.size());
    state.counters["overlay"] = static_cast<double>(frame.overlay.size());
    benchmark::DoNotOptimize(renderer.FramesDrawn());
}
BENCHMARK(BM_NullFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
