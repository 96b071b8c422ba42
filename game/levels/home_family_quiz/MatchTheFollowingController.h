// Match the following: after the boss's call the camera cuts to a board of two columns of four
// items, and the player drags a rope from an item to its partner in the other column. Every rope
// that lands on the other column is final; a wrong pair turns both its markers red. After the
// fourth rope the level is won with four right pairs and lost otherwise.
#pragma once

#include <cstdint>

#include <string>
#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

namespace eng {
class CameraComponent;
class SpriteRenderer;
}  // namespace eng

class MatchTheFollowingController : public LevelScript {
public:
    static eng::Ref<MatchTheFollowingController> Instance;

    ObjectRef CallButton, BossMainText, HelpImage, MatchFollowingObject;
    bool StartDrawing = false;
    eng::Ref<eng::CameraComponent> MainCam;
    ObjectRef RopeRefference;
    ObjectRef NewRopeParent, CurrentRope, StartPoint, DragPoint;
    bool ropeCreated = false;
    bool AllMatchAnswered = false;
    ObjectRef StartedObjName;
    int32_t MyFirstColum = 0;
    int32_t MyIndex = 0;
    int32_t CorrectAnswers = 0;
    int32_t TotalAnswered = 0;
    eng::Ref<eng::SpriteRenderer> Sprite_1, Sprite_2;
    std::string RedSprite;  // the marker texture of a wrong pair
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    eng::Task AllDone();

protected:
    std::vector<std::string> OptionalFields() const override {
        // No step reads the answer panels of the level script.
        return {"RunObjTemp",     "NewRopeParent", "CurrentRope", "StartPoint",  "DragPoint",
                "StartedObjName", "Sprite_1",      "Sprite_2",    "OptionsArray"};
    }

private:
    void Press();
    void Release();
    void DropRope();

    ENG_REFLECT(MatchTheFollowingController)
};
