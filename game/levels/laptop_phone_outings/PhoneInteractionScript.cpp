/*
 * Reads the saved per-app arrays in `GameManager` to decide which buttons unlock and which badges
 * show, then uses the badge itself as the test for opening a page. `OnEnable` first locks or
 * unlocks the buttons and clears the badges, then lights those with news. Except for the chat
 * under the hand, a tap goes through `AfterAdvert` to one of the `Open...Now` methods, and from
 * there to `OpenWhenNew`, which shows one page or the no-notifications popup. Emails have a second
 * way in, for delivered mail still unread.
 */
#include "game/levels/laptop_phone_outings/PhoneInteractionScript.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/services/MyAdsManager.h"
#include "game/levels/laptop_phone_outings/PhoneExit.h"

eng::Ref<PhoneInteractionScript> PhoneInteractionScript::Instance;

namespace {
// Drops the static reference when the engine resets its statics, so it doesn't outlast that reset.
const bool kReset = eng::Statics::OnReset([] { PhoneInteractionScript::Instance = nullptr; });

void SetShown(const PhoneInteractionScript::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

// An index outside the array reads as 0, so a saved array shorter than expected counts as nothing
// delivered, available or read.
int Entry(const std::vector<int32_t>& array, int index) {
    return index >= 0 && index < static_cast<int>(array.size()) ? array[index] : 0;
}

eng::GameObject* ButtonChild(const eng::Ref<eng::Button>& button, int index) {
    return button ? button->Owner().Child(index) : nullptr;
}
}  // namespace

void PhoneInteractionScript::Awake() { Instance = this; }

void PhoneInteractionScript::OnEnable() {
    RefreshButtons();
    ShowAlertImage();
}

void PhoneInteractionScript::RefreshButtons() {
    if (!GameManager::Instance) return;
    const std::vector<int32_t>& unlocked = GameManager::Instance->MobilePhoneAppsUnlocked;
    for (int i = 0; i < static_cast<int>(unlocked.size()); ++i) {
        // The saved array may be longer than the button list; a slot without a button is logged
        // and skipped, and the rest are still refreshed.
        if (i >= static_cast<int>(AllMenuButtons.size()) || !AllMenuButtons[i]) {
            eng::Log::Warning(eng::Str("PhoneInteractionScript: `AllMenuButtons` has no button ", i));
            continue;
        }
        const bool open = unlocked[i] == 1;
        AllMenuButtons[i]->SetInteractable(open);
        if (eng::GameObject* lock = ButtonChild(AllMenuButtons[i], 1)) lock->SetActive(!open);
        // Badges start hidden here; `ShowAlertImage` has to run afterwards to light them again.
        if (eng::GameObject* badge = ButtonChild(AllMenuButtons[i], 0)) badge->SetActive(false);
    }
}

void PhoneInteractionScript::ShowAlertImage() {
    if (!GameManager::Instance) return;
    const int slots = static_cast<int>(GameManager::Instance->MobilePhoneAppsDataStore.size());
    for (int i = 0; i < slots; ++i) ActivateAlet(i);
}

void PhoneInteractionScript::ActivateAlet(int Indx) {
    if (!GameManager::Instance) return;
    const GameManager& gm = *GameManager::Instance;
    // News means more messages available than the saved count: 1 against 3 lights the badge, 3
    // against 3 clears it. Two missing entries compare as 0 < 0, so no badge shows.
    const bool news = Entry(gm.MobilePhoneAppsDataStore, Indx) < Entry(gm.MobilePhoneAvailableMessages, Indx);
    eng::GameObject* badge =
        Indx >= 0 && Indx < static_cast<int>(AllMenuButtons.size()) ? ButtonChild(AllMenuButtons[Indx], 0) : nullptr;
    if (badge) badge->SetActive(news);
    // Without news the close button and the hand are left as they were.
    if (!news) return;
    const LevelController* level = LevelController::Instance.Get();
    if (level && level->MobileAppActivteReff == MobileAppActivte::Messages) {
        SetShown(CloseButton, true);
        // The hand appears only on app level 1 and is switched off on the others, which also sends
        // their chat through the advert.
        SetShown(HandTutorial, level->AppLevelIndex == 1);
    }
}

bool PhoneInteractionScript::BadgeShowing(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(AllMenuButtons.size())) return false;
    const eng::GameObject* badge = ButtonChild(AllMenuButtons[slot], 0);
    // `ActiveSelf` reads the badge's own flag, so the answer stays the same while a parent of the
    // badge is hidden.
    return badge && badge->ActiveSelf();
}

// ---- opening an app ----

void PhoneInteractionScript::OpenChattingMessages() {
    // The first chat of the game opens at once, under the hand that points at it.
    if (HandTutorial && HandTutorial->ActiveSelf()) {
        // `HideMobilePopups` turns the hand off as the chat opens, so this shortcut ends until the
        // hand is shown again.
        OpenChatNow();
        return;
    }
    AfterAdvert(&PhoneInteractionScript::OpenChatNow);
}

