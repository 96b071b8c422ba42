/*
 * Matches the entering contact by its exact name and writes `MyIndex` into the `TriggerecIndex`
 * that all sectors share.
 */
#include "game/levels/bosslife/CheckLockHit.h"

#include "engine/core/Reflect.h"
#include "game/levels/bosslife/StealMoneyController.h"

void CheckLockHit::OnTriggerEnter(const eng::Contact& other) {
    if (other.name != "MainHit" || !StealMoneyController::Instance) return;
    StealMoneyController::Instance->TriggerecIndex = MyIndex;
}

ENG_REFLECT_IMPL(CheckLockHit, eng::Behaviour, ENG_FIELDS(MyIndex), ENG_METHODS())
