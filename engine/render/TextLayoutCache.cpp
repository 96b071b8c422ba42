// Kept text layouts.
#include "engine/render/TextLayoutCache.h"

#include <functional>

namespace eng {

namespace {
void Mix(size_t& seed, size_t value) { seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2); }
}  // namespace

size_t TextLayoutCache::Hash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    Mix(h, std::hash<float>{}(k.style.pixelSize));
    // The fields sit four bits apart so that the alignments cannot overlap: Centre, Middle and
    // wrap add 16, 256 and 4096.
    Mix(h, static_cast<size_t>(k.style.font) | static_cast<size_t>(k.style.hAlign) << 4 |
               static_cast<size_t>(k.style.vAlign) << 8 | static_cast<size_t>(k.style.wrap) << 12);
    Mix(h, std::hash<float>{}(k.style.lineSpacing));
    Mix(h, std::hash<float>{}(k.box.x));
    Mix(h, std::hash<float>{}(k.box.y));
    return h;
}

// Compares the same fields that Hash mixes. A field added to TextStyle belongs in both, or texts
// differing only in it would share a layout.
bool TextLayoutCache::Equal::Same(const KeyView& a, const KeyView& b) {
    return a.text == b.text && a.style.pixelSize == b.style.pixelSize && a.style.font == b.style.font &&
           a.style.hAlign == b.style.hAlign && a.style.vAlign == b.style.vAlign && a.style.wrap == b.style.wrap &&
           a.style.lineSpacing == b.style.lineSpacing && a.box == b.box;
}

const TextLayout& TextLayoutCache::Get(std::string_view text, const TextStyle& style, glm::vec2 box) {
    // Looking up by view spares a string copy on a hit. References handed out earlier survive
    // later insertions, since unordered_map does not move its elements.
    auto it = entries_.find(KeyView{text, style, box});
    if (it == entries_.end())
        it = entries_.emplace(Key{std::string(text), style, box}, Entry{LayoutText(fonts_, text, style, box), 0}).first;
    it->second.usedIn = frame_;
    return it->second.layout;
}

void TextLayoutCache::EndFrame() {
    // An entry used in frame 4 carries 4, stays at that frame's end, and goes at the end of frame
    // 5 unless Get stamped it again.
    std::erase_if(entries_, [this](const auto& e) { return e.second.usedIn < frame_; });
    ++frame_;
}

}  // namespace eng
