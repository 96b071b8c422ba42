/*
 * Turns the interface's drag callbacks into `PanZoomData` reports. The begin handler stores the
 * starting points in `initialData`, and the later handlers copy them into a fresh record with the
 * current pointer, so the stored start stays untouched for the whole drag. `Report` delivers every
 * record.
 */
#include "game/core/components/MyUIComponents/PanZoom.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace MyUtility::MyUIComponents::PanZoom {

namespace {
// The constants exist for their initialisers, which register the names at static initialisation;
// the numbers must match the enum values.
const bool kAxisNames = eng::RegisterEnumNames<MoveAxis>("MoveAxis", {{"Horizontal", 0}, {"Vertical", 1}});
const bool kDirNames = eng::RegisterEnumNames<MoveDir>("MoveDir", {{"Up", 0}, {"Down", 1}, {"Left", 2}, {"Right", 3}});

// An event without a world position reads as the world origin, so a zero vector here can also mean
// that nothing was known.
glm::vec3 WorldPoint(const eng::PointerEvent& event) {
    return event.hasWorldPosition ? event.worldPosition : glm::vec3(0.0f);
}
}  // namespace

void DominantDirection(glm::vec2 start, glm::vec2 now, PanZoomData& report) {
    const float dx = now.x - start.x;
    const float dy = now.y - start.y;
    // Only a strictly larger vertical distance wins: from (10, 10) to (13, 4), dx is 3 and dy is
    // -6, giving `Vertical`, `Down` and sign -1.
    if (std::abs(dy) > std::abs(dx)) {
        report.moveAxis = MoveAxis::Vertical;
        report.moveDir = dy < 0.0f ? MoveDir::Down : MoveDir::Up;
        report.dirSign = dy < 0.0f ? -1 : 1;
    } else {
        report.moveAxis = MoveAxis::Horizontal;
        report.moveDir = dx < 0.0f ? MoveDir::Left : MoveDir::Right;
        report.dirSign = dx < 0.0f ? -1 : 1;
    }
}

void PanZoom::Report(const OnPanZoomEvent& scene, OnPanZoomNativeEvent& native, const char* name,
                     const PanZoomData& data) {
    // The scene's handlers get the data wrapped as a record argument, whereas native listeners get
    // the struct itself along with the owner's path.
    eng::InvokeBindings(scene, *this, name, eng::MakeRecordArg(data));
    native.Invoke(Owner().Path(), data);
}

void PanZoom::OnBeginDrag(const eng::PointerEvent& event) {
    // Set before the report, so a listener that asks `Dragging()` already sees true; the end
    // handler likewise clears it first.
    InitialEvent = true;
    initialData = PanZoomData{};
    initialData.initialPosition1 = initialData.currentPosition1 = event.position;
    initialData.pointerEventData = event;
    initialData.initialPosition1World = initialData.currentPosition1World = WorldPoint(event);
    Report(onPanZoomStarEvent, onPanZoomStarNativeEvent, "onPanZoomStarEvent", initialData);
}

void PanZoom::OnDrag(const eng::PointerEvent& event) {
    if (!InitialEvent) return;
    PanZoomData step;
    step.initialPosition1 = initialData.initialPosition1;
    step.currentPosition1 = event.position;
    // Measured from the start of the drag, not from the last step: a pointer that goes from x 100
    // to 180 and back to 150 still reads as `Right`.
    DominantDirection(step.initialPosition1, step.currentPosition1, step);
    step.pointerEventData = event;
    step.initialPosition1World = initialData.initialPosition1World;
    step.currentPosition1World = WorldPoint(event);
    Report(onPanZoomEvent, onPanZoomNativeEvent, "onPanZoomEvent", step);
}

void PanZoom::OnEndDrag(const eng::PointerEvent& event) {
    InitialEvent = false;
    PanZoomData end;
    end.initialPosition1 = initialData.initialPosition1;
    end.currentPosition1 = event.position;
    end.pointerEventData = event;
    end.initialPosition1World = initialData.initialPosition1World;
    end.currentPosition1World = WorldPoint(event);
    Report(onPanZoomEndEvent, onPanZoomEndNativeEvent, "onPanZoomEndEvent", end);
}

ENG_RECORD_IMPL(PanZoomData, ENG_FIELDS(initialPosition1, currentPosition1, deltaEditor, moveAxis, moveDir, dirSign,
                                        pointerEventData, initialPosition1World, currentPosition1World))

ENG_REFLECT_IMPL_NAMED(PanZoom, "MyUtility.MyUIComponents.PanZoom", eng::Behaviour,
                       ENG_FIELDS(onPanZoomStarEvent, onPanZoomEvent, onPanZoomEndEvent), ENG_METHODS())

}  // namespace MyUtility::MyUIComponents::PanZoom
