// FreeType faces and shelf-packed glyph atlases.
#include "engine/render/Font.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include <algorithm>
#include <cmath>
#include FT_FREETYPE_H

namespace eng {

namespace {

// Rasterises each character with FreeType when it is first asked for and packs it into one bitmap
// per face and size. FontLibrary::Atlas picks or makes the atlas, Get returns the cached glyph or
// loads it, and Place finds it room on the current shelf. Atlases of one face share its FreeType
// object, whose pixel size is changeable state, so Get sets the size again before it loads.
constexpr int kMaxAtlasSide = 2048;
constexpr int kPadding = 1;

// Aims at twelve glyph sizes per row: size 20 wants 240 and gets 256, size 32 wants 384 and gets
// 512, and large sizes stop at 2048.
int InitialWidth(int pixelSize) {
    int w = 256;
    while (w < pixelSize * 12 && w < kMaxAtlasSide) w *= 2;
    return w;
}

}  // namespace

GlyphAtlas::GlyphAtlas(FT_FaceRec_* face, int pixelSize)
    : face_(face), pixelSize_(pixelSize), width_(InitialWidth(pixelSize)), height_(InitialWidth(pixelSize) / 2) {
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize_));
    ascender_ = static_cast<float>(face_->size->metrics.ascender) / 64.0f;
    descender_ = static_cast<float>(face_->size->metrics.descender) / 64.0f;
    lineHeight_ = static_cast<float>(face_->size->metrics.height) / 64.0f;
    pixels_.assign(static_cast<size_t>(width_) * height_, 0);
}

bool GlyphAtlas::Place(int w, int h, glm::ivec2& at) {
    if (w + 2 * kPadding > width_) return false;
    // A glyph that would cross the right edge opens a new shelf below the tallest glyph of this
    // one.
    if (shelf_.x + w + kPadding > width_) {
        shelf_ = {kPadding, shelf_.y + shelfHeight_ + kPadding};
        shelfHeight_ = 0;
    }
    while (shelf_.y + h + kPadding > height_) {
        if (height_ * 2 > kMaxAtlasSide) return false;
        height_ *= 2;  // rows are top first, so growing keeps every placed glyph where it was
        pixels_.resize(static_cast<size_t>(width_) * height_, 0);
    }
    at = shelf_;
    shelf_.x += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

const Glyph& GlyphAtlas::Get(char32_t codePoint) {
    if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) return it->second;
    Glyph glyph;
    // Another atlas on the same face may have left it at a different size.
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize_));
    if (FT_Load_Char(face_, codePoint, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face_->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
        glyph.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
        const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
        glm::ivec2 at;
        // A space has an advance but no bitmap, so it takes no room and leaves the version alone.
        if (w > 0 && h > 0 && Place(w, h, at)) {
            for (int y = 0; y < h; ++y) {
                const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
                std::copy(src, src + w, pixels_.begin() + static_cast<ptrdiff_t>((at.y + y) * width_ + at.x));
            }
            glyph.size = {static_cast<float>(w), static_cast<float>(h)};
            glyph.uv = {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.x + w),
                        static_cast<float>(at.y + h)};
            ++version_;
        } else if (w > 0 && h > 0 && !fullLogged_) {
            fullLogged_ = true;
            Log::Warning(Str("glyph atlas for size ", pixelSize_, " is full; further new characters draw as blanks"));
        }
    }
    // Blank results are cached too, so a failed character is not tried again. The reference stays
    // valid as the map grows, because unordered_map never moves its elements.
    return glyphs_.emplace(codePoint, glyph).first->second;
}

FontLibrary::FontLibrary(const std::string& regularPath, const std::string& boldPath) {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        Log::Error("FreeType did not start: text will not be drawn");
        return;
    }
    const std::string paths[2] = {regularPath, boldPath};
    for (int i = 0; i < 2; ++i) {
        if (FT_New_Face(library_, paths[i].c_str(), 0, &faces_[i]) != 0) {
            faces_[i] = nullptr;
            Log::Error(Str("font not loaded: ", paths[i], " (install fonts-dejavu-core or give another font file)",
                           i == 0 ? "; text will not be drawn" : "; bold text uses the regular face"));
        }
    }
}

FontLibrary::~FontLibrary() {
    atlases_.clear();
    // Faces belong to the library, so they must be released before it.
    for (FT_FaceRec_* face : faces_)
        if (face) FT_Done_Face(face);
    if (library_) FT_Done_FreeType(library_);
}

GlyphAtlas* FontLibrary::Atlas(FontStyle style, float pixelSize) {
    // Without a bold face the index is 0, so bold and regular text share one atlas.
    const int faceIndex = (style == FontStyle::Bold && faces_[1]) ? 1 : 0;
    if (!faces_[faceIndex]) return nullptr;
    // Rounding lets 13.6 and 14.4 share the atlas for 14, and the clamp turns 0.3 into 1.
    const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, 512);
    auto& slot = atlases_[{faceIndex, size}];
    if (!slot) slot = std::make_unique<GlyphAtlas>(faces_[faceIndex], size);
    return slot.get();
}

std::shared_ptr<FontLibrary> FontLibrary::Default() {
    static std::shared_ptr<FontLibrary> library = std::make_shared<FontLibrary>();
    return library;
}

}  // namespace eng
