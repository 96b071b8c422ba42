// The card drag's other use, on items made in front of the main camera: an item let go in the
// trigger of its own name snaps the frame after the release, one in another name's trigger eases
// back; in a level that is not the flight booking, a reader's two triggers crossed in one press
// leave the item free and raise no error.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/CameraComponent.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/levels/laptop_phone_outings/swipeCreditCard.h"
#include "tests/play/outings/OutingsPlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;

namespace {
struct Bench {
    eng::GameObject* item = nullptr;
    swipeCreditCard* drag = nullptr;
    glm::vec3 front{0.0f};
};

eng::GameObject* Trigger(const char* name, const glm::vec3& at) {
    eng::GameObject* t = eng::GameObject::Create(name);
    t->SetPosition(at);
    t->SetLocalScale({0.3f, 0.3f, 0.3f});
    t->AddComponent<eng::BoxCollider>()->IsTrigger = true;
    return t;
}

// An item named "Shirt" 2 units in front of the main camera, free to move 1 unit each way.
Bench MakeItem(PlayHarness& game) {
    const eng::GameObject& camera = eng::CameraComponent::Main()->Owner();
    Bench b;
    b.front = camera.Position() + camera.Forward() * 2.0f;
    b.item = eng::GameObject::Create("Shirt", eng::GameObject::Create("Bench"));
    b.item->SetPosition(b.front);
    b.item->SetLocalScale({0.1f, 0.1f, 0.1f});
    b.item->AddComponent<eng::BoxCollider>();
    b.drag = b.item->AddComponent<swipeCreditCard>();
    b.drag->xMin = b.front.x - 1;
    b.drag->xMax = b.front.x + 1;
    b.drag->zMin = b.front.z - 1;
    b.drag->zMax = b.front.z + 1;
    b.drag->yPos = b.front.y;
    game.Step(2);
    return b;
}
}  // namespace

TEST(CardDrag, AnItemSnapsIntoItsOwnNameTheFrameAfterTheRelease) {
    for (const char* slotName : {"Shirt", "Shoes"}) {
        SCOPED_TRACE(slotName);
        // At the flight booking's card reader, where nothing of the interface covers the desk.
        PlayHarness game = PlayHarness::FromSave(outings::SaveAt(7));
        outings::AnswerTheCall(game, "FlightBooking/Canvas/CallButton/Answer");
        Choose(game, "Site/BookTickets");
        game.WaitUntilShown("Canvas/SwipeHint", 2.0);
        Bench b = MakeItem(game);
        eng::GameObject* slot = Trigger(slotName, b.front + glm::vec3(0.0f, 0.0f, 5.0f));
        game.Press("Bench/Shirt").MoveHeld({20.0f, 0.0f}, 0.1);
        ASSERT_TRUE(b.drag->dragging) << "the press reached the item";
        slot->SetPosition(b.item->Position());
        game.Seconds(0.2);
        EXPECT_FALSE(b.drag->ObjectPlaced) << "no snap while held";
        game.Release().Step();
        const bool own = std::string(slotName) == "Shirt";
        EXPECT_EQ(b.drag->ObjectPlaced, own) << "the frame after the release";
        EXPECT_EQ(b.item->GetComponent<eng::BoxCollider>() == nullptr, own) << "a snapped item loses its collider";
        game.Seconds(1.0);
        if (!own) {
            EXPECT_TRUE(Near(b.item->Position(), b.drag->MyInitialPos)) << "another name's trigger: home";
        }
    }
}

TEST(CardDrag, AReadersTriggersCrossedOutsideTheFlightBookingLeaveTheItemFree) {
    PlayHarness game = PlayHarness::FromSave(outings::SaveAt(5));
    Begin(game);
    Bench b = MakeItem(game);
    eng::GameObject* start = Trigger("StartSwipe", b.front + glm::vec3(0.0f, 0.0f, 5.0f));
    eng::GameObject* end = Trigger("EndSwipe", b.front + glm::vec3(0.0f, 0.0f, 6.0f));
    const size_t errors = game.LogLines(eng::LogLevel::Error).size();
    game.Press("Bench/Shirt");
    start->SetPosition(b.item->Position());
    game.Seconds(0.2);
    EXPECT_TRUE(b.drag->SwipeStartedNow);
    start->SetPosition(b.front + glm::vec3(0.0f, 0.0f, 5.0f));
    end->SetPosition(b.item->Position());
    game.Seconds(0.2);
    game.Release().Seconds(0.5);
    EXPECT_FALSE(b.drag->ObjectPlaced) << "no swipe without the flight booking";
    EXPECT_EQ(game.LogLines(eng::LogLevel::Error).size(), errors) << game.LogText();
}
