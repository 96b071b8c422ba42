// Which element a pointer reaches and the order of the events it gets: topmost wins, press and
// release pairing, drags, hover.
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiFixture.h"

using namespace eng;
using namespace uitest;

// Two equal squares lie on the same spot, and high, added later, is on top. Each row changes one
// thing and says which of the two must then get the whole click.
TEST(PointerEvents, TheTopmostCatchingElementTakesThePress) {
    struct Case {
        const char* what;
        void (*setup)(UiFixture&, GameObject* low, GameObject* high);
        bool highWins;
    };
    const Case cases[] = {
        {"later sibling on top", [](UiFixture&, GameObject*, GameObject*) {}, true},
        {"raycast target off lets it through",
         [](UiFixture&, GameObject*, GameObject* high) { high->GetComponent<UiImage>()->RaycastTarget = false; },
         false},
        {"inactive objects are not hit", [](UiFixture&, GameObject*, GameObject* high) { high->SetActive(false); },
         false},
        {"scale 0 hides",
         [](UiFixture&, GameObject*, GameObject* high) {
             high->SetLocalScale({0, 0, 1});
         },
         false},
        {"a disabled image is not hit",
         [](UiFixture&, GameObject*, GameObject* high) { high->GetComponent<UiImage>()->SetEnabled(false); }, false},
        {"a higher canvas sort order is on top",
         [](UiFixture&, GameObject* low, GameObject*) {
             // low is the earlier sibling and would lose on the fixture's canvas, so a win here
             // can come from the canvas order alone.
             GameObject* top = GameObject::Create("TopCanvas");
             top->AddComponent<Canvas>()->SortOrder = 5;
             low->SetParent(top, false);
         },
         false},
        {"a child is over its parent",
         [](UiFixture&, GameObject* low, GameObject* high) { low->SetParent(high, false); }, false},
    };
    for (const Case& c : cases) {
        // A fresh scene for each row, since setups hide and move objects.
        UiFixture f;
        GameObject* low = f.Element("Low", {0, 0}, {300, 300});
        GameObject* high = f.Element("High", {0, 0}, {300, 300});
        // Both sides are logged because the loser must get nothing at all, not even a down or an
        // up.
        auto* lowLog = low->AddComponent<PointerLog>();
        auto* highLog = high->AddComponent<PointerLog>();
        c.setup(f, low, high);
        // Slightly off the centre but well within both squares, which reach 150 each way.
        f.Tap(UiFixture::At({10, 10}));
        Names click{"down", "up", "click"};
        EXPECT_EQ(highLog->Presses(), c.highWins ? click : Names{}) << c.what;
        EXPECT_EQ(lowLog->Presses(), c.highWins ? Names{} : click) << c.what;
    }
}

TEST(PointerEvents, AClickNeedsTheReleaseOverThePressedObjectButUpAlwaysReachesIt) {
    UiFixture f;
    // A covers x -300 to -100 and B 100 to 300, so neither release below can land on A.
    auto* a = f.Element("A", {-200, 0}, {200, 200})->AddComponent<ClickLog>();
    auto* b = f.Element("B", {200, 0}, {200, 200})->AddComponent<ClickLog>();
    Input::InjectPointerDown(UiFixture::At({-200, 0}));
    f.Frame();
    Input::InjectPointerUp(UiFixture::At({600, 600}));  // off every element
    f.Frame();
    EXPECT_EQ(a->names, (Names{"down", "up"}));
    // Press and release arrive in one frame here, and the result must match the release in a later
    // frame above.
    Input::InjectPointerDown(UiFixture::At({-200, 0}));
    Input::InjectPointerUp(UiFixture::At({200, 0}));
    f.Frame();
    // The log is not cleared between the two presses, so it holds both pairs, and no click in
    // either.
    EXPECT_EQ(a->names, (Names{"down", "up", "down", "up"}));
    EXPECT_TRUE(b->names.empty()) << "a release over another element is not its press";
}

TEST(PointerEvents, ALabelWithoutHandlersPassesThePressToItsParent) {
    UiFixture f;
    GameObject* panel = f.Element("Panel", {0, 0}, {400, 400});
    auto* log = panel->AddComponent<PointerLog>();
    // The icon is what the pointer hits, but it has no handlers, so the events climb to the
    // nearest object that has: the panel.
    f.Element("Icon", {0, 0}, {100, 100}, panel);
    f.Tap(UiFixture::At({0, 0}));
    EXPECT_EQ(log->Presses(), (Names{"down", "up", "click"}));
    // Guards the back() below, which must not be called on an empty list.
    ASSERT_FALSE(log->events.empty());
    // The event still names the object that was hit, not the one that handles it.
    EXPECT_EQ(log->events.back().over->Name(), "Icon");
}

