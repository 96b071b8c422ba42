// The homework level: the boss phones; after the call the camera moves to a homework sheet of three
// sums, shown one at a time, each answered on a number keypad (`questionControl`) with a tick or a
// cross at once. A results board then lists the answers; two or three right pass, otherwise the
// level is lost.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/fx/WorldLabel.h"
#include "game/levels/common/LevelScript.h"

class HomeworkController : public LevelScript {
public:
    static eng::Ref<HomeworkController> Instance;

    ObjectRef CallButton, BossMainText;
    ObjectList HomeWorkQuestions;  // the question boards, shown one at a time
    ObjectList TickMarks, WrongMarks;
    ObjectRef ConfiteeEffect, QuestionsParent, DoneEquations, DoneButton, QuestionCountImage, ResultsObject;
    ObjectRef ohNoImage, HappyImage, MathsPass, MathsFail, CorrectWrongParent;
    std::vector<int> CorrectAnswers{0, 0, 0};
    std::vector<int> EnteredAnswers{0, 0, 0};
    std::vector<eng::Ref<eng::WorldLabel>> EnteredAnswersCorrection;  // child 0 a tick, child 1 a cross
    eng::Ref<eng::WorldLabel> QuestionCount;
    int CurrentQuestion = 1;
    int TotalCorrectAnswer = 0;
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();

    // Enter on the current board's keypad with its number.
    void AnswerEntered(int number);
    void HideQuestion();
    void GetResultsBtn();
    eng::Task ShowFinalAnim();

    ENG_REFLECT(HomeworkController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "OptionsArray"}; }

private:
    void ShowCount();
};
