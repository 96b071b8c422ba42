// The interface walk and hit test.
#include "engine/ui/CanvasWalk.h"

#include <algorithm>
#include <cmath>

#include <glm/mat2x2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace eng {

namespace {

// Having no clip yet means unlimited, so `b` is taken whole. Rectangles that do not meet give size
// 0, not a negative one: spans 0..100 and 150..200 give lo 150, hi 100 and size 0.
std::optional<ScreenRect> Intersect(const std::optional<ScreenRect>& a, const ScreenRect& b) {
    if (!a) return b;
    glm::vec2 lo = glm::max(a->position, b.position);
    glm::vec2 hi = glm::min(a->position + a->size, b.position + b.size);
    return ScreenRect{lo, glm::max(hi - lo, glm::vec2(0.0f))};
}

// The upright box around the four mapped corners; for a rotated rectangle it is larger than the
// rectangle itself. The infinite starting values let the first corner set both ends.
ScreenRect Bounds(const glm::mat3& toScreen, const RectTransform& rect) {
    glm::vec2 lo = rect.RectMin(), hi = lo + rect.RectSize();
    const glm::vec2 corners[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
    glm::vec2 min(INFINITY), max(-INFINITY);
    for (glm::vec2 c : corners) {
        glm::vec2 p(toScreen * glm::vec3(c, 1.0f));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return {min, max - min};
}

// What one walk read, to tell later whether a walk would come out the same.
struct WalkStamp {
    // The pointer takes part in the comparison along with the five fields. It is followed only
    // after the structure version has been found unchanged.
    struct Rect {
        const RectTransform* rect;
        glm::vec2 fields[5];
        bool operator==(const Rect&) const = default;
    };
    struct Root {
        const Canvas* canvas;
        int sortOrder;
        glm::vec2 reference;
    };
    uint64_t structure = 0;
    uint64_t moves = 0;
    int width = 0, height = 0;
    std::vector<Rect> rects;
    std::vector<Root> roots;
};

WalkStamp::Rect Fields(const RectTransform& r) {
    return {&r, {r.AnchorMin, r.AnchorMax, r.Pivot, r.SizeDelta, r.AnchoredPosition}};
}

// Keeps the last walk of one engine: its items and the stamp that tells whether they still hold. A
// scene unload drops it outright.
class CanvasCache : public EngineSystem {
public:
    void Attach(Engine&) override {}
    void OnSceneUnload() override { valid = false; }
    bool Unchanged() const {
        // The structure first: when it is the same, every pointer kept below is still alive.
        if (!valid || stamp.structure != Engine::StructureVersion() || stamp.moves != GameObject::WatchedMoves() ||
            stamp.width != Screen::Width() || stamp.height != Screen::Height())
            return false;
        // Sort orders, reference sizes and rectangle fields are plain values that no counter here
        // covers, so each is compared with its copy.
        for (const WalkStamp::Root& r : stamp.roots) {
            if (r.canvas->SortOrder != r.sortOrder || r.canvas->ReferenceResolution != r.reference) return false;
        }
        for (const WalkStamp::Rect& r : stamp.rects) {
            if (!(Fields(*r.rect) == r)) return false;
        }
        return true;
    }
    bool valid = false;
    WalkStamp stamp;
    std::vector<CanvasItem> items;
};

RectTransform* RectOf(const GameObject& object) {
    for (const auto& c : object.Components()) {
        if (auto* rect = GameObject::As<RectTransform>(c.get()); rect && !c->IsDestroying()) return rect;
    }
    return nullptr;
}

// Depth first, with an object's graphics added before its children's, which gives the drawing
// order. `clip` is passed by value, so narrowing it for one branch leaves siblings as they were.
void Walk(GameObject& object, RectTransform* parent, std::optional<ScreenRect> clip, std::vector<CanvasItem>& out,
          WalkStamp* stamp) {
    // Leaves out the whole branch below the object too.
    if (!object.ActiveSelf() || object.IsDestroying()) return;
    RectTransform* rect = RectOf(object);
    if (rect) {
        Canvas* canvas = nullptr;
        bool scrolls = false;
        for (const auto& c : object.Components()) {
            Component* comp = c.get();
            if (comp->IsDestroying()) continue;
            if (!canvas) canvas = GameObject::As<Canvas>(comp);
            if (auto* sv = GameObject::As<ScrollView>(comp); sv && sv->Enabled()) scrolls = true;
        }
        // A nested or disabled canvas is laid out in its parent like any other element.
        if (canvas && canvas->Enabled() && canvas->IsRoot())
            canvas->PlaceOnScreen();
        else
            rect->LayoutIn(parent);
        // Read after the layout above, which may change this map.
        const glm::mat3 toScreen = rect->LocalToScreen();
        for (const auto& c : object.Components()) {
            auto* g = GameObject::As<Graphic>(c.get());
            if (g && g->Enabled() && !g->IsDestroying()) out.push_back({g, rect, toScreen, clip});
        }
        // Narrowed only after the object's own graphics were added: a scroll view clips its
        // children but not its own background.
        if (scrolls) clip = Intersect(clip, Bounds(toScreen, *rect));
        if (stamp) {
            object.WatchMoves();
            stamp->rects.push_back(Fields(*rect));
        }
    }
    // An object without a rectangle passes null on, so its children are laid out without a parent
    // rectangle, though the clip still reaches them.
    for (const auto& child : object.Children()) Walk(*child, rect, clip, out, stamp);
}

CanvasCache& Cache() { return Engine::Current().System<CanvasCache>(); }

uint64_t gWalks = 0;

}  // namespace

uint64_t CanvasWalk::Walks() { return gWalks; }

const std::vector<CanvasItem>& CanvasWalk::Current() {
    CanvasCache& cache = Cache();
    if (cache.Unchanged()) return cache.items;
    ++gWalks;
    cache.items.clear();
    WalkStamp& stamp = cache.stamp;
    stamp.rects.clear();
    stamp.roots.clear();
    for (Canvas* canvas : Canvas::RootsInOrder()) Walk(canvas->Owner(), nullptr, std::nullopt, cache.items, &stamp);
    // Read after the walk, which itself writes transforms and fields it lays out.
    for (Canvas* canvas : Canvas::RootsInOrder())
        stamp.roots.push_back({canvas, canvas->SortOrder, canvas->ReferenceResolution});
    // Each copy was made right after that object's own layout; this takes the final values, since
    // one left out of date would make the next call walk again.
    for (WalkStamp::Rect& r : stamp.rects) r = Fields(*r.rect);
    // Counters read before the walk would miss the moves it makes itself, and the next call would
    // take those for a change.
    stamp.structure = Engine::StructureVersion();
    stamp.moves = GameObject::WatchedMoves();
    stamp.width = Screen::Width();
    stamp.height = Screen::Height();
    cache.valid = true;
    return cache.items;
}

// Tests the determinant of the 2x2 part; the offset plays no role. Scale 0 on one axis is enough
// to make it 0. Raycast relies on this test before it inverts that part.
bool CanvasWalk::Collapsed(const glm::mat3& m) {
    float det = m[0].x * m[1].y - m[1].x * m[0].y;
    return !std::isfinite(det) || std::fabs(det) < 1e-12f;
}

std::vector<CanvasItem> CanvasWalk::Collect() {
    std::vector<CanvasItem> out;
    // Without a stamp nothing is recorded, so the kept list and the walk count stay as they are.
    for (Canvas* canvas : Canvas::RootsInOrder()) Walk(canvas->Owner(), nullptr, std::nullopt, out, nullptr);
    return out;
}

// Goes from the last drawn item back, so the first one that passes is the topmost. A miss on the
// clip or the rectangle lets the items underneath be tried; edges count as inside.
std::optional<UiHit> CanvasWalk::Raycast(const std::vector<CanvasItem>& items, glm::vec2 screen) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const CanvasItem& item = *it;
        if (!item.graphic->RaycastTarget || Collapsed(item.toScreen)) continue;
        if (item.clip) {
            const ScreenRect& c = *item.clip;
            if (screen.x < c.position.x || screen.y < c.position.y || screen.x > c.position.x + c.size.x ||
                screen.y > c.position.y + c.size.y)
                continue;
        }
        const glm::mat3& m = item.toScreen;
        glm::mat2 linear{glm::vec2(m[0]), glm::vec2(m[1])};
        // Undoes pixel = linear * local + offset. With scale 0.5 and offset 100, pixel 150 gives
        // local (150 - 100) / 0.5 = 100, which is then compared with the unscaled rectangle.
        glm::vec2 local = glm::inverse(linear) * (screen - glm::vec2(m[2]));
        glm::vec2 lo = item.rect->RectMin(), hi = lo + item.rect->RectSize();
        if (local.x < lo.x || local.x > hi.x || local.y < lo.y || local.y > hi.y) continue;
        GameObject& o = item.graphic->Owner();
        return UiHit{&o, glm::vec3(screen, o.Position().z)};
    }
    return std::nullopt;
}

}  // namespace eng
