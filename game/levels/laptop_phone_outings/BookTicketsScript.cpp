/*
 * Carries the flight booking through a chain of small steps, each showing what the next one needs.
 * Once RunGate lets the level start and the call is over, camera moves name the method to run on
 * arrival: the booking button leads to the card image, the accepted card to the keyboard help.
 * Entering the name opens the destinations, Destination stores the pick in FlightBookedIndex, and
 * BookFlightBtnClick reads it to start one of two ending coroutines.
 */
#include "game/levels/laptop_phone_outings/BookTicketsScript.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/OptionPulse.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/StandardFirstStage.h"
#include "game/core/UIManager.h"
#include "game/core/changeAlpha.h"
#include "game/levels/laptop_phone_outings/GuidedKeyboard.h"

eng::Ref<BookTicketsScript> BookTicketsScript::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { BookTicketsScript::Instance = nullptr; });
}  // namespace

void BookTicketsScript::Awake() { Instance = this; }

void BookTicketsScript::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_BookTickets", "Controllers/Boss_Vacation");
    // There are two ways in: at once when the gate passes, or from Update when WalkEnded reports
    // true. StartLevel keeps no record of having run, so it depends on the gate to report only one
    // of them, once.
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void BookTicketsScript::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

// The phone-call opening without the boss's "Equals": he keeps his own pose until he asks.
void BookTicketsScript::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    StandardFirstStage();
    if (gm->BossHoldings) Show(gm->BossHoldings->TelephoneHand);
    SetPosRotation(gm->PlayerParentReff, 1);
    SetPosRotation(gm->BossParentReff, 2);
    Invoke("BossCalling", 2.0f);
}

void BookTicketsScript::BossCalling() { PhoneCallOpening::BossCalling(); }

void BookTicketsScript::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task BookTicketsScript::LiftTheCallNow() {
    // Waiting for the shared call opening to finish keeps the task hint and the booking screen
    // from appearing during the call.
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = false});
    Show(BooktoAmsterdamText);
    SitInOfficeChair();
    Show(BookTicketsScreen);
    Show(BookTicketsBtns);
}

// Moves and turns the camera with separate times and delays. onArrival hangs on the move, not the
// turn, so callers pick numbers that end together: BookTicketsBtn moves for 0.15 s after a 0.15 s
// delay and turns for 0.3 s without one, both done at 0.3 s. If the game manager, camera or marker
// is missing, no tween is made and onArrival does not run, so the step it names does not follow.
void BookTicketsScript::CameraToMarker(int Index, float moveSeconds, float moveDelay, float turnSeconds,
                                       float turnDelay, const char* onArrival) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    eng::GameObject* marker = Marker(Index);
    if (!gm || !gm->CameraReff || !marker) return;
    eng::Tween::MoveTo(gm->CameraReff, marker->Position(), moveSeconds)
        .SetDelay(moveDelay)
        .SetEase(eng::Ease::Linear)
        .OnComplete(*this, onArrival);
    TurnToMarker(gm->CameraReff, Index, turnSeconds, turnDelay);
}

void BookTicketsScript::BookTicketsBtn() {
    if (LevelOver()) return;
    Hide(BookTicketsBtns);
    CameraToMarker(9, 0.15f, 0.15f, 0.3f, 0.0f, "TweenComp_2");
    SetEquals(GameManager::Instance->BossAnimReff, 5);
    ButtonSound();
}

void BookTicketsScript::TweenComp_1() {
    if (!GuidedKeys) return;
    Show(GuidedKeys->EnterDetailsImage);
    Show(GuidedKeys->CardDetailsUI);
}

void BookTicketsScript::TweenComp_2() { Show(SwipeCardImage); }

void BookTicketsScript::SwipeComleted() {
    // The camera move starts first but has a 1.5 s delay, so the view stays on the card while its
    // effect shows.
    CardAccepted();
    Show(CardEffect);
    Hide(SwipeCardImage);
}

void BookTicketsScript::CardAccepted() {
    // Move and turn both end 1.5 + 0.5 = 2 s after the card is accepted, and only then does
    // MoveKeyboard show the typing help. The input screen and the keyboard panel are shown at
    // once.
    CameraToMarker(3, 0.5f, 1.5f, 0.5f, 1.5f, "MoveKeyboard");
    Show(InputScreen);
    if (GuidedKeys) Show(GuidedKeys->KeyboardPannel);
    Show(BookTicketsScreen);
}

void BookTicketsScript::MoveKeyboard() {
    if (GuidedKeys) Show(GuidedKeys->HelpKeyboard);
}

