// Outlines: after the opaque meshes, each outlined mesh marks its silhouette in the stencil
// buffer, then is drawn once more, flat in its outline colour, with every vertex pushed outwards
// on screen by the outline width, only where the stencil is not its own mark: a band around the
// silhouette, hidden by whatever is nearer. The band grows out of the mesh's local origin (the
// normal for a vertex at the origin), which keeps it closed around hard-edged shapes such as boxes,
// and flat shapes outline as well as solid ones.
#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlRenderer.h"

namespace eng {
namespace {
const char* const kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec2 uViewportSize;
uniform float uWidth;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 clip = uViewProjection * world;
    vec3 outward = length(aPosition) > 1e-6 ? aPosition : aNormal;
    vec3 worldOutward = mat3(uModel) * outward;
    if (length(worldOutward) > 1e-12) worldOutward = normalize(worldOutward);
    vec4 ahead = uViewProjection * vec4(world.xyz + worldOutward * 0.01, 1.0);
    vec2 here = clip.xy / max(abs(clip.w), 1e-6);
    vec2 there = ahead.xy / max(abs(ahead.w), 1e-6);
    vec2 onScreen = (there - here) * uViewportSize;
    if (length(onScreen) > 1e-9) onScreen = normalize(onScreen);
    clip.xy += onScreen * (2.0 * uWidth / uViewportSize) * abs(clip.w);
    gl_Position = clip;
}
)";

const char* const kOutlineFragment = R"(
uniform vec4 uColour;
layout(location = 0) out vec4 fragColour;
void main() {
    fragColour = uColour;
}
)";
}  // namespace

bool GlRenderer::BuildOutlineProgram(bool gles) {
    if (!outlineProgram_.Build("outline", kOutlineVertex, kOutlineFragment, gles)) return false;
    outlineUniforms_ = {outlineProgram_.Uniform("uViewProjection"), outlineProgram_.Uniform("uModel"),
                        outlineProgram_.Uniform("uViewportSize"), outlineProgram_.Uniform("uWidth"),
                        outlineProgram_.Uniform("uColour")};
    return true;
}

void GlRenderer::DrawOutlines(const CameraPass& pass, const glm::mat4& viewProjection, glm::ivec2 viewportSize) {
    bool any = false;
    for (const MeshDraw& draw : pass.meshes) any = any || (draw.outlineWidth > 0.0f && draw.outlineColour.a > 0.0f);
    if (!any) return;
    glUseProgram(outlineProgram_.Id());
    glUniformMatrix4fv(outlineUniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform2f(outlineUniforms_.viewportSize, static_cast<float>(viewportSize.x), static_cast<float>(viewportSize.y));
    glDisable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);  // the scissor keeps it to this camera's viewport
    int mark = 0;
    for (const MeshDraw& draw : pass.meshes) {
        if (draw.outlineWidth <= 0.0f || draw.outlineColour.a <= 0.0f) continue;
        const GpuMesh* mesh = resources_.Mesh(draw.mesh);
        if (!mesh) continue;
        mark = mark % 255 + 1;
        glUniformMatrix4fv(outlineUniforms_.model, 1, GL_FALSE, glm::value_ptr(draw.model));
        glBindVertexArray(mesh->vao);
        // The silhouette, whole, into the stencil only.
        glStencilFunc(GL_ALWAYS, mark, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_FALSE);
        glDisable(GL_DEPTH_TEST);
        glUniform1f(outlineUniforms_.width, 0.0f);
        glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        // The pushed copy around it.
        glStencilFunc(GL_NOTEQUAL, mark, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        if (draw.outlineColour.a < 1.0f) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        glUniform1f(outlineUniforms_.width, draw.outlineWidth);
        glUniform4fv(outlineUniforms_.colour, 1, glm::value_ptr(draw.outlineColour));
        glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

}  // namespace eng
