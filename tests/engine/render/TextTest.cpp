// Text: UTF-8 decoding, measuring, wrapping, alignment and the glyph atlases behind them, on the
// real DejaVu fonts (no GL needed).
#include "engine/core/Log.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextLayoutCache.h"
#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// Shared by the measuring, layout and cache tests. Tests that count atlases, fill one up or need
// missing files build their own FontLibrary, so glyphs loaded elsewhere cannot change their
// result.
FontLibrary& Fonts() { return *FontLibrary::Default(); }

TextStyle Style(float size, HAlign h = HAlign::Left, VAlign v = VAlign::Top, bool wrap = true) {
    TextStyle style;
    style.pixelSize = size;
    style.hAlign = h;
    style.vAlign = v;
    style.wrap = wrap;
    return style;
}

// Width of the text with no limit to wrap at. Expected values below are built from it, so no font
// metrics are written into the tests.
float Width(std::string_view text, float size = 20.0f) { return MeasureText(Fonts(), text, Style(size)).x; }

}  // namespace

TEST(Utf8, DecodesAndReplacesWhatIsMalformed) {
    // Some literals are split before "a" because a hex escape swallows every hex digit that
    // follows: "\xFFa" would be one escape, not a byte and a letter. The rows also fix how many
    // replacements appear: a sequence cut short before another character gives one for each of its
    // bytes and keeps that character, while a complete but forbidden sequence gives one in all.
    const struct {
        std::string bytes;
        std::u32string expected;
    } cases[] = {
        {"abc", U"abc"},
        {"h\xC3\xA9llo \xE2\x82\xAC \xF0\x9F\x98\x80", U"h\u00E9llo \u20AC \U0001F600"},
        {"\xFF"
         "a",
         U"\uFFFDa"},         // a byte that starts nothing
        {"\xC3", U"\uFFFD"},  // cut short at the end
        {"\xE2\x82"
         "a",
         U"\uFFFD\uFFFD"
         "a"},                        // cut short before a plain byte
        {"\xC0\xAF", U"\uFFFD"},      // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD"},  // a surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
        // The counter must agree with the decoder on malformed input too. The second row has 15
        // bytes but 9 characters, as its last three non-ASCII characters take 2, 3 and 4 bytes.
        EXPECT_EQ(CountUtf8Characters(c.bytes), c.expected.size()) << c.bytes;
    }
}

TEST(Text, MeasuresByAdvancesAndLines) {
    // Atlas() returns null when the fonts did not load, and the next line dereferences it.
    ASSERT_TRUE(Fonts().Ok());
    GlyphAtlas& atlas = *Fonts().Atlas(FontStyle::Regular, 20.0f);
    // A line's width is the plain sum of its glyphs' advances, with no adjustment between this
    // pair.
    EXPECT_FLOAT_EQ(Width("ab"), atlas.Get(U'a').advance + atlas.Get(U'b').advance);
    EXPECT_GT(Width("WWW"), Width("iii"));
    // Twice the size should be about twice as wide; 1.8 leaves room for advances that do not scale
    // exactly.
    EXPECT_GT(Width("abc", 40.0f), 1.8f * Width("abc", 20.0f));
    EXPECT_FLOAT_EQ(Width("ab  "), Width("ab")) << "trailing spaces do not count";
    // Empty text has no height either, where a line of text would have LineHeight().
    EXPECT_EQ(MeasureText(Fonts(), "", Style(20)), glm::vec2(0.0f));
    const glm::vec2 two = MeasureText(Fonts(), "one\ntwo", Style(20));
    EXPECT_FLOAT_EQ(two.y, 2.0f * atlas.LineHeight());
    EXPECT_FLOAT_EQ(MeasureText(Fonts(), "\u00E9t\u00E9", Style(20)).x, Width("\u00E9t\u00E9"));
    EXPECT_GT(MeasureText(Fonts(), "Bold", {20.0f, FontStyle::Bold}).x, Width("Bold"));
}

