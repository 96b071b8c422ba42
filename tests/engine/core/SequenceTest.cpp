/*
 * Tests coroutine sequences hosted by components: how they start, wait, fail and end. A start runs
 * the body at once up to its first wait; after that the engine resumes it from its frames. Timed
 * waits count scaled game time, while frame counts and polled conditions advance once a frame at
 * any scale. A sequence belongs to the component that started it, and hiding that component's
 * object ends it for good. The tests step the engine by a known number of frames and compare what
 * the bodies wrote to their component's log.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

using namespace coretest;
using namespace eng;

namespace {
// Has no reflection table, so its sequences are started by passing the Task itself and not a
// method name.
class Stepper : public Behaviour {
public:
    std::vector<std::string> log;
    double endedAt = -1;
    Task Timed(double seconds) {
        log.push_back("before");
        co_await Wait(seconds);
        endedAt = Time::GameTime();
        log.push_back("after");
    }
    // Never waits for a frame: Child(1) awaits Child(0), which returns immediately.
    Task Child(int depth) {
        if (depth > 0) co_await Child(depth - 1);
    }
    Task Deep(int count) {
        for (int i = 0; i < count; ++i) co_await Child(1);
        log.push_back("deep done");
    }
    // The wait puts the throw in a step that the engine resumes, outside the StartSequence call.
    Task Failing() {
        co_await NextFrame();
        throw std::runtime_error("bad step");
    }
    // The handle is taken by value and so is kept in the coroutine's own frame, where it stays
    // valid across the wait.
    Task StopsItself(Ref<GameObject> host) {
        log.push_back("a");
        host->SetActive(false);
        log.push_back("b");  // the code up to the next wait still runs
        co_await NextFrame();
        log.push_back("c");
    }
};

// Runs one frame before the test body, so the host is past its first frame when sequences start.
struct Fixture : CoreFixture {
    Stepper* s;
    Fixture() {
        s = GameObject::Create("host")->AddComponent<Stepper>();
        engine.Frame(1.0 / 60);
    }
};
}  // namespace

TEST(Sequence, RunsSynchronouslyToItsFirstWait) {
    Fixture f;
    f.s->StartSequence(f.s->Timed(0.5));
    EXPECT_EQ(f.s->log, (std::vector<std::string>{"before"}));
}

// Half a second of game time at 60 frames a second takes 0.5 * 60 / scale frames: 30 at scale 1,
// 20 at 1.5 and 15 at 2. Checking one frame earlier as well catches a wait that ends too soon.
TEST(Sequence, WaitsFollowTheTimeScale) {
    struct Case {
        float scale;
        int framesToEnd;  // at 1/60 s
    };
    for (Case c : {Case{1.0f, 30}, Case{1.5f, 20}, Case{2.0f, 15}}) {
        Fixture f;
        Time::SetTimeScale(c.scale);
        f.s->StartSequence(f.s->Timed(0.5));
        f.engine.RunFrames(c.framesToEnd - 1);
        EXPECT_EQ(f.s->log.size(), 1u) << "scale " << c.scale;
        f.engine.RunFrames(1);
        EXPECT_EQ(f.s->log.size(), 2u) << "scale " << c.scale;
    }
    Fixture f;
    Time::SetTimeScale(0.0f);
    f.s->StartSequence(f.s->Timed(0.1));
    // Ten real seconds pass without adding any game time. Back at scale 1, the wait of 0.1 s still
    // needs its full 6 frames.
    f.engine.RunFrames(600);
    EXPECT_EQ(f.s->log.size(), 1u) << "scale 0 stops game-time waits";
    Time::SetTimeScale(1.0f);
    f.engine.RunFrames(6);
    EXPECT_EQ(f.s->log.size(), 2u);
}

// Even a wait of no length suspends the body, so the code after it cannot run inside the
// StartSequence call.
TEST(Sequence, AZeroWaitResumesNextFrame) {
    Fixture f;
    f.s->StartSequence(f.s->Timed(0));
    EXPECT_EQ(f.s->log.size(), 1u);
    f.engine.Frame(1.0 / 60);
    EXPECT_EQ(f.s->log.size(), 2u);
}

// The handle turns false inside SetActive, before any frame runs. Showing the object again does
// not revive the sequence: 30 frames are 0.5 s, well past the 0.2 s wait, and "after" is still
// missing.
TEST(Sequence, StopsWhenItsObjectIsDeactivatedAndItsHandleSaysSo) {
    Fixture f;
    SequenceHandle h = f.s->StartSequence(f.s->Timed(0.2));
    EXPECT_TRUE(h.IsRunning());
    f.s->Owner().SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    f.s->Owner().SetActive(true);
    f.engine.RunFrames(30);
    EXPECT_EQ(f.s->log.size(), 1u);
}

// A coroutine cannot be destroyed while its own code is executing, so the stop takes hold at the
// next wait. "b" is therefore written and "c" is not.
TEST(Sequence, ASequenceThatHidesItsOwnHostRunsToItsNextWaitThenEnds) {
    Fixture f;
    f.s->StartSequence(f.s->StopsItself(Ref<GameObject>(&f.s->Owner())));
    f.engine.RunFrames(3);
    EXPECT_EQ(f.s->log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(f.engine.Sequences().RunningCount(), 0u);
}

// The empty log also shows that calling Timed just creates the task; its body does not begin until
// a host accepts it.
TEST(Sequence, AStartOnAnInactiveHostIsRefusedAndLogged) {
    Fixture f;
    f.s->Owner().SetActive(false);
    SequenceHandle h = f.s->StartSequence(f.s->Timed(0.1));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(Log::Contains("sequence refused"));
    EXPECT_TRUE(f.s->log.empty());
}

// Each of the 200000 rounds awaits children that finish without waiting. If every completion
// resumed its parent by a nested call, the depth would grow with the count and overflow the stack.
// No frame is run: the whole loop ends within StartSequence.
TEST(Sequence, ChildSequencesThatFinishAtOnceDoNotGrowTheStack) {
    Fixture f;
    f.s->StartSequence(f.s->Deep(200000));
    EXPECT_EQ(f.s->log.back(), "deep done");
}

// The timed sequence needs 6 frames for its 0.1 s, so within 10 it must finish despite the
// exception thrown beside it. The failed one must leave the running list too.
TEST(Sequence, AFailureIsLoggedAndEndsOnlyThatSequence) {
    Fixture f;
    f.s->StartSequence(f.s->Failing());
    f.s->StartSequence(f.s->Timed(0.1));
    f.engine.RunFrames(10);
    EXPECT_TRUE(Log::Contains("bad step"));
    EXPECT_EQ(f.s->log.back(), "after");
    EXPECT_EQ(f.engine.Sequences().RunningCount(), 0u);
}

TEST(Sequence, FramesAndWaitUntilPollEveryFrameEvenAtScaleZero) {
    Fixture f;
    struct Poller : Behaviour {
        int polls = 0;
        bool done = false;
        Task Run() {
            co_await Frames(3);
            // Three frames of waiting and one poll on each of the next four make seven, so the
            // result is still false after six.
            co_await WaitUntil([this] { return ++polls >= 4; });
            done = true;
        }
    };
    auto* p = GameObject::Create("p")->AddComponent<Poller>();
    f.engine.Frame(1.0 / 60);
    Time::SetTimeScale(0);
    p->StartSequence(p->Run());
    f.engine.RunFrames(6);
    EXPECT_FALSE(p->done);
    f.engine.RunFrames(1);
    EXPECT_TRUE(p->done);
}

// A step of one component hosted by another (a manager that outlives the page it works on) lives
// and dies with its host, whatever happens to the component whose step it is.
TEST(Sequence, AStepHostedByAnotherComponentLivesAndDiesWithItsHost) {
    struct Case {
        const char* what;
        bool hideOwner, hideHost;
        // Length of the log at the end: 1 if just "before" was written, 2 if the wait ran out and
        // "after" followed.
        size_t steps;
    };
    const Case cases[] = {
        {"nothing happens", false, false, 2u},
        {"the step's own object hidden", true, false, 2u},
        {"the host hidden", false, true, 1u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        auto* manager = GameObject::Create("GameManager")->AddComponent<Stepper>();
        f.engine.Frame(1.0 / 60);
        // The body belongs to f.s and writes to its log, but manager is the host. Hiding f.s's
        // object must therefore change nothing.
        SequenceHandle h = manager->StartSequence(f.s->Timed(0.2));
        if (c.hideOwner) f.s->Owner().SetActive(false);
        if (c.hideHost) manager->Owner().SetActive(false);
        // The wait of 0.2 s is 12 frames, so after 20 the sequence has either finished or been
        // stopped, and the handle is false in all three cases.
        f.engine.RunFrames(20);
        EXPECT_EQ(f.s->log.size(), c.steps);
        EXPECT_FALSE(h.IsRunning());
    }
}
