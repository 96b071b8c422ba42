// The train-the-dog level: the player's own dog (the one chosen in the choose-a-dog level, saved as
// `DogSelected`) learns three tricks in a fixed order, each by one swipe the prompt asks for: left
// turns it around, up makes it jump, down puts it to sleep. Won 2 s after the third trick. A swipe
// is read from a single touch whose travel passes 15% of the screen height; the wider way decides,
// a tie counts as vertical, and only the awaited direction acts.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

class TrainDogController : public LevelScript {
public:
    static eng::Ref<TrainDogController> Instance;

    ObjectRef CallButton, BossMainText;  // declared: this level has no call
    ObjectList DogsArray;                // one dog per choice, in the choose-a-dog level's order
    ObjectRef SelectSonText;             // declared; not used
    ObjectRef LeftTxt, JumpTxt, SleepTxt;
    ObjectRef HelpImageAnim, HelpImageAnim_Jump, HelpImageAnim_Sleep;
    int Index = 0;  // the trick awaited: 1 left, 2 up, 3 down, 0 none
    glm::vec3 fp{0.0f}, lp{0.0f};
    float dragDistance = 0.0f;
    ObjectRef RunObjTemp;
    bool StartTraining = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartLevel();
    void ShowTapToStart();
    void TapToStartClick();
    void StartNow();
    eng::Task LiftTheCallNow();
    void ShowJump();
    void ShowSleep();
    void ShowLC();

    ENG_REFLECT(TrainDogController)

protected:
    std::vector<std::string> OptionalFields() const override {
        return {"CallButton", "BossMainText", "SelectSonText", "RunObjTemp", "OptionsArray"};
    }

private:
    enum class Swipe { None, Left, Right, Up, Down };
    Swipe ReadSwipe();
    void Trick(Swipe swipe);
    ObjectRef Dog() const;
};
