// One walk over the interface shared by drawing and pointer hits: it lays out every active root
// canvas (in sort order, then hierarchy order) and lists the enabled graphics of active elements
// in drawing order, parents before children and earlier siblings first, each with its map to
// window pixels and the clip of any scroll view around it. Hits test that list from the top.
// The walk is kept and done again only when something it read may have changed: objects made,
// destroyed, shown, hidden or moved in the hierarchy, components added, enabled or disabled, a
// transform of an element or above it, an element's rectangle fields, a root canvas's order or
// reference size, or the screen size.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/RenderFrame.h"

namespace eng {

class GameObject;
class Graphic;
class RectTransform;

struct CanvasItem {
    Graphic* graphic = nullptr;
    RectTransform* rect = nullptr;
    glm::mat3 toScreen{1.0f};
    std::optional<ScreenRect> clip;
};

struct UiHit {
    GameObject* object = nullptr;
    glm::vec3 worldPosition{0.0f};
};

class CanvasWalk {
public:
    // The interface as laid out now (walked again first if anything changed); valid until the
    // next call.
    static const std::vector<CanvasItem>& Current();
    // A walk done afresh.
    static std::vector<CanvasItem> Collect();
    // How many walks Current() has done in this process; for tests and benches.
    static uint64_t Walks();
    // The topmost graphic catching the pointer at a window pixel.
    static std::optional<UiHit> Raycast(const std::vector<CanvasItem>& items, glm::vec2 screen);
    // True when the map from local units to pixels collapses (scale 0).
    static bool Collapsed(const glm::mat3& toScreen);
};

}  // namespace eng
