// The draw list of one frame, plain data filled by the engine each frame: cameras, each with its
// meshes, lines, particles and labels, drawn in camera depth order; then the 2D layer on top, in
// list order. World positions are final (the caller applies its transforms). 2D positions are
// window pixels with the origin at the bottom left and y up.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderHandles.h"
#include "engine/render/TextLayout.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

struct MeshDraw {
    MeshHandle mesh;
    glm::mat4 model{1.0f};
    glm::vec4 colour{1.0f};  // times the vertex colours and the texture
    TextureHandle texture;   // none: plain colour
    glm::vec2 textureOffset{0.0f};
    bool lit = true;
    // Blended and drawn after the opaque draws, far to near within one sort order. Also when
    // colour alpha is below 1.
    bool transparent = false;
    int sortOrder = 0;
    // A band of this many window pixels around the mesh's silhouette; none at 0 or with outline
    // alpha 0.
    float outlineWidth = 0.0f;
    glm::vec4 outlineColour{1.0f};
};

struct LineDraw {
    std::vector<glm::vec3> points;  // world space, at least 2
    float width = 0.1f;             // world units, a ribbon turned to face the camera
    glm::vec4 colour{1.0f};
};

struct Particle {
    glm::vec3 position{0.0f};
    float size = 0.1f;  // world units, full width
    glm::vec4 colour{1.0f};
};

struct ParticleDraw {
    std::vector<Particle> particles;
    TextureHandle texture;  // none: solid squares
    bool additive = false;
};

// Text in the world that always faces the camera; the anchor follows the alignment (centre and
// middle put the text's centre on the position).
struct LabelDraw {
    std::string text;
    glm::vec3 position{0.0f};
    float height = 0.25f;  // font size in world units
    glm::vec4 colour{1.0f};
    FontStyle font = FontStyle::Regular;
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Middle;
};

struct CameraPass {
    Camera camera;
    std::vector<MeshDraw> meshes;
    std::vector<LineDraw> lines;
    std::vector<ParticleDraw> particles;
    std::vector<LabelDraw> labels;
};

struct DirectionalLight {
    glm::vec3 direction{0.35f, -0.8f, 0.5f};  // the way the light travels
    glm::vec3 colour{0.75f, 0.75f, 0.72f};
    glm::vec3 ambient{0.38f, 0.38f, 0.42f};
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Where filling starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial360: 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = int;

struct ScreenRect {
    glm::vec2 position{0.0f};  // bottom-left corner
    glm::vec2 size{0.0f};
};

struct UiRect {
    ScreenRect rect;
    glm::mat3 transform{1.0f};  // 2D affine applied to the rect's corners (rotation, scale, flips)
    glm::vec4 colour{1.0f};
    TextureHandle texture;                     // none: plain colour
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // the sprite's part of the texture: u0, v0, u1, v1
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    FillOrigin fillOrigin = 0;
    bool fillClockwise = true;
    std::optional<ScreenRect> clip;  // window pixels, axis-aligned
};

struct UiText {
    std::string text;  // UTF-8
    ScreenRect box;
    glm::mat3 transform{1.0f};
    TextStyle style;
    glm::vec4 colour{0.0f, 0.0f, 0.0f, 1.0f};
    std::optional<ScreenRect> clip;
};

using UiItem = std::variant<UiRect, UiText>;

struct RenderFrame {
    std::vector<CameraPass> cameras;
    DirectionalLight light;
    std::vector<UiItem> overlay;
    glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};  // where no camera draws
};

}  // namespace eng
