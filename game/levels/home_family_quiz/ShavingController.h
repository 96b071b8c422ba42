// The shaving level: the boss phones; after the call the view cuts to the boss with a moustache and
// the player moves the trimmer (`DragTrimmer`) over it while the moustache's eraser (`HairCut`)
// fades what lies under it. Won at 98 % shaved, or earlier by Done, offered from 70 %. No fail.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/levels/common/LevelScript.h"

class ShavingController : public LevelScript {
public:
    static eng::Ref<ShavingController> Instance;

    ObjectRef CallButton, BossMainText;
    ObjectList MustachGameobject;
    ObjectRef Trimmer, HelpImage, ShaveText, DoneButton, BossMustachObj;
    eng::Ref<eng::UiImage> FillAmount;  // its parent is the whole progress display
    eng::Ref<eng::Text> FillText;
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    void ShowTapToStart();
    void ShowGameView();
    void TapToStartClick();
    eng::Task StartNow();

    // The eraser's shaved share (above 0).
    void CheckProgress(float prog);
    void DoneButtonClick();

    ENG_REFLECT(ShavingController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "OptionsArray"}; }

private:
    void SetProgressShown(bool shown);
};
