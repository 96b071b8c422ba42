/*
 * Finds a free screen box for the caption of each character in view and turns the boxes into
 * overlay items. Obstacles gathers the interface's boxes, Place walks the scene and puts captions
 * around them, and AppendTo draws the result, so the three are called in that order with the same
 * screen size. Place works greedily: a caption once placed is an obstacle for those after it, so
 * the order of the scene walk decides who chooses first. Boxes are in window pixels, with the
 * position at the corner of lowest x and y.
 */
#include "engine/present/CaptionLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/camera/CameraComponent.h"
#include "engine/core/Engine.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/input/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {
constexpr float kPadding = 0.3f;          // of the text size, around the text
constexpr float kGap = 0.25f;             // of the text size, between a caption and what it avoids
constexpr float kLargestObstacle = 0.5f;  // of the screen's area: larger layers are left out
constexpr float kHeadRoom = 0.15f;        // world units above the head

// The smaller of the two ratios to the 1080 by 1920 reference, so text shrinks with the tighter
// side: a 540 by 1920 window gives 0.5, and 26 reference pixels become 13.
float Scale() {
    return std::min(static_cast<float>(Screen::Width()) / 1080.0f, static_cast<float>(Screen::Height()) / 1920.0f);
}

ScreenRect ScreenBox(const CanvasItem& item) {
    const glm::vec2 min = item.rect->RectMin(), size = item.rect->RectSize();
    // toScreen may rotate or flip the rectangle, so all four corners are transformed and the box
    // is the upright rectangle around them. The inverted start values make the first corner set
    // both bounds.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2 corner : {min, min + glm::vec2(size.x, 0), min + size, min + glm::vec2(0, size.y)}) {
        const glm::vec3 p = item.toScreen * glm::vec3(corner, 1.0f);
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return {lo, hi - lo};
}

// The character's animator with a caption, when no animator above it has one.
bool OwnsCaption(const GameObject& object, const Animator& animator) {
    // The search goes up to the root, past parents without an animator. A disabled animator above,
    // or one with an empty caption, does not take the caption away from this one.
    if (animator.CurrentCaption().empty()) return false;
    for (const GameObject* p = object.Parent(); p; p = p->Parent()) {
        const Animator* above = p->GetComponent<Animator>();
        if (above && above->Enabled() && !above->CurrentCaption().empty()) return false;
    }
    return true;
}

float HeadTop(const GameObject& character) {
    float top = character.Position().y + 1.8f;
    bool any = false;
    for (const MeshRenderer* mesh : character.GetComponentsInChildren<MeshRenderer>()) {
        if (!mesh->Enabled() || !mesh->Owner().ActiveInHierarchy()) continue;
        top = any ? std::max(top, mesh->WorldBounds().max.y) : mesh->WorldBounds().max.y;
        any = true;
    }
    return top;
}

void CollectCharacters(GameObject& object, std::vector<std::pair<GameObject*, const Animator*>>& out) {
    // Returning here drops the whole subtree, so a captioned child of an inactive object is left
    // out too.
    if (!object.ActiveSelf() || object.IsDestroying()) return;
    if (const Animator* a = object.GetComponent<Animator>(); a && a->Enabled() && OwnsCaption(object, *a))
        out.emplace_back(&object, a);
    for (auto& child : object.Children()) CollectCharacters(*child, out);
}

bool Free(const ScreenRect& box, const std::vector<ScreenRect>& taken) {
    return std::none_of(taken.begin(), taken.end(),
                        [&](const ScreenRect& t) { return CaptionLayout::Overlap(box, t); });
}
}  // namespace

bool CaptionLayout::Overlap(const ScreenRect& a, const ScreenRect& b) {
    // The comparisons are strict, so boxes that only share an edge do not overlap: one spanning x
    // 0 to 100 is clear of one starting at x 100.
    return a.position.x < b.position.x + b.size.x && b.position.x < a.position.x + a.size.x &&
           a.position.y < b.position.y + b.size.y && b.position.y < a.position.y + a.size.y;
}

bool CaptionLayout::Inside(const ScreenRect& inner, const ScreenRect& outer) {
    constexpr float kSlack = 0.5f;  // a pixel's rounding
    return inner.position.x >= outer.position.x - kSlack && inner.position.y >= outer.position.y - kSlack &&
           inner.position.x + inner.size.x <= outer.position.x + outer.size.x + kSlack &&
           inner.position.y + inner.size.y <= outer.position.y + outer.size.y + kSlack;
}

std::vector<ScreenRect> CaptionLayout::Obstacles() {
    std::vector<ScreenRect> out;
    const float screenArea = static_cast<float>(Screen::Width()) * static_cast<float>(Screen::Height());
    for (const CanvasItem& item : CanvasWalk::Collect()) {
        if (CanvasWalk::Collapsed(item.toScreen) || item.graphic->Colour.a <= 0.0f) continue;
        // An empty text still has a rectangle, which would push captions away from a spot where
        // nothing is drawn.
        if (auto* text = dynamic_cast<Text*>(item.graphic); text && text->Value.empty()) continue;
        const ScreenRect box = ScreenBox(item);
        // On a 1080 by 1920 screen the limit is 1,036,800 square pixels: a 1080 by 900 panel is
        // kept as an obstacle, a 1080 by 1000 one is not.
        if (box.size.x * box.size.y > kLargestObstacle * screenArea) continue;
        out.push_back(box);
    }
    return out;
}

