/*
 * Runs scenes of overlapping colliders step by step and checks the enter, stay and exit events
 * their listeners get. A test builds the scene, attaches a ContactLog or an Order to an object,
 * steps, then reads what was recorded. A pair gives one enter, a stay for each later step of
 * overlap, and one exit. Listeners are called inside the fixed step once bodies have moved, so a
 * callback may change the scene and the change counts from the next step. Order covers timing and
 * callbacks that create objects or throw.
 */
#include <gtest/gtest.h>
#include "engine/core/Reflect.h"

#include <functional>
#include <stdexcept>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace phystest;
using namespace eng;

TEST(Trigger, AColliderMovedByTransformEntersStaysAndExits) {
    PhysicsFixture f;
    auto* zone = f.Make("Zone", {0, 0, 0}, true);
    zone->Owner().SetTag("CutPlace");
    auto* knife = f.Make<SphereCollider>("Knife", {-3, 0, 0});
    knife->Radius = 0.25f;
    knife->Owner().SetTag("MainHit");
    ContactLog* zoneLog = f.Listen(*zone);
    ContactLog* knifeLog = f.Listen(*knife);

    // Through the unit box at 0.1 a step: overlapping while |x| < 0.75.
    int overlapping = 0;
    for (int i = 0; i <= 60; ++i) {
        float x = -3.0f + 0.1f * static_cast<float>(i);
        knife->Owner().SetPosition({x, 0, 0});
        f.Steps(1);
        // The samples inside are x = -0.7 to 0.7, 15 of them, so 14 stays are expected. The
        // samples nearest the 0.75 edge are 0.7 and 0.8, so rounding in x cannot change the count.
        overlapping += std::abs(x) < 0.749f ? 1 : 0;
    }
    EXPECT_EQ(zoneLog->Count("trigger enter Knife"), 1);
    EXPECT_EQ(zoneLog->Count("trigger stay Knife"), overlapping - 1) << "once per step after the enter";
    EXPECT_EQ(zoneLog->Count("trigger exit Knife"), 1);
    EXPECT_EQ(knifeLog->Count("trigger enter Zone"), 1) << "both sides hear it";
    EXPECT_EQ(knifeLog->Count("trigger exit Zone"), 1);
    ASSERT_FALSE(zoneLog->contacts.empty());
    // A contact describes the other side: the zone's listener gets the knife's tag and collider,
    // while self is the listener's own collider.
    EXPECT_EQ(zoneLog->contacts.front().tag, "MainHit");
    EXPECT_EQ(knifeLog->contacts.front().tag, "CutPlace");
    EXPECT_EQ(zoneLog->contacts.front().collider.Get(), knife);
    EXPECT_EQ(zoneLog->contacts.front().self.Get(), zone);
    EXPECT_EQ(zoneLog->events.front(), "trigger enter Knife");
    EXPECT_EQ(zoneLog->events.back(), "trigger exit Knife");
}

TEST(Trigger, ADynamicBodyFallsThroughATriggerAndRestsInsideAnother) {
    PhysicsFixture f;
    auto* floor = f.Make("Floor", {0, -0.5f, 0});
    floor->Size = {10, 1, 10};
    f.Make("Pass", {0, 3, 0}, true);
    f.Make("Rest", {0, 0.5f, 0}, true);
    auto* ball = f.Make<SphereCollider>("Ball", {0, 5, 0});
    // Resting on the floor, whose top is at y 0, the centre sits at y 0.2, inside Rest, which
    // spans y 0 to 1. Pass spans y 2.5 to 3.5, so the ball crosses it on the way down.
    ball->Radius = 0.2f;
    f.Body(*ball);
    ContactLog* log = f.Listen(*ball);
    // At 0.02 s a step this is three seconds, ample for a fall of 4.8 units that takes about one.
    f.Steps(150);
    EXPECT_EQ(log->Count("trigger enter Pass"), 1);
    EXPECT_EQ(log->Count("trigger exit Pass"), 1);
    EXPECT_EQ(log->Count("trigger enter Rest"), 1);
    EXPECT_EQ(log->Count("trigger exit Rest"), 0);
    EXPECT_EQ(log->Count("collision enter Floor"), 1);
    EXPECT_EQ(log->Count("collision enter Pass"), 0) << "a trigger is not a solid contact";
    // The ball sleeps on the floor; the pair still stays once per step.
    int before = log->Count("trigger stay Rest");
    f.Steps(5);
    EXPECT_EQ(log->Count("trigger stay Rest"), before + 5);
}

