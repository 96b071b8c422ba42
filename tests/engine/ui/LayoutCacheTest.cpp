// The interface walk is kept while nothing it reads changes, and every kind of change that moves,
// shows, hides or reorders an element is seen at the next frame.
#include "tests/engine/ui/UiFixture.h"

#include <functional>

#include "engine/ui/CanvasWalk.h"

using namespace eng;
using namespace uitest;

namespace {
// The objects of the walked graphics, in drawing order.
Names Drawn() {
    // Reads the kept list, so an element left out of the walk shows up as a missing name.
    Names out;
    for (const CanvasItem& item : CanvasWalk::Current()) out.push_back(item.graphic->Owner().Name());
    return out;
}
}  // namespace

TEST(LayoutCache, ASteadyInterfaceIsNotWalkedAgain) {
    UiFixture f;
    f.Element("Panel", {0, 0}, {400, 300});
    f.Frame();
    // Taken after the first frame, which has already walked the new elements, so any later rise is
    // a needless walk.
    const uint64_t walks = CanvasWalk::Walks();
    f.Frame(30);
    EXPECT_EQ(CanvasWalk::Walks(), walks);
    // The pointer now has to be matched against the elements, which must work from the kept list.
    Input::InjectPointerMove(UiFixture::At({0, 0}));
    f.Frame();
    EXPECT_EQ(CanvasWalk::Walks(), walks) << "a pointer over an unchanged page needs no new walk";
}

// Each row starts from a fresh scene that has been walked once, makes one change, runs one frame
// and checks the result. A new kind of change that affects the layout or the drawing order belongs
// in this table.
TEST(LayoutCache, EachKindOfChangeIsSeenAtTheNextFrame) {
    // change gets the fixture as well, for rows that touch the canvas. check runs one frame later
    // on the same two objects.
    struct Case {
        const char* name;
        std::function<void(UiFixture&, GameObject* a, GameObject* b)> change;
        std::function<void(GameObject* a, GameObject* b)> check;
    };
    const Case cases[] = {
        {"a size written",
         [](UiFixture&, GameObject* a, GameObject*) {
             RectTransform::Of(*a).SizeDelta = {40, 20};
         },
         [](GameObject* a, GameObject*) { EXPECT_EQ(RectTransform::Of(*a).RectSize(), glm::vec2(40, 20)); }},
        {"an anchored position written",
         [](UiFixture&, GameObject* a, GameObject*) {
             RectTransform::Of(*a).AnchoredPosition = {100, 0};
         },
         [](GameObject* a, GameObject*) {
             EXPECT_EQ(glm::vec2(a->Position()), UiFixture::At({100, 0}));
         }},
        {"a parent moved by code",
         [](UiFixture&, GameObject* a, GameObject*) {
             // Written to the transform, not to the rectangle. The child, 10 to the right of its
             // parent, must come along.
             a->SetLocalPosition({0, 200, 0});
         },
         [](GameObject* a, GameObject*) {
             EXPECT_EQ(glm::vec2(a->Child(0)->Position()), UiFixture::At({10, 200})) << "the child follows at once";
         }},
        {"an element hidden", [](UiFixture&, GameObject* a, GameObject*) { a->SetActive(false); },
         [](GameObject*, GameObject*) { EXPECT_EQ(Drawn(), (Names{"B"})); }},
        {"a graphic disabled",
         [](UiFixture&, GameObject*, GameObject* b) { b->GetComponent<UiImage>()->SetEnabled(false); },
         [](GameObject*, GameObject*) {
             EXPECT_EQ(Drawn(), (Names{"A", "Child"}));
         }},
        {"siblings reordered", [](UiFixture&, GameObject*, GameObject* b) { b->SetSiblingIndex(0); },
         [](GameObject*, GameObject*) {
             EXPECT_EQ(Drawn(), (Names{"B", "A", "Child"}));
         }},
        {"the screen resized", [](UiFixture&, GameObject*, GameObject*) { Screen::SetSize(540, 960); },
         [](GameObject* a, GameObject*) { EXPECT_EQ(glm::vec2(a->Position()), glm::vec2(270, 480)); }},
        {"the reference size changed",
         [](UiFixture& f, GameObject*, GameObject*) {
             // Half the reference size in an unchanged window: 1080 / 540 = 2, so the scale
             // doubles.
             f.canvas->ReferenceResolution = {540, 960};
         },
         [](GameObject* a, GameObject*) { EXPECT_FLOAT_EQ(a->LossyScale().x, 2.0f); }},
        {"an element destroyed", [](UiFixture&, GameObject* a, GameObject*) { Destroy(a); },
         [](GameObject*, GameObject*) { EXPECT_EQ(Drawn(), (Names{"B"})); }},
        {"a canvas brought to the front",
         [](UiFixture& f, GameObject*, GameObject*) {
             GameObject* top = GameObject::Create("Top");
             // Order 1 puts the new canvas on top at first, and the row ends by moving it to the
             // back.
             top->AddComponent<Canvas>()->SortOrder = 1;
             f.Element("Over", {0, 0}, {10, 10}, top);
             // Has the first order walked and kept. Without this frame the row would test a new
             // canvas, not a changed sort order.
             f.Frame();
             top->GetComponent<Canvas>()->SortOrder = -1;
         },
         [](GameObject*, GameObject*) {
             EXPECT_EQ(Drawn(), (Names{"Over", "A", "Child", "B"}));
         }},
    };
    for (const Case& c : cases) {
        // Names the row in failure messages, as the checks themselves are shared lines.
        SCOPED_TRACE(c.name);
        UiFixture f;
        GameObject* a = f.Element("A", {0, 0}, {200, 200});
        f.Element("Child", {10, 0}, {50, 50}, a);
        GameObject* b = f.Element("B", {0, -300}, {200, 200});
        f.Frame();
        // Proves that a list is kept before the change. If this fails, the test stops and the
        // remaining rows do not run.
        ASSERT_EQ(Drawn(), (Names{"A", "Child", "B"}));
        c.change(f, a, b);
        // One frame and no more: a change seen a frame late must fail.
        f.Frame();
        c.check(a, b);
    }
}
