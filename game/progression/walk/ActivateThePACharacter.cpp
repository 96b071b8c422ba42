/*
 * Shows the worn outfit's model on a player rig and turns trigger contacts on the walk into
 * pickups and popups. Contacts are sorted by tag: cash is collected on the spot, while the gates
 * go through `OpenGate`, which halts the walk and shows the popup held by `GameManager`. A tag not
 * listed is logged and otherwise ignored.
 */
#include "game/progression/walk/ActivateThePACharacter.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/SoundManager.h"
#include "game/core/services/MyAdsManager.h"
#include "game/progression/CoinEffect_Midpath.h"
#include "game/progression/walk/StartingMiniGame.h"

namespace {
void LightHaptic() { eng::Platform::Haptics().Play(eng::HapticKind::Light); }

void TargetPageSound() {
    if (SoundManager::Instance) SoundManager::Instance->TargetPageSound_play();
}

// The walk stops under a popup: the rig still, the popup shown, the advert state `MIDPATH`.
void OpenGate(eng::GameObject& gate, const eng::Ref<eng::GameObject>& popup, bool haptic) {
    StartingMiniGame* walk = StartingMiniGame::Instance.Get();
    if (walk) walk->MakePlayerSpeedZero();
    // An inactive gate cannot be triggered a second time when the walk goes on.
    gate.SetActive(false);
    if (popup) popup->SetActive(true);
    if (walk) walk->MidpathWalk = false;
    if (haptic) LightHaptic();
    TargetPageSound();
    MyAdsManager::ChangeUIState(MyAdsManager::GameUIState::MIDPATH);
}
}  // namespace

void ActivateThePACharacter::OnEnable() { ActivateCharacter_Midpath(); }

// A call made before `GameManager` exists changes nothing, so running it from both hooks gives the
// outfit a second chance to appear.
void ActivateThePACharacter::Start() { ActivateCharacter_Midpath(); }

// Hides every model first, so at most one is left showing. `CharacterSelected` 3 shows entry 2; 0
// gives -1, which leaves all hidden and logs an error.
void ActivateThePACharacter::ActivateCharacter_Midpath() {
    if (!GameManager::Instance) return;
    for (const auto& outfit : PlayerAninReff) {
        if (outfit) outfit->SetActive(false);
    }
    const int index = GameManager::Instance->CharacterSelected - 1;
    if (index >= 0 && index < static_cast<int>(PlayerAninReff.size()) && PlayerAninReff[index])
        PlayerAninReff[index]->SetActive(true);
    else
        eng::Log::Error(eng::Str(Owner().Path(), ": `PlayerAninReff` has no outfit ", index + 1));
}

void ActivateThePACharacter::OnTriggerEnter(const eng::Contact& other) {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm || !other.object) return;
    eng::GameObject& touched = *other.object;
    eng::Log::Info(eng::Str("Midpath trigger : ", other.tag));
    if (other.CompareTag("Midpath_Cash")) {
        // Hidden before the cash is added, so one pickup pays once.
        touched.SetActive(false);
        if (gm->CoinEffectMidpathReff) gm->CoinEffectMidpathReff->ShowCoinEffect();
        gm->IncreaseCash(5);  // refreshes the HUD and saves
        LightHaptic();
        if (SoundManager::Instance) SoundManager::Instance->Collected_Play();
    } else if (other.CompareTag("Midpath_Closet")) {
        // The closet gate is the one that opens without a haptic tap.
        OpenGate(touched, gm->Midpath_Closet_Object, false);
    } else if (other.CompareTag("Midpath_Hair")) {
        OpenGate(touched, gm->Midpath_Hairstyle_Object, true);
    } else if (other.CompareTag("Midpath_Office")) {
        OpenGate(touched, gm->Midpath_Office_Object, true);
    } else if (other.CompareTag("Midpath_Jewelry")) {
        OpenGate(touched, gm->Midpath_Jewelry_Object, true);
    } else if (other.CompareTag("PersonalityTest")) {
        // Only the level's question set shows.
        if (eng::GameObject* sets = gm->Midpath_PersonalityTest_Object.Get()) {
            // The level's index is 1-based: 2 shows child 1. With no level running, -1 matches no
            // child and every set stays hidden. This is settled before `OpenGate` shows the
            // parent.
            const int set = LevelController::Instance ? LevelController::Instance->PersinalityTestIndex - 1 : -1;
            for (int i = 0; i < sets->ChildCount(); ++i) sets->Child(i)->SetActive(i == set);
        }
        OpenGate(touched, gm->Midpath_PersonalityTest_Object, true);
    } else if (other.CompareTag("Midpath_Dog")) {
        OpenGate(touched, gm->Midpath_DogAdopt_Object, true);
    }
}

ENG_REFLECT_IMPL(ActivateThePACharacter, eng::Behaviour, ENG_FIELDS(PlayerAninReff),
                 ENG_METHODS(ActivateCharacter_Midpath))
