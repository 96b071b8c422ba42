// The walk-and-catch level: Zoda walks into the office, and after the tap the player steers her by
// dragging (the walker: `MoveCharacterMouse_Sleep`, `Player_JoystickControlls`) into sleeping
// employees; each catch shows a 3.5 s close-up with the employee's speech, steering off, and the
// close-up of the catch that reaches `RequiredCount` ends in the win.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

class FindSleepingEmployees : public LevelScript {
public:
    static eng::Ref<FindSleepingEmployees> Instance;

    ObjectList TickMarks;
    ObjectRef MyCamera, PlayerParent, Effect1, Effect2, TutorialImage, ResultsParent;
    glm::vec3 CamInitialPos{0.0f}, CamInitialAngle{0.0f};
    bool JoystickActivated = false;
    bool _isRotating = false;
    int CatchCount = 0;
    int RequiredCount = 4;

    void Awake() override;
    void Start() override;
    void ShowTapToStart();
    void TapToStartClick();
    eng::Task StartLevel();
    void AnimationDone();
    // The walker's sensor met a sleeping employee (`single`: tag "Employee", else a pair).
    void Catch(eng::GameObject& hit, bool single);
    eng::Task ShowCamBack(ObjectRef hit);

    ENG_REFLECT(FindSleepingEmployees)

protected:
    std::vector<std::string> OptionalFields() const override { return {"OptionsArray"}; }
};