void BookTicketsScript::NameEnteredBtn() {
    Hide(InputScreen);
    Hide(InputButton);
    Hide(BookTicketsScreen);
    Show(ChooseLocationScreen);
    ShowPanel(0);
}

void BookTicketsScript::AntarcticaTickets(ObjectRef OtherButton) { Destination(OtherButton, 1); }

void BookTicketsScript::AmsterdamTickets(ObjectRef OtherButton) { Destination(OtherButton, 2); }

// Only records the pick and updates the form; the flight waits for BookFlightBtnClick. Both places
// are set on each pick, so just one is visible: index 2 hides AntarticaPlace and shows
// AmsterdamPlace.
void BookTicketsScript::Destination(const ObjectRef& OtherButton, int index) {
    if (LevelOver()) return;
    FlightBookedIndex = index;
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    Hide(ChoosePlace);
    SetShown(AntarticaPlace, index == 1);
    SetShown(AmsterdamPlace, index == 2);
    Show(BookFlightBtn);
    ButtonSound();
}

void BookTicketsScript::BookFlightBtnClick() {
    if (LevelOver()) return;
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Hide(BookFlightBtn);
    if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
    if (gm->BossHoldings) Hide(gm->BossHoldings->TelephoneHand);
    gm->ShowFastForwardBtn();
    // Any index but 1 leads to Amsterdam. The field starts at 1, so Antarctica is also the ending
    // when no pick has been stored.
    if (FlightBookedIndex == 1) {
        // Both endings begin with a 0.5 s wait, so the set shown on the next line is already
        // active when the camera cuts to it.
        StartSequence(GoToAntartica());
        Show(AntarticaAirport);
    } else {
        StartSequence(GoToAmsterdam());
        Show(AmsterdamSet);
    }
    Hide(BooktoAmsterdamText);
    ButtonSound();
}

eng::Task BookTicketsScript::GoToAntartica() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // The waits of this ending add up to 0.5 + 0.1 + 3.0 + 1.0 + 0.2 + 1.2 = 6 s before the fail
    // page. A change to one of them shifts all the later cuts.
    co_await eng::Wait(0.5);
    SetEquals(gm->BossAnimReff, 1);
    SetPosRotation(gm->CameraReff, 11);
    SetPosRotation(gm->BossParentReff, 20);
    SetPosRotation(AeroplaneObject, 18);
    co_await eng::Wait(0.1);
    MoveToMarker(AeroplaneObject, 19, 3.0f);
    // Matches the 3 s flight to marker 19, so the camera leaves for marker 12 just as the
    // aeroplane arrives.
    co_await eng::Wait(3.0);
    Glide(gm->CameraReff, 12, 0.5f);
    // The glide takes 0.5 s of this second; the other half holds the view before the cut to marker
    // 14.
    co_await eng::Wait(1.0);
    SetPosRotation(gm->CameraReff, 14);
    co_await eng::Wait(0.2);
    SetEquals(gm->BossAnimReff, 2);
    Show(ShoutObject);
    co_await eng::Wait(1.2);
    SetPosRotation(gm->CameraReff, 17);
    gm->GameNormalSpeed();
    UIManager::Instance->ShowLevelFailPage();
}

eng::Task BookTicketsScript::GoToAmsterdam() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(0.5);
    SetPosRotation(gm->CameraReff, 5);
    SetPosRotation(gm->BossParentReff, 6);
    MoveToMarker(AeroplaneObject, 7, 4.0f);
    // Shorter than the 4 s flight on purpose of the cut: the camera changes to marker 8 while the
    // aeroplane still has 1 s to go. The next 4 s cover that last second and 3 s at rest, so the
    // win page comes 7.5 s after the start.
    co_await eng::Wait(3.0);
    SetPosRotation(gm->CameraReff, 8);
    co_await eng::Wait(4.0);
    UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(BookTicketsScript, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, GuidedKeys, BookTicketsScreen, BookTicketsBtns, InputScreen,
                            InputButton, ChooseLocationScreen, BookFlightBtn, ChoosePlace, AntarticaPlace,
                            AmsterdamPlace, AeroplaneObject, SwipeCardImage, AntarticaAirport, AmsterdamSet, CardEffect,
                            BooktoAmsterdamText, ShoutObject),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow, BookTicketsBtn, TweenComp_1,
                             TweenComp_2, SwipeComleted, CardAccepted, MoveKeyboard, NameEnteredBtn, AntarcticaTickets,
                             AmsterdamTickets, BookFlightBtnClick, GoToAntartica, GoToAmsterdam))
