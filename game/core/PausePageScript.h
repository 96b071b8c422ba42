// The pause page (page 4), opened over the HUD while game time stands still: the sound and
// haptics switches (stored in the save), a restart of the current level, the privacy popup with the
// publisher service's privacy settings and our terms-of-use and privacy-policy pages, and resume.
// Opening it re-reads the save, so progress not yet saved is replaced by the saved state.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PausePageScript : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;

    // Fixed addresses, opened through the platform's link opener as one argument.
    static constexpr const char* kTermsOfUseAddress = "https://deskday.game/terms";
    static constexpr const char* kPrivacyPolicyAddress = "https://deskday.game/privacy";

    ObjectRef SoundImage;    // child 0 is the "off" mark
    ObjectRef HapticsImage;  // child 0 is the "off" mark
    ObjectRef privacyPopupGO;
    ObjectRef privacySettingsBtn_1;  // shown when advertising is consented
    ObjectRef privacySettingsBtn_2, privacySettingsBtn_3;

    void OnEnable() override;
    void AdjustBtns();
    void HidePausePage();
    void SoundBtnClick();
    void HapticsBtnClick();
    void ResetBtnClick();
    void PrivacyBtnClicke();
    void DisplayHidePrivacySettingsBtn();
    bool ShouldShowPrivacySettings() const;
    void PrivacySettingsBUttonClick();
    void PrivacyPolicyBUttonClick();
    void TermsOfUseButtonClick();
    void OnPrivacyPopupCloseBtnClicked();

    ENG_REFLECT(PausePageScript)
};
