// The babysitting level: the boss phones; after the call the office goes and two sub-scenes play,
// first with the boss's son, then with his daughter. The son's answers both lead on (his reaction
// differs); the daughter's answer wins or loses; her scene may also offer a surprise, shown for a
// rewarded video (won at its end) or declined (lost).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/levels/common/LevelScript.h"

namespace eng {
class TimelinePlayer;
}

class BabySitController : public LevelScript {
public:
    static eng::Ref<BabySitController> Instance;

    ObjectRef Group1, Group2;  // the son's and the daughter's sub-scenes
    ObjectRef SonSpeakText, SonSpeakText2, DaughterSpeakText;
    ObjectRef CallButton, BossMainText;
    ObjectRef WouldLoveToText, LeaveMeText, JustLikeDadText, ThanksText;
    ObjectRef KissingObj;
    eng::Ref<eng::TimelinePlayer> PlayableDir_1, PlayableDir_2;
    // [1] the son's reaction to "just like dad", [2] the daughter's scene, [3] the surprise.
    std::vector<std::shared_ptr<eng::TimelineAsset>> PlayableAssets;
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    void ShowTapToStart();
    // Called by the end of the call: the level's start is reported a second time here.
    void TapToStartClick();
    eng::Task StartNow();

    // ---- the timelines' signals ----
    void ShowSonText();
    void ShowFirstOptions();
    void ShowDaughterText();
    void ShowSonText2();
    void ShowSecondOptions();
    void ShowDaughterText_1();
    void ShowSupriseButtons();
    void ShowLC();

    // ---- the answers ----
    void JustLikeDadBtnClick(ObjectRef OtherButton);
    void ThanksBtnClick(ObjectRef OtherButton);
    void LoveToBtnClick(ObjectRef OtherButton);
    void LeaveMeBtnClick(ObjectRef OtherButton);
    void FindOutBtnClick();
    void MissOutBtnClick();

    eng::Task ShowAngry();
    eng::Task ShowThanks();
    eng::Task ShowLove();
    eng::Task ShowLeaveMe();

    ENG_REFLECT(BabySitController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "AllPositions"}; }

private:
    void Answer(const ObjectRef& OtherButton, eng::Task outcome);
    // The son's scene gives way to the daughter's.
    void ToDaughtersScene();
};
