/*
 * Publishes the boss's props through a static handle that the last component to awake takes over.
 */
#include "game/core/BossHoldingObjects.h"

#include "engine/core/Reflect.h"

eng::Ref<BossHoldingObjects> BossHoldingObjects::Instance;

void BossHoldingObjects::Awake() {
    Instance = this;
    // Only the glass is put away here; the other props keep the state the scene gave them.
    if (Glass) Glass->SetActive(false);
}

ENG_REFLECT_IMPL(BossHoldingObjects, eng::Behaviour,
                 ENG_FIELDS(HairObject, WigObject, EyeVision, SandwitchParent, Glass, Remote, Cabel, Siscors, Duster,
                            SkateBoard, Phone, Bottle, Bucket, ElectricShock, RedMark, CoofeeMug, TelephoneHand),
                 ENG_METHODS())