TEST(PointerEvents, DragBeginsPastTheThresholdAndCarriesDeltasAndTheWorldPoint) {
    UiFixture f;
    auto* log = f.Element("Card", {0, 0}, {400, 400})->AddComponent<PointerLog>();
    glm::vec2 start = UiFixture::At({0, 0});
    Input::InjectPointerDown(start);
    f.Frame();
    Input::InjectPointerMove(start + glm::vec2(4, 0));
    f.Frame();
    EXPECT_EQ(log->Presses(), Names{"down"}) << "4 px is under the drag threshold";
    // 30 pixels from the press is past the threshold, so this frame gives begin and the first drag
    // together.
    Input::InjectPointerMove(start + glm::vec2(30, 0));
    f.Frame();
    // Two moves before one frame: the drag that follows must cover both.
    Input::InjectPointerMove(start + glm::vec2(30, 50));
    Input::InjectPointerMove(start + glm::vec2(30, 60));
    f.Frame();
    Input::InjectPointerUp(start + glm::vec2(30, 60));
    f.Frame();
    // The card handles the drag itself and the release is still over it, so the click stays,
    // between up and end.
    EXPECT_EQ(log->Presses(), (Names{"down", "begin", "drag", "drag", "up", "click", "end"}));
    std::vector<glm::vec2> dragDeltas;
    // names and events run in step, so an index found in one is valid in the other.
    for (size_t i = 0; i < log->names.size(); ++i)
        if (log->names[i] == "drag") dragDeltas.push_back(log->events[i].delta);
    // The first delta runs from the last pointer position, not from the press: 30 - 4 = 26. The
    // second is (30, 60) - (30, 0).
    EXPECT_EQ(dragDeltas, (std::vector<glm::vec2>{{26, 0}, {0, 60}})) << "moves in one frame merge into one drag";
    // events also holds the enter at index 0, which Presses() leaves out, so index 5 is the up.
    const PointerEvent& last = log->events[5];
    EXPECT_TRUE(last.hasWorldPosition);
    EXPECT_EQ(glm::vec2(last.worldPosition), start + glm::vec2(30, 60));
    EXPECT_EQ(last.pressPosition, start);
}

// The item has no part in the drag, which goes to the scroll view around it. Once that drag has
// begun, the release still sends up to the item but no click, so scrolling a list does not press
// its buttons.
TEST(PointerEvents, DraggingAListAroundAButtonTakesTheClickAway) {
    UiFixture f;
    GameObject* view = f.Element("View", {0, 0}, {600, 600});
    view->AddComponent<ScrollView>();
    auto* item = f.Element("Item", {0, 0}, {200, 100}, view)->AddComponent<ClickLog>();
    f.Drag(UiFixture::At({0, 0}), UiFixture::At({0, 80}), 4);
    EXPECT_EQ(item->names, (Names{"down", "up"}));
    // The lost click belongs to that one press: a plain tap afterwards clicks again.
    f.Tap(UiFixture::At({0, 0}));
    EXPECT_EQ(item->names, (Names{"down", "up", "down", "up", "click"}));
}

TEST(PointerEvents, TheMouseHoversAndAFingerLeavesNothingBehind) {
    UiFixture f;
    GameObject* panel = f.Element("Panel", {0, 0}, {600, 600});
    auto* panelLog = panel->AddComponent<PointerLog>();
    auto* childLog = f.Element("Child", {0, 0}, {100, 100}, panel)->AddComponent<PointerLog>();
    // Inside the panel, which reaches 300 each way, but outside the child, which reaches 50.
    Input::InjectPointerMove(UiFixture::At({200, 0}));
    f.Frame();
    Input::InjectPointerMove(UiFixture::At({0, 0}));
    f.Frame();
    // Outside both, so each gets its exit in this frame.
    Input::InjectPointerMove(UiFixture::At({900, 0}));
    f.Frame();
    EXPECT_EQ(panelLog->names, (Names{"enter", "exit"})) << "moving onto a child does not leave the parent";
    EXPECT_EQ(childLog->names, (Names{"enter", "exit"}));

    // A second kind of pointer, with its own id, at a place the mouse has already left.
    Input::InjectTouchDown(1, UiFixture::At({0, 0}));
    f.Frame();
    Input::InjectTouchUp(1, UiFixture::At({0, 0}));
    f.Frame();
    // A finger has no position once lifted, so its release ends with an exit. A mouse would stay
    // over the child.
    EXPECT_EQ(childLog->names, (Names{"enter", "exit", "enter", "down", "up", "click", "exit"}));
    // Indices 0 and 1 are the mouse's enter and exit and 2 is the finger's enter, so 3 is its
    // down.
    EXPECT_EQ(childLog->events[3].pointerId, 1);
}

TEST(PointerEvents, AnElementMovedUnderAStillPointerIsEntered) {
    UiFixture f;
    // Covers x 350 to 450, clear of the pointer at the centre.
    GameObject* moving = f.Element("Moving", {400, 0}, {100, 100});
    auto* log = moving->AddComponent<PointerLog>();
    Input::InjectPointerMove(UiFixture::At({0, 0}));
    f.Frame();
    // The element moves and no input is injected for the next frame, so hover must be worked out
    // again from the layout, not from pointer moves alone.
    RectTransform::Of(*moving).AnchoredPosition = {0, 0};
    f.Frame();
    EXPECT_EQ(log->names, Names{"enter"});
}
