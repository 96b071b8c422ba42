// The choose-a-dog level: a group of dogs waits; after the tap to start the player taps one. It walks
// forward, the camera follows, the player reacts, and the choice is saved as the player's dog
// (`DogSelected`, 1-based), which the dog-training level shows. Every dog wins, 4.8 s after the tap;
// the first tap decides, since every dog's collider goes off at once.
#pragma once

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

class SelectDogController : public LevelScript {
public:
    static eng::Ref<SelectDogController> Instance;

    ObjectRef CallButton, BossMainText;  // declared: this level has no call
    ObjectList DogsArray;                // the dogs in `DogIndex` order
    ObjectRef SelectSonText, ArrowsParent;

    void Awake() override;
    void Start() override;
    void ShowTapToStart();
    void TapToStartClick();
    eng::Task LiftTheCallNow();
    eng::Task DogChoosed(int ChildIndex);
    void StartLevel();

    ENG_REFLECT(SelectDogController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"CallButton", "BossMainText", "OptionsArray"}; }

private:
    void SetDogsTappable(bool tappable);
};
