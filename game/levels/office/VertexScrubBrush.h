// The vertex scrub brush: wherever the brush renderer's world box covers a vertex of the surface
// mesh, that vertex's colour brightens by (1, 1, 1, 0) x frame time x multiplier x power on every
// second frame; a vertex is done once its red is above 0.9. The brush measures the done share,
// shows it as a whole percentage (halves to even) with a fill, offers the Done button from the
// copy's threshold and completes at 0.99. It reads no input: the level's drag handle moves it.
// The three copies differ only by the row of `kScrubCopies` and the controller they report to.
// Limits: the surface needs one colour per vertex (a mesh without colours reads white: all done).
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/fx/MeshRenderer.h"

class ScrubReportController;

// One copy of the brush: where its Done button shows and whether it gives haptics.
struct ScrubCopy {
    std::string_view name;
    float doneFrom;
    float completesFrom;
    bool haptics;  // a light haptic every 20 painted vertex updates
};

inline constexpr ScrubCopy kScrubCopies[] = {
    {"PaintClean", 0.90f, 0.99f, true},
    {"PaintCleanMiniGame", 0.90f, 0.99f, true},
    {"CleanComputer", 0.85f, 0.99f, false},
};

class VertexScrubBrush : public eng::Behaviour {
public:
    int cleanPower = 1;
    int cleanMultiplier = 1;
    eng::Ref<eng::MeshRenderer> brush;
    eng::Ref<eng::MeshRenderer> MeshF;
    bool DiningHall = false;

    int vCount = 0;
    std::vector<glm::vec4> vColors;
    glm::vec4 changeColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool skipFrame = true;
    int FrameTemp = 0;
    float TempFloat = 0.0f;
    int currentItem = 0;

    void OnEnable() override;
    void Update() override;

    void paintMeshVerts();
    void CheckPercent();

protected:
    virtual const ScrubCopy& Copy() const = 0;
    // The controller this copy reports to, or none while its level is not loaded.
    virtual ScrubReportController* Controller() const = 0;

    ENG_REFLECT(VertexScrubBrush)

private:
    bool missingLogged_ = false;
};
