// Rectangle layout and geometry.
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/mat2x2.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"

namespace eng {

// Keeps the x axis, y axis and translation as columns and drops depth, giving a 2D affine matrix:
// points go in as (x, y, 1).
glm::mat3 FlattenToScreen(const glm::mat4& world) {
    return glm::mat3(glm::vec3(world[0].x, world[0].y, 0.0f), glm::vec3(world[1].x, world[1].y, 0.0f),
                     glm::vec3(world[3].x, world[3].y, 1.0f));
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::OnCloned(const Component& source) {
    // A copy under another parent keeps its anchored position, not its old parent's local spot.
    const auto& src = static_cast<const RectTransform&>(source);
    // The private layout state is copied along with the position, so the next LayoutIn doesn't
    // mistake the copied position for a move made by hand.
    size_ = src.size_;
    lastWritten_ = src.lastWritten_;
    placed_ = src.placed_;
}

void RectTransform::SetCanvasRect(glm::vec2 size) {
    size_ = size;
    Pivot = glm::vec2(0.5f);
    lastWritten_ = glm::vec2(Owner().LocalPosition());
    placed_ = true;
}

void RectTransform::LayoutIn(const RectTransform* parent) {
    glm::vec2 parentSize = parent ? parent->size_ : glm::vec2(0.0f);
    glm::vec2 parentMin = parent ? parent->RectMin() : glm::vec2(0.0f);
    glm::vec2 anchorLow = parentMin + AnchorMin * parentSize;
    glm::vec2 anchorHigh = parentMin + AnchorMax * parentSize;
    // With anchors 0 to 1 in a 400 by 200 parent, a SizeDelta of (-20, -20) gives 380 by 180. With
    // equal anchors the span is zero and SizeDelta is the size itself.
    size_ = (anchorHigh - anchorLow) + SizeDelta;
    glm::vec2 reference = anchorLow + (anchorHigh - anchorLow) * Pivot;

    GameObject& o = Owner();
    glm::vec3 local = o.LocalPosition();
    glm::vec2 localXY(local.x, local.y);
    // A position that differs from the one last written was set through the transform by other
    // code. Before the first layout, any position but zero counts as set that way.
    bool movedByTransform = placed_ ? localXY != lastWritten_ : localXY != glm::vec2(0.0f);
    if (movedByTransform) {
        // The outside move wins and is turned into an anchored position: moved to x 30 with the
        // reference at 10, it becomes 20. Without this the next layout would undo the move.
        AnchoredPosition = localXY - reference;
        lastWritten_ = localXY;
    } else {
        glm::vec2 wanted = reference + AnchoredPosition;
        // Written only on a real change, and z is kept.
        if (wanted != localXY) o.SetLocalPosition({wanted.x, wanted.y, local.z});
        lastWritten_ = wanted;
    }
    placed_ = true;
}

void RectTransform::Refresh() {
    // Lay out from the outermost rectangle in, so each sees its parent's size.
    std::vector<RectTransform*> chain;
    for (GameObject* o = &Owner(); o; o = o->Parent()) {
        RectTransform* rt = o->GetComponent<RectTransform>();
        // The chain ends at the first parent without a rectangle; the outermost one is then laid
        // out against a zero-sized parent, where anchors have no effect.
        if (!rt) break;
        chain.push_back(rt);
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->IsRoot()) break;
    }
    RectTransform* parent = nullptr;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        RectTransform* rt = *it;
        // A root canvas takes its place from the screen, not from a parent.
        if (Canvas* c = rt->Owner().GetComponent<Canvas>(); c && c->IsRoot())
            c->PlaceOnScreen();
        else
            rt->LayoutIn(parent);
        parent = rt;
    }
}

glm::mat3 RectTransform::LocalToScreen() const { return FlattenToScreen(Owner().LocalToWorld()); }

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() {
    Refresh();
    glm::vec2 lo = RectMin(), hi = RectMin() + size_;
    GameObject& o = Owner();
    // Corners run from lower left to upper left, upper right and lower right, in the rectangle's
    // own axes.
    return {o.TransformPoint({lo.x, lo.y, 0.0f}), o.TransformPoint({lo.x, hi.y, 0.0f}),
            o.TransformPoint({hi.x, hi.y, 0.0f}), o.TransformPoint({hi.x, lo.y, 0.0f})};
}

glm::vec2 RectTransform::ScreenCentre() {
    Refresh();
    glm::vec2 c = RectMin() + size_ * 0.5f;
    return glm::vec2(LocalToScreen() * glm::vec3(c, 1.0f));
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local) {
    Refresh();
    glm::mat3 m = LocalToScreen();
    glm::mat2 linear{glm::vec2(m[0]), glm::vec2(m[1])};
    float det = glm::determinant(linear);
    // A rectangle scaled to nothing or turned edge-on has no inverse; `local` is then left unset.
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;
    // Undoes the translation, then scale and rotation: at scale 2 and offset (100, 50), screen
    // (120, 70) maps to (10, 10).
    local = glm::inverse(linear) * (screen - glm::vec2(m[2]));
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) {
    glm::vec2 local;
    if (!ScreenPointToLocalPoint(screen, local)) return false;
    // The size is current because the mapping above has refreshed the layout. Edges count as
    // inside.
    glm::vec2 lo = RectMin(), hi = RectMin() + size_;
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

ScreenRect RectTransform::ScreenBounds() {
    auto corners = GetWorldCorners();
    // Grown over all four corners because a rotated rectangle's extremes can lie at any of them.
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo, hi - lo};
}

ENG_REFLECT_IMPL(RectTransform, eng::Component, ENG_FIELDS(AnchorMin, AnchorMax, Pivot, SizeDelta, AnchoredPosition),
                 ENG_METHODS())
}  // namespace eng
