/*
 * Plays transform tweens, value tweens and sequences on a fixture's simulated clock and checks
 * object state, handle status and callbacks at chosen moments. A factory call returns a handle,
 * chained setters shape the tween before the next frame, and advancing the fixture starts, cuts or
 * completes it. Tests that touch objects therefore make the fixture first and advance it before
 * they look at results. Linear ease is set where a mid-way number is checked by simple proportion,
 * since the default ease is strongly front-loaded. Callbacks by name land in a small reflected
 * component that records what it was sent.
 */
#include <gtest/gtest.h>
#include "engine/core/Reflect.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
using testkit::kFrame;

// Target for callbacks given by method name. Ping and Took are registered through the reflection
// macros, and each leaves a record, so a test can check both who was called and with what value.
class Receiver : public Behaviour {
public:
    std::vector<std::string> calls;
    std::vector<float> values;
    void Ping() { calls.push_back("Ping"); }
    void Took(float v) { values.push_back(v); }
    ENG_REFLECT(Receiver)
};
ENG_REFLECT_IMPL(Receiver, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(Ping, Took))

using Fixture = testkit::EngineFixture;

// Takes the label before the tolerance, the reverse of ExpectNear, so that most callers can leave
// the tolerance out.
void ExpectVec(const glm::vec3& got, const glm::vec3& want, const std::string& what, float tolerance = 1e-4f) {
    testkit::ExpectNear(got, want, tolerance, what);
}
}  // namespace

// The answer pulse: grow to 1.15 by 0.5 s, then shrink to 0.5 between 0.75 s and 0.95 s. The shrink
// starts after its delay, when the grow is over, so both tweens complete.
TEST(Tween, OptionPulseGrowsThenShrinksWithBothTweensSurviving) {
    Fixture f;
    GameObject* panel = GameObject::Create("Panel");
    std::vector<GameObject*> buttons{GameObject::Create("Chosen", panel), GameObject::Create("Other", panel)};
    std::vector<TweenHandle> grows, shrinks;
    int completions = 0;
    for (GameObject* b : buttons) {
        // Grow and shrink are the same kind of tween on the same object and are created together.
        // They can both complete only because a tween replaces another when it starts, not when it
        // is created.
        grows.push_back(
            Tween::ScaleTo(b, Axis::XY, 1.15f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; }));
        shrinks.push_back(Tween::ScaleTo(b, Axis::XY, 0.5f, 0.2f).SetDelay(0.75f).SetEase(Ease::Linear).OnComplete([&] {
            ++completions;
        }));
    }
    f.Seconds(0.25);
    // Half of the way from 1 to 1.15 is 1.075. Axis::XY leaves z at 1.
    ExpectVec(buttons[0]->LocalScale(), {1.075f, 1.075f, 1.0f}, "half way through the grow");
    f.Seconds(0.25);
    for (GameObject* b : buttons) ExpectVec(b->LocalScale(), {1.15f, 1.15f, 1.0f}, b->Name() + " at 0.5 s");
    EXPECT_EQ(grows[0].Status(), TweenStatus::Done);
    // A tween inside its delay reports Pending, although the object has already been moved by the
    // other one.
    EXPECT_EQ(shrinks[0].Status(), TweenStatus::Pending);
    f.Seconds(0.25);
    ExpectVec(buttons[0]->LocalScale(), {1.15f, 1.15f, 1.0f}, "held until 0.75 s");
    f.Seconds(0.1);
    // The shrink began at 0.75 s from 1.15, the value the grow left behind, so its middle is (1.15
    // + 0.5) / 2 = 0.825. Had it read its start when created, it would stand at 0.75.
    ExpectVec(buttons[0]->LocalScale(), {0.825f, 0.825f, 1.0f}, "half way through the shrink");
    f.Seconds(0.1);
    for (GameObject* b : buttons) ExpectVec(b->LocalScale(), {0.5f, 0.5f, 1.0f}, b->Name() + " at 0.95 s");
    EXPECT_EQ(shrinks[1].Status(), TweenStatus::Done);
    // Two buttons with two tweens each; a cut tween would not report its completion and the count
    // would fall short.
    EXPECT_EQ(completions, 4) << "no tween of the pulse was cut";
}

