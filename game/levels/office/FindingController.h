// The office search: the boss phones, the camera cuts to a room (after an intro timeline when the
// level has one) and the player taps the listed objects (`FindableObject`s). The last find wins,
// unless the envelope scene follows: the camera turns to an envelope, a tap opens it, an upward
// swipe (`EnvelopScript`) goes on, and Zoda chooses to take the boss down or let him go; either
// answer ends the level lost, 3 s after the choice. While the level runs, the desk phone reads
// `EnvelopPresent` (the first chat comes before the first call).
#pragma once

#include "engine/core/Task.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/levels/common/LevelScript.h"

class FindingController : public LevelScript {
public:
    static eng::Ref<FindingController> Instance;

    ObjectRef CallButton, BossMainText, FindingObjectsUI, HelpImage, CollectableObjs, TimeLineObject, BossSpeakText,
        TapToSpeedObject;
    ObjectList FindableObjects, ObjectsFound;
    int TotalObjectsFound = 0;
    bool HideSportsArea = false;
    ObjectRef RunObjTemp;
    bool EnvelopPresent = false;
    eng::Ref<eng::TimelinePlayer> EnvolopTimeLine, TimeLine_TakeHimDown, TimeLine_LithimGo;
    ObjectRef EnvolopAnimParent, EnvolopObject, ThinkBubble, ThinkBubble2, TapToStart, TapToStart2, SwipeToStart,
        HandAnim2, SwipeUpText;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();

    // The intro timeline's signals and its speed button.
    void ShowSpeakText();
    void ShowTapToSpeed();
    void TapToSpeed();
    void startGameNow();

    // After each find: at the length of ObjectsFound, the envelope scene or the win.
    void CheckFoundAll();

    // The envelope scene.
    void ShowEnvelopStart();
    eng::Task ShowEnvelop();
    void PlayEnvelopAnimation();
    void StopTimeLine1();
    void PlayEnvelopAnimation_1();
    void StopTimeLine();
    void PlayTimeLine();
    eng::Task StartEnvelopANimation();
    void TakeHimDowm(ObjectRef OtherButton);
    void LitHimGo(ObjectRef OtherButton);
    eng::Task TakeDown();
    eng::Task LetGo();

    ENG_REFLECT(FindingController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"HelpImage", "TimeLineObject"}; }

private:
    void Answered(const ObjectRef& OtherButton);
};
