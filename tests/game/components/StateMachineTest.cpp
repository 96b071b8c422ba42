// The state machine as a level drives it: a small owner on the demo's "StateMachine" element asks
// for its phase every frame and moves on when the element is tapped. A recorder shows the order of
// the steps of a switch; the failures are one error line each and nothing thrown.
#include <gtest/gtest.h>
#include "engine/core/Reflect.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/components/StateMachineUtility.h"
#include "tests/game/components/DemoScene.h"

using namespace StateMachineUtility;

namespace {

// The values run on from 0 without a gap, which the owner's tap handler relies on when it adds 1.
// No test adds a state for NeverAdded, so it serves as the missing key.
enum class Phase { Looking, Caught, Done, NeverAdded };
// The constant exists to give the registration a place to run at namespace scope, ahead of the
// tests. The expected log lines spell the phases by these names.
const bool kPhaseNames =
    eng::RegisterEnumNames<Phase>("Phase", {{"Looking", 0}, {"Caught", 1}, {"Done", 2}, {"NeverAdded", 3}});

using Machine = StateMachine<Phase, SimpleState<Phase>>;

// Each step of the machine writes a line to the log, so the machine's own line shows in order.
std::vector<std::string> Recorded() {
    std::vector<std::string> out;
    for (const eng::LogEntry& e : eng::Log::Entries()) {
        // A search limited to position 0 works as a "starts with" test. The machine's own line
        // begins with onStateChange, while the listener's line of that name carries the rec
        // prefix, so the two stay distinct.
        if (e.text.rfind("rec ", 0) == 0 || e.text.rfind("onStateChange", 0) == 0) out.push_back(e.text);
    }
    return out;
}
void Rec(const std::string& what) { eng::Log::Info("rec " + what); }
// The null case is the first switch, when there is no previous state to pass to the listeners.
std::string NameOf(IBaseState<Phase>* s) { return s ? KeyName(s->State()) : "none"; }

std::shared_ptr<SimpleState<Phase>> Recording(Phase key) {
    auto s = std::make_shared<SimpleState<Phase>>(key);
    // The key is captured by value because the step is kept in the state and runs long after this
    // function has returned.
    s->onEntry.push_back([key] { Rec("OnEntry " + KeyName(key)); });
    s->onExit.push_back([key] { Rec("OnExit " + KeyName(key)); });
    return s;
}

// Records the machine-wide announcements, while Recording covers the steps of a single state. Both
// are needed to see that a state's own exit or entry step comes before the machine's announcement
// of it.
void Listen(Machine& m) {
    m.onStateExit.push_back([](IBaseState<Phase>* s) { Rec("onStateExit " + NameOf(s)); });
    m.onStateChange.push_back(
        [](IBaseState<Phase>* a, IBaseState<Phase>* b) { Rec("onStateChange " + NameOf(a) + " " + NameOf(b)); });
    m.onStateEnter.push_back([](IBaseState<Phase>* s) { Rec("onStateEnter " + NameOf(s)); });
}

// A level in miniature: asks for its phase every frame, updates the machine, and moves on to the
// next phase when its element is tapped.
class PhaseOwner : public eng::Behaviour, public eng::IPointerClickHandler {
public:
    Machine machine;
    Phase phase = Phase::Looking;
    int updates = 0;

    void Update() override {
        // The switch comes before the update, so a newly entered state gets its first update in
        // the same frame. Asking again for the current key costs nothing, so the owner needs no
        // check of its own.
        machine.ChangeState(phase);
        machine.Update();
    }
    // A tap only changes the wish, for example from Looking (0) to Caught (1); the machine itself
    // switches when Update next runs. There is no upper stop: a tap in Done gives NeverAdded, for
    // which Level adds no state.
    void OnPointerClick(const eng::PointerEvent&) override { phase = static_cast<Phase>(static_cast<int>(phase) + 1); }

    ENG_REFLECT(PhaseOwner)
};
ENG_REFLECT_IMPL(PhaseOwner, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())

struct Level : demo::DemoScene {
    PhaseOwner* owner = nullptr;
    Level() {
        owner = Get("Canvas/StateMachine").AddComponent<PhaseOwner>();
        for (Phase p : {Phase::Looking, Phase::Caught, Phase::Done}) owner->machine.AddState(Recording(p));
        // This lookup has to follow the loop that adds the states. Only Looking counts its
        // updates, so the counter stands still once the machine has moved on.
        owner->machine.states[Phase::Looking]->onUpdate.push_back([this] { ++owner->updates; });
        Listen(owner->machine);
        // Clearing comes last so that lines from building the scene cannot appear among the
        // recorded steps.
        eng::Log::Clear();
    }
    void TapElement() {
        const glm::vec2 at = PointOf("Canvas/StateMachine");
        Down(at);
        Up(at);
    }
};

}  // namespace

