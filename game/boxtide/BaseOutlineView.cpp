/*
 * Gathers the outlines of an object and its children once, then recolours or blinks them as a
 * group. Init must have run before ShowBlink, which does not gather them itself, while
 * DisplayOutlineWithColor does so when needed.
 */
#include "game/boxtide/BaseOutlineView.h"

#include "engine/core/GameObject.h"

#include "engine/fx/Material.h"
#include "engine/fx/Outline.h"
#include "engine/tween/Tween.h"

void BaseOutlineView::Awake() { Init(); }

void BaseOutlineView::Init() {
    // Init can be called again, and without this each outline would be listed twice.
    outlines.clear();
    for (eng::Outline* outline : Owner().GetComponentsInChildren<eng::Outline>(true)) {
        outline->OutlineWidth = 1.0f;
        outline->NeedsUpdate = true;
        outlines.emplace_back(outline);
    }
    isInitialized = true;
}

void BaseOutlineView::DisplayOutlineWithColor(float r, float g, float b, float a) {
    if (!isInitialized) Init();
    for (const eng::Ref<eng::Outline>& outline : outlines) {
        if (!outline) continue;
        outline->OutlineColor = eng::Color{r, g, b, a};
        outline->NeedsUpdate = true;
        outline->SetEnabled(true);
    }
}

void BaseOutlineView::ShowBlink() {
    for (const eng::Ref<eng::Outline>& outline : outlines) {
        if (!outline) continue;
        const std::shared_ptr<eng::Material>& fill = outline->FillMaterial();
        // An earlier blink on this material must end first, or two tweens would write the same
        // width.
        eng::Tween::Kill(*fill);
        fill->SetFloat(eng::Outline::kWidthProperty, 2.0f);
        eng::Tween::FloatTo(fill, eng::Outline::kWidthProperty, 0.0f, 0.5f).SetLoops(-1, eng::LoopType::PingPong);
    }
}

ENG_REFLECT_IMPL(BaseOutlineView, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(Init, ShowBlink))
