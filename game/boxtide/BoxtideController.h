// The office level that carries the room game: the boss calls 2 s after the start, and when the
// call is over the view switches to the room game's camera, which has been running the room since
// the level was created. The room's end opens the result page; the level cannot be lost.
#pragma once

#include "game/levels/common/LevelScript.h"

class BoxtideController : public LevelScript {
public:
    static eng::Ref<BoxtideController> Instance;

    ObjectRef CallButton, BossMainText;
    ObjectRef CameraReff;  // the room game's camera
    ObjectRef HelpText;

    void Awake() override;
    void Start() override;

    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    void ShowGameView();

    ENG_REFLECT(BoxtideController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"OptionsArray"}; }
};
