/*
 * Runs the boss's restaurant booking from the end of the call to the result page. LiftTheCallNow
 * hands over to the guided keyboard, the two Book handlers pass their button through Answered, and
 * an accepted answer starts one of two coroutines that stage the outcome with numbered markers and
 * timed waits. Both coroutines use GameManager's instance without a null check, so it must exist
 * before a restaurant is picked.
 */
#include "game/levels/laptop_phone_outings/BookResturantController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/levels/laptop_phone_outings/GuidedKeyboard.h"

eng::Ref<BookResturantController> BookResturantController::Instance;

namespace {
// Drops the reference when the engine resets its statics, so a later run does not begin with the
// controller of an earlier one.
const bool kReset = eng::Statics::OnReset([] { BookResturantController::Instance = nullptr; });
}  // namespace

void BookResturantController::Awake() { Instance = this; }

eng::Task BookResturantController::LiftTheCallNow() { return TurnToTheKeyboard(GuidedKeys); }

void BookResturantController::Book1Star(ObjectRef OtherButton) {
    if (Answered(OtherButton)) StartSequence(UglyRestuarantSelected());
}

void BookResturantController::Book5Star(ObjectRef OtherButton) {
    if (Answered(OtherButton)) StartSequence(NeatRestuarantSelected());
}

eng::Task BookResturantController::UglyRestuarantSelected() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Show(UglyRestuarant);
    co_await eng::Wait(1.5);
    gm->ShowFastForwardBtn();
    SetEquals(gm->PlayerAnimReff, 5);
    SetPosRotation(gm->PlayerParentReff, 13);
    SetPosRotation(gm->BossParentReff, 4);
    SetPosRotation(gm->CameraReff, 5);
    MoveToMarker(gm->CameraReff, 6, 1.5f);
    // The wait is 0.05 s longer than the 1.5 s glide to marker 6, so the cut to marker 7 comes
    // after the move has ended and not in the middle of it.
    co_await eng::Wait(1.55);
    SetPosRotation(gm->CameraReff, 7);
    co_await eng::Wait(1.5);
    gm->GameNormalSpeed();
    UIManager::Instance->ShowLevelFailPage();
}

eng::Task BookResturantController::NeatRestuarantSelected() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Show(NeatRestuarant);
    SetEquals(gm->BossAnimReff, 1);
    SetEquals(BossWifeAnim, 1);
    SetPosRotation(gm->BossParentReff, 8);
    // The wife is known only through her animator, so the object that owns it is the one placed;
    // the check keeps an unset reference from being followed.
    if (BossWifeAnim) SetPosRotation(ObjectRef(&BossWifeAnim->Owner()), 9);
    co_await eng::Wait(1.5);
    gm->ShowFastForwardBtn();
    SetPosRotation(gm->CameraReff, 10);
    // Three camera views of 2.5 s each follow the first 1.5 s, so by the waits alone the win page
    // comes 1.5 + 3 * 2.5 = 9 s after the choice.
    co_await eng::Wait(2.5);
    SetPosRotation(gm->CameraReff, 11);
    co_await eng::Wait(2.5);
    SetPosRotation(gm->CameraReff, 12);
    co_await eng::Wait(2.5);
    UIManager::Instance->ShowLevelCompletePage();
    gm->GameNormalSpeed();
}

ENG_REFLECT_IMPL(BookResturantController, LaptopBookingLevel,
                 ENG_FIELDS(GuidedKeys, RestaurantScreen, UglyRestuarant, NeatRestuarant, ConfiteeEffect, BossWifeAnim),
                 ENG_METHODS(Book1Star, Book5Star, UglyRestuarantSelected, NeatRestuarantSelected))
