// The sad boss: he sits crying because his wife left him. The player helps him (then comforts him
// with one of three answers) or ignores him (lost). "I will find a new girlfriend" and "she did not
// deserve you" win; "they are not wrong" loses. Opens with the tap to start after the walk gate.
// Limits: the chosen answer stays live through its pulse (the level end still counts once).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

class SadController : public LevelScript {
public:
    static eng::Ref<SadController> Instance;

    ObjectRef WifeLeftText, BossCryingSource, SheDidntDeserveText, WillFindNewGirlText, IKnowItText;
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartLevel();
    void ShowTapToStart();
    void TapToStartClick();

    // ---- answers ----
    void HelpHim(ObjectRef OtherButton);
    void IgnoreHim(ObjectRef OtherButton);
    void IWillFineGF(ObjectRef OtherButton);
    void SheDontDeserve(ObjectRef OtherButton);
    void TheyAreNotWrong(ObjectRef OtherButton);

    // ---- sequences ----
    eng::Task StartNow();
    eng::Task HelpNow();
    eng::Task IgnoreNow();
    eng::Task FindGFNow();
    eng::Task DeserveNow();
    eng::Task NotWrong();

    ENG_REFLECT(SadController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp"}; }

private:
    void Answer(const ObjectRef& OtherButton, eng::Task outcome);
    // The second stage's answer bubble, the boss hearing it and the camera's glide: 4.6 s.
    eng::Task SayAnswer(ObjectRef answer);
    // The winning close of `FindGFNow` and `DeserveNow`, spoken with `answer`.
    eng::Task Comfort(ObjectRef answer);
};
