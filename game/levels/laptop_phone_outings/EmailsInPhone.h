// The e-mail app's page: an inbox that takes one more mail per visit while the current level
// releases more, mails that stay disabled once opened, a junk button back to the inbox and a
// reply with two answers, each leading 1.5 s later to the page whose Next pays 100 cash.
// Limits: no lost outcome; the second result page is only ever hidden.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

class EmailsInPhone : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    static constexpr int kCash = 100;
    static constexpr int kEmailSlot = 3;

    ObjectRef EmailsBarParent;
    ObjectRef EmailOpenDataParent;
    std::vector<int> EmailPositionsData;
    ObjectList JunkReplyParent;
    ObjectList OptionsArray;
    ObjectRef LC_Page, LF_Page;

    void OnEnable() override;

    void OpenEmailPage();
    void openEmail(int Index);
    void JunkBtnClick();
    void ReplyBtnClick(int Index);
    void FirstOptionClick_1(ObjectRef OtherButton);
    void SecondOptionClick_1(ObjectRef OtherButton);
    eng::Task sendEmail_Complete();
    eng::Task sendEmail_False();
    void HideAllOptions(ObjectRef OtherButton);
    void NextButtonPressed();
    void ContinueButtonPressed();

private:
    eng::Task ShowSent();

    ENG_REFLECT(EmailsInPhone)
};
