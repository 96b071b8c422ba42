// The sneak-a-kiss level: after the boss's phone call the player holds the press target (`KissNow`)
// to kiss Edward while the boss sits at his desk and now and then turns to look. Each kiss beat (an
// event of the player's kiss clip, through `PlayerHoldingObjects.IncreaseKissFillValue`) fills the
// kiss meter by 2; at 100 the level is won and boss model 5 is saved. The boss's looks come from
// his own clip's events (`BossNewScript`); a press while he looks only flashes the danger sign.
// With the direct-upgrade flag set the office view opens in place of the call. No losing path.
#pragma once

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

namespace eng {
class Text;
class UiImage;
}  // namespace eng

class KissingController : public LevelScript {
public:
    static eng::Ref<KissingController> Instance;

    ObjectRef CallButton, BossMainText, DangerImage, CameraReff, TapToEat, FillParent, Effect1, Effect2;
    bool PlayerCanEat = true;
    bool BossLooking = false;  // written only by the boss's look events
    AnimatorRef EdwardAnim;
    eng::Ref<eng::UiImage> FillImage;
    eng::Ref<eng::Text> FillText;
    float KissValueIncrease = 0.0f;
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    void ShowGameView();
    // One kiss beat: +2 on the meter, the win at 100 (beats past it repeat the win steps, which
    // change nothing: only the first level end counts).
    void IncreaseKissValue();

protected:
    // The kiss has no answer panels.
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "OptionsArray"}; }

    ENG_REFLECT(KissingController)
};
