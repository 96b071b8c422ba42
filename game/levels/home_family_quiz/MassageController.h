// The massage level: the boss phones, takes his place, an undressed boss drops in and the player,
// as a pair of massaging hands (`DragMassage`), rubs the mark on him (`MassageClean`) until 80 % is
// gone. A cut-scene follows; for a rewarded video the player may find out more and then complain to
// HR or take a massage, each with its cut-scene. Every road ends won, through `ShowLevelComplete`
// (the find-out panel's decline included). With the direct-upgrade flag set the closet opens in
// place of the walk or the call.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Task.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/levels/office/ScrubReportController.h"

namespace eng {
class TimelinePlayer;
}

class MassageController : public ScrubReportController {
public:
    static eng::Ref<MassageController> Instance;

    ObjectRef CallButton, BossMainText;
    ObjectRef NudeBoss, MassageCharacter;
    ObjectRef FindOutButtons;
    eng::Ref<eng::TimelinePlayer> PlayableDir_1;
    std::vector<std::shared_ptr<eng::TimelineAsset>> AllPlayables;  // [1] find out, [2] HR, [3] massage
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    void ShowGameView();

    // The brush at 80 %: the cut-scene after the massage.
    void ScrubCompleted() override;
    void ShowTimelineAnim();

    // ---- after the massage ----
    void ShowFindOutBtns();
    void FindOutButtonClicked();
    void ShowFindOutAnimation();
    void ComplainToHrBtnClick(ObjectRef OtherButton);
    void TakeMassageBtnClick(ObjectRef OtherButton);
    eng::Task StartComplainToHr();
    eng::Task StartTakeMassage();
    void ShowLevelComplete();

    ENG_REFLECT(MassageController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "PaintImage", "DoneButton"}; }

private:
    void Answer(const ObjectRef& OtherButton, eng::Task outcome);
    eng::Task PlayAnswer(int index);
};
