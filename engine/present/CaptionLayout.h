// Character captions on the screen: the state each character's animator names, one per character
// (an animator under another captioned one belongs to that character), set small just above its
// head as the main camera sees it. A caption stays inside the screen and off the interface's
// panels and bubbles and the other captions: it moves beside, above or below what is in the way, to
// the nearest free place, and is left out when there is none. A character out of view has none.
// Limits: only the main camera's view; the places tried are those next to what is in the way.
#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace eng {

class GameObject;

struct PlacedCaption {
    std::string text;
    ScreenRect box;  // window pixels, the backing included
    const GameObject* character = nullptr;
};

class CaptionLayout {
public:
    // Reference pixels of the caption text (on the 1920-high portrait reference screen).
    static constexpr float kReferencePixelSize = 26.0f;

    // What captions keep off: the boxes of the interface's visible images and texts, leaving out
    // full-screen layers (backgrounds, fades), which hold nothing a caption could cover.
    static std::vector<ScreenRect> Obstacles();
    static std::vector<PlacedCaption> Place(const std::vector<ScreenRect>& obstacles);
    // The captions as overlay items, drawn beneath the interface.
    static void AppendTo(std::vector<UiItem>& overlay, const std::vector<PlacedCaption>& captions);
    static bool Overlap(const ScreenRect& a, const ScreenRect& b);
    static bool Inside(const ScreenRect& inner, const ScreenRect& outer);
};

}  // namespace eng
