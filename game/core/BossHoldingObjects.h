// The boss's props that levels switch on and off; each is a child of the boss rig.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class BossHoldingObjects : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    static eng::Ref<BossHoldingObjects> Instance;

    std::vector<ObjectRef> HairObject;
    // The wig level's wigs, over whichever head shows: the hair objects sit on one boss model each.
    std::vector<ObjectRef> WigObject;
    ObjectRef EyeVision, SandwitchParent, Glass, Remote, Cabel, Siscors, Duster, SkateBoard, Phone, Bottle, Bucket,
        ElectricShock, RedMark, CoofeeMug, TelephoneHand;

    void Awake() override;

    ENG_REFLECT(BossHoldingObjects)
};
