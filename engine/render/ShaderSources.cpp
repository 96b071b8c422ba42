// The renderer's GLSL: lit meshes, drawn instanced (each instance brings its model and normal
// matrices, colour, texture offset and lit flag); world sprites (lines, particles, labels); the 2D
// layer with fill amounts. Glyph atlases are swizzled to white + coverage and addressed in pixels
// (uUvScale). The mesh and 2D programs are built in variants (TEXTURED, FILLED, FLAT): llvmpipe
// runs both sides of a branch for every pixel, so what a draw does not need is left out of its
// program rather than skipped at run time. FLAT is for meshes whose every triangle has one normal
// and one colour at its three corners (boxes, planes, quads): their lighting is the same at every
// pixel of a triangle, so it is worked out once per vertex and not interpolated at all.
#include "engine/render/ShaderSources.h"

namespace eng::shaders {

const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
layout(location = 11) in vec4 aTint;
layout(location = 12) in vec3 aUvOffsetLit;
uniform mat4 uViewProjection;
out vec2 vUv;
#ifdef FLAT
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
flat out vec4 vFlatColour;
#else
out vec3 vNormal;
out vec4 vColour;
flat out vec4 vTint;
flat out float vLit;
#endif
void main() {
    vUv = aUv + aUvOffsetLit.xy;
#ifdef FLAT
    vec4 colour = aTint * aColour;
    if (aUvOffsetLit.z > 0.5) {
        float diffuse = max(dot(normalize(aNormalMatrix * aNormal), -uLightDirection), 0.0);
        colour.rgb *= uAmbient + uLightColour * diffuse;
    }
    vFlatColour = colour;
#else
    vNormal = aNormalMatrix * aNormal;
    vColour = aColour;
    vTint = aTint;
    vLit = aUvOffsetLit.z;
#endif
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

const char* const kMeshFragment = R"(
in vec2 vUv;
#ifdef FLAT
flat in vec4 vFlatColour;
#else
in vec3 vNormal;
in vec4 vColour;
flat in vec4 vTint;
flat in float vLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
#endif
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColour;
void main() {
#ifdef FLAT
    vec4 colour = vFlatColour;
#else
    vec4 colour = vTint * vColour;
#endif
#ifdef TEXTURED
    colour *= texture(uTexture, vUv);
#endif
#ifndef FLAT
    if (vLit > 0.5) {
        float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        colour.rgb *= uAmbient + uLightColour * diffuse;
    }
#endif
    fragColour = colour;
}
)";

const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
uniform vec2 uUvScale;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv * uUvScale;
    vColour = aColour;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColour;
void main() {
    vec4 colour = vColour * texture(uTexture, vUv);
    if (colour.a <= 0.0) discard;
    fragColour = colour;
}
)";

const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aFill;
uniform vec2 uScreenSize;
uniform vec2 uUvScale;
out vec2 vUv;
out vec4 vColour;
out vec2 vLocal;
out vec4 vFill;
void main() {
    vUv = aUv * uUvScale;
    vColour = aColour;
    vLocal = aLocal;
    vFill = aFill;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vFill: method (1 horizontal, 2 vertical, 3 radial 360), amount, origin, clockwise; read only
// by the FILLED variant.
const char* const kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColour;
in vec2 vLocal;
in vec4 vFill;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColour;
#ifdef FILLED
bool Filled() {
    float method = vFill.x;
    float amount = vFill.y;
    float origin = vFill.z;
    if (amount <= 0.0) return false;
    if (amount >= 1.0) return true;
    if (method < 1.5) return origin < 0.5 ? vLocal.x <= amount : vLocal.x >= 1.0 - amount;
    if (method < 2.5) return origin < 0.5 ? vLocal.y <= amount : vLocal.y >= 1.0 - amount;
    vec2 d = vLocal - vec2(0.5);
    vec2 start = origin < 0.5 ? vec2(0.0, -1.0) : origin < 1.5 ? vec2(1.0, 0.0) : origin < 2.5 ? vec2(0.0, 1.0) : vec2(-1.0, 0.0);
    float angle = atan(start.x * d.y - start.y * d.x, dot(start, d));
    if (vFill.w > 0.5) angle = -angle;
    if (angle < 0.0) angle += 6.28318530718;
    return angle <= amount * 6.28318530718;
}
#endif
void main() {
#ifdef FILLED
    if (!Filled()) discard;
#endif
#ifdef TEXTURED
    vec4 colour = vColour * texture(uTexture, vUv);
#else
    vec4 colour = vColour;
#endif
    if (colour.a <= 0.0) discard;
    fragColour = colour;
}
)";

}  // namespace eng::shaders
