// The suitcase packing level, as far as the card drag needs it: the running level and its count of
// items snapped into place. The level's own steps come with its issue.
#pragma once

#include "game/levels/common/LevelScript.h"

class SuiticaseController : public LevelScript {
public:
    static eng::Ref<SuiticaseController> Instance;

    int TotalObjectsPlaced = 0;

    void Awake() override;
    void CheckNumberOfObjectsPlaced();

    ENG_REFLECT(SuiticaseController)
};
