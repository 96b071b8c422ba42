// The stand-alone rope drawing of the match-the-following board: the same press and release rules
// without markers, sounds, an answer count or a level end; an accepted rope keeps its strand's
// collider on and its nodes where they are. No level asset places it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {
class CameraComponent;
}

class MatchTheFollowing : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    static eng::Ref<MatchTheFollowing> Instance;

    eng::Ref<eng::CameraComponent> MainCam;
    ObjectRef RopeRefference, NewRopeParent, CurrentRope, StartPoint, DragPoint;
    bool ropeCreated = false;
    ObjectRef StartedObjName;
    int32_t MyFirstColum = 0;
    int32_t MyIndex = 0;
    int32_t CorrectAnswers = 0;

    void Awake() override;
    void Update() override;

private:
    void Press();
    void Release();
    void DropRope();

    ENG_REFLECT(MatchTheFollowing)
};
