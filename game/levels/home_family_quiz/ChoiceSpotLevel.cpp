/*
 * Gives levels a shared opening: a phone call, then a walk to the place where a choice is made.
 * `StartLevel` begins the call, either at once or when the walk before it ends. `WalkToTheSpot` is
 * the task a level runs next; it answers the call, then moves camera and player from marker to
 * marker.
 */
#include "game/levels/home_family_quiz/ChoiceSpotLevel.h"

#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/RunGate.h"
#include "game/core/SoundSource.h"

void ChoiceSpotLevel::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_Dress", BossController());
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void ChoiceSpotLevel::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void ChoiceSpotLevel::StartLevel() {
    if (!GameManager::Instance) return;
    PhoneCallOpening::StartLevel(*this, AllPositions);
    ButtonSound();
}

void ChoiceSpotLevel::BossCalling() { PhoneCallOpening::BossCalling(); }

eng::Task ChoiceSpotLevel::WalkToTheSpot(eng::Ref<SoundSource> voice, float voiceTone) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // The voice runs as its own sequence beside the call; awaiting it here would hold the call
    // back by 2.3 s.
    if (voice) StartSequence(VoiceWithTheBubble(voice, voiceTone));
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = false});
    gm->ShowFastForwardBtn();
    SetPosRotation(gm->CameraReff, 3);
    SetEquals(gm->PlayerAnimReff, 4);
    const ObjectRef player = PlayerCharacter::Instance ? ObjectRef(&PlayerCharacter::Instance->Owner()) : nullptr;
    SetPosRotation(player, 4);
    MoveToMarker(player, 5, 3.0f);
    // The wait outlasts the 3.0 given to the move by 0.2, so the player has arrived before being
    // placed at marker 7.
    co_await eng::Wait(3.2);
    SetPosRotation(gm->CameraReff, 6);
    SetEquals(gm->PlayerAnimReff, 5);
    SetPosRotation(player, 7);
    co_await eng::Wait(1.0);
}

// The boss's voice as his bubble shows, 2.3 s into the call.
eng::Task ChoiceSpotLevel::VoiceWithTheBubble(eng::Ref<SoundSource> voice, float tone) {
    co_await eng::Wait(2.3);
    // The source is tested again because it may have gone during the wait.
    if (voice) voice->PlayTone(tone, 1.5f, eng::Waveform::Sine);
}

void ChoiceSpotLevel::EnableAll(const std::vector<eng::Ref<eng::BoxCollider>>& colliders) {
    // Empty entries are skipped, so a list with gaps still enables the rest.
    for (const auto& collider : colliders)
        if (collider) collider->SetEnabled(true);
}

ENG_REFLECT_IMPL(ChoiceSpotLevel, LevelScript, ENG_FIELDS(CallButton, BossMainText, SelectDressImage, RunObjTemp),
                 ENG_METHODS(StartLevel, BossCalling))
