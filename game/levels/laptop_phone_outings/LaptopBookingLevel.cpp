/*
 * Gives laptop levels their common steps, from the opening phone call to the played outcome.
 * RunGate decides whether StartLevel runs from Start or later from Update, and PhoneCallOpening
 * then handles the call. TurnToTheLaptop finishes the call and moves the camera, and
 * TurnToTheKeyboard adds the typing prompt on top of it. Answered guards a choice, and PlayOutcome
 * gives a timeline the asset for its result.
 */
#include "game/levels/laptop_phone_outings/LaptopBookingLevel.h"

#include "engine/core/Reflect.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/levels/laptop_phone_outings/GuidedKeyboard.h"

void LaptopBookingLevel::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_BookTickets", "Controllers/Boss_Restuarant");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void LaptopBookingLevel::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void LaptopBookingLevel::StartLevel() {
    if (!GameManager::Instance) return;
    PhoneCallOpening::StartLevel(*this, AllPositions);
}

void LaptopBookingLevel::BossCalling() { PhoneCallOpening::BossCalling(); }

void LaptopBookingLevel::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task LaptopBookingLevel::TurnToTheLaptop() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 0.5, .fade = false});
    SetEquals(gm->PlayerAnimReff, 4);
    Glide(gm->CameraReff, 3, 0.75f);
    // The glide takes 0.75 s, so this wait outlasts it by 0.25 s and the camera has arrived before
    // the caller continues.
    co_await eng::Wait(1.0);
}

eng::Task LaptopBookingLevel::TurnToTheKeyboard(eng::Ref<GuidedKeyboard> keys) {
    co_await TurnToTheLaptop();
    // Without a keyboard the turn to the laptop still happens and the sequence ends there.
    if (!keys) co_return;
    Show(keys->EnterDetailsImage);
    Show(keys->Keyboard);
    co_await eng::Wait(1.0);
    Show(keys->HelpKeyboard);
}

bool LaptopBookingLevel::Answered(const ObjectRef& OtherButton) {
    // False means nothing was touched and the caller should start no outcome; true means the
    // options are being hidden and the sound has been asked for.
    if (LevelOver()) return false;
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    ButtonSound();
    return true;
}

void LaptopBookingLevel::PlayOutcome(const eng::Ref<eng::TimelinePlayer>& PlayableDir,
                                     const std::shared_ptr<eng::TimelineAsset>& asset) {
    // Done before the timeline is checked, so the shared camera is hidden even when PlayableDir is
    // null.
    if (GameManager::Instance) Hide(GameManager::Instance->CameraReff);
    if (!PlayableDir) return;
    PlayableDir->Owner().SetActive(true);
    PlayableDir->SetAsset(asset);
}

ENG_REFLECT_IMPL(LaptopBookingLevel, LevelScript, ENG_FIELDS(CallButton, BossMainText),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall))
