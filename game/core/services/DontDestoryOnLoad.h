// Marks its object to survive scene loads.
#pragma once

#include "engine/core/Component.h"

class DontDestoryOnLoad : public eng::Behaviour {
public:
    void Awake() override;

    ENG_REFLECT(DontDestoryOnLoad)
};
