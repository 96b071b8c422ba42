// The chat app's page and the conversation engine the dating and video-call pages share: a
// scripted conversation from the home screen's records, picked by the app's saved counter; the
// contact writes, the player answers with one of two buttons per panel, the app's stage table says
// which lines follow and where the conversation ends, won or lost. The first answer consumes the
// conversation (the counter moves and is saved); Next on the won page pays 100 cash and reloads,
// Retry on the lost page plays the same record again. The dating and video-call pages change what
// the hooks below do.
// Limits: a conversation the table has no cell for takes its first answer and shows nothing more.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "game/core/services/MyAnalyticsManager.h"
#include "game/levels/laptop_phone_outings/AllMessagesTexts.h"
#include "game/levels/laptop_phone_outings/PhoneStageCell.h"

class PhoneInteractionScript;

class ChattingInPhone : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using ObjectList = std::vector<ObjectRef>;
    using TextList = std::vector<eng::Ref<eng::Text>>;

    static constexpr int kPanels = 5;
    static constexpr int kCash = 100;
    static constexpr float kScrollSeconds = 1.0f;

    eng::Ref<PhoneInteractionScript> PhoneInteractionReff;
    ObjectRef ChattingParent;
    ObjectRef TypingText;
    ObjectRef LC_Page, LF_Page;
    ObjectRef MainTitle;
    eng::Ref<eng::Text> MainTitleText;
    eng::Ref<eng::Text> FriendNameTxt;
    ObjectList OptionsArray;
    ObjectList FriendMessages, MyMessages;
    TextList FriendMessageText, ReplyMessageText;
    TextList ReplyButtonText_1, ReplyButtonText_2;
    std::vector<std::string> FriendMessageString, ReplyMessageString_1, ReplyMessageString_2;
    bool CompleteBool = false;
    bool WeStartFirst = false;
    // The app's stage table, as content writes it.
    std::vector<PhoneStageCell> StageTable;

    void OnEnable() override;

    void Init();
    eng::Task ShowFirst(int ButtonNumber, int MyReplyObjIndex, int MyReplyStringIndex, int FriendReplyObjIndex,
                        int FriendReplyStringIndex, int QuestionsIndex, bool showStatus, int time);

    void FirstOptionClick_1(ObjectRef OtherButton);
    void FirstOptionClick_2(ObjectRef OtherButton);
    void FirstOptionClick_3(ObjectRef OtherButton);
    void FirstOptionClick_4(ObjectRef OtherButton);
    void FirstOptionClick_5(ObjectRef OtherButton);
    void SecondOptionClick_1(ObjectRef OtherButton);
    void SecondOptionClick_2(ObjectRef OtherButton);
    void SecondOptionClick_3(ObjectRef OtherButton);
    void SecondOptionClick_4(ObjectRef OtherButton);
    void SecondOptionClick_5(ObjectRef OtherButton);
    void HideAllOptions(ObjectRef OtherButton);

    void NextButtonPressed();
    void ContinueButtonPressed();
    void RetryButtonPressed();
    void ShowLC();
    void SHowLF();

    // The saved counter of this app: conversations consumed, and the record played next.
    int Counter() const;

protected:
    // ---- what the dating and video-call pages change ----
    virtual int Slot() const { return 0; }
    virtual MyAnalyticsManager::PhoneLevelFeature Feature() const {
        return MyAnalyticsManager::PhoneLevelFeature::Chatting;
    }
    virtual const std::vector<AllMessagesTexts>* Records() const;
    // Reading the record: the chat also names the contact.
    virtual void ReadRecord(const AllMessagesTexts& record);
    // `WeStartFirst`: the chat starts with the list already scrolled.
    virtual void StartScrolled();
    // After the reply buttons are labelled, before the save.
    virtual void BeforeSave() {}
    virtual int AnswerTypingSeconds() const { return 1; }
    virtual double AfterContactSeconds() const { return 1.0; }
    virtual void OnPlayerLine(int time) { (void)time; }
    virtual void OnContactLine(int line, int time) {
        (void)line;
        (void)time;
    }
    virtual void OnPanelOpened(int panel) { (void)panel; }
    // The fourth step of an exchange: the chat scrolls to the contact's new bubble.
    virtual void AfterExchange(int friendBubble);
    virtual void BeforeRetry() {}

    void SaveGame() const;
    void ChangeCounter(int by);
    std::optional<int> LastMissionId() const;

private:
    void Answer(int stage, int button, ObjectRef OtherButton);
    void ResetPage();

    // One accepted answer per showing of a panel: a second tap during the pulse is ignored, so the
    // counter and the exchanges move once.
    std::vector<bool> answered_ = std::vector<bool>(kPanels, false);

    ENG_REFLECT(ChattingInPhone)
};
