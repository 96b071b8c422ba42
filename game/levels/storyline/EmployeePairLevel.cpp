/*
 * Runs three rounds over the list of employees, two entries at a time, with `CustomerIndex`
 * pointing at the second of the current pair. `MoveCharacter` walks a pair in, `CharDone_1` turns
 * it and opens its panel, and `FireCustomer` advances the index and starts `AnimateEmp`, which
 * ends by calling `MoveCharacter` again. Because the index moves before the reaction plays,
 * `AnimateEmp` has to reach back to the pair just judged.
 */
#include "game/levels/storyline/EmployeePairLevel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "game/core/UIManager.h"

LevelScript::ObjectRef EmployeePairLevel::Employee(int i) const {
    if (i < 0 || i >= static_cast<int>(Customers.size()) || !Customers[i]) return nullptr;
    return &Customers[i]->Owner();
}

eng::GameObject* EmployeePairLevel::Stand(int i) const {
    if (i >= 0 && i < static_cast<int>(StandPositions.size()) && StandPositions[i]) return StandPositions[i].Get();
    eng::Log::Error(eng::Str(GetClass().name, ": `StandPositions` has no marker ", i, "; nobody moves there"));
    return nullptr;
}

void EmployeePairLevel::MoveCharacter() {
    const int c = CustomerIndex;
    // The index runs 1, 3, 5 for the pairs (0, 1), (2, 3) and (4, 5), so the third pick leaves 7
    // and ends the level here.
    if (c > 6) {
        if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
        return;
    }
    const ObjectRef first = Employee(c - 1), second = Employee(c);
    if (eng::GameObject* stand = Stand(1); stand && second)
        eng::Tween::MoveTo(second, stand->Position(), 1.5f).SetEase(eng::Ease::Linear);
    eng::GameObject* stand = Stand(0);
    if (!stand || !first) {
        CharDone_1();  // the pair cannot walk in; its panel still shows
        return;
    }
    // The first walker's arrival alone brings up the panel; the second takes the same 1.5 s, and
    // if it is missing the round still goes on.
    eng::Tween::MoveTo(first, stand->Position(), 1.5f).SetEase(eng::Ease::Linear).OnComplete(*this, "CharDone_1");
}

void EmployeePairLevel::CharDone_1() {
    const int c = CustomerIndex;
    for (const int i : {c - 1, c}) {
        TurnTo(Employee(i), eng::Axis::Y, Headings().arrival, 0.25f);
        if (i < static_cast<int>(Customers.size())) SetEquals(Customers[i], 1);
    }
    ShowPanel((c - 1) / 2);
    Show(PromoteText);
}

void EmployeePairLevel::FireCustomer(int Index) {
    // The index must move before the sequence starts, since `AnimateEmp` counts back from it:
    // after the first pick it is 3, and 3 - 3 and 3 - 2 give entries 0 and 1.
    CustomerIndex += 2;
    StartSequence(AnimateEmp(Index));
    HideAll(OptionsArray);
    ButtonSound();
    Hide(PromoteText);
}

eng::Task EmployeePairLevel::AnimateEmp(int Index) {
    const int c = CustomerIndex;
    const AnimatorRef first = c - 3 < static_cast<int>(Customers.size()) ? Customers[c - 3] : nullptr;
    const AnimatorRef second = c - 2 < static_cast<int>(Customers.size()) ? Customers[c - 2] : nullptr;
    SetEquals(first, Index == 1 ? 2 : 3);
    SetEquals(second, Index == 1 ? 3 : 2);

    co_await eng::Wait(2.0);
    SetEquals(first, 4);
    SetEquals(second, 4);
    const ObjectRef firstObject = Employee(c - 3), secondObject = Employee(c - 2);
    if (eng::GameObject* away = Stand(2); away && firstObject)
        eng::Tween::MoveTo(firstObject, away->Position(), 2.0f).SetDelay(0.5f).SetEase(eng::Ease::Linear);
    if (eng::GameObject* away = Stand(3); away && secondObject)
        eng::Tween::MoveTo(secondObject, away->Position(), 2.0f).SetDelay(0.5f).SetEase(eng::Ease::Linear);
    TurnTo(firstObject, eng::Axis::Y, Headings().exitFirst, 0.25f);
    TurnTo(secondObject, eng::Axis::Y, Headings().exitSecond, 0.25f);

    // The walk off has a 0.5 s delay of its own, so the next pair sets out just as this one starts
    // to leave.
    co_await eng::Wait(0.5);
    MoveCharacter();
}

ENG_REFLECT_IMPL(EmployeePairLevel, LevelScript,
                 ENG_FIELDS(BossMainText, PromoteText, StandPositions, Customers, CustomerIndex),
                 ENG_METHODS(MoveCharacter, CharDone_1, FireCustomer, AnimateEmp))
