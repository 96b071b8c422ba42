// One destroy pass at the end of the frame: overlapping requests (a tree and its own child, a
// component and its owner), destroys asked from inside OnDestroy, what the dead leave behind.
#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "tests/engine/core/Recorder.h"

using namespace coretest;
using namespace eng;

namespace {
// Counts exact matches, since Has cannot tell a callback that ran twice from one that ran once.
int CountOf(const std::string& entry) {
    int n = 0;
    for (const std::string& e : Journal()) n += e == entry ? 1 : 0;
    return n;
}

// Object and Recorder get the same label, so a journal entry names the object it came from.
GameObject* MakeRecorded(const std::string& label, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(label, parent);
    o->AddComponent<Recorder>()->Label = label;
    return o;
}

// Destroys a named object when it is destroyed itself.
class Chain : public Behaviour {
public:
    Ref<GameObject> Next;
    // Asks for a destroy and creates an object while the destroy pass is under way, the two things
    // that could upset a pass walking its own lists.
    void OnDestroy() override {
        Journal().push_back("chain.OnDestroy");
        // The handle is false if the target is already gone, so a dead object is not asked for
        // again.
        if (Next) Destroy(Next.Get());
        GameObject::Create("made in OnDestroy")->AddComponent<Recorder>()->Label = "late";
    }
    ENG_REFLECT(Chain)
};
ENG_REFLECT_IMPL(Chain, Behaviour, ENG_FIELDS(Next), ENG_METHODS())
}  // namespace

// Requests overlap in three ways: child lies under parent, extra sits on child, and child is also
// asked for by itself. Both orders are run, because the second request may find its target already
// covered or may come first.
TEST(Teardown, OverlappingRequestsInOnePassRunEachCallbackOnce) {
    struct Case {
        const char* name;
        bool childFirst;
    };
    for (const Case c : {Case{"child asked first", true}, Case{"parent asked first", false}}) {
        SCOPED_TRACE(c.name);
        CoreFixture f;
        // The tree is keep with the children before, parent and after, and child under parent. The
        // siblings on both sides of parent show whether removing it disturbs the order.
        GameObject* keep = MakeRecorded("keep");
        GameObject* before = MakeRecorded("before", keep);
        GameObject* parent = MakeRecorded("parent", keep);
        GameObject* child = MakeRecorded("child", parent);
        GameObject* after = MakeRecorded("after", keep);
        auto* loner = keep->AddComponent<Recorder>();
        loner->Label = "loner";
        auto* extra = child->AddComponent<Recorder>();
        extra->Label = "extra";
        f.engine.Frame(0.02);
        // Five objects with a Recorder each, plus loner and extra, make seven components with an
        // Update.
        ASSERT_EQ(f.engine.StepListSize(kHasUpdate), 7u);
        // Drops the start-up entries, so the counts below cover the teardown alone.
        Journal().clear();

        if (c.childFirst) Destroy(child);
        Destroy(extra);  // a component whose owner goes in the same pass
        Destroy(parent);
        if (!c.childFirst) Destroy(child);
        Destroy(loner);  // a component of an object that stays
        // The Destroy calls only queue their targets; the callbacks and the removal happen in this
        // frame.
        f.engine.Frame(0.02);

        for (const char* label : {"parent", "child", "extra", "loner"}) {
            EXPECT_EQ(CountOf(std::string(label) + ".OnDestroy"), 1) << label;
            EXPECT_EQ(CountOf(std::string(label) + ".OnDisable"), 1) << label;
        }
        EXPECT_EQ(CountOf("keep.OnDestroy"), 0);
        ASSERT_EQ(keep->ChildCount(), 2);
        EXPECT_EQ(keep->Child(0), before) << "the survivors keep their order";
        EXPECT_EQ(keep->Child(1), after);
        // keep loses loner but still has its first Recorder.
        EXPECT_EQ(keep->Components().size(), 1u);
        EXPECT_EQ(f.engine.StepListSize(kHasUpdate), 3u);
        Journal().clear();
        f.engine.Frame(0.02);
        // The whole journal is compared, so one stray call to a dead component would fail it. Each
        // phase visits the three survivors in tree order before the next phase starts.
        EXPECT_EQ(Journal(), (std::vector<std::string>{"keep.FixedUpdate", "before.FixedUpdate", "after.FixedUpdate",
                                                       "keep.Update", "before.Update", "after.Update",
                                                       "keep.LateUpdate", "before.LateUpdate", "after.LateUpdate"}));
    }
}

