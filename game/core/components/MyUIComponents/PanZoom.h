// Reports a pointer drag over its interface element as a start, a stream of steps and an end, each
// with the drag's start and current points and its dominant direction so far. Each report goes to
// the scene-bound list first, then to the callbacks code added. Despite the name it neither pans
// nor zooms anything. The start and end reports carry no direction (`Horizontal`, `Up`, sign 0).
// Content knows it as "MyUtility.MyUIComponents.PanZoom", apart from the inert scene `PanZoom`.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/EventBinding.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace MyUtility::MyUIComponents::PanZoom {

enum class MoveAxis { Horizontal = 0, Vertical = 1 };
enum class MoveDir { Up = 0, Down = 1, Left = 2, Right = 3 };

struct PanZoomData {
    glm::vec2 initialPosition1{0.0f};
    glm::vec2 currentPosition1{0.0f};
    float deltaEditor = 0.0f;
    MoveAxis moveAxis = MoveAxis::Horizontal;
    MoveDir moveDir = MoveDir::Up;
    int dirSign = 0;
    eng::PointerEvent pointerEventData;
    glm::vec3 initialPosition1World{0.0f};
    glm::vec3 currentPosition1World{0.0f};

    ENG_RECORD(PanZoomData)
};

// Scene-bound handlers taking one PanZoomData (bound as dynamic).
using OnPanZoomEvent = std::vector<eng::EventBinding>;
// Callbacks code adds (AddListener returns the id RemoveListener takes).
using OnPanZoomNativeEvent = eng::UiEvent<const PanZoomData&>;

// The dominant axis, direction and sign of a drag from `start` to `now` (screen y up); ties go to
// the horizontal axis, and no movement at all reads as `Right`.
void DominantDirection(glm::vec2 start, glm::vec2 now, PanZoomData& report);

class PanZoom : public eng::Behaviour,
                public eng::IBeginDragHandler,
                public eng::IDragHandler,
                public eng::IEndDragHandler {
public:
    OnPanZoomEvent onPanZoomStarEvent;
    OnPanZoomEvent onPanZoomEvent;
    OnPanZoomEvent onPanZoomEndEvent;
    OnPanZoomNativeEvent onPanZoomStarNativeEvent;
    OnPanZoomNativeEvent onPanZoomNativeEvent;
    OnPanZoomNativeEvent onPanZoomEndNativeEvent;

    void OnBeginDrag(const eng::PointerEvent& event) override;
    void OnDrag(const eng::PointerEvent& event) override;
    void OnEndDrag(const eng::PointerEvent& event) override;

    bool Dragging() const { return InitialEvent; }

    ENG_REFLECT(PanZoom)

private:
    void Report(const OnPanZoomEvent& scene, OnPanZoomNativeEvent& native, const char* name, const PanZoomData& data);

    PanZoomData initialData;
    bool InitialEvent = false;
};

}  // namespace MyUtility::MyUIComponents::PanZoom
