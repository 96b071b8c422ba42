/*
 * Takes the player from a welcome screen to a choice of two films, one of which wins. Film does
 * the part both choices share, hiding the buttons and starting the timeline, and its return value
 * tells the handler whether to start the result sequence. The result is timed by waits, not by the
 * timeline's end.
 */
#include "game/levels/laptop_phone_outings/BookMovieController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/core/UIManager.h"

eng::Ref<BookMovieController> BookMovieController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { BookMovieController::Instance = nullptr; });
}  // namespace

void BookMovieController::Awake() { Instance = this; }

eng::Task BookMovieController::LiftTheCallNow() {
    co_await TurnToTheLaptop();
    Show(WelcomeImage);
    co_await eng::Wait(1.0);
    Show(GetAppointmentBtn);
}

void BookMovieController::GetAppointmentBtnClick() {
    Hide(WelcomeImage);
    Hide(GetAppointmentBtn);
    Show(RestaurantScreen);
    Show(BookButtons);
}

// Returns false once the level is over, having changed nothing, so the caller starts no second
// result.
bool BookMovieController::Film(const std::shared_ptr<eng::TimelineAsset>& asset) {
    if (LevelOver()) return false;
    Hide(BookButtons);
    PlayOutcome(PlayableDir, asset);
    return true;
}

void BookMovieController::Romantic_BtnClick() {
    if (Film(Playable_1)) StartSequence(RomanticFilm());
}

void BookMovieController::Horror_BtnClick() {
    if (Film(Playable_2)) StartSequence(HorrorFilm());
}

eng::Task BookMovieController::RomanticFilm() {
    // The win and its effect come together, 5 s after the choice.
    co_await eng::Wait(5.0);
    Show(EffectFinal);
    UIManager::Instance->ShowLevelCompletePage();
}

eng::Task BookMovieController::HorrorFilm() {
    // NeededDelay moves the shout and the fail page alike: with it they come at 3 s and 5 s,
    // without it at 0 s and 2 s.
    if (NeededDelay) co_await eng::Wait(3.0);
    Show(ShoutSound);
    co_await eng::Wait(2.0);
    UIManager::Instance->ShowLevelFailPage();
}

ENG_REFLECT_IMPL(BookMovieController, LaptopBookingLevel,
                 ENG_FIELDS(NeededDelay, RestaurantScreen, GetAppointmentBtn, BookButtons, EffectFinal, ShoutSound,
                            WelcomeImage, Playable_1, Playable_2, PlayableDir),
                 ENG_METHODS(GetAppointmentBtnClick, Romantic_BtnClick, Horror_BtnClick, RomanticFilm, HorrorFilm))
