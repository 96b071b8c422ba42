// One question set of the walk's personality test: two-answer questions one after the other, a
// tick per answer, then the result of the majority (a tie gives the first) behind a blur that a
// rewarded video removes. The result changes nothing and is not saved. A panel takes one answer
// per showing: the chosen button stays live through its pulse, and a second tap would skip a
// question.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/levels/common/ReplyLatch.h"

class Midpath_Questions : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;

    std::vector<ObjectRef> QuestionsParent;  // one panel per question, two answer buttons each
    int TotalQuestions = 0;
    int index = 0;
    int Answered1 = 0, Answered2 = 0;
    std::vector<ObjectRef> TickMarks;
    ObjectRef TickParent;
    ObjectRef ResultsParent;
    std::vector<ObjectRef> YourPersonalityObj;  // [0] mostly first answers, [1] mostly second
    ObjectRef BlurImage, RevealBtn, MissBtn, OkayBtn;

    void OnEnable() override;
    void ShowNextQuestion();
    void AnswerClick_1(ObjectRef OtherBtn);
    void AnswerClick_2(ObjectRef OtherBtn);
    void HideAllOptions(ObjectRef OtherButton);
    void ResultsBtnClick();
    void CloseBtnClicked();

    ENG_REFLECT(Midpath_Questions)

private:
    void Answer(const ObjectRef& OtherBtn, int& counter);
    void Revealed();
    ReplyLatch latch_;
};
