// Property tweens: each kind of target reads its start when its delay ends and lands on its target;
// they never cut one another; kill by object or by material ends them with no completion.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/camera/CameraComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/fx/Material.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/Outline.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
using Fixture = testkit::EngineFixture;
using testkit::kFrame;
}  // namespace

// Each case: a delay of 0.5 s during which the property is moved to `from`, then 1 s linear to `to`.
TEST(PropertyTween, EachTargetStartsWhereItIsAfterTheDelayAndLandsOnItsTarget) {
    // One row of the table. The start and target live in the row, while make builds the target and
    // hands back read and write closures, so a single loop can drive every kind of property
    // without knowing its type.
    struct Case {
        const char* what;
        float from, to;
        // Makes the target on `o`, returns (tween, read, write).
        std::function<TweenHandle(GameObject&, float to, std::function<float()>& read,
                                  std::function<void(float)>& write)>
            make;
    };
    // The lambdas take read and write as out parameters and return the handle untouched. Delay,
    // ease and completion are set by the loop, so a new row needs only a target, a one second
    // tween and its two accessors.
    const Case cases[] = {
        {"image alpha", 0.8f, 0.4f,
         [](GameObject& o, float to, auto& read, auto& write) {
             auto* g = o.AddComponent<UiImage>();
             read = [g] { return g->Colour.a; };
             write = [g](float v) { g->Colour.a = v; };
             return Tween::Fade(g, to, 1.0f);
         }},
        {"text alpha through a Ref", 1.0f, 0.0f,
         [](GameObject& o, float to, auto& read, auto& write) {
             // Goes through the Ref overload of Fade instead of a raw pointer. The closures copy
             // the Ref, so they do not depend on the local t after the lambda returns.
             Ref<Text> t(o.AddComponent<Text>());
             read = [t] { return t->Colour.a; };
             write = [t](float v) { t->Colour.a = v; };
             return Tween::Fade(t, to, 1.0f);
         }},
        {"image colour (green)", 0.2f, 0.6f,
         [](GameObject& o, float to, auto& read, auto& write) {
             auto* g = o.AddComponent<UiImage>();
             read = [g] { return g->Colour.g; };
             write = [g](float v) { g->Colour.g = v; };
             // Only green is taken from the row; the other channels aim at 1. A colour tween is
             // checked here through a single channel, so read and write must name the same one
             // that carries the target.
             return Tween::ColourTo(g, Color(1, to, 1, 1), 1.0f);
         }},
        {"sprite alpha", 1.0f, 0.1f,
         [](GameObject& o, float to, auto& read, auto& write) {
             auto* s = o.AddComponent<SpriteRenderer>();
             read = [s] { return s->Colour.a; };
             write = [s](float v) { s->Colour.a = v; };
             return Tween::Fade(s, to, 1.0f);
         }},
        {"mesh colour (red)", 0.0f, 1.0f,
         [](GameObject& o, float to, auto& read, auto& write) {
             auto* m = o.AddComponent<MeshRenderer>();
             read = [m] { return m->Colour.r; };
             write = [m](float v) { m->Colour.r = v; };
             return Tween::ColourTo(m, Color(to, 1, 1, 1), 1.0f);
         }},
        {"mesh float", 2.0f, 0.0f,
         [](GameObject& o, float to, auto& read, auto& write) {
             auto* m = o.AddComponent<MeshRenderer>();
             read = [m] { return m->GetFloat("_OutlineWidth"); };
             write = [m](float v) { m->SetFloat("_OutlineWidth", v); };
             // The property is addressed by name, so the name in the tween must match the one in
             // read and write, or the test would watch a value that nothing moves.
             return Tween::FloatTo(m, "_OutlineWidth", to, 1.0f);
         }},
        {"anchored y", 40.0f, 200.0f,
         [](GameObject& o, float to, auto& read, auto& write) {
             auto* r = &RectTransform::Of(o);
             read = [r] { return r->AnchoredPosition.y; };
             write = [r](float v) { r->AnchoredPosition.y = v; };
             return Tween::AnchorPosTo(r, Axis::Y, to, 1.0f);
         }},
        {"anchored both (x read)", -30.0f, 90.0f,
         [](GameObject& o, float to, auto& read, auto& write) {
             auto* r = &RectTransform::Of(o);
             read = [r] { return r->AnchoredPosition.x; };
             write = [r](float v) { r->AnchoredPosition.x = v; };
             // The two axis overload. Its y target is fixed at 0 and not checked; x carries the
             // row's numbers, from -30 to 90 with 30 at half way.
             return Tween::AnchorPosTo(r, glm::vec2(to, 0.0f), 1.0f);
         }},
        {"orthographic size", 17.0f, 35.0f,
         [](GameObject& o, float to, auto& read, auto& write) {
             auto* c = o.AddComponent<CameraComponent>();
             read = [c] { return c->OrthographicSize; };
             write = [c](float v) { c->OrthographicSize = v; };
             return Tween::OrthoSizeTo(c, to, 1.0f);
         }},
        {"field of view", 60.0f, 40.0f,
         [](GameObject& o, float to, auto& read, auto& write) {
             auto* c = o.AddComponent<CameraComponent>();
             read = [c] { return c->FieldOfView; };
             write = [c](float v) { c->FieldOfView = v; };
             return Tween::FieldOfViewTo(c, to, 1.0f);
         }},
        {"material float", 2.0f, 0.0f,
         [](GameObject&, float to, auto& read, auto& write) {
             // The object is not used here, as a material stands alone. Both closures hold a
             // shared_ptr copy, and that keeps the material alive after this lambda returns; a
             // tween whose material is freed ends as Killed.
             auto m = std::make_shared<Material>();
             read = [m] { return m->GetFloat("_OutlineWidth"); };
             write = [m](float v) { m->SetFloat("_OutlineWidth", v); };
             return Tween::FloatTo(m, "_OutlineWidth", to, 1.0f);
         }},
        {"material colour (blue)", 1.0f, 0.5f,
         [](GameObject&, float to, auto& read, auto& write) {
             auto m = std::make_shared<Material>();
             read = [m] { return m->Colour.b; };
             write = [m](float v) { m->Colour.b = v; };
             return Tween::ColourTo(m, Color(1, 1, to, 1), 1.0f);
         }},
        {"material alpha", 1.0f, 0.0f,
         [](GameObject&, float to, auto& read, auto& write) {
             auto m = std::make_shared<Material>();
             read = [m] { return m->Colour.a; };
             write = [m](float v) { m->Colour.a = v; };
             return Tween::Fade(m, to, 1.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before read and write, so those closures, and the targets they point at or
        // share, are released before the fixture is torn down. Each row gets its own fixture.
        Fixture f;
        GameObject* o = GameObject::Create("Target");
        std::function<float()> read;
        std::function<void(float)> write;
        // The tween is made before the start value is written. An implementation that read its
        // start at creation would therefore miss the row's from value and fail the half way check.
        TweenHandle t = c.make(*o, c.to, read, write);
        ASSERT_TRUE(t.IsActive());
        bool done = false;
        t.SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
        write(c.from);  // moved during the delay: the tween starts from here
        // This first half second only uses up the delay; the next one brings the one second tween
        // to its middle.
        f.Seconds(0.5);
        f.Seconds(0.5);
        // The tolerance is 3% of the distance, so it fits small and large ranges alike. Anchored y
        // from 40 to 200 must read 120 within 4.8, image alpha from 0.8 to 0.4 must read 0.6
        // within 0.012.
        EXPECT_NEAR(read(), (c.from + c.to) / 2, 0.03f * std::fabs(c.to - c.from)) << "half way";
        f.Seconds(0.5);
        // The end is compared without the loose tolerance: the last update must write the target
        // itself and not a value one frame short of it.
        EXPECT_FLOAT_EQ(read(), c.to);
        EXPECT_TRUE(done);
        EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
    }
}

// Three tweens touch one item: a float on the outline's fill material, the mesh's alpha and a
// named float on the mesh. They differ in target or property, so none may replace another.
TEST(PropertyTween, AMaterialFloatAndAnAlphaOnOneObjectRunSideBySide) {
    Fixture f;
    GameObject* item = GameObject::Create("Item");
    auto* mesh = item->AddComponent<MeshRenderer>();
    auto* outline = item->AddComponent<Outline>();
    f.engine.Frame(kFrame);
    const std::shared_ptr<Material>& fill = outline->FillMaterial();
    fill->SetFloat(Outline::kWidthProperty, 2.0f);
    int completions = 0;
    auto width = Tween::FloatTo(fill, Outline::kWidthProperty, 0.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    auto alpha = Tween::Fade(mesh, 0.4f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    // Has no completion handler, which is why the count below is 2 although three tweens finish.
    auto glow = Tween::FloatTo(mesh, "_Glow", 1.0f, 1.0f).SetEase(Ease::Linear);
    // A quarter second is half of the width tween and a quarter of the other two. Width goes from
    // 2 to 1, alpha from 1 to 1 - 0.6 * 0.25 = 0.85, and the glow from 0 to 0.25.
    f.Seconds(0.25);
    // Read through the outline and not from the material, so this also shows that the outline
    // draws with the value the tween writes.
    EXPECT_NEAR(outline->DrawnWidth(), 1.0f, 0.05f);
    EXPECT_NEAR(mesh->Colour.a, 0.85f, 0.02f);
    EXPECT_NEAR(mesh->GetFloat("_Glow"), 0.25f, 0.02f);
    f.Seconds(0.75);
    EXPECT_EQ(width.Status(), TweenStatus::Done);
    EXPECT_EQ(alpha.Status(), TweenStatus::Done) << "neither cuts the other";
    EXPECT_EQ(glow.Status(), TweenStatus::Done);
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(outline->DrawnWidth(), 0.0f);
    EXPECT_FLOAT_EQ(mesh->Colour.a, 0.4f);
    EXPECT_FLOAT_EQ(mesh->GetFloat("_Glow"), 1.0f);
}

// The material's three tweens are caught in three different states: one looping, one still in its
// delay and one waiting inside a sequence. Kill has to find them all.
TEST(PropertyTween, KillByMaterialEndsEachOfItsTweensWithNoCallback) {
    Fixture f;
    auto blink = std::make_shared<Material>();
    auto other = std::make_shared<Material>();
    GameObject* caption = GameObject::Create("Caption");
    int calls = 0;
    // A loop count of -1 never finishes by itself, so only the kill can end this tween.
    auto forever = Tween::FloatTo(blink, "_OutlineWidth", 0.0f, 0.5f).SetLoops(-1, LoopType::PingPong).OnComplete([&] {
        ++calls;
    });
    auto colour = Tween::Fade(blink, 0.0f, 1.0f).SetDelay(0.2f).OnComplete([&] { ++calls; });
    auto inSequence = Tween::FloatTo(blink, "_Glow", 1.0f, 0.3f);
    auto seq = Tween::Sequence(caption).Append(Tween::MoveTo(caption, {0, 1, 0}, 0.3f)).Append(inSequence);
    auto kept = Tween::FloatTo(other, "_OutlineWidth", 1.0f, 0.5f);
    // Short enough that colour is still inside its 0.2 s delay and inSequence still waits behind
    // the 0.3 s move.
    f.Seconds(0.1);
    EXPECT_EQ(Tween::Kill(*blink), 3);
    // Killed tweens no longer count, so a second call finds nothing and returns 0.
    EXPECT_EQ(Tween::Kill(*blink), 0);
    // Runs well past every end time set above, so a completion that survived the kill would have
    // fired by now.
    f.Seconds(1.5);
    EXPECT_EQ(calls, 0);
    for (auto* h : {&forever, &colour, &inSequence}) EXPECT_EQ(h->Status(), TweenStatus::Killed);
    // The sequence belongs to the caption and its first part moves the caption, so killing by
    // material removes one part only and the rest plays to the end.
    EXPECT_EQ(seq.Status(), TweenStatus::Done) << "the sequence goes on without its killed part";
    EXPECT_EQ(kept.Status(), TweenStatus::Done);
    EXPECT_FLOAT_EQ(other->GetFloat("_OutlineWidth"), 1.0f);
}

TEST(PropertyTween, KillByObjectTakesItsComponentsTweensAndAGoneTargetEndsQuietly) {
    Fixture f;
    GameObject* page = GameObject::Create("Page");
    auto* image = page->AddComponent<UiImage>();
    // The camera sits on an object of its own, so killing by page must leave its zoom alone.
    auto* camera = GameObject::Create("Cam")->AddComponent<CameraComponent>();
    int completions = 0;
    auto fade = Tween::Fade(image, 0.0f, 1.0f).OnComplete([&] { ++completions; });
    auto zoom = Tween::OrthoSizeTo(camera, 35.0f, 2.0f).OnComplete([&] { ++completions; });
    auto material = std::make_shared<Material>();
    auto orphan = Tween::Fade(material, 0.0f, 1.0f).OnComplete([&] { ++completions; });
    f.Seconds(0.2);
    // Only one of three running tweens matches: the zoom belongs to another object and the
    // material fade has no object at all.
    EXPECT_EQ(Tween::Kill(*page), 1) << "the image's fade belongs to its object";
    // Destroys the component and not the object that holds it; losing the component is enough to
    // end its tween.
    Destroy(camera);
    // Drops the test's only reference. The tween ends as Killed, which shows that it does not keep
    // its material alive.
    material.reset();
    f.Seconds(2.5);
    EXPECT_EQ(fade.Status(), TweenStatus::Killed);
    EXPECT_EQ(zoom.Status(), TweenStatus::Killed) << "its camera went";
    EXPECT_EQ(orphan.Status(), TweenStatus::Killed) << "its material was freed";
    EXPECT_EQ(completions, 0);
    // Has to be checked before the refused tweens below, because each of those adds an error line.
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);

    // The cast picks the image overload, as a bare nullptr does not say which kind of target is
    // meant.
    EXPECT_FALSE(Tween::Fade(static_cast<UiImage*>(nullptr), 0.0f, 1.0f).IsActive());
    EXPECT_FALSE(Tween::FloatTo(std::shared_ptr<Material>(), "_X", 1.0f, 1.0f).IsActive());
    // An anchored position has only x and y, so Z is refused even though the target exists.
    EXPECT_FALSE(Tween::AnchorPosTo(&RectTransform::Of(*page), Axis::Z, 1.0f, 1.0f).IsActive());
    EXPECT_EQ(Log::Count(LogLevel::Error), 3u) << "each refusal is one line";
}

TEST(PropertyTween, ABlinkPingPongsForEverBetweenItsEnds) {
    Fixture f;
    auto fill = std::make_shared<Material>();
    fill->SetFloat("_OutlineWidth", 2.0f);
    // The handle is dropped at once, yet the tween plays on: a handle refers to a tween and does
    // not own its lifetime.
    Tween::FloatTo(fill, "_OutlineWidth", 0.0f, 0.5f).SetLoops(-1, LoopType::PingPong).SetEase(Ease::Linear);
    // One trip takes 0.5 s, so the full cycle is 1 s. The last sample, at 10.25 s, is ten whole
    // cycles plus 0.25 s and must match the first, which would show up any drift.
    const struct {
        double at;
        float width;
    } samples[] = {{0.25, 1.0f}, {0.5, 0.0f}, {0.75, 1.0f}, {1.0, 2.0f}, {10.25, 1.0f}};
    double now = 0.0;
    for (const auto& s : samples) {
        // Seconds takes a length of time and the table holds moments, so only the difference is
        // played: 0.25 for the first sample, 9.25 for the last.
        f.Seconds(s.at - now);
        now = s.at;
        EXPECT_NEAR(fill->GetFloat("_OutlineWidth"), s.width, 0.05f) << "at " << s.at << " s";
    }
}
