/*
 * Drives a quiz as a loop between clicks and a delayed call. Enabling the component shows the
 * panel at `index`; a click goes through `Answer`, which moves `index` and one counter on, and
 * `HideAllOptions` schedules `ShowNextQuestion` again. Once `index` reaches `TotalQuestions`, that
 * same method shows the results instead of a panel. Closing hands control back to
 * `StartingMiniGame`, whose walk then goes on.
 */
#include "game/progression/walk/Midpath_Questions.h"

#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/SoundManager.h"
#include "game/core/services/MyAdsManager.h"
#include "game/progression/walk/StartingMiniGame.h"

namespace {
void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ButtonSound() {
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}

// An index outside the list gives null, which `SetShown` ignores, so a list shorter than
// `TotalQuestions` shows nothing for that entry instead of reading past its end.
eng::Ref<eng::GameObject> At(const std::vector<eng::Ref<eng::GameObject>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : nullptr;
}
}  // namespace

void Midpath_Questions::OnEnable() { ShowNextQuestion(); }

void Midpath_Questions::ShowNextQuestion() {
    SetShown(TickParent, true);
    for (const ObjectRef& panel : QuestionsParent) SetShown(panel, false);
    if (index < TotalQuestions) {
        const ObjectRef panel = At(QuestionsParent, index);
        SetShown(panel, true);
        latch_.Rearm(panel.Get());
        return;
    }
    SetShown(ResultsParent, true);
    // Strictly less: 2 against 3 shows entry 1, while 3 against 2 shows entry 0.
    const bool second = Answered1 < Answered2;
    SetShown(At(YourPersonalityObj, 1), second);
    SetShown(At(YourPersonalityObj, 0), !second);
    SetShown(TickParent, false);
}

void Midpath_Questions::AnswerClick_1(ObjectRef OtherBtn) { Answer(OtherBtn, Answered1); }

void Midpath_Questions::AnswerClick_2(ObjectRef OtherBtn) { Answer(OtherBtn, Answered2); }

void Midpath_Questions::Answer(const ObjectRef& OtherBtn, int& counter) {
    // Asked before anything changes, so a refused click leaves the tick, `index` and both counters
    // as they were.
    if (!latch_.Accept(OtherBtn ? OtherBtn->Parent() : nullptr)) return;
    // The tick needs `index` before it moves on: the first answer marks entry 0, then `index`
    // becomes 1, which `ShowNextQuestion` reads a second later.
    SetShown(At(TickMarks, index), true);
    ++index;
    ++counter;
    HideAllOptions(OtherBtn);
    ButtonSound();
}

void Midpath_Questions::HideAllOptions(ObjectRef OtherButton) {
    OptionPulse::Pulse(OtherButton);
    SetShown(OtherButton, false);
    // The method is looked up by its name, so renaming it means changing this string too.
    Invoke("ShowNextQuestion", 1.0f);
}

void Midpath_Questions::ResultsBtnClick() {
    // The callback may run after this component is gone, so it holds a `Ref` and tests it before
    // use.
    const eng::Ref<Midpath_Questions> self = this;
    MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(MyAdsManager::RVLocations::personality_test_reveal, [self] {
        if (self) self->Revealed();
    });
}

void Midpath_Questions::Revealed() {
    SetShown(RevealBtn, false);
    SetShown(MissBtn, false);
    SetShown(OkayBtn, true);
    SetShown(BlurImage, false);
    ButtonSound();
}

void Midpath_Questions::CloseBtnClicked() {
    if (StartingMiniGame::Instance) StartingMiniGame::Instance->MakePlayerSpeedRevert();
    if (GameManager::Instance) SetShown(GameManager::Instance->Midpath_PersonalityTest_Object, false);
    ButtonSound();
    MyAdsManager::ChangeUIState(MyAdsManager::GameUIState::HOME);
}

ENG_REFLECT_IMPL(Midpath_Questions, eng::Behaviour,
                 ENG_FIELDS(QuestionsParent, TotalQuestions, index, Answered1, Answered2, TickMarks, TickParent,
                            ResultsParent, YourPersonalityObj, BlurImage, RevealBtn, MissBtn, OkayBtn),
                 ENG_METHODS(ShowNextQuestion, AnswerClick_1, AnswerClick_2, HideAllOptions, ResultsBtnClick,
                             CloseBtnClicked))
