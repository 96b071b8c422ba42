// The cake level: a timeline story in three sub-scenes (`Group1` the story, `Group2` the cutting,
// `Group3` the serving). The story pauses for the tap, leads to the cutting, and the serving scene
// ends the level as won. Two answer handlers end it won too, should a panel offer them.
#pragma once

#include "game/levels/home_family_quiz/CakeLevel.h"

class CakeController : public CakeLevel {
public:
    static eng::Ref<CakeController> Instance;

    ObjectRef BossAskingText;
    ObjectRef Group1, Group2, Group3;
    ObjectRef Effect1, Effect2;

    void Awake() override;
    void Start() override;

    eng::Task StartLevel();
    void StopTimelinePlayer();
    void TapToStartClick();
    void CakeCuttingEnd();
    eng::Task CakeCuttingPiecesCompleted() override;
    void CakeCuttingLC();
    void BoatBtnClick(ObjectRef OtherButton);
    void BeachBtnClick(ObjectRef OtherButton);
    eng::Task ShowBoat();
    eng::Task ShowBeach();

    ENG_REFLECT(CakeController)

protected:
    // No step reads the markers or shows a panel.
    std::vector<std::string> OptionalFields() const override { return {"AllPositions", "OptionsArray"}; }
};
