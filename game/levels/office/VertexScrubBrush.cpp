/*
 * Paints the surface's vertices under the brush and turns the result into level progress. On a
 * working frame Update first runs paintMeshVerts, which writes the colours and `vCount`, then
 * CheckPercent, which reads the colours back and divides by that count. Keep this order, or the
 * share lags behind the painting. Progress and completion live in the controller, so the work
 * stops once that is marked completed.
 */
#include "game/levels/office/VertexScrubBrush.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "game/core/UiRefs.h"
#include "game/levels/office/ScrubReportController.h"

void VertexScrubBrush::OnEnable() { changeColor = {1.0f, 1.0f, 1.0f, 0.0f}; }

void VertexScrubBrush::Update() {
    ScrubReportController* controller = Controller();
    if (!controller) {
        // Logged once, because Update would otherwise repeat the error while the controller is
        // missing.
        if (!missingLogged_)
            eng::Log::Error(eng::Str(Copy().name, " on ", Owner().Path(), ": its level controller is not loaded"));
        missingLogged_ = true;
        return;
    }
    if (controller->CleaningCompleted) return;
    const bool working = skipFrame;
    skipFrame = !skipFrame;
    if (!working) return;
    paintMeshVerts();
    CheckPercent();
}

void VertexScrubBrush::paintMeshVerts() {
    if (!MeshF || !brush) return;
    vColors = MeshF->Colours();
    vCount = static_cast<int>(vColors.size());
    const std::vector<glm::vec3> vertices = MeshF->Vertices();
    const glm::mat4 toWorld = MeshF->Owner().LocalToWorld();
    const eng::Bounds box = brush->WorldBounds();
    // At a frame time of 0.02 s, multiplier 10 and power 1 the factor is 0.2: a red of 0.2 goes to
    // 0.4, 0.6, 0.8 and then 1.0, done on the fourth working frame.
    const float factor = static_cast<float>(eng::Time::DeltaTime()) * cleanMultiplier * cleanPower;
    const int hapticEvery = Copy().hapticEvery;
    const size_t n = std::min(vertices.size(), vColors.size());
    for (size_t i = 0; i < n; ++i) {
        // The brush's box is in world space, so the mesh's local vertices are transformed before
        // the test.
        const glm::vec3 world{toWorld * glm::vec4(vertices[i], 1.0f)};
        if (!box.Contains(world) || vColors[i].r >= 1.0f) continue;
        vColors[i] += changeColor * factor;
        if (hapticEvery == 0) continue;
        ++FrameTemp;
        if (FrameTemp % hapticEvery == 0) {
            eng::Platform::Haptics().Play(eng::HapticKind::Light);
            // Falling back to 1000 keeps the rhythm because 1000 is a multiple of the intervals in
            // use: with 20, the counter buzzes at 1020, returns to 1000 and buzzes at 1020 again.
            if (FrameTemp > 1000) FrameTemp = 1000;
        }
    }
    MeshF->SetColours(vColors);
}

void VertexScrubBrush::CheckPercent() {
    ScrubReportController& c = *Controller();
    vColors = MeshF ? MeshF->Colours() : std::vector<glm::vec4>{};
    const int done = static_cast<int>(
        std::count_if(vColors.begin(), vColors.end(), [](const glm::vec4& colour) { return colour.r > 0.9f; }));
    // `vCount` is 0 until a mesh has been painted, and the test avoids dividing by it.
    const float share =
        vCount == 0 ? 0.0f : std::clamp(static_cast<float>(done) / static_cast<float>(vCount), 0.0f, 1.0f);
    switch (Copy().share) {
        case ScrubShare::DiningHallOnly:
            if (DiningHall) c.RoomDust_1 = share;
            break;
        case ScrubShare::DiningHallElseSecond: (DiningHall ? c.RoomDust_1 : c.RoomDust_2) = share; break;
        case ScrubShare::Always: c.RoomDust_1 = share; break;
    }
    c.TotalDustCleared = c.RoomDust_1;
    // A share of 0.125 gives 12.5 and shows 12%. The thresholds below use the unrounded share, so
    // 0.896 shows 90% without reaching 0.90.
    const int percent = static_cast<int>(std::nearbyint(c.TotalDustCleared * 100.0f));
    TempFloat = static_cast<float>(percent) * 0.01f;
    uirefs::SetText(c.PercentageText, std::to_string(percent) + "%");
    uirefs::SetFill(c.PercentageImage, TempFloat);
    if (c.TotalDustCleared >= Copy().doneFrom && !c.CleaningCompleted) uirefs::SetActive(c.DoneButton, true);
    if (c.TotalDustCleared >= Copy().completesFrom && !c.CleaningCompleted) c.ScrubCompleted();
}

ENG_REFLECT_IMPL(VertexScrubBrush, eng::Behaviour,
                 ENG_FIELDS(cleanPower, cleanMultiplier, brush, MeshF, DiningHall, skipFrame, FrameTemp),
                 ENG_METHODS(paintMeshVerts, CheckPercent))
