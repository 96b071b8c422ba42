// What the two-option timeline levels share: an intro timeline plays up to a question, the player
// picks one of two answers, and the answer's own timeline plays to an end signal. The plain level
// (`SimpleTimelineLevelWith2Options`) seals the operations; its twin
// (`SimpleTimelineLevelWith2OptionsCallbacks`) leaves them open for the coffee level. No animation
// controllers, run gate, pulse, button sound or time scale: the timelines drive the scene, and the
// scene binds its buttons and signals to these operations. Nothing is saved.
#pragma once

#include <memory>

#include "engine/core/Task.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/levels/common/LevelScript.h"

class PlayerHoldingObjects;

class TwoOptionTimeline : public LevelScript {
public:
    eng::Ref<eng::TimelinePlayer> playableDirector;
    eng::Ref<PlayerHoldingObjects> PlayerThings;
    ObjectRef uiObject;
    bool CupNeeded = false;
    bool HideSportArea = false;

    void Start() override;
    virtual void ShowTapToStart();
    // Bound to the tap-to-start button: the intro timeline from its start.
    virtual void StartLevel();
    // The intro's signal at the question: the answers shown and the timeline stopped.
    virtual void OnTimeStopped();
    // Bound to each answer button with its own outcome timeline.
    virtual void OnAnsBtnClicked(std::shared_ptr<eng::TimelineAsset> playableAsset);
    virtual void OnLevelEndA();
    virtual void OnLevelEndB();

protected:
    // The outcome timeline from its start.
    void PlayFromStart(std::shared_ptr<eng::TimelineAsset> playableAsset);
    std::vector<std::string> OptionalFields() const override { return {"AllPositions", "OptionsArray"}; }

private:
    eng::Task StartSequenceNow();

    ENG_REFLECT(TwoOptionTimeline)
};
