// The player's own job interview on a laptop video call. The application form pops up, the call
// comes in on the laptop, and the interviewer `BossNumber` speaks a line after each answer. The
// answer buttons' bindings choose the layout: two stages (`Answer1_*`, then `Answer2_*`), or three
// whose middle stage makes Zoda dance (`Answer_1` / `Answer_3`, both `Answer_4`, then `Answer_2` /
// `Answer_2N`). Every path ends won; the HUD never shows. Opens after the walk gate with the call.
#pragma once

#include <string>
#include <vector>

#include "game/levels/common/LevelScript.h"

namespace eng {
class Text;
}

class GiveInterviewController : public LevelScript {
public:
    static eng::Ref<GiveInterviewController> Instance;

    ObjectList BossTextArray;
    ObjectRef CallButton, ApplyForJobUI, JobTitleUI, CallingInLaptop, InterviewGuyParent, BossProfilePics, CameraObject;
    std::vector<AnimatorRef> BossAnimators;
    AnimatorRef PlayerObject;
    std::vector<std::string> JobTitleString;
    eng::Ref<eng::Text> JobTitle;
    int BossNumber = 1;
    ObjectRef RunObjTemp;  // the walk, while it runs

    void Awake() override;
    void Start() override;
    void Update() override;

    eng::Task StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    void ShowBossText(int index, bool show);
    void HideAllOptions(ObjectRef OtherButton);

    void Answer1_1(ObjectRef OtherButton);
    void Answer1_2(ObjectRef OtherButton);
    void Answer2_1(ObjectRef OtherButton);
    void Answer2_2(ObjectRef OtherButton);
    void Answer_1(ObjectRef OtherButton);
    void Answer_2(ObjectRef OtherButton);
    void Answer_2N(ObjectRef OtherButton);
    void Answer_3(ObjectRef OtherButton);
    void Answer_4(ObjectRef OtherButton);

    eng::Task Show1_1();
    eng::Task Show1_2();
    eng::Task Show2_1();
    eng::Task Show2_2();
    eng::Task Show_1();
    eng::Task Show_3();
    eng::Task Show_4(int dance);
    eng::Task Show_2();
    eng::Task Show_2N();

private:
    // The common feedback of every answer, then its sequence.
    void Answer(const ObjectRef& OtherButton, eng::Task sequence);
    // `ShowBossText(k, true)` and the interviewer in use cross-fading to "Talk".
    void InterviewerLine(int k);
    AnimatorRef Interviewer() const;
    // The common shape of the answer sequences: 1 s, interviewer line `line`, then after 1.5 s
    // panel `panel`, or after `wait` the level complete.
    eng::Task LineThenPanel(int line, int panel);
    eng::Task LineThenComplete(int line, double wait);
    static void LevelComplete();

    ENG_REFLECT(GiveInterviewController)
};
