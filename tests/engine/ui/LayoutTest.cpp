// Rectangle layout: the canvas scale rule, anchors and pivot, world positions in window pixels,
// corners, screen-to-local points, and the transform and anchored position staying in step.
#include <glm/gtc/epsilon.hpp>

#include "tests/engine/ui/UiFixture.h"

using namespace eng;
using namespace uitest;

namespace {
// Compares within a thousandth of a pixel, since scaled positions need not be exact in floats.
// what names the row or corner that failed.
void ExpectNear(glm::vec2 a, glm::vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}
}  // namespace

TEST(Layout, TheCanvasMatchesTheSmallerRatioAndElementsSitInWindowPixels) {
    struct Case {
        int w, h;
        float scale;
    };
    for (const Case c :
         {Case{1080, 1920, 1.0f}, Case{540, 960, 0.5f}, Case{1920, 1080, 0.5625f}, Case{720, 1920, 2.0f / 3.0f}}) {
        UiFixture f;
        Screen::SetSize(c.w, c.h);
        GameObject* corner = f.Element("Corner", {0, 0}, {100, 50});
        RectTransform& rt = RectTransform::Of(*corner);
        // Anchor and pivot on the top right corner with no offset pin the element's own top right
        // to the canvas's.
        rt.AnchorMin = rt.AnchorMax = rt.Pivot = {1, 1};
        f.Frame();
        std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_NEAR(f.canvas->ScaleFactor(), c.scale, 1e-6f) << what;
        auto corners = rt.GetWorldCorners();
        ExpectNear(glm::vec2(corners[2]), {c.w, c.h}, what + " top right at the window's corner");
        // At 540x960 the size of 100x50 shrinks to 50x25 pixels, which puts this corner at (490,
        // 935).
        ExpectNear(glm::vec2(corners[0]), glm::vec2(c.w, c.h) - glm::vec2(100, 50) * c.scale, what + " bottom left");
        ExpectNear(glm::vec2(corner->Position()), {c.w, c.h}, what + " the pivot's world position");
    }
}

TEST(Layout, StretchedAnchorsFollowTheParentAndPivotPlacesTheRect) {
    UiFixture f;
    Screen::SetSize(540, 960);  // canvas 1080x1920 units at scale 0.5
    // Once the anchors below stretch the bar, the width of -40 is a difference from the parent's:
    // 1080 - 40 = 1040. The height is not stretched and stays 100.
    GameObject* bar = f.Element("Bar", {0, 0}, {-40, 100});
    RectTransform& rt = RectTransform::Of(*bar);
    rt.AnchorMin = {0, 0};
    rt.AnchorMax = {1, 0};
    rt.Pivot = {0.5f, 0};
    rt.AnchoredPosition = {0, 60};
    GameObject* inner = f.Element("Inner", {0, 0}, {0, 0}, bar);
    RectTransform& in = RectTransform::Of(*inner);
    in.AnchorMin = {0, 0};
    // Spans the left half of the bar and its full height, with no size added.
    in.AnchorMax = {0.5f, 1};
    f.Frame();
    EXPECT_EQ(rt.RectSize(), glm::vec2(1040, 100));
    auto c = rt.GetWorldCorners();
    // In canvas units the bar runs from x 20 to 1060 and from y 60 to 160. Halved, that is (10,
    // 30) to (530, 80).
    ExpectNear(glm::vec2(c[0]), {10, 30}, "bar bottom left");
    ExpectNear(glm::vec2(c[2]), {530, 80}, "bar top right");
    auto ic = in.GetWorldCorners();
    ExpectNear(glm::vec2(ic[0]), {10, 30}, "inner bottom left");
    // Half of 1040 units is 520, or 260 pixels, so the right edge is 10 + 260 = 270.
    ExpectNear(glm::vec2(ic[2]), {270, 80}, "inner top right: half the bar");
}

TEST(Layout, ATransformMovedByCodeMovesTheAnchoredPositionAndBack) {
    UiFixture f;
    GameObject* coin = f.Element("Coin", {100, 0}, {50, 50});
    RectTransform& rt = RectTransform::Of(*coin);
    f.Frame();
    EXPECT_EQ(glm::vec2(coin->Position()), glm::vec2(640, 960));
    coin->SetPosition({200, 300, 0});  // a world-to-screen result written into the element
    f.Frame();
    // The scale is 1 here, so the new anchored position is just the distance from the window's
    // centre at (540, 960).
    ExpectNear(rt.AnchoredPosition, {200 - 540, 300 - 960}, "anchored position follows the transform");
    ExpectNear(glm::vec2(coin->Position()), {200, 300}, "and the element stays put");
    // Both ways of placing have now been used on one element, and the layout must follow the one
    // written last.
    rt.AnchoredPosition = {0, 0};
    f.Frame();
    ExpectNear(glm::vec2(coin->Position()), {540, 960}, "an anchored position written later wins");
}

TEST(Layout, CopiesKeepTheirAnchoredPositionUnderANewParentUnlessPlaced) {
    UiFixture f;
    GameObject* left = f.Element("Left", {-300, 0}, {200, 200});
    GameObject* right = f.Element("Right", {300, 0}, {400, 400});
    GameObject* badge = f.Element("Badge", {0, 0}, {20, 20}, left);
    // Pinned to its parent's top right corner with no offset, so its place depends wholly on the
    // parent's rectangle.
    RectTransform::Of(*badge).AnchorMin = RectTransform::Of(*badge).AnchorMax = {1, 1};
    f.Frame();
    GameObject* copy = Instantiate(*badge, right);
    GameObject* placed = Instantiate(*badge, glm::vec3(50, 60, 0), right);
    f.Frame();
    // Right is centred at x 300 and 400 wide and tall, so its corner is at (300 + 200, 0 + 200).
    ExpectNear(glm::vec2(copy->Position()), UiFixture::At({500, 200}), "at the new parent's top right corner");
    ExpectNear(glm::vec2(placed->Position()), {50, 60}, "a copy given a position keeps it");
}

TEST(Layout, ScreenPointsToLocalPointsWithASuccessFlag) {
    UiFixture f;
    GameObject* box = f.Element("Box", {0, 0}, {200, 100});
    // The box, 200 wide and 100 tall, now covers 100 by 200 on the screen.
    box->SetLocalEuler({0, 0, 90});
    RectTransform& rt = RectTransform::Of(*box);
    f.Frame();
    glm::vec2 local;
    // The test stops here on failure, as local is read next.
    ASSERT_TRUE(rt.ScreenPointToLocalPoint(UiFixture::At({0, 90}), local));
    ExpectNear(local, {90, 0}, "turned a quarter: screen up is local x");
    EXPECT_TRUE(rt.ContainsScreenPoint(UiFixture::At({0, 90})));
    // Turned back, this point is 90 from the centre along local y, past the half height of 50.
    EXPECT_FALSE(rt.ContainsScreenPoint(UiFixture::At({90, 0})));
    // With a scale of 0 in x, many local points share one screen point, so there is no answer to
    // give. It counts at once, without a frame.
    box->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(rt.ScreenPointToLocalPoint(UiFixture::At({0, 0}), local));
    EXPECT_FALSE(rt.ContainsScreenPoint(UiFixture::At({0, 0})));
}
