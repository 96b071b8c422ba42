/*
 * Exercises calls that reach a component through a method's name or a stored callable: delayed
 * ones, queued by Invoke or InvokeAfter and run by the engine's frames, and immediate ones through
 * CallMethod and SendMessage. The class tables that names are looked up in are tested too, and the
 * seeded random ranges. Results show in the fields of Recorder and Quiet and in the shared
 * Journal, which is cleared where earlier entries would confuse a check. The tests of calls run
 * one frame first, so that the components have started before anything is queued.
 */
#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "tests/engine/core/Recorder.h"

using namespace coretest;
using namespace eng;

TEST(DelayedCalls, FireInGameTimeInDueOrderAndKeepRunningWhileHidden) {
    CoreFixture f;
    GameObject* o = GameObject::Create("o");
    auto* q = o->AddComponent<Quiet>();
    auto* r = o->AddComponent<Recorder>();
    f.engine.Frame(1.0 / 60);
    // Queued in the opposite order to their due times. The amounts differ so that the sum tells
    // which have run: 1 after a quarter of a second, 1 + 10 = 11 after half.
    r->Invoke("Add", 0.5f, 10);
    r->Invoke("Add", 0.25f, 1);
    q->Invoke("Touch", 0.25f);
    EXPECT_TRUE(r->IsInvoking("Add"));
    // Hidden before anything is due, so the whole wait passes on an inactive object.
    o->SetActive(false);
    // 15 frames of 1/60 s come to 0.25 s, when the two shorter calls are due.
    f.engine.RunFrames(15);
    EXPECT_EQ(r->Count, 1);
    EXPECT_EQ(q->Calls, 1);
    f.engine.RunFrames(15);
    EXPECT_EQ(r->Count, 11) << "delayed calls keep running while their object is hidden";
    EXPECT_FALSE(r->IsInvoking("Add"));
}

TEST(DelayedCalls, DieWithTheirObjectAndCanBeCancelledByName) {
    CoreFixture f;
    GameObject* o = GameObject::Create("o");
    auto* q = o->AddComponent<Quiet>();
    GameObject* o2 = GameObject::Create("o2");
    auto* r = o2->AddComponent<Recorder>();
    f.engine.Frame(1.0 / 60);
    q->Invoke("Touch", 0.1f);
    r->Invoke("Ping", 0.1f);
    r->Invoke("Add", 0.1f, 5);
    // Cancelling by name drops Ping and leaves Add waiting on the same component.
    r->CancelInvoke("Ping");
    // The object goes at the end of the next frame, well before its call is due at 0.1 s.
    Destroy(o);
    Journal().clear();
    f.engine.RunFrames(20);
    EXPECT_FALSE(Has("r.Ping"));
    EXPECT_EQ(r->Count, 5);
    // Dropped calls leave the queue as well; they do not sit there waiting for an owner that is
    // gone.
    EXPECT_EQ(f.engine.Delayed().Count(), 0u);
}

TEST(DelayedCalls, TimeScaleStretchesThemAndZeroHoldsThem) {
    CoreFixture f;
    auto* r = GameObject::Create("o")->AddComponent<Recorder>();
    f.engine.Frame(1.0 / 60);
    // At scale 0 game time stands still, so a hundred frames bring the call no nearer.
    Time::SetTimeScale(0);
    r->Invoke("Add", 0.1f, 1);
    f.engine.RunFrames(100);
    EXPECT_EQ(r->Count, 0);
    Time::SetTimeScale(1.5f);
    // At scale 1.5 a frame adds 0.025 s: three make 0.075, short of 0.1, and the fourth reaches
    // it.
    f.engine.RunFrames(3);
    EXPECT_EQ(r->Count, 0);
    f.engine.RunFrames(1);
    EXPECT_EQ(r->Count, 1);
}

TEST(CallsByName, ArgumentsOfEachKindReachTheMethod) {
    CoreFixture f;
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>();
    f.engine.Frame(1.0 / 60);
    EXPECT_TRUE(CallMethod(*r, "Add", 3));
    EXPECT_TRUE(CallMethod(*r, "SetSpeed", 2.5f));
    EXPECT_TRUE(CallMethod(*r, "Say", std::string("hi")));
    // Object arguments travel as a reference to the base class, while the field that receives this
    // one refers to a GameObject.
    EXPECT_TRUE(CallMethod(*r, "Point", Ref<Object>(o)));
    EXPECT_EQ(r->Count, 3);
    EXPECT_EQ(r->Speed, 2.5f);
    EXPECT_EQ(r->Word, "hi");
    EXPECT_EQ(r->Target.Get(), o);
    // The sequence runs up to its first wait inside the call, so its opening entry is there before
    // another frame runs.
    EXPECT_TRUE(CallMethod(*r, "Steps"));
    EXPECT_TRUE(Has("r.Steps begin")) << "a method returning a sequence starts as one";
}

