// An inert scene component: present in scenes, doing nothing.
#pragma once

#include "engine/core/Component.h"

class HideMesh : public eng::Behaviour {
public:
    ENG_REFLECT(HideMesh)
};
