// A scene-editor drawing aid that outlines its camera's view in the base's colour: a box for an
// orthographic camera, the frustum otherwise. The running game draws nothing; the camera it
// outlines (`_camera`, the one on its own object when empty) is kept.
#pragma once

#include "engine/camera/CameraComponent.h"
#include "game/core/components/BaseGizmos.h"

namespace MyUtility::CustomGizmos {

class CameraGizmos : public BaseGizmos {
public:
    ENG_REFLECT(CameraGizmos)

private:
    eng::Ref<eng::CameraComponent> _camera;
};

}  // namespace MyUtility::CustomGizmos
