// Lays out UTF-8 text in a box: lines broken at newlines and, when wrapping, at spaces (a word wider
// than the box breaks between characters); horizontal and vertical alignment; measuring. Box space
// has its origin at the bottom left and y up, in pixels. Limits: text that does not fit the box's
// height overflows it (the caller clips); trailing spaces do not count towards a line's width.
#pragma once

#include "engine/render/Font.h"

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace eng {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float pixelSize = 32.0f;
    FontStyle font = FontStyle::Regular;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;  // times the font's line height
};

struct PlacedGlyph {
    glm::vec2 min{0.0f}, max{0.0f};  // box space
    glm::vec4 uv{0.0f};              // atlas pixels: x0, y0 (top), x1, y1 (bottom)
};

struct TextLayout {
    const GlyphAtlas* atlas = nullptr;  // null when no font is loaded
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 size{0.0f};    // widest line, and the lines' total height
    glm::vec2 origin{0.0f};  // bottom-left corner of the text block in box space
    int lineCount = 0;
};

// A zero box width means no wrapping; with a zero box the text is aligned around the box's origin.
TextLayout LayoutText(FontLibrary& fonts, std::string_view utf8, const TextStyle& style, glm::vec2 boxSize);
// Width of the widest line and the total height; maxWidth 0 means no wrapping.
glm::vec2 MeasureText(FontLibrary& fonts, std::string_view utf8, const TextStyle& style, float maxWidth = 0.0f);

}  // namespace eng