TEST(CallsByName, UnknownNamesAndWrongArgumentsAreLoggedWithClassAndName) {
    CoreFixture f;
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>();
    f.engine.Frame(1.0 / 60);
    EXPECT_FALSE(CallMethod(*r, "Pong"));
    EXPECT_TRUE(Log::Contains("class Recorder has no method \"Pong\""));
    // The name is looked up when the call is queued, not when it falls due, so the message is
    // logged although no frame follows.
    r->Invoke("ShowLC", 0.5f);
    EXPECT_TRUE(Log::Contains("class Recorder has no method \"ShowLC\""));
    // Here the name exists but the argument is of the wrong kind, which gets a message of its own.
    // The call returns false in both cases.
    EXPECT_FALSE(CallMethod(*r, "Add", std::string("x")));
    EXPECT_TRUE(Log::Contains("method Add cannot take the argument \"x\""));
    EXPECT_FALSE(SendMessage(*o, "Nothing"));
    EXPECT_TRUE(Log::Contains("no component of o has a method \"Nothing\""));
}

TEST(CallsByName, AMessageReachesEveryComponentThatListsIt) {
    CoreFixture f;
    GameObject* o = GameObject::Create("o");
    auto* a = o->AddComponent<Recorder>();
    auto* b = o->AddComponent<Recorder>();
    // The first recorder keeps its default label "r", so the journal tells the two apart.
    b->Label = "b";
    o->AddComponent<Quiet>();
    f.engine.Frame(1.0 / 60);
    Journal().clear();
    // Components are reached in the order they were added. One that does not list the method is
    // passed over, and the result is true because others took it.
    EXPECT_TRUE(SendMessage(*o, "Ping"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Ping", "b.Ping"}));
    (void)a;
}

TEST(Reflection, FieldsAndMethodsAreListedByName) {
    // Classes are looked up before any engine exists in this test; only making a component further
    // down needs the fixture.
    const ClassInfo* cls = ClassRegistry::Find("Recorder");
    ASSERT_NE(cls, nullptr);
    EXPECT_TRUE(cls->IsA(Behaviour::StaticClass()));
    const FieldInfo* f = cls->FindField("Target");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->type->kind, TypeKind::ObjectRef);
    EXPECT_EQ(f->type->refClass, &GameObject::StaticClass());
    EXPECT_EQ(cls->FindField("Speed")->type->kind, TypeKind::Float);
    const MethodInfo* m = cls->FindMethod("Add");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->arg, ArgKind::Int);
    EXPECT_TRUE(cls->FindMethod("Steps")->returnsTask);
    // A bit mask with a bit for each per-frame step the class has. It is compared whole, so a bit
    // too many fails as well as one too few.
    EXPECT_EQ(cls->lifecycle, kHasUpdate | kHasFixedUpdate | kHasLateUpdate);
    EXPECT_EQ(ClassRegistry::Find("Quiet")->lifecycle, 0u);
    EXPECT_EQ(ClassRegistry::Find("EarlyRecorder")->executionOrder, -100);

    CoreFixture fx;
    // Adds a component whose class is known only from its table entry, as when the name comes from
    // data.
    Component* made = GameObject::Create("o")->AddComponent(*cls);
    // The field's address is taken from an Object pointer and comes back untyped. The caller must
    // therefore cast to the field's real type, an int for Count.
    ASSERT_NE(made, nullptr);
    *static_cast<int*>(cls->FindField("Count")->address(static_cast<Object*>(made))) = 42;
    EXPECT_EQ(static_cast<Recorder*>(made)->Count, 42);
}

TEST(Random, SeededRunsRepeatAndRangesAreHalfOpen) {
    Random::Seed(7);
    std::vector<int> a;
    // The upper bound is left out, so the values are 51 to 54.
    for (int i = 0; i < 50; ++i) a.push_back(Random::Range(51, 55));
    Random::Seed(7);
    std::vector<int> b;
    for (int i = 0; i < 50; ++i) b.push_back(Random::Range(51, 55));
    EXPECT_EQ(a, b);
    // Checks that the top value is really reached. Missing 54 in 50 even draws has a chance of
    // about 0.75^50, under one in a million, and the fixed seed makes the outcome repeat.
    bool saw54 = false;
    for (int v : a) {
        EXPECT_GE(v, 51);
        EXPECT_LT(v, 55);
        saw54 |= v == 54;
    }
    EXPECT_TRUE(saw54);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
}

TEST(DelayedCalls, ACallableRunsOnItsHostsClockAndDiesWithIt) {
    struct Case {
        const char* what;
        bool hide, destroyHost, cancel;
        int expected;
    };
    const Case cases[] = {
        {"plain", false, false, false, 1},
        {"host hidden: still runs", true, false, false, 1},
        {"host destroyed: dropped", false, true, false, 0},
        {"cancelled with the host's calls", false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoreFixture f;
        GameObject* o = GameObject::Create("host");
        auto* q = o->AddComponent<Quiet>();
        f.engine.Frame(1.0 / 60);
        int ran = 0;
        // The counter is captured by reference, so it has to outlive the frames that may run the
        // callable.
        q->InvokeAfter(0.5f, [&ran] { ++ran; });
        EXPECT_TRUE(q->IsInvoking());
        // Each change is made before any waiting frame, so the whole half second is spent in that
        // state.
        if (c.hide) o->SetActive(false);
        if (c.destroyHost) Destroy(o);
        if (c.cancel) q->CancelInvoke();
        // 29 frames are 0.483 s and 31 are 0.517 s. Checking on either side of frame 30 keeps
        // rounding at exactly 0.5 s from deciding the result.
        f.engine.RunFrames(29);
        EXPECT_EQ(ran, 0) << "not before 0.5 s";
        f.engine.RunFrames(2);
        EXPECT_EQ(ran, c.expected);
    }
}