TEST(Tween, ALaterMoveReplacesARunningOneWhenItStarts) {
    Fixture f;
    GameObject* bucket = GameObject::Create("Bucket");
    bool firstCompleted = false;
    // Covers 8 units in 0.8 s, so it moves 10 units a second and stands at x = 6 when it is cut at
    // 0.6 s.
    auto first =
        Tween::MoveTo(bucket, {8, 0, 0}, 0.8f).SetEase(Ease::Linear).OnComplete([&] { firstCompleted = true; });
    f.Seconds(0.3);
    // Delayed to start at 0.6 s: the first keeps moving until then.
    auto second = Tween::MoveTo(bucket, {0, 0, 12}, 0.8f).SetDelay(0.3f).SetEase(Ease::Linear);
    auto turn = Tween::RotateTo(bucket, Axis::Y, 90.0f, 0.8f);  // another kind: untouched
    f.Seconds(0.3);
    EXPECT_EQ(first.Status(), TweenStatus::Killed);
    EXPECT_EQ(second.Status(), TweenStatus::Running);
    ExpectVec(bucket->Position(), {6, 0, 0}, "the second starts where the first was cut");
    f.Seconds(0.4);
    // The second runs from (6, 0, 0) to (0, 0, 12), and 0.4 s is half of its length. A start taken
    // at creation, when x was 3, would give 1.5 here.
    ExpectVec(bucket->Position(), {3, 0, 6}, "half way from the cut point");
    f.Seconds(0.4);
    ExpectVec(bucket->Position(), {0, 0, 12}, "only the last target is reached");
    EXPECT_FALSE(firstCompleted) << "a replaced tween ends without its completion";
    EXPECT_EQ(turn.Status(), TweenStatus::Done);

    // One registry kind whatever the axes: a y move cuts a running z move on the same object.
    auto z = Tween::MoveTo(bucket, Axis::Z, 0.0f, 1.0f);
    f.Seconds(0.1);
    // The cut holds across local and world moves as well as across axes. The bucket has no parent,
    // so its world y can be compared with the local target.
    auto y = Tween::MoveLocalTo(bucket, Axis::Y, 2.0f, 0.1f);
    f.Seconds(0.2);
    EXPECT_EQ(z.Status(), TweenStatus::Killed);
    EXPECT_EQ(y.Status(), TweenStatus::Done);
    EXPECT_FLOAT_EQ(bucket->Position().y, 2.0f);
}

// Unlike moves, value tweens on one object never replace each other, since each reports to its own
// callback.
TEST(Tween, ValueTweensOnOneObjectRunTogether) {
    Fixture f;
    GameObject* page = GameObject::Create("ResultPage");
    // Has a slot for each tween from the outset, because the callbacks write to it by index.
    std::vector<std::vector<float>> seen(4);
    std::vector<TweenHandle> all;
    all.push_back(Tween::Value(page, 0.0f, 100.0f, 1.0f, [&](float v) { seen[0].push_back(v); }).SetDelay(0.5f));
    all.push_back(Tween::Value(page, 0.2f, 0.4f, 1.5f, [&](float v) { seen[1].push_back(v); }).SetDelay(1.0f));
    all.push_back(Tween::Value(page, 95.0f, 100.0f, 2.0f, [&](float v) { seen[2].push_back(v); }));
    all.push_back(Tween::Value(page, 0.0f, 250.0f, 0.5f, [&](float v) { seen[3].push_back(v); }).SetDelay(0.75f));
    f.Seconds(0.6);
    // At 0.6 s two of the four are still in their delays, so the active count includes waiting
    // tweens.
    EXPECT_EQ(Tween::ActiveCount(), 4);
    // The last to end is the second tween, at 1.0 + 1.5 = 2.5 s; the clock now stands at 2.6 s.
    f.Seconds(2.0);
    const float ends[] = {100.0f, 0.4f, 100.0f, 250.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(all[i].Status(), TweenStatus::Done) << "value tween " << i;
        // Stops the test before back() is called on an empty vector, which would be undefined
        // behaviour.
        ASSERT_FALSE(seen[i].empty());
        EXPECT_FLOAT_EQ(seen[i].back(), ends[i]) << "value tween " << i << " ends on its target";
    }
    // One frame of 1/60 s is 1/120 of this tween, and the default ease has by then covered about
    // 5.6% of the 5 units, so the first report is near 95.28.
    EXPECT_NEAR(seen[2].front(), 95.0f, 0.5f) << "the first report is near the start value";
    EXPECT_GT(seen[2].size(), 100u) << "one report per frame";
    // The default ease is out-exponential: most of the way there by half time.
    EXPECT_NEAR(EaseValue(kDefaultEase, 0.5f), 0.96875f, 1e-5f);
}

