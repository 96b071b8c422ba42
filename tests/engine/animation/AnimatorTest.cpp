/*
 * Drives an Animator on a small object rig through an Engine stepped by hand in 1/60 s frames, and
 * checks its state names, poses, events, history and log lines. Fixture loads a controller from
 * the test data folder, while Listener sits on the same object and records the methods that clip
 * events call by name. Parameter changes are picked up on the next frame, whereas Play and the
 * restarts on activation or on a controller swap show at once, so the tests differ in whether they
 * run frames before checking. The log, the resource cache, the content root and the time scale are
 * shared by the whole process, so Fixture clears the log and cache for each test. The
 * AnimatorAssets tests cover parsing and loading, where a refused file must give an empty result
 * and one error.
 */
#include <gtest/gtest.h>
#include "engine/core/Reflect.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {
constexpr double kFrame = 1.0 / 60;

// Sits beside the Animator and keeps the order of the event calls it receives. With switchOnBeat
// set, Beat changes state from inside an event, while the animator is still handing out that
// clip's events.
class Listener : public Behaviour {
public:
    std::vector<std::string> heard;
    bool switchOnBeat = false;
    void Breath() { heard.push_back("Breath"); }
    void Beat() {
        heard.push_back("Beat");
        if (switchOnBeat) Owner().GetComponent<Animator>()->Play("Walk");
    }
    void AfterBeat() { heard.push_back("AfterBeat"); }
    int Count(const std::string& name) const { return static_cast<int>(std::count(heard.begin(), heard.end(), name)); }
    ENG_REFLECT(Listener)
};
// Clip events hold method names as text, so a method has to be listed here to be found; the C++
// declaration alone gives no lookup by name.
ENG_REFLECT_IMPL(Listener, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(Breath, Beat, AfterBeat))

// A rig: Boss (animator) -> Hips -> Legs -> Knee_L, and Boss -> Arm.
struct Fixture {
    // The order matters: the content root is set and the cache emptied before Load, so the
    // controller comes from the test data and not from an earlier test. The log is cleared first,
    // so later counts include whatever loading and setting the controller reports.
    Fixture() {
        Log::SetEcho(false);
        Log::Clear();
        Resources::SetContentRoot(std::string(DESKDAY_SOURCE_DIR) + "/tests/engine/animation/data");
        Resources::ClearCache();
        engine.Frame(kFrame);
        boss = GameObject::Create("Boss");
        hips = GameObject::Create("Hips", boss);
        knee = GameObject::Create("Knee_L", GameObject::Create("Legs", hips));
        arm = GameObject::Create("Arm", boss);
        listener = boss->AddComponent<Listener>();
        animator = boss->AddComponent<Animator>();
        controller = Resources::Load<AnimatorController>("Controllers/Rig_Test");
        animator->SetController(controller);
    }
    ~Fixture() {
        Resources::ClearCache();
        Log::SetEcho(true);
    }
    // Rounds to whole frames instead of truncating: 0.1 s divided by 1/60 may land just under 6,
    // and a plain cast would then run 5 frames.
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(std::lround(s / kFrame)); i < n; ++i) engine.Frame(kFrame);
    }
    // Flattens the records to text so that a test can compare kinds, values and order in one
    // expression.
    std::vector<std::string> HistoryText() const {
        std::vector<std::string> out;
        for (const auto& r : animator->History()) out.push_back(r.ToString());
        return out;
    }
    Engine engine;
    GameObject *boss, *hips, *knee, *arm;
    Listener* listener;
    Animator* animator;
    std::shared_ptr<AnimatorController> controller;
};
}  // namespace