namespace {
// Writes when it hears something relative to the fixed step it runs in.
class Order : public Behaviour, public ContactListener {
public:
    // Owned by the test. It has to be set before the first step, since FixedUpdate writes through
    // it unconditionally.
    std::vector<std::string>* journal = nullptr;
    Ref<GameObject> other;
    float otherYAtEvent = 0;
    // Runs last in OnTriggerEnter, so the journal entry and the height are already recorded if it
    // throws.
    std::function<void(const Contact&)> onEnter;
    void FixedUpdate() override { journal->push_back("fixed"); }
    void OnTriggerEnter(const Contact& c) override {
        journal->push_back(Time::InFixedStep() ? "enter in step" : "enter outside");
        // Read during the event, this tells whether the step had already moved the body. A later
        // enter overwrites it.
        if (other) otherYAtEvent = other->Position().y;
        if (onEnter) onEnter(c);
    }
    ENG_REFLECT(Order)
};
ENG_REFLECT_IMPL(Order, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())

}  // namespace

TEST(Trigger, EventsComeAfterTheStepWithBodiesAlreadyMoved) {
    PhysicsFixture f;
    auto* zone = f.Make("Zone", {0, 0, 0}, true);
    zone->Size = {4, 0.2f, 4};
    auto* drop = f.Make("Drop", {0, 0.27f, 0});
    drop->Size = glm::vec3(0.1f);
    // The expected height counts velocity alone: 0.27 - 0.24 = 0.03. Gravity would add more than
    // 0.01 in three steps, far beyond the 1e-4 allowed, so it must stay off for this body.
    Rigidbody* rb = f.Body(*drop, false);
    // 0.08 a step: its bottom passes the zone's top (y 0.1) in the second step. Bullet finds
    // contacts at the poses a step begins with, so the third step reports it.
    rb->SetVelocity({0, -4, 0});
    std::vector<std::string> journal;
    auto* order = zone->Owner().AddComponent<Order>();
    order->journal = &journal;
    order->other = &drop->Owner();
    f.Steps(1);
    // Drops what the first step wrote, leaving a FixedUpdate entry for steps two and three and
    // then the enter. An event sent before the third FixedUpdate would stand between the two
    // "fixed" entries.
    journal.clear();
    f.Steps(2);
    ASSERT_EQ(journal, (std::vector<std::string>{"fixed", "fixed", "enter in step"}));
    EXPECT_NEAR(order->otherYAtEvent, 0.27f - 3 * 0.08f, 1e-4f) << "the listener sees where the step left the body";
}

TEST(Trigger, ObjectsMadeInACallbackJoinTheNextStep) {
    PhysicsFixture f;
    auto* zone = f.Make("Zone", {0, 0, 0}, true);
    auto* mover = f.Make("Mover", {0, 0, 0});
    (void)mover;
    std::vector<std::string> journal;
    auto* order = zone->Owner().AddComponent<Order>();
    order->journal = &journal;
    ContactLog* spawnLog = nullptr;
    order->onEnter = [&](const Contact&) {
        // Spawned overlaps the zone too, so its own enter calls this again on the next step;
        // without the guard that would make yet another trigger.
        if (spawnLog) return;
        auto* spawned = f.Make("Spawned", {0, 0, 0}, true);
        spawnLog = spawned->Owner().AddComponent<ContactLog>();
    };
    f.Steps(1);
    ASSERT_NE(spawnLog, nullptr);
    EXPECT_TRUE(spawnLog->events.empty()) << "nothing for the new trigger in the step that made it";
    f.Steps(1);
    // Spawned is a trigger at the same place as both, so it pairs with the trigger Zone as well as
    // with the solid Mover.
    EXPECT_EQ(spawnLog->Count("trigger enter Zone"), 1);
    EXPECT_EQ(spawnLog->Count("trigger enter Mover"), 1);
}

namespace {
struct EndCase {
    const char* label;
    // Ends the overlap in one particular way. Afterwards the collider may be gone, so the test
    // must not use it again.
    std::function<void(Collider&)> end;
};
}  // namespace