TEST(Tween, CallbacksByNameReachTheirReceivers) {
    Fixture f;
    GameObject* camera = GameObject::Create("Camera");
    auto* own = camera->AddComponent<Receiver>();
    GameObject* manager = GameObject::Create("GameManager");
    auto* other = manager->AddComponent<Receiver>();
    // With no receiver named, the method is looked up on the tweened object itself, here the
    // camera.
    Tween::MoveTo(camera, {0, 1, 0}, 0.2f).OnComplete("Ping");
    // The delay equals the length of the first move, so this one starts as that one ends and both
    // completions arrive. Without it the first would be cut and its Ping lost.
    Tween::MoveTo(camera, {0, 2, 0}, 0.2f).SetDelay(0.2f).OnComplete(manager, "Ping");
    // Names the component itself instead of its object. Took receives the current value on each
    // update, and the last one must be the target, 3.
    Tween::Value(manager, 0.0f, 3.0f, 0.1f).SetEase(Ease::Linear).OnUpdate(*other, "Took").OnComplete(*other, "Ping");
    Tween::Value(manager, 0.0f, 1.0f, 0.1f).OnComplete(manager, "NoSuchMethod");
    f.Seconds(0.5);
    EXPECT_EQ(own->calls, std::vector<std::string>{"Ping"});
    // One Ping comes from the camera's second move and one from the value tween; the misnamed
    // callback adds nothing.
    EXPECT_EQ(other->calls, (std::vector<std::string>{"Ping", "Ping"}));
    ASSERT_FALSE(other->values.empty());
    EXPECT_FLOAT_EQ(other->values.back(), 3.0f);
    EXPECT_TRUE(Log::Contains("NoSuchMethod")) << "an unknown method is logged by name";
}

TEST(Tween, EveryEaseStartsAtZeroAndEndsAtOne) {
    struct Mid {
        Ease ease;
        float at;
        float value;
    };
    for (Ease e : kAllEases) {
        // Compared exactly and not within a tolerance: the ends must be 0 and 1 to the bit, so
        // that a finished tween lands on its target.
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f) << EaseName(e);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f) << EaseName(e);
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f) << EaseName(e) << " clamps below";
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f) << EaseName(e) << " clamps above";
    }
    // Values follow from the usual formulas. OutExpo at 0.1 is 1 - 2^-1 = 0.5, and InOutBounce at
    // 0.25 is (1 - 0.765625) / 2. The Back eases leave the range 0 to 1 on purpose, so only the
    // input may be clamped and never the result.
    const Mid mids[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutExpo, 0.1f, 0.5f},        {Ease::InBack, 0.2f, -0.0465f},
        {Ease::OutBack, 0.8f, 1.0465f},     {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Mid& m : mids)
        EXPECT_NEAR(EaseValue(m.ease, m.at), m.value, 1e-3f) << EaseName(m.ease) << " at " << m.at;
}

