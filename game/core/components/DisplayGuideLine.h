// A scene-editor guide: in the editor it draws a 2-unit line through its object along the chosen
// local axes in `color`. The running game draws nothing; the settings are kept.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

class DisplayGuideLine : public eng::Behaviour {
public:
    eng::Color color = eng::Color::White();
    bool localX = false;
    bool localY = false;
    bool localZ = true;

    ENG_REFLECT(DisplayGuideLine)
};