TEST(Trigger, AColliderThatGoesAwayInsideATriggerEndsWithAnExit) {
    const EndCase cases[] = {
        {"object destroyed", [](Collider& c) { Destroy(&c.Owner()); }},
        {"collider destroyed", [](Collider& c) { Destroy(&c); }},
        {"collider disabled", [](Collider& c) { c.SetEnabled(false); }},
        {"object deactivated", [](Collider& c) { c.Owner().SetActive(false); }},
        {"made solid on a static object", [](Collider& c) { c.IsTrigger = false; }},
    };
    for (const EndCase& k : cases) {
        // A fresh scene per case, because each ending destroys or alters the item.
        PhysicsFixture f;
        // The zone is solid and the item is the trigger. That makes the last case an ending: with
        // IsTrigger false, two solids without a body are left, and such a pair has no contact.
        auto* zone = f.Make("Zone", {0, 0, 0});
        auto* item = f.Make("Item", {0.3f, 0, 0}, true);
        item->Owner().SetTag("PlacedGrid");
        ContactLog* log = f.Listen(*zone);
        f.Steps(3);
        ASSERT_EQ(log->Count("trigger enter Item"), 1) << k.label;
        k.end(*item);
        // More steps than one exit needs, so a repeated exit or a late stay would show up.
        f.Steps(5);
        EXPECT_EQ(log->Count("trigger exit Item"), 1) << k.label;
        EXPECT_EQ(log->events.back(), "trigger exit Item") << k.label << ": nothing after the exit";
        EXPECT_EQ(log->contacts.back().tag, "PlacedGrid") << k.label << ": the name and tag outlive the collider";
    }
}

TEST(Trigger, IsTriggerSetAtRunTimeTakesEffectNextStep) {
    PhysicsFixture f;
    auto* cell = f.Make("Cell", {0, 0, 0});
    auto* item = f.Make("Item", {0.5f, 0, 0});
    ContactLog* log = f.Listen(*cell);
    f.Steps(2);
    EXPECT_TRUE(log->events.empty()) << "two solids without a body do not touch";
    // The boxes already overlap by half a unit, so the change alone must bring the enter, with no
    // movement.
    cell->IsTrigger = true;
    f.Steps(1);
    EXPECT_EQ(log->events, std::vector<std::string>{"trigger enter Item"});
    f.Steps(1);
    EXPECT_EQ(log->Count("trigger stay Item"), 1);
    (void)item;
}

TEST(Trigger, AFailingListenerIsLoggedAndTheOthersStillHear) {
    PhysicsFixture f;
    auto* zone = f.Make("Zone", {0, 0, 0}, true);
    auto* other = f.Make("Other", {0, 0, 0});
    std::vector<std::string> journal;
    auto* order = zone->Owner().AddComponent<Order>();
    order->journal = &journal;
    order->onEnter = [](const Contact&) { throw std::runtime_error("boom"); };
    // Added after the throwing Order on the same object. With the listener on the other side, it
    // shows that the exception ended one call and not the whole delivery.
    ContactLog* after = f.Listen(*zone);
    ContactLog* otherLog = f.Listen(*other);
    f.Steps(1);
    EXPECT_TRUE(Log::Contains("OnTriggerEnter failed"));
    EXPECT_EQ(after->Count("trigger enter Other"), 1);
    EXPECT_EQ(otherLog->Count("trigger enter Zone"), 1);
}

TEST(Trigger, DisabledListenersHearNothingAndAnObjectsOwnCollidersNeverPair) {
    PhysicsFixture f;
    auto* zone = f.Make("Zone", {0, 0, 0}, true);
    zone->Owner().AddComponent<SphereCollider>()->IsTrigger = true;  // overlaps its sibling: not a pair
    auto* other = f.Make("Other", {0, 0, 0});
    ContactLog* log = f.Listen(*zone);
    // Disabling the listener silences it but leaves the pairs in place, as the other side's two
    // enters show.
    log->SetEnabled(false);
    ContactLog* otherLog = f.Listen(*other);
    f.Steps(2);
    EXPECT_TRUE(log->events.empty());
    // Zone's box and sphere each pair with Other. A pair between the two siblings would raise the
    // touching count below to three.
    EXPECT_EQ(otherLog->Count("trigger enter Zone"), 2) << "one pair per collider pair";
    EXPECT_EQ(f.engine.System<PhysicsSystem>().TouchingPairCount(), 2u);
}
