// The photo evidence: an intro timeline shows the boss at his safe; the player taps to go on, raises
// a camera by holding a finger down, looks around by dragging and takes a photo by keeping the boss
// in the middle of the view until the shutter bar fills. After the last photo a phone shows them and
// "send to HR" wins the level. Staged in three sub-scenes with the level's own camera; the office
// rigs, camera and lights are hidden.
// The shutter fills at a fixed rate in game time: 1.5 s of holding on the boss takes a photo.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/camera/CameraComponent.h"
#include "engine/core/Task.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/UiImage.h"
#include "game/levels/common/LevelScript.h"

class TestScript;

class BossStealingMoney : public LevelScript {
public:
    static eng::Ref<BossStealingMoney> Instance;
    static int PicIndex;  // photos taken; 0 at each level start

    static constexpr float kShutterSeconds = 1.5f;  // of holding on the boss, for one photo
    static constexpr int kShutterFull = 1000;

    ObjectList Positions;  // [0] where the office camera waits, hidden
    ObjectList TickMarks;  // one per photo
    ObjectRef Group1, Group2, Group3;
    ObjectRef CamLenseUI, FlashPic, HelpHand, ThinkBubble_1, ThinkBubble_2, TapToContinue, HoldToClick;
    ObjectRef TickMarkParent;
    eng::Ref<eng::TimelinePlayer> Director, Director_2;
    eng::Ref<eng::CameraComponent> MainCamera;
    bool AllowToTakePic = false;
    ObjectRef FillEffectParent;
    eng::Ref<eng::UiImage> FillEffectFill;
    int FillPercentage = 0;  // full at kShutterFull
    bool CameraStarted = false;
    AnimatorRef CameraObjectAnim;
    ObjectRef CameraObject, FollowBossText;
    std::vector<eng::Ref<TestScript>> TestScriptHolder;  // one per photo
    glm::vec3 _mouseReference{0.0f};
    bool _isRotating = false;
    bool BossCatched = false;
    float minX = -360.0f, maxX = 360.0f, minY = -45.0f, maxY = 45.0f;
    float sensX = 100.0f, sensY = 100.0f;
    float rotationY = 0.0f, rotationX = 0.0f;
    ObjectRef PhoneParent;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // ---- timeline signals and buttons ----
    void StopTimeline();
    void TapToStartClick();
    void StopTimeline_2();
    void StartInTime();
    void ShowStealingTimeline();
    void TapToContinueClick();
    void StartTimeline();
    void AllowPicTrue();
    void AllowPicFalse();
    void FinalCamAngle();
    void SendToHR();
    void ShowLevelComplete();
    void ShowLevelFail();

    // The raised camera is ready (its animation's event).
    void AllowPicTrueNow();
    void changeFillValue(float newValue);
    void ZoomCameraDone();

    // ---- sequences ----
    eng::Task StartLevel();
    eng::Task ShowFlashEffect();
    eng::Task ShowPhone();
    eng::Task ShowLC();

    ENG_REFLECT(BossStealingMoney)

protected:
    std::vector<std::string> OptionalFields() const override { return {"AllPositions", "OptionsArray"}; }

private:
    bool PhotosRemain() const;
    void Shutter();
    void TakePhoto();
    void RaiseCamera();
    void LowerCamera();
    void Look();
    void EmptyShutter();
    void ZoomTo(float fieldOfView);

    float shutterSeconds_ = 0.0f;
    glm::vec2 look_{0.0f};  // the eased camera angles (x pitch, y yaw), kept unwrapped
};
