// GLSL bodies of the renderer's programs, without the version line (see GlShader.h). Written in
// the common subset of GLSL 330 core and GLSL ES 300.
#pragma once

namespace eng::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace eng::shaders