void PhoneInteractionScript::OpenDatingApp() { AfterAdvert(&PhoneInteractionScript::OpenDatingNow); }
void PhoneInteractionScript::OpenVideoCalls() { AfterAdvert(&PhoneInteractionScript::OpenVideoCallsNow); }
void PhoneInteractionScript::OpenEmailsPage() { AfterAdvert(&PhoneInteractionScript::OpenEmailsNow); }

void PhoneInteractionScript::AfterAdvert(void (PhoneInteractionScript::*open)()) {
    // The advert may outlive the scene; a phone that went with it opens nothing.
    eng::Ref<PhoneInteractionScript> self = this;
    MyAdsManager::DisplayInterstitialIfTimerMatch(MyAdsManager::FSLocations::Mobile_Apps, [self, open] {
        if (self) (self.Get()->*open)();
    });
}

void PhoneInteractionScript::OpenChatNow() { OpenWhenNew(kChatSlot, PhoneChattingPage, "No messages", false); }
void PhoneInteractionScript::OpenDatingNow() { OpenWhenNew(kDatingSlot, PhoneDatingAppPage, "No Dating Calls", false); }
void PhoneInteractionScript::OpenVideoCallsNow() {
    OpenWhenNew(kVideoCallSlot, PhoneVideoCallPage, "No Videos Calls", true);
}

void PhoneInteractionScript::OpenWhenNew(int slot, const ObjectRef& page, const char* noneLine, bool save) {
    if (!BadgeShowing(slot)) {
        eng::Log::Error(noneLine);
        SetShown(NoNotifications, true);
        return;
    }
    HideMobilePopups();
    SetShown(page, true);
    if (save && GameManager::Instance) GameManager::Instance->SaveGameData();
}

void PhoneInteractionScript::OpenEmailsNow() {
    // A showing badge takes the common way in; without it the read flags decide.
    if (BadgeShowing(kEmailSlot)) {
        OpenWhenNew(kEmailSlot, EmailsPage, "No Emails", true);
        return;
    }
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    // A delivered mail not yet opened still opens the inbox.
    pendingEmails = false;
    const int delivered = Entry(gm.MobilePhoneAppsDataStore, kEmailSlot);
    for (int a = 0; a < delivered; ++a) {
        // With 3 delivered and read flags 1, 0, 1, the mail at index 1 sets `pendingEmails`. A
        // flag missing from a short array reads as 0 and counts as unread.
        const int read = Entry(gm.EmailsPhoneReadDataStore, a);
        eng::Log::Info(eng::Str(delivered, " $$$$$$ ", a, " $$$$$$ ", read));
        if (read == 0) {
            eng::Log::Info("Need to Open");
            pendingEmails = true;
        }
    }
    if (!pendingEmails) {
        eng::Log::Error("No Emails");
        SetShown(NoNotifications, true);
        return;
    }
    HideMobilePopups();
    SetShown(EmailsPage, true);
    gm.SaveGameData();
}

// Clears the phone for an app page: the home page is hidden too, so the caller has to show a page
// afterwards.
void PhoneInteractionScript::HideMobilePopups() {
    SetShown(PhoneMenuPage, false);
    SetShown(PhoneChattingPage, false);
    SetShown(PhoneDatingAppPage, false);
    SetShown(PhoneVideoCallPage, false);
    SetShown(EmailsPage, false);
    SetShown(CloseButton, true);
    SetShown(HandTutorial, false);
}

// ---- leaving ----

void PhoneInteractionScript::MobileBackBtnPressed() {
    // The close button and the hand keep their state here, unlike in `HideMobilePopups`.
    SetShown(PhoneMenuPage, true);
    SetShown(PhoneChattingPage, false);
    SetShown(PhoneDatingAppPage, false);
    SetShown(PhoneVideoCallPage, false);
    SetShown(EmailsPage, false);
}

void PhoneInteractionScript::BackButtonPressed() { PhoneExit::LeaveThePhone(); }

ENG_REFLECT_IMPL(PhoneInteractionScript, eng::Behaviour,
                 ENG_FIELDS(AllMenuButtons, PhoneMenuPage, PhoneChattingPage, PhoneDatingAppPage, PhoneVideoCallPage,
                            EmailsPage, NoNotifications, CloseButton, HandTutorial, AllMessagesTextsReff,
                            AllDatingTextsReff, AllVideoCallTextsReff),
                 ENG_METHODS(OpenChattingMessages, OpenDatingApp, OpenVideoCalls, OpenEmailsPage, MobileBackBtnPressed,
                             BackButtonPressed, ShowAlertImage, ActivateAlet, HideMobilePopups))
