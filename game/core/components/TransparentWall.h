// A wall the line-of-sight camera can hide: hiding switches off the mesh renderers of the wall and
// of its direct children (no fading), showing switches them on again; asking for the state it is
// already in does nothing and logs nothing.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/fx/MeshRenderer.h"

class TransparentWall : public eng::Behaviour {
public:
    void Awake() override;
    void ChangeTransparency(bool transparent);
    bool IsTransparent() const { return isTransparent; }

    ENG_REFLECT(TransparentWall)

private:
    eng::Ref<eng::MeshRenderer> renderer_1;
    eng::Color materialColor;
    eng::Ref<eng::MeshRenderer> renderer_2;  // nothing uses the second renderer
    eng::Color materialColor_2;
    bool isTransparent = false;
};
