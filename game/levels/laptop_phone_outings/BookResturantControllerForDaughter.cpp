/*
 * Turns the restaurant picked for the daughter into a timeline and then a result page. An accepted
 * answer goes from Book1Star or Book5Star to the handler that plays the matching timeline and
 * schedules the page through Invoke. The handler names speak of films, but here Horror_BtnClick is
 * the one-star outcome and Romantic_BtnClick the five-star one.
 */
#include "game/levels/laptop_phone_outings/BookResturantControllerForDaughter.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/core/UIManager.h"
#include "game/levels/laptop_phone_outings/GuidedKeyboard.h"

eng::Ref<BookResturantControllerForDaughter> BookResturantControllerForDaughter::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { BookResturantControllerForDaughter::Instance = nullptr; });
}  // namespace

void BookResturantControllerForDaughter::Awake() { Instance = this; }

eng::Task BookResturantControllerForDaughter::LiftTheCallNow() { return TurnToTheKeyboard(GuidedKeys); }

void BookResturantControllerForDaughter::Book1Star(ObjectRef OtherButton) {
    if (Answered(OtherButton)) Horror_BtnClick();
}

void BookResturantControllerForDaughter::Book5Star(ObjectRef OtherButton) {
    if (Answered(OtherButton)) Romantic_BtnClick();
}

// Relies on Book1Star having accepted the answer: nothing in here stops a second call from
// scheduling another page. The same holds for Romantic_BtnClick.
void BookResturantControllerForDaughter::Horror_BtnClick() {
    PlayOutcome(PlayableDir, Playable_2);
    // The method is named in a string, so renaming ShowLevelFail means changing this text and the
    // ENG_METHODS entry as well.
    Invoke("ShowLevelFail", 5.0f);
}

void BookResturantControllerForDaughter::Romantic_BtnClick() {
    PlayOutcome(PlayableDir, Playable_1);
    Invoke("ShowLevelComplete", 5.0f);
}

void BookResturantControllerForDaughter::ShowLevelFail() { UIManager::Instance->ShowLevelFailPage(); }

void BookResturantControllerForDaughter::ShowLevelComplete() {
    Show(EffectFinal);
    UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(BookResturantControllerForDaughter, LaptopBookingLevel,
                 ENG_FIELDS(GuidedKeys, RestaurantScreen, ConfiteeEffect, EffectFinal, Playable_1, Playable_2,
                            PlayableDir),
                 ENG_METHODS(Book1Star, Book5Star, Horror_BtnClick, Romantic_BtnClick, ShowLevelFail,
                             ShowLevelComplete))
