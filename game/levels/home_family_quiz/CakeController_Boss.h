// The boss storyline's cake level: a timeline story with one answer stage, celebrate or get out,
// each with its cut-scene. The cutting mini-game (`MiniGameObject`) ends the level as won 1 s after
// the last line or Done; a signal of the get-out scene ends it as lost.
#pragma once

#include <memory>

#include "engine/timeline/TimelineAsset.h"
#include "game/levels/home_family_quiz/CakeLevel.h"

class CakeController_Boss : public CakeLevel {
public:
    static eng::Ref<CakeController_Boss> Instance;

    ObjectRef MiniGameObject, GetOutSound;
    std::shared_ptr<eng::TimelineAsset> Playable_2, Playable_3;  // celebrate, get out
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;

    eng::Task StartLevel();
    void PauseNow();
    void TapToStartClick();
    void ShowFirstOptions();
    void CelebrateClick(ObjectRef OtherButton);
    void GetOutClick(ObjectRef OtherButton);
    eng::Task ShowCelebrate();
    eng::Task ShowGetOut();
    void CakeCuttingEnd();
    eng::Task CakeCuttingPiecesCompleted() override;
    void CakeCuttingLC();
    void CakeCuttingLF();

    ENG_REFLECT(CakeController_Boss)

protected:
    // No step reads the markers; the walk exists only while it is due.
    std::vector<std::string> OptionalFields() const override { return {"AllPositions", "RunObjTemp"}; }

private:
    eng::Task PlayAfter(std::shared_ptr<eng::TimelineAsset> asset, bool getOut);
};
