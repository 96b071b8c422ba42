// Interface to overlay draw items.
#include "engine/ui/UiOverlay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace eng {

// Items are appended in the order of the walk, which is the drawing order, and whatever the list
// already holds stays in front of them. A graphic that is neither an image nor a text adds
// nothing.
void UiOverlay::Collect(std::vector<UiItem>& overlay, const TextureLookup& textures) {
    for (const CanvasItem& item : CanvasWalk::Current()) {
        // Skipping collapsed maps also protects the text branch, which divides by the map's scale.
        if (CanvasWalk::Collapsed(item.toScreen)) continue;
        const glm::vec2 min = item.rect->RectMin(), size = item.rect->RectSize();
        if (auto* image = GameObject::As<UiImage>(item.graphic)) {
            UiRect r;
            r.rect = {min, size};
            r.transform = item.toScreen;
            r.colour = image->Colour.ToVec4();
            // The lookup may be an empty std::function, and calling one would throw.
            if (!image->Sprite.Texture.empty() && textures) r.texture = textures(image->Sprite.Texture);
            r.uvRect = image->Sprite.UvRect;
            r.fillMethod = image->FillMethod;
            r.fillAmount = image->FillAmount;
            r.fillOrigin = image->FillOrigin;
            r.fillClockwise = image->FillClockwise;
            r.clip = item.clip;
            overlay.emplace_back(std::move(r));
        } else if (auto* text = GameObject::As<Text>(item.graphic)) {
            if (text->Value.empty()) continue;
            // Lay out in screen pixels: scale the box and font by the map's size, keep the rest.
            const glm::mat3& m = item.toScreen;
            // The root of the determinant is the map's mean scale; fabs covers mirrored maps,
            // whose determinant is negative. Scales of 2 and 2 give k = 2, so a font size of 20 is
            // laid out at 40 pixels.
            float k = std::sqrt(std::fabs(m[0].x * m[1].y - m[1].x * m[0].y));
            UiText t;
            t.text = text->Value;
            t.box = {min * k, size * k};
            // Dividing the axes by k undoes the enlarged box: with k = 2, local x 50 becomes 100,
            // is halved here and lands where m alone would put it. Rotation and translation are
            // kept.
            t.transform = m * glm::mat3(glm::vec3(1.0f / k, 0, 0), glm::vec3(0, 1.0f / k, 0), glm::vec3(0, 0, 1));
            t.style.pixelSize = text->FontSize * k;
            t.style.font = text->Bold ? FontStyle::Bold : FontStyle::Regular;
            t.style.hAlign = text->HorizontalAlign;
            t.style.vAlign = text->VerticalAlign;
            t.style.wrap = text->Wrap;
            t.colour = text->Colour.ToVec4();
            t.clip = item.clip;
            overlay.emplace_back(std::move(t));
        }
    }
}

}  // namespace eng
