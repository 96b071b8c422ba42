// Text layouts kept from frame to frame: a label or interface text that keeps its text, font, size,
// alignment and box is laid out once, not every frame. A layout no frame asked for is let go at
// that frame's end. Limits: one cache per font library; main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/TextLayout.h"

namespace eng {

class TextLayoutCache {
public:
    explicit TextLayoutCache(FontLibrary& fonts) : fonts_(fonts) {}

    // The layout of LayoutText(fonts, text, style, box); valid until EndFrame lets it go.
    const TextLayout& Get(std::string_view text, const TextStyle& style, glm::vec2 box);
    // Drops the layouts no frame asked for since the last call.
    void EndFrame();
    size_t Size() const { return entries_.size(); }

private:
    struct Key {
        std::string text;
        TextStyle style;
        glm::vec2 box;
    };
    struct KeyView {
        std::string_view text;
        const TextStyle& style;
        glm::vec2 box;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.style, k.box}); }
    };
    struct Equal {
        using is_transparent = void;
        static bool Same(const KeyView& a, const KeyView& b);
        bool operator()(const Key& a, const Key& b) const {
            return Same({a.text, a.style, a.box}, {b.text, b.style, b.box});
        }
        bool operator()(const KeyView& a, const Key& b) const { return Same(a, {b.text, b.style, b.box}); }
        bool operator()(const Key& a, const KeyView& b) const { return Same({a.text, a.style, a.box}, b); }
    };
    struct Entry {
        TextLayout layout;
        uint64_t usedIn = 0;
    };

    FontLibrary& fonts_;
    std::unordered_map<Key, Entry, Hash, Equal> entries_;
    uint64_t frame_ = 1;
};

}  // namespace eng
