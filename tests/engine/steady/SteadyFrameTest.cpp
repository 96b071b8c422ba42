// A steady frame makes no heap allocation: every per-frame part of the engine busy at once (frame
// steps, repeating tweens, waiting sequences, a call that invokes itself again, an animator on a
// rig, a looping timeline, a page of interface with a pointer resting on it), counted by the
// program's own operator new.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "tests/support/CountingNew.h"

using namespace eng;

namespace {
// Builds a scene with many kinds of per-frame work, runs it until its buffers have grown, then
// compares the program's allocation count before and after 300 more frames. Busy supplies the
// script side: frame callbacks, an endless sequence and a call that re-arms itself by name.
// WalkingRig and Story build the clip and the timeline that BuildScene attaches, and both name
// Step as the method to fire. The test creates the engine before the scene and reads the counter
// only after the warm-up.
class Busy : public Behaviour {
public:
    float angle = 0;
    int calls = 0;
    void Start() override {
        StartSequence(Loop());
        Invoke("Again", 0.05f);
    }
    void Update() override { angle += Time::DeltaTime(); }
    void LateUpdate() override { angle *= 0.5f; }
    void FixedUpdate() override { angle += 1.0f; }
    void Again() {
        ++calls;
        // Each call queues exactly one successor, so every object keeps one pending call for the
        // whole run and the queue stays busy without growing.
        Invoke("Again", 0.05f);
    }
    void Step() { ++calls; }
    Task Loop() {
        for (;;) {
            // The two awaits resume in different ways, one after elapsed time and one on the next
            // frame. Without an await the endless loop would never give control back.
            co_await Wait(0.1);
            co_await NextFrame();
        }
    }
    ENG_REFLECT(Busy)
};
// Both methods are reached by a string, Again through Invoke and Step through the clip event and
// the timeline signal, so renaming one means changing those strings too.
ENG_REFLECT_IMPL(Busy, Behaviour, ENG_FIELDS(), ENG_METHODS(Again, Step))

std::shared_ptr<AnimatorController> WalkingRig() {
    auto walk = std::make_shared<AnimationClip>();
    for (const char* part : {"Hips", "Head"}) {
        ClipTrack t;
        t.part = part;
        // The first and last keys are equal, so the one-second cycle closes without a jump: the
        // height goes 1, 1.05, 1.
        t.position = {{0, {0, 1, 0}}, {0.5f, {0, 1.05f, 0}}, {1, {0, 1, 0}}};
        t.rotation = {{0, {0, 0, 0}}, {0.5f, {30, 0, 0}}, {1, {0, 0, 0}}};
        walk->AddTrack(t);
    }
    walk->AddEvent(0.5f, "Step");
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Walk", walk, 1.0f, true, "walking"}};
    return c;
}

std::shared_ptr<TimelineAsset> Story() {
    auto a = std::make_shared<TimelineAsset>();
    a->tracks.push_back({"Group", TrackKind::Activation, {{0, 1.5}, {2, 4}}, {}, {}, {}});
    a->tracks.push_back({"Camera", TrackKind::Transform, {}, {}, {{0, {0, 1, -5}}, {4, {0, 1, -3}}}, {}});
    a->tracks.push_back({"Level", TrackKind::Signals, {}, {}, {}, {}});
    // The 2 is the index of the Level track, the third one pushed above. That track is bound to an
    // object with a Busy, which has the Step method.
    a->signals.push_back({1.0, 2, "Step"});
    a->duration = 4;
    return a;
}

void BuildScene() {
    for (int i = 0; i < 20; ++i) {
        GameObject* o = GameObject::Create("Busy");
        o->AddComponent<Busy>();
        // A loop count of -1 never runs out. With a finite count these 0.7 second tweens could
        // finish in the warm-up and leave nothing to measure.
        Tween::MoveTo(o, {1, 2, 3}, 0.7f).SetLoops(-1, LoopType::PingPong);
        Tween::ScaleTo(o, Axis::XY, 1.2f, 0.5f).SetEase(Ease::OutBack).SetLoops(-1);
    }
    GameObject* rig = GameObject::Create("Rig");
    GameObject* hips = GameObject::Create("Hips", rig);
    GameObject::Create("Head", hips);
    rig->AddComponent<Busy>();
    rig->AddComponent<Animator>()->SetController(WalkingRig());

    GameObject* level = GameObject::Create("Level");
    level->AddComponent<Busy>();
    auto* player = GameObject::Create("Director")->AddComponent<TimelinePlayer>();
    // The bound names must match the track names in Story.
    player->Bind("Group", GameObject::Create("Group"));
    player->Bind("Camera", GameObject::Create("Camera"));
    player->Bind("Level", level);
    player->WrapMode = TimelineWrap::Loop;
    player->Asset = Story();
    player->Play();

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 6; ++i) {
        GameObject* row = GameObject::Create("Row", canvas);
        RectTransform::Of(*row).SizeDelta = {900, 120};
        // Rows are 150 apart and 120 high, so 30 is left between neighbours; y runs from 400 for
        // the first to -350 for the sixth.
        RectTransform::Of(*row).AnchoredPosition = {0, 400.0f - 150.0f * static_cast<float>(i)};
        row->AddComponent<UiImage>();
        GameObject* label = GameObject::Create("Label", row);
        label->AddComponent<Text>()->Value = "A row of text that is long enough to wrap";
    }
}
}  // namespace

TEST(SteadyFrame, MakesNoHeapAllocation) {
    Log::SetEcho(false);
    Engine engine;
    BuildScene();
    Input::InjectPointerMove({540, 960});
    engine.RunFrames(300);  // every loop has gone round, every list has grown to its size
    const uint64_t before = AllocationCount();
    engine.RunFrames(300);
    EXPECT_EQ(AllocationCount() - before, 0u);
    // A part that failed and did nothing would also allocate nothing, so a clean error log is
    // needed for the zero above to mean anything.
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}
