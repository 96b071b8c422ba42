// The drag reports of the interface's PanZoom on the demo's drag area: the start, each step's
// dominant direction and the end, to the scene-bound handlers first and then to code's callbacks.
#include <gtest/gtest.h>
#include "engine/core/Reflect.h"

#include <string>
#include <vector>

#include "game/core/components/MyUIComponents/PanZoom.h"
#include "tests/game/components/DemoScene.h"

using demo::DemoScene;
using namespace MyUtility::MyUIComponents::PanZoom;

namespace {
// Scene handlers and code callbacks append to this one list, which is what makes their relative
// order visible. It outlives each test's scene, so DragArea empties it before it attaches
// anything.
std::vector<std::string> order;  // who heard each report, in turn

// Sits on the drag area as a component so that scene bindings can reach its methods by name. Each
// report is copied into the list for its kind, and a tag goes into the shared order list in the
// same call.
class PanRecorder : public eng::Behaviour {
public:
    std::vector<PanZoomData> starts, steps, ends;
    void OnPanStart(PanZoomData d) { Keep(starts, d, "scene start"); }
    void OnPan(PanZoomData d) { Keep(steps, d, "scene step"); }
    void OnPanEnd(PanZoomData d) { Keep(ends, d, "scene end"); }
    ENG_REFLECT(PanRecorder)

private:
    static void Keep(std::vector<PanZoomData>& list, const PanZoomData& d, const char* who) {
        list.push_back(d);
        order.push_back(who);
    }
};
// The names registered here are the ones the bindings in DragArea pass as strings, so renaming a
// method means changing both places.
ENG_REFLECT_IMPL(PanRecorder, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(OnPanStart, OnPan, OnPanEnd))

eng::EventBinding Dynamic(eng::GameObject& target, const char* method) {
    eng::EventBinding b;
    b.Target = &target;
    b.Method = method;
    // The kind of argument has to agree with what the event carries, here a PanZoomData. The last
    // test changes just this field to Object and the handler is refused.
    b.Argument = eng::ArgKind::Record;
    b.Dynamic = true;
    return b;
}

struct DragArea : DemoScene {
    PanZoom* pan = nullptr;
    PanRecorder* recorder = nullptr;
    std::vector<PanZoomData> native;
    glm::vec2 centre{0.0f};
    DragArea() {
        order.clear();
        eng::GameObject& area = Get("Canvas/PanZoomArea");
        pan = area.GetComponent<PanZoom>();
        recorder = area.AddComponent<PanRecorder>();
        pan->onPanZoomStarEvent.push_back(Dynamic(area, "OnPanStart"));
        pan->onPanZoomEvent.push_back(Dynamic(area, "OnPan"));
        pan->onPanZoomEndEvent.push_back(Dynamic(area, "OnPanEnd"));
        // The listener captures this, so a DragArea must stay where it was built for as long as
        // the scene can send reports; copying or moving it would leave the listener writing to the
        // old object.
        pan->onPanZoomNativeEvent.AddListener([this](const PanZoomData& d) {
            native.push_back(d);
            order.push_back("code step");
        });
        pan->onPanZoomStarNativeEvent.AddListener([](const PanZoomData&) { order.push_back("code start"); });
        pan->onPanZoomEndNativeEvent.AddListener([](const PanZoomData&) { order.push_back("code end"); });
        centre = PointOf("Canvas/PanZoomArea");
    }
    // A drag through the given offsets from the area's centre, one frame each.
    void DragThrough(const std::vector<glm::vec2>& offsets) {
        // The offsets must not be empty, because the release reads the last of them. Releasing
        // exactly there means that the end of the drag adds no further movement.
        Down(centre);
        for (glm::vec2 o : offsets) Move(centre + o);
        Up(centre + offsets.back());
    }
};
}  // namespace

// The sign goes with the direction: Right and Up give 1, Left and Down give -1. A tie between the
// extents, including no movement at all, goes to the horizontal axis.
TEST(PanZoom, TheDominantDirectionOfADrag) {
    struct Case {
        glm::vec2 to;
        MoveAxis axis;
        MoveDir dir;
        int sign;
    };
    const Case cases[] = {
        {{30, 30}, MoveAxis::Horizontal, MoveDir::Right, 1},   // equal extents: horizontal
        {{-30, 30}, MoveAxis::Horizontal, MoveDir::Left, -1},  // equal extents, leftwards
        {{0, 0}, MoveAxis::Horizontal, MoveDir::Right, 1},     // back at the start
        {{5, 40}, MoveAxis::Vertical, MoveDir::Up, 1},         // screen y grows upwards
        {{5, -40}, MoveAxis::Vertical, MoveDir::Down, -1},    {{-40, 5}, MoveAxis::Horizontal, MoveDir::Left, -1},
    };
    for (const Case& c : cases) {
        PanZoomData d;
        // The start lies away from the origin so that only the difference can give the right
        // answer. For the offset (-40, 5) the end is (60, 105): read on its own it would look
        // vertical, while the difference is horizontal and leftwards.
        DominantDirection({100, 100}, glm::vec2(100, 100) + c.to, d);
        EXPECT_EQ(d.moveAxis, c.axis) << c.to.x << ", " << c.to.y;
        EXPECT_EQ(d.moveDir, c.dir) << c.to.x << ", " << c.to.y;
        EXPECT_EQ(d.dirSign, c.sign) << c.to.x << ", " << c.to.y;
    }
}