TEST(Animator, LoadsItsControllerByPathAndStartsAtTheDefaultState) {
    Fixture f;
    ASSERT_TRUE(f.controller);
    EXPECT_EQ(f.controller->states.size(), 4u);
    EXPECT_EQ(f.animator->CurrentStateName(), "Idle");
    EXPECT_EQ(f.animator->CurrentCaption(), "idle");
    f.Seconds(0.1);
    EXPECT_FLOAT_EQ(f.hips->LocalPosition().y, 1.0f) << "the idle pose is on the rig";
    f.animator->Play("Walk");
    f.Seconds(0.1);
    // The count reaches back to the constructor's Clear, so it covers both the idle and the walk
    // clip being applied to the rig.
    EXPECT_EQ(Log::Count(LogLevel::Error) + Log::Count(LogLevel::Warning), 0u) << "every part of the clips was found";
}

TEST(Animator, EqualsDrivesTransitionsAndTheLastValueOfAFrameHolds) {
    Fixture f;
    f.animator->ClearHistory();
    f.animator->SetInteger("Equals", 4);
    f.animator->SetInteger("Equals", 2);  // same frame: 2 wins
    f.Seconds(kFrame);
    EXPECT_EQ(f.animator->CurrentStateName(), "Walk");
    // Both writes are recorded, but the transition is chosen once, when the frame runs: 4 would
    // have led to Talk, and 2 leads to Walk.
    EXPECT_EQ(f.HistoryText(), (std::vector<std::string>{"Equals = 4", "Equals = 2", "state Walk"}));

    f.animator->SetInteger("Equals", 4);
    f.Seconds(kFrame);
    EXPECT_EQ(f.animator->CurrentStateName(), "Talk");
    ASSERT_GE(f.animator->History().size(), 2u);
    // The fade is recorded just before the final record, hence size - 2. The size check above must
    // stop the test first, because the unsigned subtraction would wrap on a shorter history.
    const AnimatorRecord& fade = f.animator->History()[f.animator->History().size() - 2];
    EXPECT_EQ(fade.kind, AnimatorRecord::Kind::CrossFade);
    EXPECT_FLOAT_EQ(fade.seconds, 0.25f) << "a quarter of the one-second walk being left";
    f.Seconds(1.0);
    EXPECT_EQ(f.animator->CurrentStateName(), "Talk") << "no re-entry while Equals stays 4";

    f.animator->SetInteger("Equals", 7);
    f.Seconds(kFrame);
    EXPECT_EQ(f.animator->CurrentStateName(), "Idle") << "7 leads out of Talk";
    // Play ignores transition conditions, so Walk is entered although Equals is still 7. The
    // following 12 frames show that the rule leading out of Talk does not apply here.
    f.animator->Play("Walk");
    f.Seconds(0.2);
    EXPECT_EQ(f.animator->CurrentStateName(), "Walk") << "7 leads nowhere from Walk";
    EXPECT_EQ(f.animator->GetInteger("Equals"), 7);
}

TEST(Animator, CrossFadeLastsAFractionOfTheStateBeingLeft) {
    Fixture f;
    f.Seconds(0.5);
    f.animator->CrossFade("Walk", 0.25f);  // idle is 2 s long: a 0.5 s fade
    EXPECT_TRUE(f.animator->IsInTransition());
    f.Seconds(0.25);
    // The fade lasts 0.25 * 2 s = 0.5 s, so after 0.25 s the weight is one half: between 1.0 for
    // idle and 0.8 for walk that gives 0.9.
    EXPECT_NEAR(f.hips->LocalPosition().y, 0.9f, 1e-3f) << "half way between idle and walk";
    f.Seconds(0.25);
    EXPECT_FALSE(f.animator->IsInTransition());
    EXPECT_NEAR(f.hips->LocalPosition().y, 0.8f, 1e-5f);
    // The walk's clock starts with the fade and not after it, so two steps of 0.25 s put the clip
    // at 0.5 s.
    EXPECT_NEAR(QuatToEuler(f.knee->LocalRotation()).x, 30.0f, 0.05f) << "the walk's knee at 0.5 s";

    // Here the length is absolute: 0.05 s is half of 0.1 s whatever the walk's length, and the
    // hips are half way back from 0.8 to 1.0.
    f.animator->CrossFadeInSeconds("Idle", 0.1f);
    f.Seconds(0.05);
    EXPECT_NEAR(f.hips->LocalPosition().y, 0.9f, 1e-3f);
    // Issued while the previous fade is half done, so it also shows that an instant change ends a
    // running fade.
    f.animator->CrossFade("Walk", 0.0f);
    EXPECT_FALSE(f.animator->IsInTransition()) << "a fade of 0 is instant";
}

