// Text layout: line breaking, then placement.
#include "engine/render/TextLayout.h"

#include "engine/render/Utf8.h"

#include <algorithm>

namespace eng {

namespace {

// A range of indices into the decoded text; width leaves out trailing spaces, though the range may
// still hold them.
struct Line {
    size_t begin, end;  // end excludes the break character
    float width;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// A tab is measured as one space; LayoutText makes the same swap when placing, so widths and pen
// positions agree.
float Advance(GlyphAtlas& atlas, char32_t c) { return atlas.Get(c == U'\t' ? U' ' : c).advance; }

float TrimmedWidth(GlyphAtlas& atlas, const std::u32string& text, size_t begin, size_t end) {
    while (end > begin && IsSpace(text[end - 1])) --end;
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i) width += Advance(atlas, text[i]);
    return width;
}

// Greedy breaking in one pass: pen is the width from begin up to i, and lastSpace the latest place
// to break in the current line. A maxWidth of 0 leaves only newlines as breaks.
std::vector<Line> BreakLines(GlyphAtlas& atlas, const std::u32string& text, float maxWidth) {
    std::vector<Line> lines;
    size_t begin = 0;
    float pen = 0.0f;
    size_t lastSpace = std::u32string::npos;
    // The loop runs one step past the end so that the last line is closed by the same branch as a
    // newline. Text ending in a newline therefore gets an empty line after it.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            lines.push_back({begin, i, TrimmedWidth(atlas, text, begin, i)});
            begin = i + 1, pen = 0.0f, lastSpace = std::u32string::npos;
            continue;
        }
        const char32_t c = text[i];
        const float advance = Advance(atlas, c);
        // Spaces never start a new line themselves, so they may hang past the edge. Requiring i >
        // begin keeps at least one character on each line broken here, even when the box is
        // narrower than a glyph.
        if (maxWidth > 0.0f && !IsSpace(c) && pen + advance > maxWidth && i > begin) {
            const size_t breakAt = lastSpace != std::u32string::npos ? lastSpace : i;
            lines.push_back({begin, breakAt, TrimmedWidth(atlas, text, begin, breakAt)});
            begin = lastSpace != std::u32string::npos ? lastSpace + 1 : i;
            while (begin < i && IsSpace(text[begin])) ++begin;
            pen = 0.0f;
            // Measures again what moved to the new line; the current character is added below.
            // With advances of 10 and a maxWidth of 50, "abc defgh" overflows at 'e': "abc" is
            // closed with width 30, begin moves to 'd', and pen goes to 10, then 20.
            for (size_t k = begin; k < i; ++k) pen += Advance(atlas, text[k]);
            lastSpace = std::u32string::npos;
        }
        if (IsSpace(c)) lastSpace = i;
        pen += advance;
    }
    return lines;
}

}  // namespace

TextLayout LayoutText(FontLibrary& fonts, std::string_view utf8, const TextStyle& style, glm::vec2 boxSize) {
    TextLayout layout;
    GlyphAtlas* atlas = fonts.Atlas(style.font, style.pixelSize);
    // Empty text also returns with a null atlas and no lines, so callers cannot count on the atlas
    // being set.
    if (!atlas || utf8.empty()) return layout;
    layout.atlas = atlas;
    const std::u32string text = DecodeUtf8(utf8);
    const std::vector<Line> lines = BreakLines(*atlas, text, style.wrap ? boxSize.x : 0.0f);
    const float lineStep = atlas->LineHeight() * style.lineSpacing;
    layout.lineCount = static_cast<int>(lines.size());
    layout.size.y = lineStep * static_cast<float>(lines.size());
    for (const Line& line : lines) layout.size.x = std::max(layout.size.x, line.width);

    // y points up, so top is the block's upper edge. For a box 100 high and text 40 high it is 100
    // for Top, 70 for Middle and 40 for Bottom.
    float top = boxSize.y;
    if (style.vAlign == VAlign::Middle)
        top = (boxSize.y + layout.size.y) * 0.5f;
    else if (style.vAlign == VAlign::Bottom)
        top = layout.size.y;
    layout.origin = {0.0f, top - layout.size.y};
    // Centre the font's ascender-descender span within each line step.
    const float firstBaseline = top - (lineStep - (atlas->Ascender() - atlas->Descender())) * 0.5f - atlas->Ascender();

    layout.glyphs.reserve(text.size());
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float pen = 0.0f;
        if (style.hAlign == HAlign::Centre)
            pen = (boxSize.x - line.width) * 0.5f;
        else if (style.hAlign == HAlign::Right)
            pen = boxSize.x - line.width;
        // The first line sets the value outright; taking the minimum with the initial 0 would lose
        // a block that starts further right.
        layout.origin.x = l == 0 ? pen : std::min(layout.origin.x, pen);
        const float baseline = firstBaseline - lineStep * static_cast<float>(l);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Glyph& g = atlas->Get(text[i] == U'\t' ? U' ' : text[i]);
            if (g.size.x > 0.0f) {
                // bearing.y reaches from the baseline up to the glyph's top, so the height is
                // taken off to get the lower corner: baseline 10, bearing 20 and height 24 give 6.
                const glm::vec2 min{pen + g.bearing.x, baseline + g.bearing.y - g.size.y};
                layout.glyphs.push_back({min, min + g.size, g.uv});
            }
            pen += g.advance;
        }
    }
    return layout;
}

// Uses the same breaking as LayoutText, so both agree on lines for the same limit; maxWidth, not
// style.wrap, decides whether to wrap.
glm::vec2 MeasureText(FontLibrary& fonts, std::string_view utf8, const TextStyle& style, float maxWidth) {
    TextStyle measured = style;
    measured.wrap = maxWidth > 0.0f;
    GlyphAtlas* atlas = fonts.Atlas(style.font, style.pixelSize);
    if (!atlas || utf8.empty()) return {0.0f, 0.0f};
    const std::vector<Line> lines = BreakLines(*atlas, DecodeUtf8(utf8), measured.wrap ? maxWidth : 0.0f);
    float width = 0.0f;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, atlas->LineHeight() * style.lineSpacing * static_cast<float>(lines.size())};
}

}  // namespace eng
