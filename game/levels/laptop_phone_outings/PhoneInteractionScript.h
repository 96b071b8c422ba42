// The phone's home screen on `GameManager.PhoneInteration`: one button per app slot with its
// badge (child 0) and lock icon (child 1), refreshed from the saved phone arrays each time the
// phone opens; the app pages it opens (after an interstitial, except the first chat's), the
// no-notifications popup, the way back to the home page and the way out of the phone (a scene
// reload). It also holds the conversation records the chat, dating and video-call pages play.
// Limits: the buttons of slots 4 and 5 unlock and take badges but open nothing.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/levels/laptop_phone_outings/AllMessagesTexts.h"

class PhoneInteractionScript : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;

    static constexpr int kChatSlot = 0;
    static constexpr int kDatingSlot = 1;
    static constexpr int kVideoCallSlot = 2;
    static constexpr int kEmailSlot = 3;

    static eng::Ref<PhoneInteractionScript> Instance;

    std::vector<eng::Ref<eng::Button>> AllMenuButtons;
    ObjectRef PhoneMenuPage;
    ObjectRef PhoneChattingPage, PhoneDatingAppPage, PhoneVideoCallPage, EmailsPage;
    ObjectRef NoNotifications;
    ObjectRef CloseButton;
    ObjectRef HandTutorial;
    std::vector<AllMessagesTexts> AllMessagesTextsReff, AllDatingTextsReff, AllVideoCallTextsReff;
    bool pendingEmails = false;

    void Awake() override;
    void OnEnable() override;

    void OpenChattingMessages();
    void OpenDatingApp();
    void OpenVideoCalls();
    void OpenEmailsPage();
    void MobileBackBtnPressed();
    void BackButtonPressed();

    void ShowAlertImage();
    void ActivateAlet(int Indx);
    void HideMobilePopups();

    // Whether the badge of app slot `slot` shows now.
    bool BadgeShowing(int slot) const;

private:
    void RefreshButtons();
    // `open` once the interstitial at `Mobile_Apps` has closed, or at once when none shows.
    void AfterAdvert(void (PhoneInteractionScript::*open)());
    void OpenChatNow();
    void OpenDatingNow();
    void OpenVideoCallsNow();
    void OpenEmailsNow();
    // Opens the page of `slot` when its badge shows; otherwise logs `noneLine` and shows the popup.
    void OpenWhenNew(int slot, const ObjectRef& page, const char* noneLine, bool save);

    ENG_REFLECT(PhoneInteractionScript)
};
