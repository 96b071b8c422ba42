// The find-the-dog level: an intro timeline stops for the tap to start; after the tap and the rest
// of the intro the player steers her character by dragging (the search walker of the office
// searches: `MoveCharacterMouse`, `Player_JoystickControlls`) until she reaches the dog, whose
// trigger is named "BOSS"; that wins. The walker does nothing while `JoystickActivated` is false:
// before the intro's end and after the dog is found.
#pragma once

#include "engine/core/Task.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/levels/common/LevelScript.h"

class FindDogController : public LevelScript {
public:
    static eng::Ref<FindDogController> Instance;

    ObjectRef MyCamera, TimelineCam, PlayerParent, Effect1, Effect2, TutorialImage, ArrowAnim;
    bool JoystickActivated = false;
    eng::Ref<eng::TimelinePlayer> PlayableDir;
    ObjectRef Characters;

    void Awake() override;
    void Start() override;
    void ShowTapToStart();
    void TapToStartClick();
    void PausePlayableDir();
    void AnimationDone();
    eng::Task StartLevel();
    // The walker entered the dog's trigger.
    void PlayerFoundDog();

    ENG_REFLECT(FindDogController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"OptionsArray"}; }
};
