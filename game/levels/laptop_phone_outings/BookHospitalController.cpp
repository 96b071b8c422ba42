/*
 * Leads from a welcome screen through typed details to a choice of department that decides the
 * level. LiftTheCallNow brings up the welcome image and its button, and the button swaps them for
 * the guided keyboard. The department handlers differ just in the timeline and result they give to
 * Department, which plays the one and schedules the other.
 */
#include "game/levels/laptop_phone_outings/BookHospitalController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/core/UIManager.h"
#include "game/levels/laptop_phone_outings/GuidedKeyboard.h"

eng::Ref<BookHospitalController> BookHospitalController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { BookHospitalController::Instance = nullptr; });
}  // namespace

void BookHospitalController::Awake() { Instance = this; }

eng::Task BookHospitalController::LiftTheCallNow() {
    // The screen appears after the turn has finished, and the button 1 s after that, so it cannot
    // be tapped earlier.
    co_await TurnToTheLaptop();
    Show(WelcomeImage);
    co_await eng::Wait(1.0);
    Show(GetAppointmentBtn);
}

void BookHospitalController::GetAppointmentBtnClick() {
    Hide(WelcomeImage);
    Hide(GetAppointmentBtn);
    // The welcome screen is already hidden here, so with no guided keyboard set nothing takes its
    // place.
    if (!GuidedKeys) return;
    Show(GuidedKeys->EnterDetailsImage);
    Show(GuidedKeys->Keyboard);
    Show(GuidedKeys->HelpKeyboard);
}

void BookHospitalController::nuro_BtnClick() { Department(Playable_1, true); }
void BookHospitalController::colo_BtnClick() { Department(Playable_2, false); }
void BookHospitalController::dent_BtnClick() { Department(Playable_3, false); }
// Not bound by any asset: the same timelines with the opposite results.
void BookHospitalController::Romantic_BtnClick() { Department(Playable_1, false); }
// Shares Playable_2 with colo_BtnClick, which loses with it.
void BookHospitalController::Horror_BtnClick() { Department(Playable_2, true); }

void BookHospitalController::Department(const std::shared_ptr<eng::TimelineAsset>& asset, bool won) {
    // Stops a late choice from scheduling a second result.
    if (LevelOver()) return;
    Hide(BookButtons);
    PlayOutcome(PlayableDir, asset);
    // The result is invoked by name: nuro_BtnClick passes true, so ShowLevelComplete runs 5 s
    // later. Both names must match the methods below.
    Invoke(won ? "ShowLevelComplete" : "ShowLevelFail", 5.0f);
}

void BookHospitalController::ShowLevelFail() { UIManager::Instance->ShowLevelFailPage(); }

void BookHospitalController::ShowLevelComplete() {
    Show(EffectFinal);
    UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(BookHospitalController, LaptopBookingLevel,
                 ENG_FIELDS(GuidedKeys, RestaurantScreen, ConfiteeEffect, GetAppointmentBtn, BookButtons, EffectFinal,
                            WelcomeImage, Playable_1, Playable_2, Playable_3, PlayableDir),
                 ENG_METHODS(GetAppointmentBtnClick, nuro_BtnClick, colo_BtnClick, dent_BtnClick, Romantic_BtnClick,
                             Horror_BtnClick, ShowLevelFail, ShowLevelComplete))