TEST(StateMachine, TheFirstSwitchAnnouncesNoPreviousAndLogsNothing) {
    Level level;
    level.Frames(1);
    // With no previous state there is nothing to exit, so both exit lines are missing, as is the
    // machine's own unprefixed line. The change listeners still run and receive null for the
    // previous state.
    const std::vector<std::string> expected = {"rec onStateChange none Looking", "rec OnEntry Looking",
                                               "rec onStateEnter Looking"};
    EXPECT_EQ(Recorded(), expected);
    EXPECT_EQ(level.owner->machine.Current()->State(), Phase::Looking);
}

TEST(StateMachine, ASwitchRunsExitThenTheLineThenEntryInOrder) {
    Level level;
    level.Frames(1);
    // The first frame has already entered Looking; its lines are dropped here so that only the
    // second switch is compared.
    eng::Log::Clear();
    level.TapElement();
    level.Frames(1);
    const std::vector<std::string> expected = {"rec OnExit Looking",
                                               "rec onStateExit Looking",
                                               "onStateChange : Looking : Caught",
                                               "rec onStateChange Looking Caught",
                                               "rec OnEntry Caught",
                                               "rec onStateEnter Caught"};
    EXPECT_EQ(Recorded(), expected);
}

TEST(StateMachine, AskingForTheCurrentKeyEveryFrameDoesNothing) {
    Level level;
    level.Frames(1);
    eng::Log::Clear();
    level.Frames(120);
    EXPECT_TRUE(Recorded().empty()) << level.game.LogText();
    // One update from the first frame plus 120 more; clearing the log does not touch this counter.
    EXPECT_EQ(level.owner->updates, 121) << "the current state is updated once a frame";
}

TEST(StateMachine, UpdateBeforeTheFirstSwitchDoesNothing) {
    Machine m;
    auto s = Recording(Phase::Looking);
    int updates = 0;
    s->onUpdate.push_back([&] { ++updates; });
    m.AddState(s);
    // No ChangeState has been called, so adding a state must not make it current by itself.
    m.Update();
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(m.Current(), nullptr);
}

TEST(StateMachine, RemovingTheCurrentKeyKeepsItCurrentAndUpdated) {
    Level level;
    level.Frames(1);
    // Level passed its states straight to AddState and kept no pointer to them. Once the entry is
    // gone, the machine has to keep the current state alive by itself, as the rising counter and
    // the later exit step show.
    level.owner->machine.RemoveState(Phase::Looking);
    EXPECT_EQ(level.owner->machine.states.count(Phase::Looking), 0u);
    const int before = level.owner->updates;
    level.Frames(10);
    EXPECT_EQ(level.owner->updates, before + 10);
    eng::Log::Clear();
    level.TapElement();
    level.Frames(1);
    ASSERT_FALSE(Recorded().empty());
    EXPECT_EQ(Recorded().front(), "rec OnExit Looking") << "switching away still runs its exit";
    EXPECT_EQ(level.owner->machine.Current()->State(), Phase::Caught);
}

