/*
 * Runs the pause page's buttons against settings held in the GameManager. Opening the page loads
 * the save, and AdjustBtns then brings the off marks, the haptics and the listener volume in line
 * with it. The two switches change a setting, apply it, save it and refresh the page. The privacy
 * popup picks its buttons from the publisher service's consent state each time it is opened from
 * here.
 */
#include "game/core/PausePageScript.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/core/UiRefs.h"

namespace {
// Consent states 1 and 2 allow advertising, without or with personalisation.
bool AdvertisingConsented(int state) { return state == 1 || state == 2; }

// Does nothing if the toggle is unset or has no child 0.
void ShowOffMark(const eng::Ref<eng::GameObject>& toggle, bool off) {
    if (eng::GameObject* mark = toggle ? toggle->Child(0) : nullptr) mark->SetActive(off);
}

void ButtonSound() {
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}

void OpenLink(const char* address) {
    if (!eng::Platform::Links().Open(address))
        eng::Log::Warning(eng::Str("PausePageScript: ", address, " was not opened"));
}
}  // namespace

void PausePageScript::OnEnable() {
    // Must precede AdjustBtns, which would otherwise show and apply the values from before the
    // load.
    if (GameManager::Instance) GameManager::Instance->LoadData();
    AdjustBtns();
    uirefs::SetActive(privacyPopupGO, false);
}

void PausePageScript::AdjustBtns() {
    if (!GameManager::Instance) return;
    const GameManager& gm = *GameManager::Instance;
    ShowOffMark(SoundImage, gm.Sound != 1);
    ShowOffMark(HapticsImage, gm.Haptics != 1);
    eng::Platform::Haptics().SetEnabled(gm.Haptics == 1);
    // The setting is used directly as the volume, so 0 mutes and 1 is full volume.
    eng::AudioDevice::SetListenerVolume(static_cast<float>(gm.Sound));
}

void PausePageScript::HidePausePage() {
    if (UIManager::Instance) UIManager::Instance->HidePausePage();
}

void PausePageScript::SoundBtnClick() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    // Any value other than 1 becomes 1, so the result is 0 or 1 whatever was loaded.
    gm.Sound = gm.Sound == 1 ? 0 : 1;
    eng::AudioDevice::SetListenerVolume(static_cast<float>(gm.Sound));
    // Without this save, the next opening of the page would load the old setting back.
    gm.SaveGameData();
    AdjustBtns();
}

void PausePageScript::HapticsBtnClick() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    gm.Haptics = gm.Haptics == 1 ? 0 : 1;
    eng::Platform::Haptics().SetEnabled(gm.Haptics == 1);
    gm.SaveGameData();
    AdjustBtns();
}

void PausePageScript::ResetBtnClick() {
    // The restarted level runs at normal speed.
    eng::Time::SetTimeScale(1.0f);
    eng::Engine::Current().Scenes().ReloadActive();
}

void PausePageScript::PrivacyBtnClicke() {
    eng::Log::Info("Privacy Btn Clicked");
    // The buttons are chosen before the popup becomes visible, so it does not appear with a stale
    // set.
    DisplayHidePrivacySettingsBtn();
    uirefs::SetActive(privacyPopupGO, true);
    ButtonSound();
}

// Button 1 and the pair 2 and 3 exclude each other. Consent state 2 shows button 1 alone; state 0
// shows the other two.
void PausePageScript::DisplayHidePrivacySettingsBtn() {
    const bool consented = ShouldShowPrivacySettings();
    uirefs::SetActive(privacySettingsBtn_1, consented);
    uirefs::SetActive(privacySettingsBtn_2, !consented);
    uirefs::SetActive(privacySettingsBtn_3, !consented);
}

bool PausePageScript::ShouldShowPrivacySettings() const {
    return AdvertisingConsented(eng::Platform::Publisher().ConsentState());
}

void PausePageScript::PrivacySettingsBUttonClick() {
    ButtonSound();
    eng::Platform::Publisher().ShowPrivacySettings();
}

void PausePageScript::PrivacyPolicyBUttonClick() {
    ButtonSound();
    OpenLink(kPrivacyPolicyAddress);
}

void PausePageScript::TermsOfUseButtonClick() {
    ButtonSound();
    OpenLink(kTermsOfUseAddress);
}

void PausePageScript::OnPrivacyPopupCloseBtnClicked() {
    uirefs::SetActive(privacyPopupGO, false);
    ButtonSound();
}

ENG_REFLECT_IMPL(PausePageScript, eng::Behaviour,
                 ENG_FIELDS(SoundImage, HapticsImage, privacyPopupGO, privacySettingsBtn_1, privacySettingsBtn_2,
                            privacySettingsBtn_3),
                 ENG_METHODS(AdjustBtns, HidePausePage, SoundBtnClick, HapticsBtnClick, ResetBtnClick, PrivacyBtnClicke,
                             DisplayHidePrivacySettingsBtn, PrivacySettingsBUttonClick, PrivacyPolicyBUttonClick,
                             TermsOfUseButtonClick, OnPrivacyPopupCloseBtnClicked))
