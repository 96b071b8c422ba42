// The story scenes' content: every answer a timeline scene binds either ends the level by its own
// steps or is followed by the signal that carries the story on (a later answer stage, the cabin,
// the branch's end or the date's ending), since nothing else would end the level; and the boss's
// watch cycle and the kiss clip carry the events the sneak-a-kiss level runs on.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resource.h"
#include "engine/scene/SceneLoader.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/Button.h"
#include "game/levels/common/BossNewScript.h"
#include "game/levels/common/TimelineStoryMember.h"
#include "tests/support/PlayHarness.h"

namespace {
// One answer and what must come after it. The test uses the rows in both directions: a bound
// handler needs a row, and a row needs a bound handler.
struct Answer {
    int level;            // "GameLevels/<level>"
    const char* handler;  // bound on an answer button of the scene
    const char* leadOn;   // null: its outcome ends the level; else the signal that must follow
    const char* opens;    // the signal before it in the same timeline that shows the answer's panel
    const char* group;    // the group whose own timeline carries `leadOn`; null: the scene's timeline
};

// Level 118 shows a chain: after "ShowZeroOptions" has opened the first answers,
// "ShowFirstOptions" must follow, and after that "ShowSecondOptions", whose answers end the level.
// The same handler can differ by level: WalkToHim leads on in 118 but ends 34 and 37.
const Answer kAnswers[] = {
    {107, "KissHimNow", nullptr, nullptr, nullptr},
    {107, "SlapHimNow", nullptr, nullptr, nullptr},
    {118, "WalkToHim", "ShowFirstOptions", "ShowZeroOptions", nullptr},
    {118, "StayWhereYouAre", "ShowFirstOptions", "ShowZeroOptions", nullptr},
    {118, "JustLikeDadBtnClick", "ShowSecondOptions", "ShowFirstOptions", nullptr},
    {118, "ThanksBtnClick", "ShowSecondOptions", "ShowFirstOptions", nullptr},
    {118, "LoveToBtnClick", nullptr, nullptr, nullptr},
    {118, "LeaveMeBtnClick", nullptr, nullptr, nullptr},
    {113, "KissHimNow", "GoToCabinNow", "ShowFirstOptions", nullptr},
    {113, "SlapHimNow", "GoToCabinNow", "ShowFirstOptions", nullptr},
    {34, "WalkToHim", nullptr, nullptr, nullptr},
    {34, "StayWhereYouAre", nullptr, nullptr, nullptr},
    {37, "WalkToHim", nullptr, nullptr, nullptr},
    {37, "StayWhereYouAre", nullptr, nullptr, nullptr},
    {115, "ComplementName", "ShowLC", nullptr, "Group2"},
    {115, "MakeFunName", "ShowLF", nullptr, "Group3"},
    {120, "IWillThink", "ShowManagerText2", nullptr, "Group2"},
    {120, "GoToBeach", "ShowManagerText2", "ShowSecondOptions", "Group2"},
    {120, "GoToCafe", "ShowManagerText2", "ShowSecondOptions", "Group2"},
    {120, "GetAngryOnHer", nullptr, nullptr, nullptr},
    {120, "CheckHerStatus", nullptr, nullptr, nullptr},
};

// Takes the first match in list order that lies strictly later than `after`: with `after` at 4.0,
// a signal at 4.0 doesn't count. The default of -1 lets a signal at time 0 through. A null asset
// and a missing signal both give nullopt.
std::optional<double> SignalTime(const eng::TimelineAsset* asset, const std::string& method, double after = -1.0) {
    if (!asset) return std::nullopt;
    for (const eng::TimelineSignal& s : asset->signals) {
        if (s.method == method && s.time > after) return s.time;
    }
    return std::nullopt;
}

// Collects the handlers from the scene's own buttons, so an answer added to the content but not to
// the table comes to light. Repeated bindings are kept, which does no harm to the lookups.
std::vector<std::string> BoundHandlers(const eng::GameObject& root, const std::string& cls) {
    std::vector<std::string> out;
    for (const eng::Button* button : root.GetComponentsInChildren<eng::Button>(true)) {
        for (const eng::EventBinding& b : button->OnClick) {
            // rfind with position 0 tests for a prefix, so "Cls.KissHimNow" becomes "KissHimNow"
            // for class Cls. A method of another class keeps its full name and then matches no
            // row.
            const std::string handler = b.Method.rfind(cls + ".", 0) == 0 ? b.Method.substr(cls.size() + 1) : b.Method;
            // The tap that starts the scene is not an answer and has no row in the table.
            if (handler != "TapToStartClick") out.push_back(handler);
        }
    }
    return out;
}
}  // namespace