TEST(Text, WrapsAtSpacesThenInsideWordsThatDoNotFit) {
    // "three" is the widest of the three words, so a limit just above it fits each word alone but
    // no two together.
    const float word = Width("three");
    const struct {
        const char* text;
        float maxWidth;
        int lines;
    } cases[] = {
        {"one two three", 0.0f, 1},                  // no wrapping
        {"one two three", Width("one two") + 1, 2},  // "one two" / "three"
        {"one two three", word + 1, 3},              // a word a line
        {"one\n\ntwo", 0.0f, 3},                     // newlines, an empty line kept
        {"abcdefghij", Width("abcde") + 0.5f, 2},    // one word broken between characters
        {"x", 1.0f, 1},                              // a glyph wider than the box still shows
        {"one   two", Width("one") + 1, 2},          // runs of spaces do not start a line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const glm::vec2 size = MeasureText(Fonts(), c.text, Style(20), c.maxWidth);
        GlyphAtlas& atlas = *Fonts().Atlas(FontStyle::Regular, 20.0f);
        EXPECT_FLOAT_EQ(size.y, static_cast<float>(c.lines) * atlas.LineHeight());
        // Leaves out the two rows where the width may exceed the limit: 0 means no limit, and at 1
        // pixel the single glyph is wider than its box and is still kept.
        if (c.maxWidth > 1.0f) {
            EXPECT_LE(size.x, c.maxWidth);
        }
        // Placing the glyphs must arrive at the same number of lines as measuring did.
        const TextLayout layout = LayoutText(Fonts(), c.text, Style(20), {c.maxWidth, 100});
        EXPECT_EQ(layout.lineCount, c.lines);
    }
    const TextLayout wrapped = LayoutText(Fonts(), "one   two", Style(20), {Width("one") + 1, 100});
    // Spaces produce no quads, so "one" takes glyphs 0 to 2 and the "t" of "two" is glyph 3. The 2
    // pixels allow for letters whose shapes begin at different offsets from the start of the line.
    EXPECT_NEAR(wrapped.glyphs[3].min.x, wrapped.glyphs[0].min.x, 2.0f) << "'two' starts at the left edge";
}

TEST(Text, AlignsInsideTheBox) {
    const glm::vec2 box{300, 200};
    const float w = Width("Hi there");
    const float h = Fonts().Atlas(FontStyle::Regular, 20.0f)->LineHeight();
    const struct {
        HAlign h;
        VAlign v;
        // The origin is the lower left corner of the text block with y going up, so Top gives the
        // largest y. A block 24 high in this box of 200 would start at 176 for Top, 88 for Middle
        // and 0 for Bottom.
        glm::vec2 origin;
    } cases[] = {
        {HAlign::Left, VAlign::Top, {0, box.y - h}},
        {HAlign::Centre, VAlign::Middle, {(box.x - w) / 2, (box.y - h) / 2}},
        {HAlign::Right, VAlign::Bottom, {box.x - w, 0}},
    };
    for (const auto& c : cases) {
        const TextLayout layout = LayoutText(Fonts(), "Hi there", Style(20, c.h, c.v), box);
        EXPECT_NEAR(layout.origin.x, c.origin.x, 1e-3f);
        EXPECT_NEAR(layout.origin.y, c.origin.y, 1e-3f);
        ASSERT_EQ(layout.glyphs.size(), 7u) << "the space has no quad";
        for (const PlacedGlyph& g : layout.glyphs) {
            // Glyph shapes may stick out a little beyond their advances and line height, hence the
            // slack of 2 pixels sideways and 1 up and down.
            EXPECT_GE(g.min.x, layout.origin.x - 2.0f);
            EXPECT_LE(g.max.x, layout.origin.x + w + 2.0f);
            EXPECT_GE(g.min.y, layout.origin.y - 1.0f);
            EXPECT_LE(g.max.y, layout.origin.y + h + 1.0f);
        }
    }
    // Around a zero box (world labels), centre and middle put the text's centre on the origin.
    const TextLayout label = LayoutText(Fonts(), "Hi there", Style(20, HAlign::Centre, VAlign::Middle, false), {0, 0});
    // With a box of 0 the centring formula (box - size) / 2 gives minus half the size, so adding
    // half the size back must land on 0.
    EXPECT_NEAR(label.origin.x + label.size.x / 2, 0.0f, 1e-3f);
    EXPECT_NEAR(label.origin.y + label.size.y / 2, 0.0f, 1e-3f);
}

TEST(Text, AtlasesAreCachedPerFaceAndWholePixelSize) {
    FontLibrary fonts;
    GlyphAtlas* a = fonts.Atlas(FontStyle::Regular, 20.0f);
    EXPECT_EQ(fonts.Atlas(FontStyle::Regular, 20.3f), a);
    EXPECT_NE(fonts.Atlas(FontStyle::Regular, 21.0f), a);
    EXPECT_NE(fonts.Atlas(FontStyle::Bold, 20.0f), a);
    // The three are Regular 20, Regular 21 and Bold 20; 20.3 was rounded to 20 and added none.
    EXPECT_EQ(fonts.AtlasCount(), 3u);
    const uint64_t version = a->Version();
    // The first request for a glyph adds it and raises the version. That needs a fresh library,
    // where nobody has asked for this letter yet.
    a->Get(U'q');
    EXPECT_GT(a->Version(), version);
    const uint64_t after = a->Version();
    a->Get(U'q');
    EXPECT_EQ(a->Version(), after) << "a cached glyph does not touch the atlas";
}

