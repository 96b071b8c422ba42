// The vertex scrub brush: wherever the brush renderer's world box covers a vertex of the surface
// mesh, that vertex's colour brightens by (1, 1, 1, 0) x frame time x multiplier x power on every
// second frame; a vertex is done once its red is above 0.9. The brush measures the done share,
// shows it as a whole percentage (halves to even) with a fill, offers the Done button from the
// copy's threshold and completes at the copy's. It reads no input: the level's drag handle moves it.
// The copies differ only by their row of `kScrubCopies` and the controller they report to.
// Limits: the surface needs one colour per vertex (a mesh without colours reads white: all done).
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/fx/MeshRenderer.h"

class ScrubReportController;

// Where a copy keeps the measured share: `RoomDust_1` only while `DiningHall` is set (and nowhere
// else), or else `RoomDust_2`, or always `RoomDust_1`. The share shown and judged is `RoomDust_1`.
enum class ScrubShare { DiningHallOnly, DiningHallElseSecond, Always };

// One copy of the brush: where its Done button shows, where it completes, its haptic rhythm and where
// its share goes.
struct ScrubCopy {
    std::string_view name;
    float doneFrom;  // above 1: the copy offers no Done button
    float completesFrom;
    int hapticEvery;  // a light haptic every so many lightened vertices (counted up to 1,000); 0 none
    ScrubShare share = ScrubShare::DiningHallOnly;
};

inline constexpr float kNoDoneButton = 2.0f;

inline constexpr ScrubCopy kScrubCopies[] = {
    {"PaintClean", 0.90f, 0.99f, 20},          {"PaintCleanMiniGame", 0.90f, 0.99f, 20},
    {"CleanComputer", 0.85f, 0.99f, 0},        {"CleanFloor", 0.70f, 0.82f, 100, ScrubShare::DiningHallElseSecond},
    {"MassageClean", kNoDoneButton, 0.80f, 0}, {"BossRashClean", kNoDoneButton, 0.80f, 20, ScrubShare::Always},
};

class VertexScrubBrush : public eng::Behaviour {
public:
    float cleanPower = 1;
    float cleanMultiplier = 1;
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
