// Fonts through FreeType: the regular and bold faces (DejaVu Sans by default) and a glyph atlas per
// face and pixel size, filled as glyphs are first used. The atlas is a CPU bitmap (one byte of
// coverage per pixel) that the GL renderer uploads when its version changes. Limits: no kerning or
// shaping (left-to-right, one glyph per code point); an atlas stops at 2048x2048 and a glyph that
// does not fit draws as nothing, logged once; sizes round to whole pixels, 1..512.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace eng {

enum class FontStyle { Regular, Bold };

struct Glyph {
    glm::vec2 size{0.0f};     // bitmap size in pixels
    glm::vec2 bearing{0.0f};  // from the pen on the baseline to the bitmap's top-left corner (y up)
    float advance = 0.0f;
    glm::vec4 uv{0.0f};  // x0, y0 (top), x1, y1 (bottom) in atlas pixels, so atlas growth never moves them
};

class GlyphAtlas {
public:
    GlyphAtlas(FT_FaceRec_* face, int pixelSize);
    const Glyph& Get(char32_t codePoint);

    int PixelSize() const { return pixelSize_; }
    float Ascender() const { return ascender_; }
    float Descender() const { return descender_; }  // negative: below the baseline
    float LineHeight() const { return lineHeight_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    uint64_t Version() const { return version_; }  // changes whenever the pixels do

private:
    bool Place(int w, int h, glm::ivec2& at);

    FT_FaceRec_* face_;
    int pixelSize_;
    float ascender_ = 0, descender_ = 0, lineHeight_ = 0;
    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    glm::ivec2 shelf_{1, 1};
    int shelfHeight_ = 0;
    bool fullLogged_ = false;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

class FontLibrary {
public:
    static constexpr const char* kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit FontLibrary(const std::string& regularPath = kDefaultRegular, const std::string& boldPath = kDefaultBold);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when the regular face could not be loaded; text then measures as empty and draws nothing.
    bool Ok() const { return faces_[0] != nullptr; }
    // Null when there is no font.
    GlyphAtlas* Atlas(FontStyle style, float pixelSize);
    size_t AtlasCount() const { return atlases_.size(); }

    // The process-wide library on the default fonts, loaded on first use.
    static std::shared_ptr<FontLibrary> Default();

private:
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* faces_[2] = {nullptr, nullptr};
    std::map<std::pair<int, int>, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace eng
