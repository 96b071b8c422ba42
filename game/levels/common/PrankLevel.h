// The base of the prank levels: their shared fields (the two prompts, and the phone-call opening's
// button and line for the pranks that open with a call) and the steps every prank takes, so an
// answer is one line:
//
//   void RainPrankController::CandleBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowCandle()); }
//
// Start steps: `BeginPrankLevel` (the prank flag, the rigs' controllers, rigs and camera shown), then
// the opening: the tap (`ShowTapToStartButton`, `AdjustAllPositions`), a timeline that pauses for the
// tap (`Director` signals `StopPlayable` or `PauseNow`, the tap calls `ResumeAfterTap`), or a
// timeline without a pause (`BeginWithoutPause`). Play: `BeginPlay`, `OpenStage` per stage, `Answer`
// per choice (`AnswerOfThree` for a three-button set), `Win` or `Lose`. The phone-call members
// (`BossCalling`, `LiftTheCall`) are there for the levels that carry them; no prank step calls them.
// A checkpoint level passes its own `LevelProgressIndex` (set to 1 when stage 2 opens, cleared by a
// win). Limits: the level's own steps, markers and props stay in its controller.
#pragma once

#include <cstdint>
#include <string>

#include "engine/timeline/TimelinePlayer.h"
#include "game/levels/common/LevelScript.h"

class BossHoldingObjects;
class PlayerHoldingObjects;

class PrankLevel : public LevelScript {
public:
    ObjectRef Message_1, Message_2;
    ObjectRef CallButton, BossMainText;      // the phone-call opening's; other pranks leave them unset
    eng::Ref<eng::TimelinePlayer> Director;  // the timeline of the timeline-opened pranks

    // The prank flag, the named controllers loaded into the rigs (`""` keeps a rig's), then camera
    // and rigs shown.
    static void BeginPrankLevel(const std::string& playerController, const std::string& bossController);
    // The level controller's tap-to-start button (when it has one) and the upgrade buttons shown.
    static void ShowTapToStartButton();
    // The first step of play after the tap: pages, tap-to-start and upgrade buttons hidden, the skip
    // button shown, then `GameManager.ShowFastForwardBtn` when `fastForward`.
    static void BeginPlay(bool fastForward = true);
    // The player rig, the boss rig and the office camera placed at three markers.
    void AdjustAllPositions(int playerMarker, int bossMarker, int cameraMarker);

    // ---- timeline openings ----
    // The pause signals: `Director` paused, then the level's own `ShowTapToStart` (or, when it has
    // none, the tap-to-start and upgrade buttons).
    void StopPlayable();
    void PauseNow() { StopPlayable(); }
    // The tap of a paused timeline: play begins (`BeginPlay`), the timeline resumes, the start is
    // reported.
    void ResumeAfterTap(bool fastForward = true);
    // The timeline without a pause: the start reported as soon as the level is created.
    void BeginWithoutPause() { PushAnalyticsData(); }

    // ---- the phone-call opening's members ----
    void BossCalling();
    // The lift: `liftTheCallNow` is the level's phone sequence.
    void LiftTheCall(eng::Task liftTheCallNow);

    // The level start reported through `LevelController.PushTheAnalytics`, when there is one.
    void PushAnalyticsData();

    // Stage `stage` (0 or 1) opens: its panel and prompt shown, normal speed; a checkpoint level
    // passes its `LevelProgressIndex`, set to 1 when stage 2 opens.
    void OpenStage(int stage, int32_t* LevelProgressIndex = nullptr);
    // An answer: the panels' exit (`HideAllOptions`), the outcome sequence started, the click sound.
    void Answer(ObjectRef OtherButton, eng::Task outcome);
    // The prank form of the choice exit: the option pulse (every panel hidden at 1 s), and at 1 s the
    // prompts hidden and the fast-forward button shown.
    void HideAllOptions(ObjectRef OtherButton);

    // The three-button form: the exit started, the button at `index` of `buttons` pulses and every
    // other button of the set goes, then the outcome starts and the click sounds.
    void AnswerOfThree(const ObjectRef& buttons, int index, eng::Task outcome);
    // A win clears the checkpoint before it is reported; a loss leaves it as it is.
    static void Win(int32_t* LevelProgressIndex = nullptr);
    static void Lose();

protected:
    // False in a prank that never touches the speed: its stages open without `GameNormalSpeed` and
    // its exit offers no fast-forward.
    bool SpeedControl = true;
    // False where the outcomes offer fast-forward themselves (the banana prank): the exit does not.
    bool ExitFastForward = true;
    // Prompts the exit hides besides `Message_1` and `Message_2` (a third panel's), set at Start.
    ObjectList ExitAlsoHides;
    std::vector<std::string> OptionalFields() const override { return {"CallButton", "BossMainText", "Director"}; }

private:
    // At 1 s: the prompts (and, for the three-button form, the panels) hidden, fast-forward offered.
    eng::Task HidePrompts(bool panelsToo = false);

    ENG_REFLECT(PrankLevel)
};