TEST(Animator, EventsCallMethodsByNameAndStopWithTheirState) {
    Fixture f;
    // Stopping half a second after the firing at 3 s keeps rounding in the frame times from
    // changing the count.
    f.Seconds(3.5);
    EXPECT_EQ(f.listener->Count("Breath"), 4) << "a looping clip fires on every loop (0, 1, 2, 3 s)";

    f.animator->Play("Talk");
    f.Seconds(1.0);
    EXPECT_EQ(f.listener->Count("Beat"), 1);
    EXPECT_EQ(f.listener->Count("AfterBeat"), 1);
    f.Seconds(1.0);
    EXPECT_EQ(f.listener->Count("Beat"), 1) << "a clip that does not loop fires once";

    f.listener->switchOnBeat = true;
    // Talk is already the current state; playing it again rewinds it, which is why Beat can fire a
    // second time.
    f.animator->Play("Talk");
    f.Seconds(1.0);
    EXPECT_EQ(f.listener->Count("Beat"), 2);
    // Beat calls Play("Walk") during event delivery. AfterBeat belongs to the state just left, so
    // its count stays at the 1 from the first run.
    EXPECT_EQ(f.listener->Count("AfterBeat"), 1) << "leaving the state inside an event halts the rest";
    EXPECT_EQ(f.animator->CurrentStateName(), "Walk");
    EXPECT_EQ(f.listener->Count("Breath"), 4) << "the idle's events stopped when it was left";
}

TEST(Animator, UnknownStatesAreLoggedAndIgnored) {
    Fixture f;
    f.animator->Play("Talk");
    for (const char* name : {"Nope", ""}) {
        Log::Clear();
        f.animator->Play(name);
        f.animator->CrossFade(name, 0.1f);
        EXPECT_EQ(f.animator->CurrentStateName(), "Talk") << "\"" << name << "\"";
        // Play and CrossFade each report the unknown name once. The log is cleared on every pass,
        // so the two errors belong to this name alone.
        EXPECT_EQ(Log::Count(LogLevel::Error), 2u) << "\"" << name << "\"";
        EXPECT_TRUE(Log::Contains("Controllers/Rig_Test")) << "the log names the controller";
    }
    f.animator->Play("root|SittingIdle 0");
    EXPECT_EQ(f.animator->CurrentStateName(), "root|SittingIdle 0") << "names may hold '|' and spaces";
}

TEST(Animator, HiddenOrDisabledAnimatorsKeepParametersAndRestartWhenShown) {
    Fixture f;
    f.animator->Play("Talk");
    f.boss->SetActive(false);
    f.animator->SetInteger("Equals", 2);
    // Saved so that the later check measures only what happens after the object is shown again.
    int breaths = f.listener->Count("Breath");
    f.Seconds(1.0);
    EXPECT_EQ(f.animator->CurrentStateName(), "Talk") << "a hidden animator does not advance";
    EXPECT_EQ(f.listener->Count("Beat"), 0) << "nor fire events";
    f.boss->SetActive(true);
    // Checked before any frame runs: the restart happens within SetActive itself.
    EXPECT_EQ(f.animator->CurrentStateName(), "Idle") << "activation restarts at the default state";
    // In this one frame the kept value 2 moves Idle to Walk before Idle's event at time 0 is
    // delivered, so the Breath count does not change.
    f.Seconds(kFrame);
    EXPECT_EQ(f.animator->CurrentStateName(), "Walk") << "the kept Equals then drives it";
    EXPECT_EQ(f.listener->Count("Breath"), breaths) << "the idle was left before its first event";

    float at = f.animator->CurrentStateTime();
    f.animator->SetEnabled(false);
    f.Seconds(0.5);
    EXPECT_FLOAT_EQ(f.animator->CurrentStateTime(), at) << "disabling freezes it";
    f.animator->SetInteger("Equals", 0);
    f.animator->SetEnabled(true);
    // The state was Walk when the animator was disabled, so finding Idle without running a frame
    // proves the restart.
    EXPECT_EQ(f.animator->CurrentStateName(), "Idle") << "enabling restarts at the default state";
}

