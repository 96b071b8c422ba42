// Flies its object straight through the children of `movePoints`, in child order and once, at
// `speed` units a second; a point counts as reached within 0.5 in x and y (z ignored). After the
// last point the object stays on it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class FlyScript : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> movePoints;
    float speed = 0.0f;

    void Start() override;
    void Update() override;
    void randoming();
    void Movement();

    int CurrentIndex() const { return Count; }

    ENG_REFLECT(FlyScript)

private:
    eng::Ref<eng::GameObject> currentTarget;
    int Count = 0;
    int amount = 0;  // a scene value nothing reads
};
