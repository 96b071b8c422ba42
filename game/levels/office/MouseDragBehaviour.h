// A task card of the task board: dragged by the pointer (a move that would take it partly off the
// screen is refused), dropped into the lowest free slot of the column whose range holds its local
// x (column 1 from -400 to -200, 2 from -100 to 100, 3 from 200 to 400, a column taking at most 4),
// otherwise sent back, 0.25 s, to where the drag began; every drop then asks the board whether six
// cards stand right. Cards ignore drags once the level has ended, and a drag whose begin was
// refused (while the card glides back) is ignored whole.
#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class RectTransform;
}

class MouseDragBehaviour : public eng::Behaviour,
                           public eng::IBeginDragHandler,
                           public eng::IDragHandler,
                           public eng::IEndDragHandler {
public:
    glm::vec2 lastMousePosition{0.0f};
    glm::vec2 InitialPosition{0.0f};
    bool CanDrag = true;
    int MyActualIndex = 1;
    int MyCurrentIndex = 1;
    int MyPositionInColum = 1;

    void OnBeginDrag(const eng::PointerEvent& event) override;
    void OnDrag(const eng::PointerEvent& event) override;
    void OnEndDrag(const eng::PointerEvent& event) override;

    void resetArrayStatus(int number, int First);
    void MoveToInitialPos();
    static bool IsRectTransformInsideSreen(eng::RectTransform& rectTransform);
    void TweenComp_1() { CanDrag = true; }

    ENG_REFLECT(MouseDragBehaviour)

private:
    // Column `column` (1-3) takes the card at its lowest free slot; false when it may not.
    bool DropInto(int column, float snapX);
    bool dragAccepted_ = false;
};
