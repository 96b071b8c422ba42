// The caption of a video-call figure: its label above the head names the state its animator plays
// ("talking", "listening"). The call's own cameras film the figures, and labels in the world show
// in every camera, so the caption is seen in the call window.
#pragma once

#include "engine/core/Component.h"

class CallFigureCaption : public eng::Behaviour {
public:
    void LateUpdate() override;

    ENG_REFLECT(CallFigureCaption)
};
