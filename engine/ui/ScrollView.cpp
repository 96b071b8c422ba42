// Scroll views.
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace eng {

namespace {

struct Span {
    glm::vec2 lo, hi;
};

// A rectangle's extent in the viewport's local units.
Span InViewport(RectTransform& viewport, RectTransform& rect) {
    auto corners = rect.GetWorldCorners();
    Span s{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const glm::vec3& c : corners) {
        glm::vec2 local(viewport.Owner().InverseTransformPoint(c));
        s.lo = glm::min(s.lo, local);
        s.hi = glm::max(s.hi, local);
    }
    return s;
}

// The allowed move along one axis: content larger than the viewport stays over it; smaller
// content sits at the high edge (top) for y and the low edge (left) for x.
float Limit(float move, float cLo, float cHi, float vLo, float vHi, bool pinHigh) {
    if (cHi - cLo <= vHi - vLo) return pinHigh ? vHi - cHi : vLo - cLo;
    return std::clamp(move, vHi - cHi, vLo - cLo);
}

}  // namespace

void ScrollView::Awake() { RectTransform::Of(Owner()); }

void ScrollView::OnDrag(const PointerEvent& event) {
    if (IsActiveAndEnabled()) ScrollBy(event.delta);
}

void ScrollView::ScrollBy(glm::vec2 pixels) {
    RectTransform* content = Content.Get();
    if (!content) return;
    RectTransform& viewport = RectTransform::Of(Owner());
    glm::vec2 local;
    glm::vec2 origin;
    // Window pixels to the viewport's units.
    if (!viewport.ScreenPointToLocalPoint(pixels, local) || !viewport.ScreenPointToLocalPoint(glm::vec2(0.0f), origin))
        return;
    glm::vec2 move = local - origin;
    if (!Horizontal) move.x = 0.0f;
    if (!Vertical) move.y = 0.0f;
    Span c = InViewport(viewport, *content);
    glm::vec2 vLo = viewport.RectMin(), vHi = vLo + viewport.RectSize();
    if (Horizontal) move.x = Limit(move.x, c.lo.x, c.hi.x, vLo.x, vHi.x, false);
    if (Vertical) move.y = Limit(move.y, c.lo.y, c.hi.y, vLo.y, vHi.y, true);
    content->AnchoredPosition += move;
    content->Refresh();
}

ENG_REFLECT_IMPL(ScrollView, eng::Component, ENG_FIELDS(Content, Horizontal, Vertical), ENG_METHODS())
}  // namespace eng
