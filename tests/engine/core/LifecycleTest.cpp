/*
 * Follows objects and components through their life: Awake and OnEnable, Start at the next frame,
 * the per-frame steps, OnDisable and, at the end of a frame, OnDestroy. Recorders write each
 * callback to the shared Journal, and the tests compare positions in it to prove order. Handles of
 * type Ref are used to see whether something is still alive after a destroy or a scene load.
 * Further tests cover lookups by name and path, copying an object tree, and how Euler angles are
 * stored and read back.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

using namespace coretest;
using namespace eng;

TEST(Lifecycle, AnObjectThatStartsInactiveIsCreatedAtItsFirstActivation) {
    CoreFixture f;
    GameObject* parent = GameObject::Create("parent");
    // Hidden before the child is made, so the child is never active up to the call further down.
    parent->SetActive(false);
    auto* r = GameObject::Create("child", parent)->AddComponent<Recorder>();
    f.engine.Frame(0.02);
    EXPECT_FALSE(r->Awoken());
    EXPECT_TRUE(Journal().empty());

    parent->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}))
        << "creation then enable, inside the call";
    f.engine.Frame(0.02);
    // Positions 0 and 1 are Awake and OnEnable, so Start is the very next entry, and it waited for
    // the frame.
    EXPECT_EQ(IndexOf("r.Start"), 2);
    EXPECT_LT(IndexOf("r.Start"), IndexOf("r.Update"));

    parent->SetActive(false);
    parent->SetActive(true);
    // Already active, so this changes nothing and must not bring a third OnEnable.
    parent->SetActive(true);
    int enables = 0, awakes = 0, starts = 0;
    for (auto& e : Journal()) {
        enables += e == "r.OnEnable";
        awakes += e == "r.Awake";
        starts += e == "r.Start";
    }
    EXPECT_EQ(enables, 2) << "enable on every activation, not again while active";
    EXPECT_EQ(awakes, 1);
    f.engine.Frame(0.02);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Has("r.OnDisable"));
}

TEST(Lifecycle, ABatchWakesAllInExecutionOrderBeforeAnyStart) {
    CoreFixture f;
    Engine& e = f.engine;
    // What a scene's build function creates is woken as one batch, so every object of the scene
    // exists before the first Awake runs.
    e.Scenes().Register(0, "Level", [] {
        auto* a = GameObject::Create("a")->AddComponent<Recorder>();
        a->Label = "a";
        // Created second but woken first: its class has execution order -100, ahead of the
        // recorders on either side.
        GameObject::Create("early")->AddComponent<EarlyRecorder>();
        auto* b = GameObject::Create("b")->AddComponent<Recorder>();
        b->Label = "b";
    });
    e.Scenes().LoadNow(0);
    e.Frame(0.02);
    // The three Awakes and two OnEnables fill positions 0 to 4, and the first Start follows at 5.
    std::vector<std::string> firstFive(Journal().begin(), Journal().begin() + 5);
    EXPECT_EQ(firstFive, (std::vector<std::string>{"early.Awake", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    EXPECT_EQ(IndexOf("early.Start"), 5);
    EXPECT_LT(IndexOf("b.OnEnable"), IndexOf("a.Start"));
}

TEST(Lifecycle, DisablingAComponentStopsItsStepsAndSequences) {
    CoreFixture f;
    auto* r = GameObject::Create("o")->AddComponent<Recorder>();
    f.engine.Frame(0.02);
    r->StartSequence("Steps");
    r->SetEnabled(false);
    Journal().clear();
    // Long enough for Steps to have finished had it gone on, since another test here sees it end
    // within about 40 frames.
    f.engine.RunFrames(60);
    EXPECT_FALSE(Has("r.Update"));
    EXPECT_FALSE(Has("r.Steps end"));
    // The sequence was ended, not paused: nothing is left that enabling the component could
    // resume.
    EXPECT_EQ(f.engine.Sequences().RunningCount(), 0u);
    r->SetEnabled(true);
    EXPECT_TRUE(Has("r.OnEnable"));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    CoreFixture f;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    auto* r = child->AddComponent<Recorder>();
    // Handles do not keep their objects alive; they only tell whether they still are. They are
    // taken before the destroy so that the change can be seen.
    Ref<GameObject> childRef(child);
    Ref<Recorder> recorderRef(r);
    f.engine.Frame(0.02);

    Destroy(child);
    EXPECT_EQ(parent->ChildCount(), 1) << "a child destroyed this frame still counts";
    EXPECT_TRUE(childRef);
    // The destruction asked for above happens at the end of this frame, and OnDisable is still
    // delivered before OnDestroy.
    f.engine.Frame(0.02);
    EXPECT_FALSE(childRef) << "a handle to a destroyed object tests false";
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_LT(IndexOf("r.OnDisable"), IndexOf("r.OnDestroy"));
    // Reaching through a dead handle throws and does not read freed memory.
    EXPECT_THROW((void)recorderRef->Count, DeadRefError);
}

TEST(Lifecycle, DestroyAfterADelayRunsInGameTime) {
    CoreFixture f;
    Ref<GameObject> o(GameObject::Create("o"));
    Destroy(o.Get(), 1.0f);
    // 59 frames are 0.983 s and 61 are 1.017 s, so rounding at exactly one second cannot decide
    // the result.
    f.engine.RunFrames(59);
    EXPECT_TRUE(o);
    f.engine.RunFrames(2);
    EXPECT_FALSE(o);
}

TEST(Lifecycle, SurvivorsKeepRunningAcrossLoadsAndOthersGo) {
    CoreFixture f;
    Engine& e = f.engine;
    e.Scenes().Register(0, "A", [] { GameObject::Create("scenery"); });
    e.Scenes().Register(1, "B", [] { GameObject::Create("other"); });
    e.Scenes().LoadNow(0);
    GameObject* keeper = GameObject::Create("keeper");
    auto* r = keeper->AddComponent<Recorder>();
    // Has to come before the load, which clears away the objects not marked this way.
    DontDestroyOnLoad(*keeper);
    e.Frame(0.02);
    r->StartSequence("Steps");
    Ref<GameObject> scenery(GameObject::FindInScene("scenery"));
    // An empty handle would make the later check pass for nothing, so the object must be found
    // first.
    ASSERT_TRUE(scenery);
    // Only asks for the load, which takes place during the next frame; LoadNow above works at
    // once.
    e.Scenes().Load(1);
    e.Frame(0.02);
    EXPECT_FALSE(scenery);
    EXPECT_NE(GameObject::FindInScene("keeper"), nullptr);
    EXPECT_NE(GameObject::FindInScene("other"), nullptr);
    e.RunFrames(40);
    EXPECT_TRUE(Has("r.Steps end")) << "a survivor's sequence goes on after the load";
}

TEST(Lifecycle, ChildrenAreFoundByIndexNameAndPath) {
    CoreFixture f;
    GameObject* root = GameObject::Create("Canvas");
    GameObject* stage = GameObject::Create("Stage1", root);
    GameObject::Create("Candle", stage);
    GameObject* spray = GameObject::Create("FartingSpray", stage);
    // A path starts below the object it is asked of, so the root's own name is left out.
    EXPECT_EQ(root->Find("Stage1/FartingSpray"), spray);
    EXPECT_EQ(stage->Child(1), spray);
    EXPECT_EQ(stage->FindChild("FartingSpray"), spray);
    // A lookup in the scene may start at any level, so both the partial path and the full one find
    // the same object.
    EXPECT_EQ(GameObject::FindInScene("Stage1/FartingSpray"), spray);
    EXPECT_EQ(GameObject::FindInScene("Canvas/Stage1/FartingSpray"), spray);
    EXPECT_EQ(GameObject::FindInScene("tage1/FartingSpray"), nullptr) << "whole names only";
    EXPECT_EQ(spray->Path(), "Canvas/Stage1/FartingSpray");
    // An index past the end gives null.
    EXPECT_EQ(stage->Child(5), nullptr);
    stage->SetActive(false);
    EXPECT_EQ(GameObject::FindInScene("FartingSpray"), nullptr) << "scene lookups see active objects only";
}

TEST(Lifecycle, InstantiateCopiesFieldsAndPointsInnerReferencesAtTheCopy) {
    CoreFixture f;
    GameObject* templ = GameObject::Create("Coin");
    GameObject* inner = GameObject::Create("Shine", templ);
    GameObject* outside = GameObject::Create("Outside");
    auto* r = templ->AddComponent<Recorder>();
    r->Label = "copy";
    r->Count = 7;
    // Points inside the tree being copied, so the copy must point at its own Shine. The inner
    // recorder's target lies outside the tree and has to stay the same object.
    r->Target = inner;
    auto* r2 = inner->AddComponent<Recorder>();
    r2->Target = outside;
    // The copy starts hidden like its template, so it wakes only when activated below.
    templ->SetActive(false);
    Journal().clear();

    GameObject* copy = Instantiate(*templ);
    copy->SetActive(true);
    auto* cr = copy->GetComponent<Recorder>();
    ASSERT_NE(cr, nullptr);
    EXPECT_EQ(cr->Count, 7);
    EXPECT_EQ(cr->Target.Get(), copy->FindChild("Shine"));
    EXPECT_EQ(copy->FindChild("Shine")->GetComponent<Recorder>()->Target.Get(), outside);
    // The entry carries the copied label, so the fields were already in place when Awake ran.
    EXPECT_TRUE(Has("copy.Awake"));
}

TEST(Lifecycle, EulerAnglesReadAsLastWritten) {
    CoreFixture f;
    GameObject* o = GameObject::Create("door");
    o->SetLocalEuler({0, 450, -90});
    // The angles come back exactly as written, with no wrapping of 450 or -90.
    EXPECT_EQ(o->LocalEuler(), glm::vec3(0, 450, -90));
    o->SetLocalEuler({0, 450, 0});
    // Turning the object discards the written angles, and they are then worked out from the
    // rotation: 450 + 10 = 460, which reads as 100.
    o->Rotate({0, 10, 0});
    glm::vec3 e = o->LocalEuler();
    EXPECT_NEAR(e.y, 100.0f, 1e-3) << "once turned another way, angles read in [0, 360)";
    GameObject* parent = GameObject::Create("p");
    parent->SetEuler({0, 90, 0});
    GameObject* child = GameObject::Create("c", parent);
    child->SetLocalPosition({0, 0, 1});
    EXPECT_NEAR(child->Position().x, 1.0f, 1e-5) << "y turns +z towards +x";
    // A world rotation set under a parent turned by 90 has to be converted to a local one and
    // back, and still read as the same angles.
    child->SetEuler({10, 20, 30});
    glm::vec3 w = child->Euler();
    EXPECT_NEAR(w.x, 10, 1e-3);
    EXPECT_NEAR(w.y, 20, 1e-3);
    EXPECT_NEAR(w.z, 30, 1e-3);
}