TEST(Teardown, TheDeadLeaveNoSequencesCallsOrHandlesBehind) {
    CoreFixture f;
    std::vector<Ref<GameObject>> objects;
    std::vector<Ref<Recorder>> recorders;
    for (int i = 0; i < 50; ++i) {
        GameObject* o = MakeRecorded("o");
        objects.emplace_back(o);
        recorders.emplace_back(o->GetComponent<Recorder>());
    }
    f.engine.Frame(0.02);
    for (auto& r : recorders) {
        r->StartSequence("Steps");
        // Neither the wait of 0.5 s in Steps nor the call due in 10 s can come up before the
        // objects are destroyed.
        r->Invoke("Ping", 10.0f);
    }
    // Object 0 gets a timed destroy as well as the immediate one below, so a pending entry exists
    // that must vanish with its target.
    Destroy(objects[0].Get(), 5.0f);
    // Taken with everything still alive. The 50 objects and their 50 Recorders hold one handle
    // each, which is the 100 expected to be given back.
    const size_t handles = HandleTable::LiveCount();
    ASSERT_EQ(f.engine.Sequences().RunningCount(), 50u);
    for (auto& o : objects) Destroy(o.Get());
    f.engine.Frame(0.02);
    for (auto& o : objects) EXPECT_FALSE(o);
    EXPECT_EQ(f.engine.Sequences().RunningCount(), 0u);
    EXPECT_EQ(f.engine.Delayed().Count(), 0u) << "their delayed calls, and the timed destroy, went with them";
    EXPECT_EQ(HandleTable::LiveCount(), handles - 100);
    EXPECT_TRUE(f.engine.Roots().empty());
    Journal().clear();
    // At 1/60 s a frame this is 10 s, past the end of the waits and the 5 s destroy and up to the
    // time of the Ping calls. Any leftover would write to the journal.
    f.engine.RunFrames(600);
    EXPECT_TRUE(Journal().empty());
}

TEST(Teardown, NewObjectsInTheSlotsOfTheDeadHaveOnlyTheirOwnSequencesAndCalls) {
    CoreFixture f;
    std::vector<Ref<GameObject>> dead;
    for (int i = 0; i < 20; ++i) {
        GameObject* o = MakeRecorded("dead");
        dead.emplace_back(o);
        auto* r = o->GetComponent<Recorder>();
        r->StartSequence("Steps");
        r->Invoke("Ping", 1.0f);
    }
    for (auto& o : dead) Destroy(o.Get());
    f.engine.Frame(0.02);
    // Handle slots are reused, so these sit where the dead were listed.
    std::vector<Recorder*> born;
    for (int i = 0; i < 20; ++i) born.push_back(MakeRecorded("born")->GetComponent<Recorder>());
    // Every second newcomer gets a sequence and a call. The others have none, so anything
    // inherited from a dead component in the same slot would show on them.
    for (size_t i = 0; i < born.size(); i += 2) {
        born[i]->StartSequence("Steps");
        born[i]->Invoke("Ping", 1.0f);
    }
    for (size_t i = 0; i < born.size(); ++i) {
        const Handle h = born[i]->GetHandle();
        EXPECT_EQ(f.engine.Sequences().RunningCountOf(h), i % 2 == 0 ? 1u : 0u) << i;
        EXPECT_EQ(f.engine.Delayed().IsPending(h), i % 2 == 0) << i;
    }
    Journal().clear();
    // Two seconds, enough for the calls due after one. Ten of the twenty newcomers asked for a
    // Ping, so ten are expected.
    f.engine.RunFrames(120);
    EXPECT_EQ(CountOf("born.Ping"), 10);
    EXPECT_EQ(CountOf("dead.Ping"), 0);
}

TEST(Teardown, DestroysAskedInOnDestroyGoInTheSamePassAndNewObjectsStay) {
    CoreFixture f;
    GameObject* first = GameObject::Create("first");
    GameObject* second = MakeRecorded("second");
    GameObject* third = GameObject::Create("third");
    first->AddComponent<Chain>()->Next = second;
    // The raw pointers dangle once the objects are destroyed; these handles can still be tested
    // afterwards.
    Ref<GameObject> secondRef(second), thirdRef(third);
    f.engine.Frame(0.02);
    Journal().clear();
    // second is not asked for here. Its destroy comes from Chain's OnDestroy, while third is
    // already queued in the same pass.
    Destroy(first);
    Destroy(third);
    f.engine.Frame(0.02);
    EXPECT_FALSE(secondRef) << "destroyed from OnDestroy, in the same pass";
    EXPECT_FALSE(thirdRef);
    EXPECT_EQ(CountOf("second.OnDestroy"), 1);
    // The three original roots are gone, and the object made during the pass is not swept up with
    // them.
    ASSERT_EQ(f.engine.Roots().size(), 1u);
    EXPECT_EQ(f.engine.Roots()[0]->Name(), "made in OnDestroy");
    // The new object needs a frame of its own before its Start runs.
    f.engine.Frame(0.02);
    EXPECT_TRUE(Has("late.Start")) << "an object made during the pass lives on";
}
