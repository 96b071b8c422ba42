// 2D layer geometry.
#include "engine/render/OverlayGeometry.h"

namespace eng {

namespace {

// Flattens a frame's 2D items, in list order, into triangles and the batches that draw them.
// BuildOverlay sends each item to AddRect or AddText, which drop what can't be seen, get a batch
// from BatchFor and append quads to it. A batch is one contiguous run of vertices, so its quads
// must go in before BatchFor is called again; that call may also move the batches and invalidate
// the earlier reference.
bool SameClip(const std::optional<ScreenRect>& a, const std::optional<ScreenRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->position == b->position && a->size == b->size);
}

OverlayBatch& BatchFor(OverlayGeometry& out, TextureHandle texture, const GlyphAtlas* atlas,
                       const std::optional<ScreenRect>& clip, bool filled) {
    if (!out.batches.empty()) {
        OverlayBatch& last = out.batches.back();
        // Only the last batch may be extended, since joining an earlier one would change what is
        // drawn on top: textures A, B, A give three batches.
        if (last.texture == texture && last.atlas == atlas && SameClip(last.clip, clip) && last.filled == filled)
            return last;
    }
    OverlayBatch batch;
    batch.texture = texture;
    batch.atlas = atlas;
    batch.clip = clip;
    batch.filled = filled;
    batch.first = out.vertices.size();
    out.batches.push_back(batch);
    return out.batches.back();
}

// The third component of 1 lets the matrix's translation take effect.
glm::vec2 Apply(const glm::mat3& transform, glm::vec2 p) { return glm::vec2(transform * glm::vec3(p, 1.0f)); }

// corners and uvs: bottom-left, bottom-right, top-right, top-left.
void AppendQuad(OverlayGeometry& out, OverlayBatch& batch, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                const glm::vec4& colour, const glm::vec4& fill) {
    const glm::vec2 local[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Two triangles share the diagonal from corner 0 to corner 2, giving six vertices per quad
    // with no index list.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) out.vertices.push_back({corners[i], uvs[i], colour, local[i], fill});
    batch.count += 6;
}

void AddRect(const UiRect& rect, OverlayGeometry& out) {
    // Only a size of exactly zero is dropped; a negative one passes and yields a mirrored quad.
    if (rect.colour.a <= 0.0f || rect.rect.size.x == 0.0f || rect.rect.size.y == 0.0f) return;
    if (rect.fillMethod != FillMethod::None && rect.fillAmount <= 0.0f) return;
    const glm::vec2 p = rect.rect.position, s = rect.rect.size;
    const glm::vec2 corners[4] = {Apply(rect.transform, p), Apply(rect.transform, p + glm::vec2(s.x, 0)),
                                  Apply(rect.transform, p + s), Apply(rect.transform, p + glm::vec2(0, s.y))};
    const glm::vec4& uv = rect.uvRect;
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    const glm::vec4 fill{static_cast<float>(rect.fillMethod), glm::clamp(rect.fillAmount, 0.0f, 1.0f),
                         static_cast<float>(rect.fillOrigin), rect.fillClockwise ? 1.0f : 0.0f};
    // A full amount needs no cut, so such a rectangle can share a batch with plain ones.
    // Horizontal at 0.5 sets the flag, at 1.0 it doesn't.
    const bool filled = rect.fillMethod != FillMethod::None && rect.fillAmount < 1.0f;
    OverlayBatch& batch = BatchFor(out, rect.texture, nullptr, rect.clip, filled);
    AppendQuad(out, batch, corners, uvs, rect.colour, fill);
}

void AddText(const UiText& text, TextLayoutCache& texts, OverlayGeometry& out) {
    if (text.text.empty() || text.colour.a <= 0.0f) return;
    const TextLayout& layout = texts.Get(text.text, text.style, text.box.size);
    if (!layout.atlas || layout.glyphs.empty()) return;
    // Asked for only after the checks above, so a text without glyphs leaves no empty batch
    // behind.
    OverlayBatch& batch = BatchFor(out, {}, layout.atlas, text.clip, false);
    const glm::vec2 origin = text.box.position;
    for (const PlacedGlyph& g : layout.glyphs) {
        const glm::vec2 corners[4] = {
            Apply(text.transform, origin + g.min), Apply(text.transform, origin + glm::vec2(g.max.x, g.min.y)),
            Apply(text.transform, origin + g.max), Apply(text.transform, origin + glm::vec2(g.min.x, g.max.y))};
        // The v values are swapped against AddRect: the bottom corners take uv.w and the top ones
        // uv.y.
        const glm::vec2 uvs[4] = {{g.uv.x, g.uv.w}, {g.uv.z, g.uv.w}, {g.uv.z, g.uv.y}, {g.uv.x, g.uv.y}};
        AppendQuad(out, batch, corners, uvs, text.colour, glm::vec4(0.0f));
    }
}

}  // namespace

void BuildOverlay(const std::vector<UiItem>& items, TextLayoutCache& texts, OverlayGeometry& out) {
    // Clearing keeps the vectors' capacity, so reusing the same output each frame saves
    // allocations.
    out.vertices.clear();
    out.batches.clear();
    for (const UiItem& item : items) {
        if (const UiRect* rect = std::get_if<UiRect>(&item))
            AddRect(*rect, out);
        else
            AddText(std::get<UiText>(item), texts, out);
    }
}

}  // namespace eng
