#include "game/core/components/PanZoom.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"

void PanZoom::Start() {
    if (cam1) CamT = &cam1->Owner();
}

void PanZoom::Update() {
    if (eng::Input::GetMouseButtonDown(0) && cam1) touchStart = cam1->ScreenToWorldPoint(eng::Input::MousePosition());
    // Two-finger touches and the wheel are read and left unused, as the scene has it.
    if (eng::Input::TouchCount() == 2) {
        (void)eng::Input::GetTouch(0);
        (void)eng::Input::GetTouch(1);
    }
    (void)eng::Input::GetAxis("Mouse ScrollWheel");
}

ENG_REFLECT_IMPL(PanZoom, eng::Behaviour,
                 ENG_FIELDS(speed, zoomOutMin, zoomOutMax, xPos, zPos, cam1, areaPoints, triviaPoints),
                 ENG_METHODS(MoveToArea, MoveToTrivia, zoom))
