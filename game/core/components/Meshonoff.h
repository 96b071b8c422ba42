// Switches off the mesh renderer of every direct child before its first frame. `ismeshOn` is a
// scene setting nothing reads.
#pragma once

#include "engine/core/Component.h"

class Meshonoff : public eng::Behaviour {
public:
    bool ismeshOn = false;

    void Start() override;

    ENG_REFLECT(Meshonoff)
};
