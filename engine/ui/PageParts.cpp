/*
 * Creates rectangles and text labels in code, the label builder using the rectangle builder for
 * its placement; new labels belong to the given parent, and the returned references let callers
 * adjust them further.
 */
#include "engine/ui/PageParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

RectTransform& PlaceRect(GameObject& o, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size, glm::vec2 at) {
    auto* r = o.AddComponent<RectTransform>();
    r->AnchorMin = anchorMin;
    r->AnchorMax = anchorMax;
    r->SizeDelta = size;
    r->AnchoredPosition = at;
    return *r;
}

Text& CentredLabel(GameObject& parent, const char* name, const std::string& value, float size, glm::vec2 at,
                   glm::vec2 box, Color colour) {
    GameObject* o = GameObject::Create(name, &parent);
    // Both anchors sit at the parent's centre, so the rectangle is exactly `box` in size whatever
    // the parent's size.
    PlaceRect(*o, {0.5f, 0.5f}, {0.5f, 0.5f}, box, at);
    auto* t = o->AddComponent<Text>();
    t->Value = value;
    t->FontSize = size;
    t->HorizontalAlign = HAlign::Centre;
    t->VerticalAlign = VAlign::Middle;
    t->Colour = colour;
    t->RaycastTarget = false;
    return *t;
}

}  // namespace eng
