// The office-dog prank: a skateboard for the boss (he rides off: lost) or the office dog, which
// chases him round the office and leads on; then a bomb on his chair (a firecracker: won) or glue
// (lost). Opens with the tap to start and keeps a retry checkpoint. The dog is the level's own, with
// its own animator.
#pragma once

#include <cstdint>

#include "game/levels/common/PrankLevel.h"

class DogPrankController : public PrankLevel {
public:
    static eng::Ref<DogPrankController> Instance;
    static int32_t LevelProgressIndex;  // survives reloads, never saved

    ObjectRef GlueAnim, Skateboard, Bomb, DogBarkSound, FallSound;
    AnimatorRef DogAnimReff;

    void Awake() override;
    void Start() override;
    void ShowTapToStart();
    void AdjustAllPositions();
    void StartLevel();

    void AddSkateBoardBtnClick(ObjectRef OtherButton);
    void AddDogBtnClick(ObjectRef OtherButton);
    void AddBombBtnClick(ObjectRef OtherButton);
    void AddGlueBtnClick(ObjectRef OtherButton);

    eng::Task LiftTheCallNow();
    eng::Task ShowSkateboard();
    eng::Task ShowDog();
    eng::Task AddBomb();
    eng::Task AddGlue();
    eng::Task ShowOptions2_Retry();

private:
    ObjectRef Dog() const;
    // The player to the chair (marker 23, y -54) or back to her place (marker 1, y -90) in 0.15 s.
    void PlayerToChair(bool there);

    ENG_REFLECT(DogPrankController)
};