TEST(Animator, SpeedAndTimeScaleDriveTheClock) {
    // The expected clock is 0.5 s * speed * timeScale, for example 0.5 * 1 * 1.5 = 0.75.
    struct Case {
        float speed, timeScale, after;
    };
    for (Case c : {Case{1, 1, 0.5f}, Case{2, 1, 1.0f}, Case{0, 1, 0.0f}, Case{1, 0, 0.0f}, Case{1, 1.5f, 0.75f}}) {
        Fixture f;
        f.animator->Speed = c.speed;
        Time::SetTimeScale(c.timeScale);
        f.animator->Play("root|SittingIdle 0");
        f.Seconds(0.5);
        EXPECT_NEAR(f.animator->CurrentStateTime(), c.after, 1e-4f) << "speed " << c.speed << " scale " << c.timeScale;
        // The scale is global and would slow or stop later tests. The check above is an EXPECT, so
        // a failure still reaches this reset.
        Time::SetTimeScale(1.0f);
    }
}

TEST(Animator, ASwappedControllerRestartsAtItsDefaultState) {
    Fixture f;
    f.animator->SetInteger("Equals", 2);
    f.Seconds(0.2);
    ASSERT_EQ(f.animator->CurrentStateName(), "Walk");
    auto other = std::make_shared<AnimatorController>();
    other->states.push_back({"Calling", nullptr, 1.0f, true, "on the phone"});
    other->states.push_back({"Sad", nullptr, 1.0f, false, "sad"});
    // An index into states, so 1 selects "Sad"; a restart that simply took the first state would
    // show "Calling".
    other->defaultState = 1;
    other->parameters.emplace_back("Equals", 0);
    f.animator->SetController(other);
    EXPECT_EQ(f.animator->CurrentStateName(), "Sad");
    EXPECT_EQ(f.animator->GetInteger("Equals"), 0) << "the new controller's defaults";

    // Content sets the reflected field directly: the next step notices.
    f.animator->Controller = f.controller;
    f.Seconds(kFrame);
    EXPECT_EQ(f.animator->CurrentStateName(), "Idle");
}

TEST(Animator, KeepsBlendShapeWeightsByIndex) {
    Fixture f;
    f.animator->SetBlendShapeWeight(3, 120.0f);
    f.animator->SetBlendShapeWeight(0, 40.0f);
    EXPECT_FLOAT_EQ(f.animator->BlendShapeWeight(3), 120.0f);
    EXPECT_FLOAT_EQ(f.animator->BlendShapeWeight(0), 40.0f);
    EXPECT_FLOAT_EQ(f.animator->BlendShapeWeight(7), 0.0f);
    // Writing index 3 first makes room for four weights, and index 0 then fits in. Reading index 7
    // gives 0 without growing the list.
    EXPECT_EQ(f.animator->BlendShapeWeights().size(), 4u);
    f.animator->SetBlendShapeWeight(-1, 10.0f);
    f.animator->SetBlendShapeWeight(1, NAN);
    // The negative index and the NaN weight are each refused with one error and leave the stored
    // weights alone. 120 above was accepted, so weights are not limited to 100.
    EXPECT_EQ(Log::Count(LogLevel::Error), 2u);
    EXPECT_EQ(f.animator->BlendShapeWeights().size(), 4u);
}

