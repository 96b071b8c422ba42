// The video call's camera: it films the call figures into the call window of the video-call page,
// and only while that window shows. The window is an interface rectangle, so the camera's viewport
// follows it each frame whatever the window's size.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class PhoneCallCamera : public eng::Behaviour {
public:
    eng::Ref<eng::RectTransform> CallWindow;

    void LateUpdate() override;

    ENG_REFLECT(PhoneCallCamera)
};
