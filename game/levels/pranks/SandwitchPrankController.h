// The spiked-sandwich prank: the boss is about to eat a sandwich and drink a glass. Salt on the
// sandwich is lost; chilli leads on to the glass, where salt is lost and vinegar is won. An intro
// timeline (`Director`) plays from the level's creation, pauses for the tap (`StopPlayable`) and
// hands over to the game view (`ShowGameView`); the retry checkpoint resumes straight at the glass.
#pragma once

#include <cstdint>

#include "game/levels/common/PrankLevel.h"

class SandwitchPrankController : public PrankLevel {
public:
    static eng::Ref<SandwitchPrankController> Instance;
    static int32_t LevelProgressIndex;  // survives reloads, never saved

    ObjectRef BossSpeakText, SandwitchParent, SandWitchBread, SandWitchPos, GlassOnTable;
    ObjectList HiddenObjects;

    void Awake() override;
    void Start() override;
    void ShowTapToStart();
    void StartLevel();
    void ShowGameView();
    void LiftTheCall();

    void AddSaltBtnClick(ObjectRef OtherButton);
    void AddChilliBtnClick(ObjectRef OtherButton);
    void AddSaltInGlassBtnClick(ObjectRef OtherButton);
    void AddVinegarInGlassBtnClick(ObjectRef OtherButton);

    eng::Task LiftTheCallNow();
    eng::Task ShowAddSalt();
    eng::Task ShowAddChilli();
    eng::Task AddSaltInGlass();
    eng::Task AddVinegarInGlass();
    eng::Task ShowOptions2_Retry();

private:
    // Stage 1 up to the boss's reaction (7.6 s): the bottle, the slice, the bite; boss "Equals" `reaction`.
    eng::Task SpikeTheSandwich(ObjectRef bottle, int reaction);
    // Stage 2's first 3 s: the player at the glass with `bottle`, then the boss drinks ("Equals" `reaction`).
    eng::Task SpikeTheGlass(ObjectRef bottle, int reaction);
    eng::GameObject* DirectorObject() const;

    ENG_REFLECT(SandwitchPrankController)
};