TEST(PanZoom, ReportsAStartEachStepAndAnEndSceneFirstThenCode) {
    DragArea area;
    // The drag begins on the first step (past the threshold), so reports measure from there.
    area.DragThrough({{0, -30}, {0, -60}, {-40, -70}, {0, -30}});
    const glm::vec2 begun = area.centre + glm::vec2(0, -30);
    ASSERT_EQ(area.recorder->starts.size(), 1u);
    const PanZoomData& start = area.recorder->starts[0];
    EXPECT_EQ(start.moveDir, MoveDir::Up) << "the start report says Up whatever follows";
    // The sign 0 is what tells this placeholder Up from a real upward step, which carries 1.
    EXPECT_EQ(start.dirSign, 0);
    EXPECT_EQ(start.initialPosition1, begun);
    EXPECT_EQ(start.deltaEditor, 0.0f);
    const std::vector<PanZoomData>& steps = area.recorder->steps;
    ASSERT_GE(steps.size(), 3u);
    // Steps are counted from the end because only their least number is certain. Measured from (0,
    // -30), the last three offsets become (0, -30), (-40, -40) and (0, 0): down, then a tie that
    // goes to the left, then no distance, which reads as right.
    EXPECT_EQ(steps[steps.size() - 3].moveDir, MoveDir::Down);
    EXPECT_EQ(steps[steps.size() - 3].dirSign, -1);
    EXPECT_EQ(steps[steps.size() - 2].moveAxis, MoveAxis::Horizontal) << "equal extents";
    EXPECT_EQ(steps[steps.size() - 2].moveDir, MoveDir::Left);
    EXPECT_EQ(steps.back().moveDir, MoveDir::Right) << "back at the start";
    EXPECT_EQ(steps.back().dirSign, 1);
    EXPECT_EQ(steps.back().initialPosition1, begun);
    EXPECT_EQ(steps.back().currentPosition1, begun);
    // The delta is taken from the previous pointer position, not from the start of the drag: from
    // (-40, -70) to (0, -30) is (40, 40), although the distance from the start is zero.
    EXPECT_EQ(steps.back().pointerEventData.delta, glm::vec2(40, 40)) << "the frame's pointer movement";
    EXPECT_TRUE(steps.back().currentPosition1World.x > 0) << "the world point of the pointer's hit";
    ASSERT_EQ(area.recorder->ends.size(), 1u);
    const PanZoomData& end = area.recorder->ends[0];
    EXPECT_EQ(end.moveAxis, MoveAxis::Horizontal);
    EXPECT_EQ(end.moveDir, MoveDir::Up);
    EXPECT_EQ(end.dirSign, 0) << "the end report carries no direction";
    EXPECT_EQ(area.native.size(), steps.size());
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0], "scene start");
    EXPECT_EQ(order[1], "code start");
    EXPECT_EQ(order[2], "scene step");
    EXPECT_EQ(order[3], "code step");
    EXPECT_EQ(order.back(), "code end");
    EXPECT_FALSE(area.pan->Dragging());
}

TEST(PanZoom, StepsWithNoDragInProgressAreIgnoredAndRemovedCallbacksHearNothing) {
    DragArea area;
    eng::PointerEvent stray;
    stray.position = area.centre + glm::vec2(50, 0);
    // The handler is called directly, with no press before it. The position is 50 off the centre,
    // so a lack of movement cannot be the reason for the silence.
    area.pan->OnDrag(stray);
    EXPECT_TRUE(area.recorder->steps.empty());
    EXPECT_TRUE(area.native.empty());

    int heard = 0;
    const int id = area.pan->onPanZoomNativeEvent.AddListener([&](const PanZoomData&) { ++heard; });
    area.pan->onPanZoomNativeEvent.RemoveListener(id);
    area.DragThrough({{60, 0}, {80, 0}});
    EXPECT_EQ(heard, 0);
    // Scene steps did arrive during the same drag, so the zero above comes from the removal and
    // not from a drag that reported nothing.
    EXPECT_FALSE(area.recorder->steps.empty());
}

TEST(PanZoom, AHandlerOfAnotherKindIsLoggedAndSkipped) {
    DragArea area;
    eng::EventBinding wrong = Dynamic(area.Get("Canvas/PanZoomArea"), "OnPan");
    wrong.Argument = eng::ArgKind::Object;
    // Assigning the whole list drops the good binding that DragArea added. The method named is a
    // real one that would record a step, so an empty list shows that the mismatched handler was
    // not called.
    area.pan->onPanZoomEvent = {wrong};
    area.DragThrough({{60, 0}, {80, 0}});
    EXPECT_TRUE(area.recorder->steps.empty());
    EXPECT_TRUE(area.game.Logged("but the event carries a PanZoomData")) << area.game.LogText();
}
