// The timeline story scenes of the storyline, written once: a scene's timeline plays from the
// level's creation, pauses for the tap, shows speech bubbles and answer panels by its signals, and
// the answers swap the scene's sub-scene groups on the way to a win or a loss. A member scene takes
// this class as its base, states its choice at each variation point in its `Choices()` (data) and
// fills the few hooks where its steps differ; its own speech signals, answers and outcome sequences
// are its own methods, written with the words below.
//
//   eng::Task BossHuwaiController::ShowKiss() {
//       co_await eng::Wait(1.5);
//       Swap({Group1}, Group2);
//       FastForward();
//       co_await eng::Wait(4.0);
//       End(true);
//   }
//
// Limits: a chosen answer stays live through its pulse, so a second tap runs its outcome again (the
// level end still counts once); each `PauseNow` tap reports the level start again.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/levels/common/LevelScript.h"

class TimelineStoryMember : public LevelScript {
public:
    static constexpr int kBossUntouched = -1;  // no story effect at the first frame
    static constexpr int kStoredBoss = 0;      // the stored boss shown again, unchanged

    enum class OfficeView {
        FieldByField,  // the office camera and both rig roots off, one by one
        AllHidden,     // `GameManager.ShowHidePlayerBossCam(false, false, false)`
        Untouched,
    };
    // What `StartLevel` turns off after `Group1` on.
    enum class StartHides {
        DoorsAndRigs,  // the boss cabin doors and both rig roots
        Doors,
        Nothing,
    };
    enum class Gate {
        Template,         // the run gate
        NeedsWalkObject,  // the run gate, only when the level asset sets a walk object
        None,             // no walk: the first frame does the scene's starting steps (`FirstFrameSteps`)
    };

    // The member's choice at each variation point.
    struct Variant {
        int bossModel = kBossUntouched;  // 1-5: that model shown, not saved
        int chapter = 0;                 // set and saved at once when not 0
        const char* playerController = "Controllers/Player_AnimController";
        const char* bossController = "Controllers/Boss_Hike";
        OfficeView officeView = OfficeView::FieldByField;
        Gate gate = Gate::Template;
        // `StartLevel`, after the in-game page and `OfficeViewSteps`:
        bool chapterCamera = false;  // `GameManager.InitialCameraAngle`
        StartHides startHides = StartHides::DoorsAndRigs;
        // `ShowTapToStart`, the tap and the start sequence:
        bool tapShowsIngamePage = false;
        bool tapFastForward = false;
        bool startFastForward = false;
        bool startSkip = false;
        int groups = 3;  // `Group1` .. `Group<groups>` are set by the asset
    };

    ObjectRef Group1, Group2, Group3, Group4, Group5;
    ObjectRef CallButton, BossMainText;  // the optional phone-call opening's
    eng::Ref<eng::TimelinePlayer> PlayableDir_1;
    ObjectRef RunObjTemp;

    // The first frame: story effect, controllers, office view, run gate.
    void Start() override;
    // Ends the run gate once the walk reports completion.
    void Update() override;
    void StartLevel();
    void PauseNow();
    void ShowTapToStart();
    void TapToStartClick();
    // The start sequence of the tap: pages and the office view off, `Group1` on, 2 s.
    eng::Task StartNow();
    void HideAllOptions(ObjectRef OtherButton);
    // ---- the optional phone-call opening (only where the asset binds it) ----
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();

protected:
    virtual const Variant& Choices() const = 0;
    // Hooks, each empty unless the member says otherwise.
    virtual void OfficeViewSteps() {}               // in `StartLevel`, after the in-game page
    virtual void FirstFrameSteps() {}               // in place of the run gate, when the scene has none
    virtual ObjectRef FirstSpeech() { return {}; }  // shown by the tap

    // ---- the words of the signals and outcomes ----
    // Answer panel `index` on, normal speed first when `normalSpeed`, after hiding `speech`.
    void OpenAnswerStage(int index, bool normalSpeed, const ObjectRef& speech = {});
    // An answer: the panels' exit, the outcome sequence, the button sound.
    void Answer(ObjectRef OtherButton, eng::Task outcome);
    // The groups left off, the answer's group on.
    static void Swap(std::initializer_list<ObjectRef> off, const ObjectRef& on = {});
    static void FastForward();
    static void NormalSpeed();
    // `GameManager.BossSelectedIndex` set and the whole record saved.
    static void SaveBoss(int model);
    // The level's end: won or lost (only the first end of a level counts).
    static void End(bool won);

    std::vector<std::string> OptionalFields() const override;

    ENG_REFLECT(TimelineStoryMember)
};
