// What the two car-painting levels share, whole: the paint stage (the level's own camera, the
// palette and its sliding tab, the sprays, Done after 10 s), the tyre-pump stage (the camera sent
// to each tyre, the held pump button counting to a perfect 80..100 or a poor pump, the last view)
// and the running level the spray gun, the turntable and the pump button act on. Each level adds
// its opening and its closing sequence `Showresult`; neither can be lost.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Task.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/levels/common/LevelScript.h"

class CarPaintingLevel : public LevelScript {
public:
    // The pump counter's gain per second of frame time; at most one step a frame.
    static constexpr float kCountRate = 75.0f;
    static constexpr int kPerfectFrom = 80, kPerfectTo = 100, kFullCount = 120;

    ObjectRef BossMainText;
    ObjectList AllSprayParent, ColorButtonsParent;
    ObjectList PumpingPositions;  // [0..3] the tyres, [4] the last view
    std::vector<AnimatorRef> AllPumpingObjects;
    std::vector<eng::Ref<eng::MeshRenderer>> AllTyres;  // blend shape 0 inflates, 0..120
    ObjectRef MyCamera, SelectColorParent, SelectColorBtn, DoneBtn;
    ObjectRef StageParent, TapAndHold, ohNo, Happy, Meter, Pointer;
    ObjectRef BossCar, BossCarParent, BossInCar, HelpImage;
    bool StartCounting = false;
    int CountNumber = 0;
    int PositionIndex = 0;  // 0 before the pump stage, 1..4 the tyre, 5 the last view
    float CountTime = 0.0f;
    int temp = 0;
    bool CanPaintCarNow = true;
    eng::Ref<eng::Text> AwesomeText;
    std::vector<std::string> AwesomeStrings;
    ObjectRef RunObjTemp;
    ObjectRef Tyre1, Tyre2;

    // The car-painting level that is running, or null: both levels are tested, the first live one acts.
    static CarPaintingLevel* Running();
    // The gun and the turntable answer the finger: until Done, and not once the tyres are pumped.
    bool Painting() const { return CanPaintCarNow && PositionIndex == 0; }

    void Update() override;

    virtual void StartLevel() = 0;

    // ---- the paint stage ----
    void ShowGameView();
    void ShowPaintBottle(int index);
    void SelectColorBtnClick();
    void ShoeColorBtn();
    void ShowDoneButton();
    void DoneButtonClick();

    // ---- the pump stage ----
    void MoveToPosition(int index);
    void TweenComp_2();
    void PressPump();
    void ReleasePump();
    eng::Task TyreResults();

    virtual eng::Task Showresult() = 0;

    ENG_REFLECT(CarPaintingLevel)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "OptionsArray"}; }
    // The closing sequence's first steps in both levels: the player watches, 0.2 s, the gauge and
    // the pump button go and the boss is delighted.
    eng::Task BeginClosing();
    // The closing shot both levels end on: the boss in his car, the player beside it, the camera at
    // marker 3 with a field of view of 60, the front wheels steered.
    void PlaceClosingShot();

private:
    void CountPump();
    eng::Animator* PumpAt(int index) const;
};
