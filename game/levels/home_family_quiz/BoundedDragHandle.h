// The care levels' tool handle: held, it follows the pointer's point at the press's distance from
// the main camera, inside its bounds on its plane; released, it eases home at rate 10 per second.
// On the floor plane world x and z follow (clamped to `xMin`..`xMax`, `zMin`..`zMax`) at height
// `yPos`; on the wall plane world x is `zPos`, the height follows 0.05 above the pointer (clamped
// to `yMin`..`yMax`) and world z follows clamped to `xMin`..`xMax`. A press hides the hint of the
// massage, rash and wall-painting levels where they run. The copies (`DragMassage`, `DragBossRash`,
// `DragTrimmer`) differ only by their row of `kDragCopies` and their own prop (hands, ice effect).
#pragma once

#include <string_view>

#include "game/levels/office/PointerDragHandle.h"

struct DragCopy {
    enum class Plane { Floor, Wall };
    std::string_view name;
    Plane plane;
    bool freezesOnWin;     // still, and deaf to presses, once the level is won
    bool buttonSound;      // the button sound at the press
    bool mediumHaptic;     // a medium impact right after the sound
    bool lightHaptic;      // a light impact as the press's last step
    bool hidesShaveHints;  // the shaving level's hint and text go too
};

inline constexpr DragCopy kDragCopies[] = {
    {"DragMassage", DragCopy::Plane::Floor, true, true, true, true, false},
    {"DragBossRash", DragCopy::Plane::Floor, true, true, false, false, false},
    {"DragTrimmer", DragCopy::Plane::Wall, false, false, false, true, true},
};

class BoundedDragHandle : public PointerDragHandle {
public:
    float xMin = 0, xMax = 0;
    float yMin = 0, yMax = 0;  // the wall plane's height bounds
    float zMin = 0, zMax = 0;  // the floor plane's depth bounds
    float yPos = 0;            // floor: the fixed height; wall: the last clamped height
    float zPos = 0;            // floor: the last clamped depth; wall: the fixed world x
    float xPos = 0;            // the last clamped target on the bounds `xMin`..`xMax`

    void Update() override;

protected:
    virtual const DragCopy& Copy() const = 0;
    // The copy's own steps: inside the press after the hints (with the rash level when it runs), and
    // at the release.
    virtual void WithRashLevelPressed() {}
    virtual void AfterHintsPressed() {}
    bool Resting() const override;
    void PressFeedback() override;
    void Pressed() override;
    glm::vec3 DragTarget(const glm::vec3& p);

    ENG_REFLECT(BoundedDragHandle)
};
