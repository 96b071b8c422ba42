/*
 * Erases hair by lowering vertex colour alpha under a moving tool. `Start` caches the vertices and
 * paints them all in the start colour; while the button is held, `Update` runs `Pass` on one
 * chunk, which edits the cached colours and writes them back to the mesh. `Measure` turns those
 * colours into the progress given to the shaving level.
 */
#include "game/levels/home_family_quiz/HairCut.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "game/levels/home_family_quiz/ShavingController.h"

int HairCut::ChunkSize(int n) {
    if (n < 3000) return 200;
    if (n <= 5999) return 350;
    return 500;
}

void HairCut::Start() {
    meshFil = Owner().GetComponent<eng::MeshRenderer>();
    if (!meshFil || !customer) {
        eng::Log::Error(eng::Str("HairCut on ", Owner().Path(), ": no mesh or no `customer`; the eraser stays off"));
        // `started_` stays false, so `Update` does nothing for this object.
        return;
    }
    IsMeshFilter = true;
    vertCount = static_cast<int>(meshFil->VertexCount());
    vert = meshFil->Vertices();
    HoldCount = customer->HoldCutCount;
    mi = customer->CuttingRatio;
    vertHoldList.clear();
    if (IsAfterHair) vertHoldList.assign(vertCount, HoldCount);
    meshFil->SetColours(
        std::vector<glm::vec4>(vertCount, glm::vec4(StartColor.r, StartColor.g, StartColor.b, StartColor.a)));
    vColors = meshFil->Colours();
    loopThreshold = ChunkSize(vertCount);
    CurrentPaintVerticesLoop = 0;
    // This is the index of the last chunk, not a count. With 1,100 vertices and chunks of 200 it
    // is 5, and chunk 5 covers 1,000 to 1,099; with exactly 1,000, chunk 5 is empty and that frame
    // does no work.
    PaintVerticesLoops = vertCount / loopThreshold;
    SetTool();
    started_ = true;
}

// `detect` is a cached copy, so call this again after changing `tool`, or `Pass` keeps testing the
// old volume.
void HairCut::SetTool() { detect = tool ? tool->detect : nullptr; }

void HairCut::Update() {
    if (!tool || !started_) return;
    // Re-reads the mesh at each press, so colours changed elsewhere since the last pass are not
    // overwritten by the cached ones.
    if (eng::Input::GetMouseButtonDown(0) && IsJustHairCut) vColors = meshFil->Colours();
    if (eng::Input::GetMouseButton(0)) Pass();
    if (eng::Input::GetMouseButtonUp(0) && tool->HairPS) tool->HairPS->Stop();
}

void HairCut::Pass() {
    if (!detect) return;
    const eng::Bounds volume = detect->WorldBounds();
    const glm::mat4 toWorld = meshFil->Owner().LocalToWorld();
    const int from = CurrentPaintVerticesLoop * loopThreshold;
    const int to = std::min(from + loopThreshold, std::min(vertCount, static_cast<int>(vColors.size())));
    for (int i = from; i < to; ++i) {
        // Vertices are stored in the mesh's local space, while the tool's bounds are in world
        // space.
        const glm::vec3 world{toWorld * glm::vec4(vert[i], 1.0f)};
        if (!volume.Contains(world)) continue;
        if (IsAfterHair) {
            // With a hold of 2, two passes only count down and the third applies `fc`, whose zero
            // alpha then keeps the vertex from being worked again.
            if (vertHoldList[i] != 0) {
                --vertHoldList[i];
            } else if (vColors[i].a >= 0.01f) {
                vColors[i] = fc;
            }
        } else if (vColors[i].a >= 0.01f) {
            // From alpha 1 with `mi` at 0.5, two passes bring the vertex to 0, after which the
            // 0.01 test skips it.
            vColors[i].a -= mi;
            // The check keeps the haptic to once per start of the particles instead of once per
            // vertex.
            if (tool->HairPS && !tool->HairPS->IsPlaying()) {
                tool->HairPS->Play();
                eng::Platform::Haptics().Play(eng::HapticKind::Light);
            }
        }
        Measure();
    }
    CurrentPaintVerticesLoop = CurrentPaintVerticesLoop + 1 > PaintVerticesLoops ? 0 : CurrentPaintVerticesLoop + 1;
    meshFil->SetColours(vColors);
}

void HairCut::Measure() {
    const int shaved =
        static_cast<int>(std::count_if(vColors.begin(), vColors.end(), [](const glm::vec4& c) { return c.a < 0.1f; }));
    // 300 shaved vertices out of 1,200 give 0.25; an empty mesh gives 0, which is not reported.
    prog = vertCount == 0 ? 0.0f : std::clamp(static_cast<float>(shaved) / static_cast<float>(vertCount), 0.0f, 1.0f);
    if (prog > 0.0f && ShavingController::Instance) ShavingController::Instance->CheckProgress(prog);
}

ENG_REFLECT_IMPL(Customer, eng::Behaviour, ENG_FIELDS(HoldCutCount, CuttingRatio, ShavingMachine), ENG_METHODS())
ENG_REFLECT_IMPL(ToolHaircut, eng::Behaviour, ENG_FIELDS(HairPS, detect), ENG_METHODS())
ENG_REFLECT_IMPL(HairCut, eng::Behaviour,
                 ENG_FIELDS(StartColor, IsAfterHair, IsJustHairCut, HoldCount, loopThreshold, tool, customer, mi),
                 ENG_METHODS(SetTool))
