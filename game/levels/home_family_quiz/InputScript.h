// The drag relay of the family's test room: a drag on its interface element starts the walker's
// cleaning walk and its end the standing clean; it publishes the drag's direction from where it
// began (`InputVector`) and whether a drag is on (`DoWalk`), which nothing reads yet.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class InputScript : public eng::Behaviour,
                    public eng::IBeginDragHandler,
                    public eng::IDragHandler,
                    public eng::IEndDragHandler {
public:
    glm::vec2 InputVector{0.0f};
    bool DoWalk = false;
    glm::vec2 startPos{0.0f}, lastPos{0.0f};
    bool isPointerDown = false;  // nothing reads or writes it
    glm::vec2 diff{0.0f};

    void OnBeginDrag(const eng::PointerEvent& event) override;
    void OnDrag(const eng::PointerEvent& event) override;
    void OnEndDrag(const eng::PointerEvent& event) override;

    ENG_REFLECT(InputScript)
};
