// The comment-reply level: after the boss's call the camera turns to the customers' comments, shown
// one at a time with a panel of two replies. A good reply earns a tick, a reaction and one more on
// the happy counter; after the last comment more than one good reply wins. Each reply button calls
// both handlers; a panel takes one scored reply per showing.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/levels/common/LevelScript.h"
#include "game/levels/common/ReplyLatch.h"

class CommentsController : public LevelScript {
public:
    static eng::Ref<CommentsController> Instance;

    ObjectRef CallButton, BossMainText;
    ObjectList ResultMarks;            // per comment: child 0 the tick, child 1 the cross
    ObjectRef CustomerSpeakParentObj;  // child k: the bubble of comment k+1
    ObjectRef ResultMarksParent;
    eng::Ref<eng::Text> AnswersText;  // the happy counter: the bare count
    ObjectList ReplyCorrectText, ReplyWrongText;
    ObjectRef OtherButtonReff;
    int CustomerIndex = 1;  // 1-based
    int HappyCustomers = 0;
    std::vector<int> AnswersStatus{0, 0, 0};
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLevel();
    void BossCalling();
    virtual void LiftTheCall();
    virtual eng::Task LiftTheCallNow();

    eng::Task CharDone_1(float time);
    void GiveReplayToCustomer1(ObjectRef OtherButton);
    void GiveReplayToCustomer2(int status);
    eng::Task CustomerMove(int status);
    eng::Task HideAllOptions();
    void MoveCharacter(int Index);
    void TriviaClosePopupClick();

    ENG_REFLECT(CommentsController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "OtherButtonReff"}; }
    // The common end of both openings: the camera on the comments, the first comment, the marks.
    eng::Task OpenComments(double afterFade);

private:
    eng::GameObject* CurrentPanel();
    ReplyLatch latch_;
};