TEST(Tween, FollowsTheTimeScaleUnlessRealTime) {
    Fixture f;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Time::SetTimeScale(1.5f);
    auto fast = Tween::MoveTo(a, {1, 0, 0}, 0.6f);
    // Stops one frame short, when 0.575 s of game time have passed, so the next frame has to be
    // the one that completes the tween.
    f.Seconds(0.4 - kFrame);
    EXPECT_EQ(fast.Status(), TweenStatus::Running);
    f.Seconds(kFrame);
    EXPECT_EQ(fast.Status(), TweenStatus::Done) << "0.6 s of game time at 1.5 is 0.4 s";

    Time::SetTimeScale(0.0f);
    auto still = Tween::MoveTo(a, {2, 0, 0}, 0.2f);
    auto real = Tween::ScaleTo(b, Axis::All, 2.0f, 0.2f).SetRealtime();
    f.Seconds(1.0);
    // It has no delay, so it counts as started even though no game time passes; it is Running with
    // zero progress.
    EXPECT_EQ(still.Status(), TweenStatus::Running);
    EXPECT_FLOAT_EQ(a->Position().x, 1.0f) << "stands still at time scale 0";
    EXPECT_EQ(real.Status(), TweenStatus::Done) << "a real-time tween plays at scale 0";
    ExpectVec(b->LocalScale(), {2, 2, 2}, "real-time scale");
    // The scale is set through a static call and not on the fixture, so it is put back before the
    // test ends.
    Time::SetTimeScale(1.0f);
}

TEST(Tween, LoopsPingPongAndFiniteCompletion) {
    Fixture f;
    GameObject* o = GameObject::Create("o");
    int done = 0;
    auto twice =
        Tween::MoveTo(o, Axis::X, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::PingPong).OnComplete([&] {
            ++done;
        });
    // The first loop went from 0 to 1 in 0.5 s; half of the second has come back to 0.5.
    f.Seconds(0.75);
    EXPECT_NEAR(o->Position().x, 0.5f, 1e-4f) << "coming back";
    f.Seconds(0.25);
    EXPECT_EQ(twice.Status(), TweenStatus::Done);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(o->Position().x, 0.0f) << "an even ping-pong ends where it began";

    // Three loops of 0.25 s end at 0.75 s. The check at 0.5 s falls on the border between the
    // second and the third, where a completion per loop would show.
    auto restart = Tween::Value(o, 0.0f, 1.0f, 0.25f).SetLoops(3).OnComplete([&] { ++done; });
    f.Seconds(0.5);
    EXPECT_EQ(done, 1) << "no completion between loops";
    f.Seconds(0.25);
    EXPECT_EQ(done, 2) << "completion after the last loop";

    auto forever = Tween::RotateLocalTo(o, Axis::Z, 10.0f, 0.1f).SetLoops(-1, LoopType::PingPong);
    f.Seconds(5.0);
    EXPECT_EQ(forever.Status(), TweenStatus::Running);
    forever.Kill();
    // Killing an ended tween through its handle is allowed and changes nothing.
    forever.Kill();
    EXPECT_EQ(forever.Status(), TweenStatus::Killed);
}

TEST(Tween, ZeroLengthWritesTheEndAtTheFirstUpdate) {
    Fixture f;
    GameObject* dial = GameObject::Create("Dial");
    bool done = false;
    // A length of zero leaves no progress to divide out, so the end value and the completion both
    // come with the first frame. Nothing is written at creation, as the Pending status shows.
    auto snap = Tween::RotateLocalTo(dial, Axis::Z, 45.0f, 0.0f).OnComplete([&] { done = true; });
    EXPECT_EQ(snap.Status(), TweenStatus::Pending);
    f.engine.Frame(kFrame);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(dial->LocalEuler().z, 45.0f);
}

