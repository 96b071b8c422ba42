// An outline drawn around the mesh renderers of its object and of the objects below it: a band of
// `OutlineColor` around their silhouette, `OutlineWidth` window pixels wide (along the flat sides
// of a box a little less, 0.7 of it, as the band grows out of the corners). What is drawn comes
// from the outline's fill material, its own shared material whose colour and float property
// "_OutlineWidth" the renderer reads: setting the fields and raising `NeedsUpdate` (raised at the
// start) copies them into it at the outline's next late step, and a tween on the material's
// "_OutlineWidth" makes it blink. The component's enabled flag shows and hides it; a colour with alpha 0 draws nothing.
// Limits: the band grows out of each mesh's local origin (the primitives' centre), so hollow or
// far off-centre meshes outline unevenly; no outline through other objects in front.
#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/fx/Material.h"

namespace eng {

class Outline : public Behaviour {
public:
    static constexpr const char* kWidthProperty = "_OutlineWidth";

    Color OutlineColor = Color::White();
    float OutlineWidth = 2.0f;
    bool NeedsUpdate = true;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Copies the colour and width into the fill material now and clears NeedsUpdate.
    void UpdateMaterialProperties();
    const std::shared_ptr<Material>& FillMaterial();
    Color DrawnColour() const;
    float DrawnWidth() const;  // the fill material's "_OutlineWidth", at least 0

    // The outline in effect for a renderer on `object`: its own or the nearest above it that is
    // enabled on an active object; null when none.
    static const Outline* For(const GameObject& object);
    // Enabled outlines on active objects, so walkers can skip the look-up when there are none.
    static int LiveCount() { return live_; }

    ENG_REFLECT(Outline)

private:
    std::shared_ptr<Material> fill_;
    bool counted_ = false;
    static inline int live_ = 0;
};

}  // namespace eng
