/*
 * Switches the page between the inbox list and one opened mail, keeping two saved arrays in
 * GameManager in step with it: a delivery counter and a read flag per mail. Both enabling the page
 * and the junk button go through OpenEmailPage, which may deliver a mail, places the list and
 * refreshes which mails can be tapped. A reply swaps the mail's bar for its answers, and either
 * answer leads to the same delayed ending. Mail numbers passed in start at 1, while the arrays and
 * child objects start at 0.
 */
#include "game/levels/laptop_phone_outings/EmailsInPhone.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/OptionPulse.h"
#include "game/core/SoundManager.h"
#include "game/levels/laptop_phone_outings/PhoneExit.h"

namespace {
void SetShown(const EmailsInPhone::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void EmailsInPhone::OnEnable() { OpenEmailPage(); }

// Each call delivers at most one mail, and a return by the junk button counts as a call too. With
// the counter at 1 and the level index at 3, the first call makes it 2, the second 3, and later
// calls leave it there.
void EmailsInPhone::OpenEmailPage() {
    SetShown(EmailsBarParent, true);
    SetShown(EmailOpenDataParent, false);
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    std::vector<int32_t>& counters = gm.MobilePhoneAppsDataStore;
    // A counter list of fewer than four entries has no slot 3; the inbox is then shown, but
    // neither moved nor refreshed.
    if (kEmailSlot >= static_cast<int>(counters.size())) return;

    // Without a LevelController the limit is 0, so a counter at 0 or more does not grow.
    const int released = LevelController::Instance ? LevelController::Instance->AppLevelIndex : 0;
    if (counters[kEmailSlot] < released) {
        ++counters[kEmailSlot];
        gm.SaveGameData();
    }
    const int delivered = counters[kEmailSlot];
    // With nothing delivered yet the list keeps its place in the scene: the inbox opens empty.
    if (delivered > 0 && EmailsBarParent) {
        if (delivered <= static_cast<int>(EmailPositionsData.size())) {
            // Laid out first, so the list's own place in the page cannot undo the move.
            if (auto* rect = EmailsBarParent->GetComponent<eng::RectTransform>()) rect->Refresh();
            // The table is indexed by mails delivered, less one: with three mails the list takes
            // entry 2 as its local y. Local x and z are set to 0.
            EmailsBarParent->SetLocalPosition({0.0f, static_cast<float>(EmailPositionsData[delivered - 1]), 0.0f});
        } else {
            eng::Log::Error(eng::Str(Owner().Path(), ": `EmailPositionsData` has no place for ", delivered,
                                     " mails; the inbox list stays where it is"));
        }
    }
    if (!EmailsBarParent) return;
    for (int n = 0; n < EmailsBarParent->ChildCount(); ++n) {
        // A mail beyond the end of the saved flags counts as unread: with two flags and four
        // children, children 2 and 3 can still be tapped.
        const bool unread =
            n >= static_cast<int>(gm.EmailsPhoneReadDataStore.size()) || gm.EmailsPhoneReadDataStore[n] == 0;
        if (auto* button = EmailsBarParent->Child(n)->GetComponent<eng::Button>()) button->SetInteractable(unread);
    }
}

void EmailsInPhone::openEmail(int Index) {
    SetShown(EmailsBarParent, false);
    SetShown(EmailOpenDataParent, true);
    if (EmailOpenDataParent) {
        // Hiding all the mails first keeps one opened earlier from staying visible beside the new
        // one.
        for (const auto& child : EmailOpenDataParent->Children()) child->SetActive(false);
        if (eng::GameObject* mail = EmailOpenDataParent->Child(Index - 1)) mail->SetActive(true);
    }
    if (!GameManager::Instance) return;
    std::vector<int32_t>& read = GameManager::Instance->EmailsPhoneReadDataStore;
    // The mail view is already open at this point; a number outside the flags costs only the read
    // mark and the save.
    if (Index < 1 || Index > static_cast<int>(read.size())) {
        eng::Log::Error(eng::Str(Owner().Path(), ": no mail ", Index, " to mark as read"));
        return;
    }
    read[Index - 1] = 1;
    GameManager::Instance->SaveGameData();
}

void EmailsInPhone::JunkBtnClick() { OpenEmailPage(); }

void EmailsInPhone::ReplyBtnClick(int Index) {
    // Both lists are checked before either is used, so the reply bar is not hidden when the
    // answers list is too short to replace it.
    if (Index < 1 || Index > static_cast<int>(JunkReplyParent.size()) ||
        Index > static_cast<int>(OptionsArray.size())) {
        eng::Log::Error(eng::Str(Owner().Path(), ": mail ", Index, " has no reply bar or answers"));
        return;
    }
    SetShown(JunkReplyParent[Index - 1], false);
    SetShown(OptionsArray[Index - 1], true);
}

void EmailsInPhone::HideAllOptions(ObjectRef OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray, OptionPulse::kPhoneShrinkTo);
}

void EmailsInPhone::FirstOptionClick_1(ObjectRef OtherButton) {
    HideAllOptions(std::move(OtherButton));
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
    StartSequence(sendEmail_Complete());
}

void EmailsInPhone::SecondOptionClick_1(ObjectRef OtherButton) {
    HideAllOptions(std::move(OtherButton));
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
    StartSequence(sendEmail_False());
}

// The two answers keep separate names for binding but share one ending, so the choice does not
// change the page shown.
eng::Task EmailsInPhone::sendEmail_Complete() { co_await ShowSent(); }
eng::Task EmailsInPhone::sendEmail_False() { co_await ShowSent(); }

eng::Task EmailsInPhone::ShowSent() {
    co_await eng::Wait(1.5);
    // The inbox and the opened mail are both closed, so neither is left showing with the result
    // page.
    SetShown(EmailsBarParent, false);
    SetShown(EmailOpenDataParent, false);
    SetShown(LC_Page, true);
    SetShown(LF_Page, false);
}

void EmailsInPhone::NextButtonPressed() { PhoneExit::CollectReward(kCash); }

void EmailsInPhone::ContinueButtonPressed() { PhoneExit::Reload(); }

ENG_REFLECT_IMPL(EmailsInPhone, eng::Behaviour,
                 ENG_FIELDS(EmailsBarParent, EmailOpenDataParent, EmailPositionsData, JunkReplyParent, OptionsArray,
                            LC_Page, LF_Page),
                 ENG_METHODS(OpenEmailPage, openEmail, JunkBtnClick, ReplyBtnClick, FirstOptionClick_1,
                             SecondOptionClick_1, sendEmail_Complete, sendEmail_False, HideAllOptions,
                             NextButtonPressed, ContinueButtonPressed))