TEST(Tween, RotationsInterpolateEulerNumbersPast360) {
    Fixture f;
    GameObject* dog = GameObject::Create("Dog");
    dog->SetEuler({0, 250, 0});
    Tween::RotateTo(dog, Axis::Y, 360.0f, 0.5f).SetEase(Ease::Linear);
    f.Seconds(0.25);
    EXPECT_NEAR(dog->Euler().y, 305.0f, 1e-3f) << "through the numbers, not the short way";
    f.Seconds(0.25);
    Tween::RotateTo(dog, Axis::Y, 450.0f, 0.5f).SetEase(Ease::Linear);
    f.Seconds(0.25);
    // The object keeps the 360 as a number. If it were wrapped to 0, the half way point would read
    // 225 instead of 405.
    EXPECT_NEAR(dog->Euler().y, 405.0f, 1e-3f) << "starts from the 360 it was given";
    f.Seconds(0.25);
    EXPECT_NEAR(dog->Euler().y, 450.0f, 1e-3f);
    // The quaternion cannot hold whole turns, so here 450 reads as 90. The wider tolerance allows
    // for the conversion.
    EXPECT_NEAR(QuatToEuler(dog->Rotation()).y, 90.0f, 1e-2f) << "the orientation is 450 mod 360";
}

TEST(Tween, FromTweensJumpWhenTheyStartThenReturn) {
    Fixture f;
    GameObject* coin = GameObject::Create("Coin");
    coin->SetLocalScale({0.8f, 0.8f, 1.0f});
    coin->SetPosition({1, 2, 3});
    // A from tween takes the object's present value as its target and the argument as its start,
    // so no end value has to be passed.
    auto grow = Tween::ScaleFrom(coin, {0, 0, 1}, 0.5f);
    auto drop = Tween::MoveFrom(coin, {1, 4, 3}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    f.engine.Frame(kFrame);
    // One frame is 1/30 of the tween, where the default ease gives about 0.206, so the scale is
    // near 0.8 * 0.206 = 0.165.
    EXPECT_FLOAT_EQ(coin->LocalScale().x, 0.0f + (0.8f * EaseValue(kDefaultEase, static_cast<float>(kFrame / 0.5))));
    EXPECT_FLOAT_EQ(coin->Position().y, 2.0f) << "the move-from waits for its delay";
    f.Seconds(0.5);
    ExpectVec(coin->LocalScale(), {0.8f, 0.8f, 1.0f}, "back to its own scale");
    // The clock is at 0.5 s plus one frame, so the drop has played a single frame: 1/30 of the 2
    // units from 4 down to 2.
    EXPECT_NEAR(coin->Position().y, 4.0f - 2.0f / 30, 1e-4f) << "jumped to the from-value at its start";
    f.Seconds(0.5);
    ExpectVec(coin->Position(), {1, 2, 3}, "back where it was");
    EXPECT_EQ(drop.Status(), TweenStatus::Done);
    EXPECT_EQ(grow.Status(), TweenStatus::Done);
}

TEST(Tween, DiesQuietlyWithItsObjectAndRunsWhileHidden) {
    Fixture f;
    GameObject* hidden = GameObject::Create("OtherButton");
    hidden->SetActive(false);
    GameObject* doomed = GameObject::Create("Doomed");
    bool completed = false;
    auto pulse = Tween::ScaleTo(hidden, Axis::XY, 1.15f, 0.2f);
    auto dying = Tween::MoveTo(doomed, {5, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    auto value = Tween::Value(doomed, 0.0f, 1.0f, 1.0f).OnComplete([&] { completed = true; });
    f.Seconds(0.1);
    Destroy(doomed);
    f.Seconds(1.5);
    EXPECT_EQ(pulse.Status(), TweenStatus::Done) << "inactive objects keep tweening";
    EXPECT_FLOAT_EQ(hidden->LocalScale().x, 1.15f);
    EXPECT_EQ(dying.Status(), TweenStatus::Killed);
    EXPECT_EQ(value.Status(), TweenStatus::Killed);
    EXPECT_FALSE(completed);
    // Comes before the missing object below, which is logged, so that the count speaks only for
    // the destroyed one.
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);

    // Setters can be chained on a refused tween without a check; the handle just stays inactive.
    auto none = Tween::MoveTo(Ref<GameObject>(), {1, 1, 1}, 1.0f).SetDelay(1.0f).OnComplete("Ping");
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(Log::Contains("missing object"));
}

TEST(Tween, KillEndsEveryTweenOfAnObjectWithoutCompletion) {
    Fixture f;
    GameObject* chat = GameObject::Create("ChattingParent");
    GameObject* other = GameObject::Create("Other");
    int completions = 0;
    auto move = Tween::MoveLocalTo(chat, Axis::Y, 300.0f, 1.0f).OnComplete([&] { ++completions; });
    auto later = Tween::ScaleTo(chat, Axis::All, 2.0f, 1.0f).SetDelay(2.0f).OnComplete([&] { ++completions; });
    auto fill = Tween::Value(chat, 0.0f, 1.0f, 1.0f).OnComplete([&] { ++completions; });
    auto untouched = Tween::MoveTo(other, {1, 0, 0}, 0.5f);
    f.Seconds(0.2);
    EXPECT_TRUE(Tween::IsTweening(*chat));
    // Counts the running move, the scale still in its delay and the value tween, which has no
    // property but belongs to the object.
    EXPECT_EQ(Tween::Kill(*chat), 3);
    EXPECT_EQ(Tween::Kill(*chat), 0) << "killing again finds nothing";
    // Goes past 3.0 s, where the delayed scale would have completed, so silence here is proof that
    // it was killed too.
    f.Seconds(3.0);
    EXPECT_EQ(completions, 0);
    for (auto* h : {&move, &later, &fill}) EXPECT_EQ(h->Status(), TweenStatus::Killed);
    EXPECT_EQ(untouched.Status(), TweenStatus::Done);
    EXPECT_FALSE(Tween::IsTweening(*chat));
}

TEST(Tween, SequencesAppendJoinAndCompleteOnce) {
    Fixture f;
    GameObject* caption = GameObject::Create("Caption");
    std::vector<std::string> order;
    auto rise = Tween::MoveLocalTo(caption, Axis::Y, 200.0f, 0.4f).SetEase(Ease::Linear).OnComplete([&] {
        order.push_back("rise");
    });
    auto grow = Tween::ScaleTo(caption, Axis::All, 1.5f, 0.4f).OnComplete([&] { order.push_back("grow"); });
    // Without the sequence this would start at once. Appending it hands its timing over, and its
    // own completion handler still fires.
    auto fade = Tween::Value(caption, 1.0f, 0.0f, 0.2f).OnComplete([&] { order.push_back("fade"); });
    auto seq = Tween::Sequence().Append(rise).Join(grow).AppendInterval(0.1f).Append(fade).OnComplete(
        [&] { order.push_back("sequence"); });
    // The joined pair counts once, so the length is 0.4 + 0.1 + 0.2 = 0.7.
    EXPECT_NEAR(seq.Duration(), 0.7f, 1e-6f);
    f.Seconds(0.2);
    EXPECT_NEAR(caption->LocalPosition().y, 100.0f, 1e-3f) << "the joined tweens run together";
    EXPECT_GT(caption->LocalScale().x, 1.0f);
    f.Seconds(0.4);
    // At 0.6 s the clock is inside the fade, which spans 0.5 s to 0.7 s.
    EXPECT_EQ(fade.Status(), TweenStatus::Running) << "the fade waits for the interval";
    f.Seconds(0.1);
    // Rise and grow end on the same frame and report in the order they were added; the sequence
    // reports after its last part.
    EXPECT_EQ(order, (std::vector<std::string>{"rise", "grow", "fade", "sequence"}));
    EXPECT_EQ(seq.Status(), TweenStatus::Done);

    // No owner is given, so the sequence takes its life from the object of the tween appended
    // first.
    auto again = Tween::Sequence().Append(Tween::MoveTo(caption, {0, 0, 0}, 1.0f));
    f.Seconds(0.1);
    Destroy(caption);
    f.Seconds(0.2);
    EXPECT_EQ(again.Status(), TweenStatus::Killed) << "a sequence dies with the object of its first tween";
}
