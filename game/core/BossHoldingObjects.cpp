#include "game/core/BossHoldingObjects.h"

eng::Ref<BossHoldingObjects> BossHoldingObjects::Instance;

void BossHoldingObjects::Awake() {
    Instance = this;
    if (Glass) Glass->SetActive(false);
}
