// The beach outing: in sub-scenes of its own, the boss asks the player where to go; the boat or
// the beach plays its sub-scene and the level is won either way, 3 s after the answer.
#pragma once

#include "game/levels/common/LevelScript.h"

namespace eng {
class TimelinePlayer;
}

class BeachController : public LevelScript {
public:
    static eng::Ref<BeachController> Instance;

    ObjectRef BossAskingText, Group1, Group2, Group3;
    eng::Ref<eng::TimelinePlayer> PlayableDir;

    void Awake() override;
    void Start() override;

    void ShowTapToStart();
    void TapToStartClick();
    eng::Task StartLevel();
    void BoatBtnClick(ObjectRef OtherButton);
    void BeachBtnClick(ObjectRef OtherButton);
    eng::Task ShowBoat();
    eng::Task ShowBeach();
    void PlayTimelinePlayer();
    void StopTimelinePlayer();

    ENG_REFLECT(BeachController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"AllPositions"}; }

private:
    eng::Task ShowPlace(ObjectRef group);
};
