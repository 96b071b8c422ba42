/*
 * Keeps an outline's fill material in step with its fields and finds the outline that applies to
 * an object. Field changes reach the material in LateUpdate() when NeedsUpdate is set, or at once
 * through UpdateMaterialProperties(). The counted_ flag marks an enabled outline, and the shared
 * live_ total lets For() skip its walk up the parents.
 */
#include "engine/fx/Outline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace eng {

void Outline::OnEnable() {
    if (!counted_) ++live_;
    counted_ = true;
}

void Outline::OnDisable() {
    if (counted_) --live_;
    counted_ = false;
}

void Outline::LateUpdate() {
    if (NeedsUpdate) UpdateMaterialProperties();
}

const std::shared_ptr<Material>& Outline::FillMaterial() {
    if (!fill_) {
        fill_ = std::make_shared<Material>();
        fill_->Name = "OutlineFill";
        fill_->Colour = OutlineColor;
        fill_->SetFloat(kWidthProperty, OutlineWidth);
    }
    return fill_;
}

void Outline::UpdateMaterialProperties() {
    Material& m = *FillMaterial();
    m.Colour = OutlineColor;
    m.SetFloat(kWidthProperty, OutlineWidth);
    NeedsUpdate = false;
}

// Once the material exists its values win, so a changed field shows only after it is copied over.
Color Outline::DrawnColour() const { return fill_ ? fill_->Colour : OutlineColor; }

float Outline::DrawnWidth() const {
    const float w = fill_ ? fill_->GetFloat(kWidthProperty, OutlineWidth) : OutlineWidth;
    return std::isfinite(w) ? std::max(0.0f, w) : 0.0f;
}

const Outline* Outline::For(const GameObject& object) {
    if (live_ <= 0) return nullptr;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            auto* outline = dynamic_cast<const Outline*>(c.get());
            // A disabled or dying outline does not end the search; one further up can still apply.
            if (outline && outline->counted_ && !outline->IsDestroying()) return outline;
        }
    }
    return nullptr;
}

ENG_REFLECT_IMPL(Outline, eng::Behaviour, ENG_FIELDS(OutlineColor, OutlineWidth, NeedsUpdate),
                 ENG_METHODS(UpdateMaterialProperties))
}  // namespace eng