TEST(Text, AtlasGrowsForManyLargeGlyphsAndKeepsTheirPlaces) {
    FontLibrary fonts;
    GlyphAtlas& atlas = *fonts.Atlas(FontStyle::Regular, 120.0f);
    // Kept as a copy so that the check after the loop compares with the place the glyph had before
    // the atlas grew.
    const Glyph first = atlas.Get(U'A');
    const int startHeight = atlas.Height();
    for (char32_t c = 0x21; c < 0x17F; ++c) atlas.Get(c);
    EXPECT_GT(atlas.Height(), startHeight);
    EXPECT_LE(atlas.Height(), 2048);
    // The uv rectangle is in atlas pixels, as the comparisons with Width() and Height() below
    // show. Growing therefore leaves it unchanged, where fractions of the height would have
    // shifted.
    EXPECT_EQ(atlas.Get(U'A').uv, first.uv);
    const Glyph& last = atlas.Get(U'\u017E');
    EXPECT_LE(last.uv.w, static_cast<float>(atlas.Height()));
    EXPECT_LE(last.uv.z, static_cast<float>(atlas.Width()));
}

TEST(Text, MissingFontIsLoggedAndTextIsEmpty) {
    Log::SetEcho(false);
    // Has to come before the library is built, because the constructor is what logs; the checks
    // below then see nothing older.
    Log::Clear();
    FontLibrary fonts("/nonexistent/Nope.ttf", "/nonexistent/NopeBold.ttf");
    Log::SetEcho(true);
    EXPECT_FALSE(fonts.Ok());
    EXPECT_TRUE(Log::Contains("/nonexistent/Nope.ttf"));
    EXPECT_TRUE(Log::Contains("fonts-dejavu-core"));
    EXPECT_EQ(fonts.Atlas(FontStyle::Regular, 20), nullptr);
    // Measuring and layout accept a library without atlases and return nothing to draw, so callers
    // need no check of their own.
    EXPECT_EQ(MeasureText(fonts, "text", Style(20)), glm::vec2(0.0f));
    EXPECT_TRUE(LayoutText(fonts, "text", Style(20), {100, 100}).glyphs.empty());
}

TEST(Text, KeptLayoutsMatchAFreshLayoutAndGoWhenNoFrameAsks) {
    TextLayoutCache cache(Fonts());
    const TextStyle style = Style(20, HAlign::Centre, VAlign::Middle);
    // Held by reference while four more layouts are added. The address checks below rely on
    // entries staying where they are as the cache grows.
    const TextLayout& first = cache.Get("Answer option one", style, {120, 60});
    const TextLayout fresh = LayoutText(Fonts(), "Answer option one", style, {120, 60});
    ASSERT_EQ(first.glyphs.size(), fresh.glyphs.size());
    for (size_t i = 0; i < fresh.glyphs.size(); ++i) EXPECT_EQ(first.glyphs[i].min, fresh.glyphs[i].min) << i;
    EXPECT_EQ(first.lineCount, fresh.lineCount);
    EXPECT_EQ(&cache.Get("Answer option one", style, {120, 60}), &first) << "asked again: the same layout";

    // Another text, size, font or box is another layout.
    TextStyle bold = style;
    bold.font = FontStyle::Bold;
    const TextLayout& other = cache.Get("Answer option two", style, {120, 60});
    EXPECT_NE(&cache.Get("Answer option one", Style(24, HAlign::Centre, VAlign::Middle), {120, 60}), &first);
    EXPECT_NE(&cache.Get("Answer option one", bold, {120, 60}), &first);
    EXPECT_NE(&cache.Get("Answer option one", style, {200, 60}), &first);
    EXPECT_NE(&other, &first);
    // Option one as first asked for, option two, and option one at size 24, in bold and in the
    // wider box.
    EXPECT_EQ(cache.Size(), 5u);

    // Closes the frame in which all five were asked for. The next frame asks for one, so the
    // second EndFrame drops the other four.
    cache.EndFrame();
    cache.Get("Answer option one", style, {120, 60});
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 1u) << "only the layout this frame asked for stays";
}
