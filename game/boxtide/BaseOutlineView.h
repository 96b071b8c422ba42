// The coloured outline of an item: every outline on the item and below it, given one colour at a
// time, and the blink that asks for attention on an item still in the wrong place.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace eng {
class Outline;
}

class BaseOutlineView : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Outline>> outlines;
    bool isInitialized = false;

    void Awake() override;
    virtual void Init();
    void DisplayOutlineWithColor(float r, float g, float b, float a);
    void ShowBlink();

    ENG_REFLECT(BaseOutlineView)
};
