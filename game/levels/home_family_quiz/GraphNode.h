// A rope node: while `EnddPoint` is set it follows the pointer at its own depth from the camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class GraphNode : public eng::Behaviour, public eng::IPointerExitHandler {
public:
    bool EnddPoint = false;

    void Update() override;
    void OnPointerExit(const eng::PointerEvent& event) override;

    ENG_REFLECT(GraphNode)
};