TEST(AnimatorAssets, BadFilesGiveOneLineNamingTheFileAndTheFault) {
    Fixture f;
    struct Case {
        const char* text;
        const char* says;
    };
    // Each text has one fault, paired with a fragment its error must contain. The misspelled
    // "lenght" is deliberate: an unknown field is an error, so a typing slip cannot silently leave
    // a default in place.
    const Case cases[] = {
        {R"({"asset": "AnimatorController", "states": [)", "not valid JSON"},
        {R"({"asset": "AnimatorController", "states": []})", "non-empty \"states\""},
        {R"({"asset": "AnimatorController", "states": [{"name": "A", "lenght": 1}]})", "unknown field \"lenght\""},
        {R"({"asset": "AnimatorController", "states": [{"name": "A"}], "default": "B"})", "default state \"B\""},
        {R"({"asset": "AnimatorController", "states": [{"name": "A"}], "transitions": [{"equals": 1, "to": "C"}]})",
         "names no state: \"C\""},
        {R"({"asset": "AnimatorController", "states": [{"name": "A", "clip": {"parts": {"Arm": {"rotation": [[0, 1, 2]]}}}}]})",
         "[time, x, y, z]"},
        {R"({"asset": "AnimatorController", "states": [{"name": "A", "clip": {"events": [{"time": 1}]}}]})",
         "\"method\""},
    };
    // Clearing per case makes the count of exactly one error meaningful: a parser that reported
    // follow-on faults would fail here.
    for (const Case& c : cases) {
        Log::Clear();
        EXPECT_FALSE(AnimatorController::Parse(c.text, "Controllers/Case.json")) << c.text;
        EXPECT_EQ(Log::Count(LogLevel::Error), 1u) << c.text;
        EXPECT_TRUE(Log::Contains("Controllers/Case.json")) << c.text;
        EXPECT_TRUE(Log::Contains(c.says)) << c.text << " should say " << c.says;
    }
    Log::Clear();
    EXPECT_FALSE(Resources::Load<AnimatorController>("Controllers/Broken"));
    EXPECT_TRUE(Log::Contains("resources/Controllers/Broken.json: not valid JSON"));
    EXPECT_FALSE(Resources::Load<AnimationClip>("Controllers/Rig_Test")) << "a controller is not a clip";
    Log::Clear();
    EXPECT_FALSE(Resources::Load<AnimatorController>("Levels/Inline"));
    EXPECT_EQ(Log::Count(LogLevel::Error), 1u) << "only the resource layer's not-found line: the file is not ours";
}

TEST(AnimatorAssets, APathOutsideTheContentFolderLoadsNothing) {
    Fixture f;
    // Shows that the plain path loads, so the refusals below come from how a path is spelled and
    // not from a missing file. It also leaves the controller loaded before the other spellings are
    // tried.
    ASSERT_TRUE(Resources::Load<AnimatorController>("Controllers/Rig_Test"));
    const char* outside[] = {"../resources/Controllers/Rig_Test", "Controllers/./Rig_Test", "/Controllers/Rig_Test",
                             "Controllers\\Rig_Test"};
    for (const char* path : outside) {
        Log::Clear();
        EXPECT_FALSE(Resources::Load<AnimatorController>(path)) << path;
        EXPECT_EQ(Log::Count(LogLevel::Error), 1u) << path;
    }
}

TEST(Animator, AnEventCanHandItsMethodABool) {
    const auto clip = AnimationClip::Parse(
        R"({"length": 1, "events": [{"time": 0.5, "method": "Switch", "arg": true}]})", "test clip");
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->Events().size(), 1u);
    // The argument keeps its JSON type: true stays a bool and does not become a number or text.
    // Checking the kind first explains a failure better than the exception std::get throws on the
    // wrong alternative.
    EXPECT_EQ(KindOf(clip->Events()[0].arg), ArgKind::Bool);
    EXPECT_TRUE(std::get<bool>(clip->Events()[0].arg));
    EXPECT_EQ(
        KindOf(AnimationClip::Parse(R"({"events": [{"time": 0.5, "method": "Beat"}]})", "plain")->Events()[0].arg),
        ArgKind::None);
}
