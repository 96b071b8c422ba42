/*
 * Plays a scripted phone chat one exchange at a time. Init loads the record that the saved counter
 * points at, resets the page and starts ShowFirst with the contact's opening line. Each answer
 * goes through Answer, which finds its row in StageTable and starts ShowFirst again, until a row
 * ends the conversation and a result page opens. Stages, bubbles, lines and panels are numbered
 * from 1, while the lists behind them start at 0.
 */
#include "game/levels/laptop_phone_outings/ChattingInPhone.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/SoundManager.h"
#include "game/levels/laptop_phone_outings/PhoneExit.h"
#include "game/levels/laptop_phone_outings/PhoneInteractionScript.h"

namespace {
const bool kEndNames = eng::RegisterEnumNames<PhoneStageEnd>("PhoneStageEnd", {{"None", 0}, {"Won", 1}, {"Lost", 2}});

// Local y of the list that brings the contact's bubbles 2, 3 and 4 into view.
constexpr float kScrollY[] = {220.0f, 650.0f, 1150.0f};

// An index outside the list gives null, so ShowFirst can subtract 1 from its numbers without
// checking: a number of 0 becomes -1 and touches nothing.
template <typename T>
T* At(const std::vector<eng::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

// The result is a reference, so the fallback must be a static string; a local one would be gone
// when the caller reads it.
const std::string& StringAt(const std::vector<std::string>& list, int index) {
    static const std::string kNone;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : kNone;
}

void SetShown(const ChattingInPhone::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetLabel(eng::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// The first matching row wins, so a later row with the same three keys has no effect. The pointer
// leads into the table and holds only while the table is unchanged.
const PhoneStageCell* FindStageCell(const std::vector<PhoneStageCell>& table, int n, int stage, int button) {
    for (const PhoneStageCell& cell : table) {
        if (cell.N == n && cell.Stage == stage && cell.Button == button) return &cell;
    }
    return nullptr;
}

void ChattingInPhone::OnEnable() { Init(); }

// Gives 0 when there is no game manager or the store is too short, which reads the same as a first
// conversation. Only the upper bound is tested, so Slot() must not be negative.
int ChattingInPhone::Counter() const {
    if (!GameManager::Instance) return 0;
    const std::vector<int32_t>& counters = GameManager::Instance->MobilePhoneAppsDataStore;
    return Slot() < static_cast<int>(counters.size()) ? counters[Slot()] : 0;
}

// Changes the count in memory only; callers follow it with SaveGame. A missing manager or slot
// leaves everything as it was.
void ChattingInPhone::ChangeCounter(int by) {
    if (!GameManager::Instance) return;
    std::vector<int32_t>& counters = GameManager::Instance->MobilePhoneAppsDataStore;
    if (Slot() < static_cast<int>(counters.size())) counters[Slot()] += by;
}

void ChattingInPhone::SaveGame() const {
    if (GameManager::Instance) GameManager::Instance->SaveGameData();
}

std::optional<int> ChattingInPhone::LastMissionId() const {
    if (!GameManager::PhoneLevelAvailable || !GameManager::Instance) return std::nullopt;
    // One less than the current level, so 11 is reported while CurrentLevel is 12.
    return GameManager::Instance->CurrentLevel - 1;
}

const std::vector<AllMessagesTexts>* ChattingInPhone::Records() const {
    return PhoneInteractionReff ? &PhoneInteractionReff->AllMessagesTextsReff : nullptr;
}

void ChattingInPhone::ReadRecord(const AllMessagesTexts& record) {
    if (FriendNameTxt) FriendNameTxt->SetText(record.FriendNameTxt);
}

void ChattingInPhone::StartScrolled() {
    eng::Tween::MoveLocalTo(ChattingParent, eng::Axis::Y, kScrollY[0], 0.0f).SetEase(eng::Ease::Linear);
}

void ChattingInPhone::AfterExchange(int friendBubble) {
    // Keeps the index within the three entries of kScrollY: bubble 2 scrolls to 220 and bubble 4
    // to 1150, while bubble 1 needs no scroll.
    if (friendBubble < 2 || friendBubble > 4) return;
    eng::Tween::MoveLocalTo(ChattingParent, eng::Axis::Y, kScrollY[friendBubble - 2], kScrollSeconds)
        .SetEase(eng::Ease::Linear);
}

// ---- starting a conversation ----

void ChattingInPhone::Init() {
    const std::vector<AllMessagesTexts>* records = Records();
    const int index = Counter();
    // A counter past the last record ends here, before ResetPage and the save, so neither the page
    // nor the stored data is touched.
    if (!records || index < 0 || index >= static_cast<int>(records->size())) {
        eng::Log::Error(eng::Str(Owner().Path(), ": no conversation record ", index, " (",
                                 records ? records->size() : 0, " authored); the page stays empty"));
        return;
    }
    const AllMessagesTexts& record = (*records)[index];
    WeStartFirst = record.WeStartFirst;
    ReadRecord(record);
    SetLabel(MainTitleText.Get(), record.MainText);
    FriendMessageString = record.FriendMessageString;
    ReplyMessageString_1 = record.ReplyMessageString_1;
    ReplyMessageString_2 = record.ReplyMessageString_2;

    // Comes after the reply lists are loaded, because it uses their sizes to clear the button
    // labels.
    ResetPage();
    // Must follow ResetPage, which kills the list's tweens and puts it back at zero; the other way
    // round the offset would be lost.
    if (WeStartFirst) StartScrolled();
    StartSequence(ShowFirst(1, 1, 1, 1, 1, 1, false, 0));

    // Goes by the number of buttons, not replies, so a button without a line in this record gets
    // an empty label instead of keeping old text.
    for (int i = 0; i < static_cast<int>(ReplyButtonText_1.size()); ++i)
        SetLabel(ReplyButtonText_1[i].Get(), StringAt(ReplyMessageString_1, i));
    for (int i = 0; i < static_cast<int>(ReplyButtonText_2.size()); ++i)
        SetLabel(ReplyButtonText_2[i].Get(), StringAt(ReplyMessageString_2, i));
    BeforeSave();
    SaveGame();
}

void ChattingInPhone::ResetPage() {
    CompleteBool = false;
    SetShown(LC_Page, false);
    SetShown(LF_Page, false);
    if (ChattingParent) {
        // A scroll still running from the conversation before would carry the fresh list away.
        eng::Tween::Kill(*ChattingParent);
        ChattingParent->SetActive(true);
        ChattingParent->SetLocalPosition(glm::vec3(0.0f));
    }
    for (const auto& label : FriendMessageText) SetLabel(label.Get(), "");
    for (const auto& label : ReplyMessageText) SetLabel(label.Get(), "");
    for (int i = 0; i < static_cast<int>(ReplyMessageString_1.size()); ++i) SetLabel(At(ReplyButtonText_1, i), "");
    for (int i = 0; i < static_cast<int>(ReplyMessageString_2.size()); ++i) SetLabel(At(ReplyButtonText_2, i), "");
    for (const ObjectRef& panel : OptionsArray) {
        if (!panel) continue;
        for (int b = 0; b < 2; ++b) {
            eng::GameObject* button = panel->Child(b);
            if (!button) continue;
            // The kill comes before the scale is restored, or a shrink still running from an
            // earlier answer would go on changing it.
            eng::Tween::Kill(*button);
            button->SetActive(true);
            button->SetLocalScale(glm::vec3(1.0f));
            if (auto* control = button->GetComponent<eng::Button>()) control->SetEnabled(true);
        }
        panel->SetActive(false);
    }
    for (const ObjectRef& bubble : FriendMessages) SetShown(bubble, false);
    for (const ObjectRef& bubble : MyMessages) SetShown(bubble, false);
    // Gives the list its size as well as its values. Answer indexes it by stage without a bounds
    // check, so this must have run before the first press.
    answered_.assign(kPanels, false);
}

// ---- one exchange ----

eng::Task ChattingInPhone::ShowFirst(int ButtonNumber, int MyReplyObjIndex, int MyReplyStringIndex,
                                     int FriendReplyObjIndex, int FriendReplyStringIndex, int QuestionsIndex,
                                     bool showStatus, int time) {
    // time has two uses: it is the typing delay, and any value but 0 means the player has just
    // answered, so the title goes and the reply is shown first.
    if (time != 0) {
        SetShown(MainTitle, false);
        const std::vector<std::string>& replies = ButtonNumber == 1 ? ReplyMessageString_1 : ReplyMessageString_2;
        // The bubble and the line are numbered apart: the table row's Exchange chooses the bubble,
        // the stage chooses the line from the pressed button's list.
        SetLabel(At(ReplyMessageText, MyReplyObjIndex - 1), StringAt(replies, MyReplyStringIndex - 1));
        SetShown(At(MyMessages, MyReplyObjIndex - 1), true);
        OnPlayerLine(time);
    }
    SetShown(TypingText, true);
    co_await eng::Wait(time);

    SetLabel(At(FriendMessageText, FriendReplyObjIndex - 1), StringAt(FriendMessageString, FriendReplyStringIndex - 1));
    OnContactLine(FriendReplyStringIndex, time);
    SetShown(At(FriendMessages, FriendReplyObjIndex - 1), true);
    SetShown(TypingText, false);
    co_await eng::Wait(AfterContactSeconds());

    if (!showStatus) {
        SetShown(At(OptionsArray, QuestionsIndex - 1), true);
        // Opens the panel for one answer. The range check covers a table row whose panel number
        // lies outside 1 to kPanels.
        if (QuestionsIndex >= 1 && QuestionsIndex <= kPanels) answered_[QuestionsIndex - 1] = false;
        OnPanelOpened(QuestionsIndex);
    }
    co_await eng::Wait(0.5);

    AfterExchange(FriendReplyObjIndex);
    co_await eng::NextFrame();

    // While the conversation goes on, this coroutine ends here and the next answer starts a new
    // one; only an ending row reaches the result pages.
    if (!showStatus) co_return;
    SetShown(ChattingParent, false);
    if (CompleteBool) {
        SetShown(LC_Page, true);
        MyAnalyticsManager::Analytics_PhoneAction(LastMissionId(), Feature());
    } else {
        SetShown(LF_Page, true);
        MyAnalyticsManager::Analytics_OpenPhone(LastMissionId());
    }
}

// ---- answers ----

void ChattingInPhone::Answer(int stage, int button, ObjectRef OtherButton) {
    // Only the first press on a panel counts. A double press or the other button stops here,
    // before it could raise the counter again or start a second exchange.
    if (answered_[stage - 1]) return;
    answered_[stage - 1] = true;
    if (stage == 1) {
        // From here on the conversation counts as consumed, whatever happens next.
        ChangeCounter(1);
        SaveGame();
        eng::Log::Info(eng::Str(Slot(), "+++++++++++  ", Counter()));
    }
    // Stage 1 has already raised the counter, so N counts conversations from 1: the record at
    // index 0 uses the rows with N = 1 in all its stages. Without a matching row the buttons still
    // go away, but no exchange starts.
    if (const PhoneStageCell* cell = FindStageCell(StageTable, Counter(), stage, button)) {
        const bool ends = cell->EndsConversation();
        // Set before ShowFirst starts, which reads it at its end to choose between the won and
        // lost pages.
        if (ends) CompleteBool = cell->Ends == PhoneStageEnd::Won;
        // The contact replies one bubble after the player: Exchange 1 fills the player's bubble 1
        // and the contact's bubble 2, and the list then scrolls to 220.
        StartSequence(ShowFirst(button, cell->Exchange, stage, cell->Exchange + 1, cell->Line, cell->Panel, ends,
                                AnswerTypingSeconds()));
    }
    HideAllOptions(std::move(OtherButton));
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}

// First or Second gives the button and the digit gives the stage, so SecondOptionClick_3 is button
// 2 on stage 3.
void ChattingInPhone::FirstOptionClick_1(ObjectRef OtherButton) { Answer(1, 1, std::move(OtherButton)); }
void ChattingInPhone::FirstOptionClick_2(ObjectRef OtherButton) { Answer(2, 1, std::move(OtherButton)); }
void ChattingInPhone::FirstOptionClick_3(ObjectRef OtherButton) { Answer(3, 1, std::move(OtherButton)); }
void ChattingInPhone::FirstOptionClick_4(ObjectRef OtherButton) { Answer(4, 1, std::move(OtherButton)); }
void ChattingInPhone::FirstOptionClick_5(ObjectRef OtherButton) { Answer(5, 1, std::move(OtherButton)); }
void ChattingInPhone::SecondOptionClick_1(ObjectRef OtherButton) { Answer(1, 2, std::move(OtherButton)); }
void ChattingInPhone::SecondOptionClick_2(ObjectRef OtherButton) { Answer(2, 2, std::move(OtherButton)); }
void ChattingInPhone::SecondOptionClick_3(ObjectRef OtherButton) { Answer(3, 2, std::move(OtherButton)); }
void ChattingInPhone::SecondOptionClick_4(ObjectRef OtherButton) { Answer(4, 2, std::move(OtherButton)); }
void ChattingInPhone::SecondOptionClick_5(ObjectRef OtherButton) { Answer(5, 2, std::move(OtherButton)); }

void ChattingInPhone::HideAllOptions(ObjectRef OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray, OptionPulse::kPhoneShrinkTo);
}

// ---- result pages ----

void ChattingInPhone::NextButtonPressed() { PhoneExit::CollectReward(kCash); }

void ChattingInPhone::ContinueButtonPressed() { PhoneExit::Reload(); }

void ChattingInPhone::RetryButtonPressed() {
    BeforeRetry();
    // Takes back the rise made at stage 1, so Init loads the same record: with record 2 the
    // counter went to 3 and returns to 2. Init also clears the answered marks, so the next first
    // answer raises it again.
    ChangeCounter(-1);
    SaveGame();
    Init();
}

// Switches the pages only; unlike the end of ShowFirst, neither this nor SHowLF sends analytics.
void ChattingInPhone::ShowLC() {
    SetShown(ChattingParent, false);
    SetShown(LC_Page, true);
    SetShown(LF_Page, false);
}

void ChattingInPhone::SHowLF() {
    SetShown(ChattingParent, false);
    SetShown(LF_Page, true);
    SetShown(LC_Page, false);
}

ENG_REFLECT_IMPL(ChattingInPhone, eng::Behaviour,
                 ENG_FIELDS(PhoneInteractionReff, ChattingParent, TypingText, LC_Page, LF_Page, MainTitle,
                            MainTitleText, FriendNameTxt, OptionsArray, FriendMessages, MyMessages, FriendMessageText,
                            ReplyMessageText, ReplyButtonText_1, ReplyButtonText_2, StageTable),
                 ENG_METHODS(Init, FirstOptionClick_1, FirstOptionClick_2, FirstOptionClick_3, FirstOptionClick_4,
                             FirstOptionClick_5, SecondOptionClick_1, SecondOptionClick_2, SecondOptionClick_3,
                             SecondOptionClick_4, SecondOptionClick_5, HideAllOptions, NextButtonPressed,
                             ContinueButtonPressed, RetryButtonPressed, ShowLC, SHowLF))