TEST(StoryContent, EveryBoundAnswerOfATimelineSceneEndsTheLevelOrIsFollowedByTheSignalThatLeadsOn) {
    PlayHarness::Options options;
    // The test instantiates the scenes itself, one after another, so the harness is told not to
    // load the game.
    options.loadGame = false;
    PlayHarness game(options);
    // Must name the same levels as kAnswers: rows of a level left out here would not be checked.
    for (const int level : {107, 118, 113, 34, 37, 115, 120}) {
        SCOPED_TRACE(level);
        eng::GameObject* root = eng::SceneLoader::Instantiate("GameLevels/" + std::to_string(level), nullptr);
        ASSERT_TRUE(root) << game.LogText();
        const TimelineStoryMember* scene = root->GetComponent<TimelineStoryMember>();
        ASSERT_TRUE(scene && scene->PlayableDir_1);
        // The scene is fetched through its base type, while the bindings are matched against the
        // class name that the object itself reports.
        const std::string cls = scene->GetClass().name;
        const std::vector<std::string> bound = BoundHandlers(*root, cls);
        for (const std::string& handler : bound) {
            // Level and handler must both match, because several levels share handler names with
            // different outcomes.
            const bool known = std::any_of(std::begin(kAnswers), std::end(kAnswers),
                                           [&](const Answer& a) { return a.level == level && handler == a.handler; });
            EXPECT_TRUE(known) << cls << "." << handler << " is bound but neither ends the level nor leads on here";
        }
        for (const Answer& a : kAnswers) {
            if (a.level != level) continue;
            SCOPED_TRACE(a.handler);
            EXPECT_NE(std::find(bound.begin(), bound.end(), a.handler), bound.end()) << "not bound on any answer";
            // An answer that ends the level by itself has no signal to look for; that it is bound
            // is all this test asks of it.
            if (!a.leadOn) continue;
            // The scene's timeline is the default. A row with a group replaces it, and then both
            // the opening signal and the one that leads on are sought in the group's timeline.
            const eng::TimelineAsset* timeline = scene->PlayableDir_1->Asset.get();
            if (a.group) {
                const eng::GameObject* group = root->FindChild("Stage")->FindChild(a.group);
                ASSERT_TRUE(group);
                const auto* player = group->GetComponent<eng::TimelinePlayer>();
                ASSERT_TRUE(player) << a.group << " has no timeline of its own";
                timeline = player->Asset.get();
            }
            // Stays at -1 when the row names no opening signal, so the lead-on signal may then
            // stand anywhere. For GoToBeach in level 120 it becomes the time of
            // "ShowSecondOptions", and "ShowManagerText2" must come later.
            double after = -1.0;
            if (a.opens) {
                const std::optional<double> opens = SignalTime(timeline, a.opens);
                ASSERT_TRUE(opens) << "no " << a.opens;
                after = *opens;
            }
            EXPECT_TRUE(SignalTime(timeline, a.leadOn, after)) << "no " << a.leadOn << " after the answer stage";
        }
        // Takes the scene down and runs a frame before the next level of the list is instantiated.
        eng::Destroy(root);
        game.Step();
    }
}

TEST(StoryContent, TheWatchCycleAndTheKissClipCarryTheEventsTheKissingLevelRunsOn) {
    PlayHarness::Options options;
    options.loadGame = false;
    PlayHarness game(options);
    const auto watch = eng::Resources::Load<eng::AnimationClip>("Clips/Boss/WatchBoard");
    ASSERT_TRUE(watch);
    std::vector<std::string> looks;
    for (const eng::ClipEvent& e : watch->Events()) looks.push_back(e.method);
    // Compares the whole list, so a missing, extra or reordered event fails: the turn has to come
    // before the look at her, and the look back at the board last.
    EXPECT_EQ(looks, (std::vector<std::string>{"BossStartTurning", "BossLookingAtPA", "BossLookingAtBoard"}));

    const auto kiss = eng::Resources::Load<eng::AnimatorController>("Controllers/Zoda_Kiss");
    ASSERT_TRUE(kiss);
    // Stays false if there is no "Kiss" state, if that state has no clip, or if the clip lacks the
    // event, so the single check below covers all three.
    bool beat = false;
    for (const eng::AnimatorState& s : kiss->states) {
        if (s.name != "Kiss" || !s.clip) continue;
        for (const eng::ClipEvent& e : s.clip->Events()) beat = beat || e.method == "IncreaseKissFillValue";
    }
    EXPECT_TRUE(beat) << "the kiss clip's beat";
    // Her values in the level: 51-54 the opening's idles, 3 the call, 5 the pose, 1 the kiss, 2 the stop.
    for (const int value : {51, 52, 53, 54, 3, 5, 1, 2}) {
        EXPECT_TRUE(std::any_of(kiss->transitions.begin(), kiss->transitions.end(),
                                [&](const eng::AnimatorTransition& t) { return t.equals == value; }))
            << "Zoda_Kiss has no state for " << value;
    }
    EXPECT_TRUE(std::any_of(kiss->states.begin(), kiss->states.end(), [](const eng::AnimatorState& s) {
        return s.name == "LiftMobileCall";
    })) << "the desk phone's state";

    eng::GameObject* rig = eng::SceneLoader::Instantiate("Prefabs/Kit/BossRig", nullptr);
    ASSERT_TRUE(rig);
    // The script has to sit on "Body" itself; finding it elsewhere in the rig would not satisfy
    // this check.
    EXPECT_TRUE(rig->FindChild("Body")->GetComponent<BossNewScript>()) << "beside the boss's animator";
}
