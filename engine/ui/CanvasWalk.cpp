// The interface walk and hit test.
#include "engine/ui/CanvasWalk.h"

#include <algorithm>
#include <cmath>

#include <glm/mat2x2.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace eng {

namespace {

std::optional<ScreenRect> Intersect(const std::optional<ScreenRect>& a, const ScreenRect& b) {
    if (!a) return b;
    glm::vec2 lo = glm::max(a->position, b.position);
    glm::vec2 hi = glm::min(a->position + a->size, b.position + b.size);
    return ScreenRect{lo, glm::max(hi - lo, glm::vec2(0.0f))};
}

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

void Walk(GameObject& object, RectTransform* parent, std::optional<ScreenRect> clip, std::vector<CanvasItem>& out) {
    if (!object.ActiveSelf() || object.IsDestroying()) return;
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect) {
        Canvas* canvas = object.GetComponent<Canvas>();
        if (canvas && canvas->Enabled() && canvas->IsRoot())
            canvas->PlaceOnScreen();
        else
            rect->LayoutIn(parent);
        glm::mat3 toScreen = rect->LocalToScreen();
        for (const auto& c : object.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->Enabled() && !g->IsDestroying()) out.push_back({g, rect, toScreen, clip});
        }
        for (ScrollView* sv : object.GetComponents<ScrollView>()) {
            if (sv->Enabled()) {
                clip = Intersect(clip, Bounds(toScreen, *rect));
                break;
            }
        }
    }
    for (const auto& child : object.Children()) Walk(*child, rect, clip, out);
}

}  // namespace

bool CanvasWalk::Collapsed(const glm::mat3& m) {
    float det = m[0].x * m[1].y - m[1].x * m[0].y;
    return !std::isfinite(det) || std::fabs(det) < 1e-12f;
}

std::vector<CanvasItem> CanvasWalk::Collect() {
    std::vector<CanvasItem> out;
    for (Canvas* canvas : Canvas::RootsInOrder()) Walk(canvas->Owner(), nullptr, std::nullopt, out);
    return out;
}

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
        glm::vec2 local = glm::inverse(linear) * (screen - glm::vec2(m[2]));
        glm::vec2 lo = item.rect->RectMin(), hi = lo + item.rect->RectSize();
        if (local.x < lo.x || local.x > hi.x || local.y < lo.y || local.y > hi.y) continue;
        GameObject& o = item.graphic->Owner();
        return UiHit{&o, glm::vec3(screen, o.Position().z)};
    }
    return std::nullopt;
}

}  // namespace eng
