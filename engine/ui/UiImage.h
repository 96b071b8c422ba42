// An interface image: a rectangle in a colour (with alpha), optionally showing a sprite (a texture
// by path and the part of it to show, as u0, v0, u1, v1), cut by a fill amount 0..1 along a fill
// method (horizontal, vertical or radial, from a fill origin, clockwise or not). Named UiImage
// because Image is the renderer's picture in memory.
// Limits: no nine-slicing, no preserved aspect; the renderer resolves the texture path.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/render/RenderFrame.h"
#include "engine/ui/Graphic.h"

namespace eng {

struct Sprite {
    std::string Texture;  // a content path; empty: no texture
    glm::vec4 UvRect{0.0f, 0.0f, 1.0f, 1.0f};
    bool operator==(const Sprite&) const = default;

    ENG_RECORD(Sprite)
};

class UiImage : public Graphic {
public:
    eng::Sprite Sprite;
    eng::FillMethod FillMethod = eng::FillMethod::None;
    float FillAmount = 1.0f;
    int FillOrigin = 0;  // see FillOrigin in RenderFrame.h
    bool FillClockwise = true;

    void SetFillAmount(float amount);  // clamped to 0..1

    ENG_REFLECT(UiImage)
};

}  // namespace eng
