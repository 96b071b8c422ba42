// Places `target` on the path through the direct children of `pointParent` (their world positions
// when the component is created) at progress `value`, and turns it gradually to face along the
// current leg (2 x frame time of the remaining turn each frame) while the component is active.
// `ForceUpdate` places and turns it at once, active or not. A leg of zero length keeps the
// target's facing. A point parent with fewer than two children logs one line and places nothing.
// `autoUpdateInEditor` is the scene editor's preview switch; the game never previews.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/components/StraightPath.h"

class StraightPathComponent : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> pointParent;
    StraightPath straightPath;
    eng::Ref<eng::GameObject> target;
    float value = 0.0f;
    bool autoUpdateInEditor = false;

    void Awake() override;
    void Update() override;
    // Takes effect on the next frame; not clamped.
    void SetValue(float x) { value = x; }
    void ForceUpdate();

    ENG_REFLECT(StraightPathComponent)

private:
    void Init();
    // The editor's rebuild-and-place action.
    void ForceUpdateTest();

    bool built_ = false;
};
