// The boss's trivia: three spoken questions, each with a panel of two answers. Two or three right
// answers win (confetti, then the trivia reward); fewer open the trivia fail page. No call, no tap:
// play starts at once (after the walk when one is due). One template for every trivia asset.
// Each panel takes one answer per showing: a second tap during the pulse is ignored.
// Voices are placeholder tones: the clip lists hold one tone frequency per clip.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

namespace eng {
class Text;
}
class SoundSource;

class TriviaController_1 : public LevelScript {
public:
    static eng::Ref<TriviaController_1> Instance;

    ObjectRef CallButton, BossMainText;
    ObjectList ResultMarks;
    ObjectRef CustomerSpeakParentObj, ResultMarksParent, TriviaText, TickMark, CrossMark, AnimateBar, CloseButton;
    eng::Ref<eng::Text> AnswersText;
    ObjectRef OtherButtonReff;
    int32_t CustomerIndex = 1;
    int32_t HappyCustomers = 0;
    std::vector<int32_t> AnswersStatus = std::vector<int32_t>(3, 0);
    eng::Ref<SoundSource> MainAudioSource;
    std::vector<float> AudioClips_Questions, AudioClips_Correct, AudioClips_Wrong;
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartLevel();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    eng::Task CharDone_1();
    void MoveCharacter(int Index);
    void GiveReplayToCustomer1(ObjectRef OtherButton);
    void GiveReplayToCustomer2(int status);
    eng::Task CustomerMove(int status);
    eng::Task HideAllOptions();
    void TriviaClosePopupClick();

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "OtherButtonReff"}; }

private:
    void PlayClip(const std::vector<float>& clips, const char* list);

    // The panel that has taken its answer in this showing, and whether the tap that is being
    // handled was that answer (the second handler of a button follows the first).
    eng::GameObject* answeredPanel_ = nullptr;
    bool answerAccepted_ = false;

    ENG_REFLECT(TriviaController_1)
};