std::vector<PlacedCaption> CaptionLayout::Place(const std::vector<ScreenRect>& obstacles) {
    std::vector<PlacedCaption> placed;
    Engine* engine = Engine::CurrentOrNull();
    CameraComponent* camera = CameraComponent::Main();
    if (!engine || !camera) return placed;
    std::vector<std::pair<GameObject*, const Animator*>> characters;
    for (auto& root : engine->Roots()) CollectCharacters(*root, characters);

    const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const float size = kReferencePixelSize * Scale();
    TextStyle style;
    style.pixelSize = size;
    style.font = FontStyle::Bold;
    std::vector<ScreenRect> taken = obstacles;
    for (const auto& [character, animator] : characters) {
        const glm::vec3 feet = character->Position();
        const glm::vec3 head(feet.x, HeadTop(*character) + kHeadRoom, feet.z);
        const glm::vec3 at = camera->WorldToScreenPoint(head);
        // The feet are projected as well, so that a character partly over the edge keeps its
        // caption: feet at y -200 with the head at y 300 pass the test below, while both under 0
        // fail it.
        const glm::vec3 foot = camera->WorldToScreenPoint(feet);
        // Out of view: in front of the camera, across the screen, and not all of it below or above.
        if (at.z <= camera->NearPlane || at.x < 0 || at.x > screen.x || (foot.y < 0 && at.y < 0) ||
            (foot.y > screen.y && at.y > screen.y))
            continue;
        const std::string& text = animator->CurrentCaption();
        const glm::vec2 measured = MeasureText(*FontLibrary::Default(), text, style);
        // Padding goes on both sides of each axis: at a text size of 26 it is 7.8 pixels a side,
        // 15.6 in all.
        const glm::vec2 box = measured + glm::vec2(2.0f * kPadding * size);
        // Besides dropping a caption that cannot fit, this keeps screen - box from going negative,
        // which would give the clamp below an upper bound under its lower one.
        if (box.x > screen.x || box.y > screen.y) continue;
        auto clamp = [&](glm::vec2 corner) { return glm::clamp(corner, glm::vec2(0.0f), screen - box); };
        // Centred over the head with the lower edge at the head point, then pushed inside the
        // screen.
        const glm::vec2 wanted = clamp({at.x - box.x * 0.5f, at.y});
        if (const ScreenRect there{wanted, box}; Free(there, taken)) {
            placed.push_back({text, there, character});
            taken.push_back(there);
            continue;
        }
        // Else the nearest free place just beside, above or below what is in the way; a place
        // below the head counts double, as it covers the character.
        const float gap = kGap * size;
        // Every x is paired with every y below, so a caption can slide along one axis or move on
        // both. With n boxes taken that is up to (2n + 1) squared places, 441 for ten boxes, each
        // tested against all the boxes.
        std::vector<float> xs{wanted.x}, ys{wanted.y};
        for (const ScreenRect& t : taken) {
            xs.push_back(t.position.x - gap - box.x);
            xs.push_back(t.position.x + t.size.x + gap);
            ys.push_back(t.position.y - gap - box.y);
            ys.push_back(t.position.y + t.size.y + gap);
        }
        std::vector<std::pair<float, glm::vec2>> candidates;
        for (float x : xs) {
            // Places beyond the screen are dropped, not clamped, since clamping could slide them
            // back onto the box they were meant to avoid.
            if (x < 0 || x > screen.x - box.x) continue;
            for (float y : ys) {
                if (y < 0 || y > screen.y - box.y) continue;
                // The cost is a squared distance with downward moves doubled first: 30 pixels up
                // costs 900, 20 pixels down costs 1600, so the move up wins.
                const glm::vec2 d(x - wanted.x, y < wanted.y ? 2.0f * (y - wanted.y) : y - wanted.y);
                candidates.emplace_back(d.x * d.x + d.y * d.y, glm::vec2(x, y));
            }
        }
        // A stable sort keeps ties in the order they were built, so the same scene gives the same
        // choice; left of a box is tried before right of it at equal cost.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [distance, corner] : candidates) {
            const ScreenRect candidate{corner, box};
            if (!Free(candidate, taken)) continue;
            placed.push_back({text, candidate, character});
            taken.push_back(candidate);
            break;
        }
    }
    return placed;
}

void CaptionLayout::AppendTo(std::vector<UiItem>& overlay, const std::vector<PlacedCaption>& captions) {
    // This must come to the same size that Place measured with, or the text no longer fits its
    // box.
    const float size = kReferencePixelSize * Scale();
    for (const PlacedCaption& c : captions) {
        UiRect backing;
        backing.rect = c.box;
        backing.colour = {0.0f, 0.0f, 0.0f, 0.55f};
        // The backing is added before its text so that the text is drawn over it.
        overlay.emplace_back(backing);
        UiText t;
        t.text = c.text;
        t.box = c.box;
        t.style.pixelSize = size;
        t.style.font = FontStyle::Bold;
        t.style.hAlign = HAlign::Centre;
        t.style.vAlign = VAlign::Middle;
        t.style.wrap = false;
        t.colour = {1.0f, 0.95f, 0.55f, 1.0f};
        overlay.emplace_back(std::move(t));
    }
}

}  // namespace eng
