/*
 * Turns presses on the pile into removed children and hands over to the safe level when none is
 * left.
 */
#include "game/levels/bosslife/CollectMoney.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "game/levels/bosslife/StealMoneyController.h"

void CollectMoney::OnPointerDown(const eng::PointerEvent&) {
    StealMoneyController* level = StealMoneyController::Instance.Get();
    // Counted before the removal, so 1 means this press takes the last bundle; at 0 the ending
    // can't start.
    const int bundles = Owner().ChildCount();
    if (bundles > 0) {
        eng::Destroy(Owner().Child(0));
        if (bundles == 1 && level) StartSequence(level->MoneyCollected());
    }
    if (level) LevelScript::Hide(level->TapOnMoney);
    LevelScript::ButtonSound();
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
}

ENG_REFLECT_IMPL(CollectMoney, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
