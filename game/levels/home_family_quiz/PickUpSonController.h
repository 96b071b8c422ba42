// The pick-up level: after the boss's call the camera travels to a group of candidates and the
// player, holding a picture (`pickChar`: a kid, a dog or a trainer), taps the candidate it shows.
// The second candidate is always the right one: it wins, any other loses, 4.5 s after the tap.
// The candidates' relays (`ClickOnKid`) report the tap; their colliders are off until the travel
// ends and again from the tap on, so one tap decides.
#pragma once

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

enum class PickCharacter { Kids = 0, Dog = 1, Triner = 2 };

class PickUpSonController : public LevelScript {
public:
    static eng::Ref<PickUpSonController> Instance;

    ObjectRef CallButton, BossMainText;
    ObjectList KidsArray;  // the candidates in `KidIndex` order
    ObjectRef SelectSonText, BossSpeechCorrect, BossSpeechWrong;
    PickCharacter pickChar = PickCharacter::Kids;
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    eng::Task ChildChoosed(int ChildIndex);
    void ShowLC();
    void ShowLF();

    ENG_REFLECT(PickUpSonController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "OptionsArray"}; }

private:
    void SetCandidatesTappable(bool tappable);
};