TEST(StateMachine, ADuplicateOrMissingKeyIsOneErrorLineNamingTheKey) {
    struct Case {
        const char* what;
        bool duplicate;
    };
    for (const Case c : {Case{"duplicate", true}, Case{"missing", false}}) {
        // Each case gets its own scene and machine, so that the count of exactly one error line
        // belongs to that case alone.
        demo::DemoScene scene;
        Machine m;
        auto first = Recording(Phase::Looking);
        m.AddState(first);
        m.ChangeState(Phase::Looking);
        eng::Log::Clear();
        if (c.duplicate) {
            // The second state has the same key but is a different object, so comparing pointers
            // shows which of the two was kept.
            m.AddState(Recording(Phase::Looking));
            EXPECT_EQ(m.states.size(), 1u) << c.what;
            EXPECT_EQ(m.states[Phase::Looking], first) << c.what << ": the first state stays";
        } else {
            EXPECT_NO_THROW(m.ChangeState(Phase::NeverAdded)) << c.what;
            // A failed switch is not rolled back: Looking has run its exit step and yet stays
            // current, so exit steps must tolerate running without a later entry. No onStateExit
            // line is expected because Listen is not called on this machine.
            EXPECT_EQ(Recorded(), std::vector<std::string>{"rec OnExit Looking"}) << c.what << ": exit steps ran";
            EXPECT_EQ(m.Current(), first.get()) << c.what << ": the previous state stays current";
        }
        const auto errors = scene.game.LogLines(eng::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.what << "\n" << scene.game.LogText();
        EXPECT_NE(errors[0].find(c.duplicate ? "Looking" : "NeverAdded"), std::string::npos) << errors[0];
    }
}

TEST(StateMachine, AHandlerThatSwitchesRunsANestedSwitchAtThatPoint) {
    Machine m;
    for (Phase p : {Phase::Looking, Phase::Caught, Phase::Done}) m.AddState(Recording(p));
    Listen(m);
    // This step is added after the recording one, so the entry of Caught is logged before the
    // nested switch begins. Caught is already current by then, which is why the nested switch
    // exits Caught and not Looking.
    m.states[Phase::Caught]->onEntry.push_back([&] { m.ChangeState(Phase::Done); });
    m.ChangeState(Phase::Looking);
    eng::Log::Clear();
    m.ChangeState(Phase::Caught);
    const std::vector<std::string> rec = Recorded();
    // The last line announces Caught although Done is current by then. A listener to onStateEnter
    // should therefore use the state it is given and not assume that it is still the current one.
    const std::vector<std::string> expected = {"rec OnExit Looking",
                                               "rec onStateExit Looking",
                                               "onStateChange : Looking : Caught",
                                               "rec onStateChange Looking Caught",
                                               "rec OnEntry Caught",
                                               "rec OnExit Caught",
                                               "rec onStateExit Caught",
                                               "onStateChange : Caught : Done",
                                               "rec onStateChange Caught Done",
                                               "rec OnEntry Done",
                                               "rec onStateEnter Done",
                                               "rec onStateEnter Caught"};
    EXPECT_EQ(rec, expected) << "the outer switch finishes announcing its own entry after the nested one";
    EXPECT_EQ(m.Current()->State(), Phase::Done);
}

TEST(StateMachine, ThePositionStateEasesTheElementAndStandsStillAtTimeScaleZero) {
    demo::DemoScene scene;
    eng::RectTransform& rect = scene.Component<eng::RectTransform>("Canvas/StateMachine");
    const glm::vec2 from = rect.AnchoredPosition;
    const glm::vec2 aim = from + glm::vec2(0, -300);
    StateMachine<StateMachineStates, UIPositionLerpAnimation> m;
    // The state works on the scene's element through a plain pointer, so the scene must outlive
    // the machine. Declaring the scene first ensures that, since locals are destroyed in reverse
    // order.
    m.AddState(std::make_shared<UIPositionLerpAnimation>(StateMachineStates::Display, &rect, aim));
    eng::Log::Clear();
    m.ChangeState(StateMachineStates::Display);
    scene.Frames(1);
    // This machine belongs to no component, so the test updates it by hand, after the frame that
    // supplies the frame time.
    m.Update();
    // At 60 frames a second a rate of 3 covers 3 / 60 = 0.05 of the way in one frame, so the first
    // step moves 300 * 0.05 = 15 units down.
    const float share = 3.0f / 60.0f;
    EXPECT_NEAR(rect.AnchoredPosition.y, from.y - 300 * share, 1e-3f);
    for (int i = 0; i < 240; ++i) {
        scene.Frames(1);
        m.Update();
    }
    EXPECT_NEAR(rect.AnchoredPosition.y, aim.y, 0.5f) << "close to its target after 4 s";
    eng::Time::SetTimeScale(0);
    // The element is put 300 units from its target again, so that a step of any real size would
    // show in the exact comparison.
    rect.AnchoredPosition = from;
    scene.Frames(1);
    m.Update();
    EXPECT_EQ(rect.AnchoredPosition, from) << "frame time 0 at time scale 0";
    // The scale is set through a static call and not on the scene, so it is put back before the
    // test ends.
    eng::Time::SetTimeScale(1);
    EXPECT_FALSE(eng::Log::Contains("onStateChange")) << "first switch: no line";
}
