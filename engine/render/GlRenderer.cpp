// The OpenGL renderer's frame.
#include "engine/render/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/CameraMath.h"
#include "engine/render/Font.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/Window.h"

#include <epoxy/gl.h>
#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace eng {

namespace {

// Draws a frame of cameras and then a 2D overlay into the framebuffer that the context names.
// Create hands out a renderer only after Init has built the programs and buffers. Draw orders the
// cameras by depth and gives each to DrawCamera, which draws opaque meshes, outlines, transparent
// meshes, lines, particles and labels in that order. Both mesh passes fill instances_ and batches_
// through QueueMesh, and DrawBatches empties them again. GL state carries over from one stage to
// the next, so the order of the state changes matters as much as the order of the draws.
void SetLayout(const int* sizes, int count, size_t stride) {
    size_t offset = 0;
    for (int i = 0; i < count; ++i) {
        glEnableVertexAttribArray(static_cast<GLuint>(i));
        glVertexAttribPointer(static_cast<GLuint>(i), sizes[i], GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset));
        // Attributes are packed with no gaps: sizes 3, 2, 4 start at bytes 0, 12 and 20, so the
        // vertex struct must list its floats in the same order.
        offset += static_cast<size_t>(sizes[i]) * sizeof(float);
    }
}

// Colour is weighted by source alpha, while alpha accumulates coverage: 0.5 drawn over 0.5 gives
// 0.5 + 0.5 * 0.5 = 0.75, and an opaque target stays at 1.
void UseStandardBlend() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The instance attributes of the mesh shader, read from the instance buffer from `offset` on.
void SetInstanceLayout(size_t offset, size_t stride) {
    const auto at = [&](size_t floats) { return reinterpret_cast<const void*>(offset + floats * sizeof(float)); };
    const GLsizei s = static_cast<GLsizei>(stride);
    // A matrix attribute takes one location per column, so the model matrix fills 4 to 7 and the
    // normal matrix 8 to 10.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, s, at(column * 4));
    for (GLuint column = 0; column < 3; ++column)
        glVertexAttribPointer(8 + column, 3, GL_FLOAT, GL_FALSE, s, at(16 + column * 3));
    // The tint follows 16 + 9 = 25 floats of matrices, and the last three values follow it at 29.
    // This must match the field order of MeshInstance.
    glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, s, at(25));
    glVertexAttribPointer(12, 3, GL_FLOAT, GL_FALSE, s, at(29));
    // A divisor of 1 steps these attributes once per instance instead of once per vertex.
    for (GLuint location = 4; location <= 12; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
}

// True when the mesh's box lies wholly beyond one side of the view volume (in clip space), so
// none of it can show: the draw is left out, with the same picture.
bool OutsideView(const glm::mat4& toClip, const GpuMesh& mesh) {
    glm::vec4 corners[8];
    // The bits of i pick min or max per axis: i = 5 takes max x, min y and max z.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 c{(i & 1) ? mesh.boundsMax.x : mesh.boundsMin.x, (i & 2) ? mesh.boundsMax.y : mesh.boundsMin.y,
                          (i & 4) ? mesh.boundsMax.z : mesh.boundsMin.z};
        corners[i] = toClip * glm::vec4(c, 1.0f);
    }
    // A visible point has each coordinate within -w..w. Comparing with w instead of dividing by it
    // keeps the test right for corners behind the camera, where w is negative. All eight corners
    // must be beyond the same side, so a box that passes a corner of the view diagonally may still
    // be drawn, which costs time but not correctness.
    for (int axis = 0; axis < 3; ++axis) {
        bool allBelow = true, allAbove = true;
        for (const glm::vec4& c : corners) {
            allBelow = allBelow && c[axis] < -c.w;
            allAbove = allAbove && c[axis] > c.w;
        }
        if (allBelow || allAbove) return true;
    }
    return false;
}

// Rounds the edges and not the size, so neighbours meet without a gap or overlap: halves of a 201
// pixel screen become 0..101 and 101..201. A negative size becomes zero, since GL rejects negative
// viewport and scissor sizes.
glm::ivec4 PixelRect(glm::vec4 r) {
    const glm::ivec2 min{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y))};
    const glm::ivec2 max{static_cast<int>(std::lround(r.x + r.z)), static_cast<int>(std::lround(r.y + r.w))};
    return {min, glm::max(max - min, glm::ivec2(0))};
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(std::unique_ptr<GlContext> context, RendererKind kind,
                                               std::shared_ptr<FontLibrary> fonts, std::string& why) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    renderer->context_ = std::move(context);
    renderer->kind_ = kind;
    renderer->fonts_ = fonts ? std::move(fonts) : FontLibrary::Default();
    renderer->texts_ = std::make_unique<TextLayoutCache>(*renderer->fonts_);
    // On failure the renderer is destroyed here, and its destructor releases whatever Init had
    // made; `why` is already filled in.
    if (!renderer->Init(why)) return nullptr;
    return renderer;
}

bool GlRenderer::Init(std::string& why) {
    context_->MakeCurrent();
    // The version is ten times the major number plus the minor, so 33 is 3.3. The query reads the
    // current context, which is why MakeCurrent comes first.
    const int version = epoxy_gl_version();
    const bool gles = !epoxy_is_desktop_gl();
    if (version < (gles ? 30 : 33)) {
        why = Str("OpenGL ", version / 10, ".", version % 10, gles ? " ES" : "",
                  " is too old (3.3 core or ES 3.0 needed)");
        return false;
    }
    rendererString_ = Str(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), " | ",
                          reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    bool built = spriteProgram_.Build("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment, gles) &&
                 BuildOutlineProgram(gles);
    // Bit 0 of the variant means textured and bit 1 flat faces; DrawBatches computes its index the
    // same way, so both must change together. The loop ends at the first program that fails.
    for (int variant = 0; variant < 4 && built; ++variant) {
        GlProgram& m = meshPrograms_[variant];
        built = m.Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment, gles,
                        Str(variant & 1 ? "#define TEXTURED\n" : "", variant & 2 ? "#define FLAT\n" : ""));
        meshUniforms_[variant] = {m.Uniform("uViewProjection"), m.Uniform("uLightDirection"), m.Uniform("uLightColour"),
                                  m.Uniform("uAmbient")};
    }
    // Here bit 0 is textured and bit 1 filled, matching the index worked out in DrawOverlay.
    for (int variant = 0; variant < 4 && built; ++variant) {
        GlProgram& o = overlayPrograms_[variant];
        built = o.Build("overlay", shaders::kOverlayVertex, shaders::kOverlayFragment, gles,
                        Str(variant & 1 ? "#define TEXTURED\n" : "", variant & 2 ? "#define FILLED\n" : ""));
        overlayUniforms_[variant] = {o.Uniform("uScreenSize"), o.Uniform("uUvScale")};
    }
    if (!built) {
        why = "a shader did not build (see the lines above)";
        return false;
    }
    spriteViewProjection_ = spriteProgram_.Uniform("uViewProjection");
    spriteUvScale_ = spriteProgram_.Uniform("uUvScale");
    // A sampler's unit is stored in its program, so setting it once is enough as long as the draws
    // bind their textures to unit 0.
    for (GlProgram* program :
         {&meshPrograms_[0], &meshPrograms_[1], &meshPrograms_[2], &meshPrograms_[3], &spriteProgram_,
          &overlayPrograms_[0], &overlayPrograms_[1], &overlayPrograms_[2], &overlayPrograms_[3]}) {
        glUseProgram(program->Id());
        glUniform1i(program->Uniform("uTexture"), 0);
    }
    resources_.Init();
    glGenBuffers(1, &instanceBuffer_);

    const int spriteSizes[3] = {3, 2, 4};
    const int overlaySizes[5] = {2, 2, 4, 2, 4};
    // Each vertex array remembers its layout and buffer, so later draws only bind it and refill
    // the buffer. The instance buffer has no such array because its attributes are set on each
    // mesh's own array at draw time.
    for (StreamBuffer* buffer : {&sprites_, &overlay_}) {
        glGenVertexArrays(1, &buffer->vao);
        glGenBuffers(1, &buffer->vbo);
        glBindVertexArray(buffer->vao);
        glBindBuffer(GL_ARRAY_BUFFER, buffer->vbo);
        if (buffer == &sprites_)
            SetLayout(spriteSizes, 3, sizeof(SpriteVertex));
        else
            SetLayout(overlaySizes, 5, sizeof(OverlayVertex));
    }
    glBindVertexArray(0);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        why = Str("GL error 0x", std::hex, error, " while setting up");
        return false;
    }
    return true;
}

GlRenderer::~GlRenderer() {
    // GL names can be deleted only while their context is current, so without one nothing is
    // released here.
    if (!context_ || !context_->MakeCurrent()) return;
    resources_.Release();
    for (GlProgram& program : meshPrograms_) program.Release();
    for (GlProgram& program : overlayPrograms_) program.Release();
    outlineProgram_.Release();
    spriteProgram_.Release();
    for (StreamBuffer* buffer : {&sprites_, &overlay_}) {
        glDeleteVertexArrays(1, &buffer->vao);
        glDeleteBuffers(1, &buffer->vbo);
    }
    glDeleteBuffers(1, &instanceBuffer_);
}

void GlRenderer::SetDrawableSize(glm::ivec2 size) { context_->SetDrawableSize(size); }

MeshHandle GlRenderer::CreateMesh(const MeshData& mesh) { return resources_.CreateMesh(mesh); }
bool GlRenderer::UpdateMesh(MeshHandle mesh, const MeshData& data) { return resources_.UpdateMesh(mesh, data); }
void GlRenderer::DestroyMesh(MeshHandle mesh) { resources_.DestroyMesh(mesh); }
TextureHandle GlRenderer::CreateTexture(const Image& image) { return resources_.CreateTexture(image); }
bool GlRenderer::UpdateTexture(TextureHandle texture, const Image& image) {
    return resources_.UpdateTexture(texture, image);
}
void GlRenderer::DestroyTexture(TextureHandle texture) { resources_.DestroyTexture(texture); }

// The cast relies on the caller of Create having passed RendererKind::Window only together with a
// Window context.
Window* GlRenderer::GetWindow() {
    return kind_ == RendererKind::Window ? static_cast<Window*>(context_.get()) : nullptr;
}

void GlRenderer::Draw(const RenderFrame& frame) {
    const glm::ivec2 screen = context_->DrawableSize();
    glBindFramebuffer(GL_FRAMEBUFFER, context_->FramebufferId());
    glViewport(0, 0, screen.x, screen.y);
    // glClear obeys the scissor and the write masks, so settings left from earlier drawing would
    // limit the clear below.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);

    // The member vector keeps its capacity between frames. Its pointers lead into `frame` and mean
    // nothing once this call returns.
    std::vector<const CameraPass*>& passes = passes_;
    passes.clear();
    for (const CameraPass& pass : frame.cameras) passes.push_back(&pass);
    // Lower depths draw first and higher ones over them; cameras of equal depth keep their order
    // in the frame.
    std::stable_sort(passes.begin(), passes.end(),
                     [](const CameraPass* a, const CameraPass* b) { return a->camera.depth < b->camera.depth; });
    // The background shows only where no camera clears; a first camera that clears the whole
    // screen leaves nothing of it, so that clear (a whole pass over the target) is skipped.
    const bool covered =
        !passes.empty() && passes.front()->camera.clear == ClearMode::Colour &&
        PixelRect(ViewportPixels(passes.front()->camera, glm::vec2(screen))) == glm::ivec4(0, 0, screen.x, screen.y);
    if (!covered) {
        glClearColor(frame.background.r, frame.background.g, frame.background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const CameraPass* pass : passes) DrawCamera(*pass, frame.light, screen);
    DrawOverlay(frame.overlay, screen);
    glBindVertexArray(0);
    texts_->EndFrame();
}

// Only the newest batch can be extended, so the order of calls is kept: meshes A, A, B, A give
// three batches with counts 2, 1 and 1. Callers sort first to get long runs.
void GlRenderer::QueueMesh(const MeshDraw& draw, float depth) {
    const glm::mat3 linear(draw.model);
    const float det = glm::determinant(linear);
    // Normals need the inverse transpose to stay perpendicular under uneven scale: a scale of (2,
    // 1, 1) scales normals by (0.5, 1, 1). A model flattened to zero volume has no inverse, so it
    // uses the identity.
    const glm::mat3 normalMatrix = std::abs(det) > 1e-12f ? glm::transpose(glm::inverse(linear)) : glm::mat3(1.0f);
    const bool mirrored = det < 0.0f;
    if (batches_.empty() || batches_.back().mesh != draw.mesh || batches_.back().texture != draw.texture ||
        batches_.back().mirrored != mirrored)
        batches_.push_back({draw.mesh, draw.texture, mirrored, instances_.size(), 0, depth});
    ++batches_.back().count;
    MeshInstance& instance = instances_.emplace_back();
    std::copy_n(glm::value_ptr(draw.model), 16, instance.model);
    std::copy_n(glm::value_ptr(normalMatrix), 9, instance.normalMatrix);
    std::copy_n(glm::value_ptr(draw.colour), 4, instance.tint);
    instance.uvOffsetLit[0] = draw.textureOffset.x;
    instance.uvOffsetLit[1] = draw.textureOffset.y;
    instance.uvOffsetLit[2] = draw.lit ? 1.0f : 0.0f;
}

void GlRenderer::DrawBatches() {
    if (instances_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // All instances go up in one upload, and each batch then reads its own range of the buffer.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance)), instances_.data(),
                 GL_STREAM_DRAW);
    unsigned program = 0;
    for (const MeshBatch& batch : batches_) {
        const GpuMesh* mesh = resources_.Mesh(batch.mesh);
        // A handle with no mesh behind it skips its batch; the other batches are unaffected
        // because each holds its own start and count.
        if (!mesh) continue;
        if (const unsigned wanted = meshPrograms_[(batch.texture ? 1 : 0) + (mesh->flatFaces ? 2 : 0)].Id();
            wanted != program) {
            program = wanted;
            glUseProgram(program);
        }
        if (batch.texture) glBindTexture(GL_TEXTURE_2D, resources_.Texture(batch.texture));
        // A negative scale mirrors the winding; flip what counts as the front to keep the outside.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        glBindVertexArray(mesh->vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // GL 3.3 and ES 3.0 have no base instance for draws, so the attribute pointers are moved
        // to the batch's first instance instead.
        SetInstanceLayout(batch.first * sizeof(MeshInstance), sizeof(MeshInstance));
        glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
    }
    // Both lists must be emptied together, as the batches index into the instances and the next
    // pass starts again from zero.
    instances_.clear();
    batches_.clear();
}

// Expects the sprite program to be in use already, since the uniform goes to the current program.
// uvScale is 1 for coordinates in 0..1 and one over the atlas size for coordinates in atlas
// pixels.
void GlRenderer::DrawSprites(const std::vector<SpriteVertex>& vertices, unsigned texture, glm::vec2 uvScale) {
    if (vertices.empty()) return;
    glUniform2fv(spriteUvScale_, 1, glm::value_ptr(uvScale));
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(sprites_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, sprites_.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void GlRenderer::DrawCamera(const CameraPass& pass, const DirectionalLight& light, glm::ivec2 screen) {
    const Camera& camera = pass.camera;
    const glm::vec2 screenSize(screen);
    const glm::ivec4 vp = PixelRect(ViewportPixels(camera, screenSize));
    if (vp.z <= 0 || vp.w <= 0) return;
    glViewport(vp.x, vp.y, vp.z, vp.w);
    // A camera on the whole screen needs no scissor, and its clear then takes the fast path.
    if (vp == glm::ivec4(0, 0, screen.x, screen.y)) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        // glClear ignores the viewport, so the scissor is what keeps this camera's clear off the
        // rest of the screen.
        glScissor(vp.x, vp.y, vp.z, vp.w);
        glEnable(GL_SCISSOR_TEST);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    if (camera.clear == ClearMode::Colour) {
        glClearColor(camera.clearColour.r, camera.clearColour.g, camera.clearColour.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clear == ClearMode::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const glm::mat4 viewProjection = ViewProjection(camera, screenSize);

    // Opaque meshes leave the target's alpha alone, so textures with holes cannot punch through it.
    const glm::vec3 lightDirection =
        glm::length(light.direction) > 0.0f ? glm::normalize(light.direction) : glm::vec3(0, -1, 0);
    // Uniforms belong to one program each, and DrawBatches may switch between all four, so every
    // variant gets the camera and light beforehand.
    for (int variant = 0; variant < 4; ++variant) {
        const MeshUniforms& u = meshUniforms_[variant];
        glUseProgram(meshPrograms_[variant].Id());
        glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(u.lightDirection, 1, glm::value_ptr(lightDirection));
        glUniform3fv(u.lightColour, 1, glm::value_ptr(light.colour));
        glUniform3fv(u.ambient, 1, glm::value_ptr(light.ambient));
    }
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    const glm::vec3 forward = camera.rotation * glm::vec3(0, 0, 1);
    opaqueOrder_.clear();
    transparentOrder_.clear();
    // Both arrays are indexed by position in pass.meshes. Culled entries keep old values, which is
    // harmless because their indices never reach the order lists.
    depths_.resize(pass.meshes.size());
    mirrored_.resize(pass.meshes.size());
    for (size_t i = 0; i < pass.meshes.size(); ++i) {
        const MeshDraw& draw = pass.meshes[i];
        if (const GpuMesh* mesh = resources_.Mesh(draw.mesh); mesh && OutsideView(viewProjection * draw.model, *mesh))
            continue;
        // Depth is measured along the view direction to the model's origin, not to its nearest
        // surface; it is negative behind the camera.
        depths_[i] = glm::dot(glm::vec3(draw.model[3]) - camera.position, forward);
        mirrored_[i] = glm::determinant(glm::mat3(draw.model)) < 0.0f;
        if (draw.transparent || draw.colour.a < 1.0f)
            transparentOrder_.push_back(i);
        else
            opaqueOrder_.push_back(i);
    }
    // Opaque meshes by what they draw with, so each kind is one instanced draw; near to far within.
    std::stable_sort(opaqueOrder_.begin(), opaqueOrder_.end(), [&](size_t a, size_t b) {
        const MeshDraw& da = pass.meshes[a];
        const MeshDraw& db = pass.meshes[b];
        // Mesh, texture and mirroring are the same keys QueueMesh compares, so equal draws end up
        // side by side and merge. Depth comes last, which makes the first draw of each batch its
        // nearest.
        if (da.mesh.id != db.mesh.id) return da.mesh.id < db.mesh.id;
        if (da.texture.id != db.texture.id) return da.texture.id < db.texture.id;
        if (mirrored_[a] != mirrored_[b]) return mirrored_[a] < mirrored_[b];
        return depths_[a] < depths_[b];
    });
    for (size_t i : opaqueOrder_) QueueMesh(pass.meshes[i], depths_[i]);
    // Kinds near to far by their nearest, so what they hide is mostly hidden before it is shaded.
    std::stable_sort(batches_.begin(), batches_.end(),
                     [](const MeshBatch& a, const MeshBatch& b) { return a.nearest < b.nearest; });
    // The batches may be reordered before this because each carries its own range; the instances
    // themselves stay put.
    DrawBatches();

    // Outlines need the opaque depth already in place to be hidden by nearer meshes, and they come
    // before anything that blends over the scene.
    DrawOutlines(pass, viewProjection, {vp.z, vp.w});

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    UseStandardBlend();
    // Blended surfaces are still tested against opaque depth but do not write it, so they cannot
    // hide one another.
    glDepthMask(GL_FALSE);
    if (!transparentOrder_.empty()) {
        // sortOrder decides first; within one value the farther mesh is drawn first, so depth 9
        // comes before depth 5 and the nearer one blends over it.
        std::stable_sort(transparentOrder_.begin(), transparentOrder_.end(), [&](size_t a, size_t b) {
            if (pass.meshes[a].sortOrder != pass.meshes[b].sortOrder)
                return pass.meshes[a].sortOrder < pass.meshes[b].sortOrder;
            return depths_[a] > depths_[b];
        });
        // These batches are not sorted afterwards, because blending depends on the order; only
        // neighbours that share mesh, texture and mirroring merge.
        for (size_t i : transparentOrder_) QueueMesh(pass.meshes[i], depths_[i]);
        DrawBatches();
    }

    glDisable(GL_CULL_FACE);
    glUseProgram(spriteProgram_.Id());
    glUniformMatrix4fv(spriteViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    spriteVertices_.clear();
    for (const LineDraw& line : pass.lines) AppendLine(spriteVertices_, line, camera);
    DrawSprites(spriteVertices_, resources_.White(), glm::vec2(1.0f));
    for (const ParticleDraw& particles : pass.particles) {
        spriteVertices_.clear();
        AppendParticles(spriteVertices_, particles, camera);
        // Adds light without darkening what is behind: 0.8 at alpha 0.5 over 0.3 gives 0.7. The
        // alpha factors leave the target's alpha as it was.
        if (particles.additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        DrawSprites(spriteVertices_, resources_.Texture(particles.texture), glm::vec2(1.0f));
        if (particles.additive) UseStandardBlend();
    }
    // Labels of one font share an atlas, so they go in one draw per font.
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        spriteVertices_.clear();
        const GlyphAtlas* atlas = nullptr;
        for (const LabelDraw& label : pass.labels) {
            if (label.font != style || label.text.empty()) continue;
            TextStyle textStyle;
            textStyle.pixelSize = kLabelPixelSize;
            textStyle.font = style;
            textStyle.hAlign = label.hAlign;
            textStyle.vAlign = label.vAlign;
            textStyle.wrap = false;
            const TextLayout& layout = texts_->Get(label.text, textStyle, glm::vec2(0.0f));
            if (!layout.atlas) continue;
            atlas = layout.atlas;
            AppendLabel(spriteVertices_, layout, label, camera);
        }
        // Glyph coordinates are in atlas pixels and laying out a label can make the atlas taller,
        // so its size is read only after every label has been added.
        if (atlas)
            DrawSprites(spriteVertices_, resources_.AtlasTexture(*atlas),
                        1.0f / glm::vec2(atlas->Width(), atlas->Height()));
    }
    // The next camera's depth clear would do nothing with depth writes off.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawOverlay(const std::vector<UiItem>& items, glm::ivec2 screen) {
    if (items.empty()) return;
    // All items become one vertex list, with batches that name ranges of it, so a single upload
    // serves the whole overlay.
    BuildOverlay(items, *texts_, overlayGeometry_);
    if (overlayGeometry_.vertices.empty()) return;
    glViewport(0, 0, screen.x, screen.y);
    // With no depth test, later batches simply cover earlier ones.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    UseStandardBlend();
    for (int variant = 0; variant < 4; ++variant) {
        glUseProgram(overlayPrograms_[variant].Id());
        glUniform2f(overlayUniforms_[variant].screenSize, static_cast<float>(screen.x), static_cast<float>(screen.y));
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(overlay_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, overlay_.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlayGeometry_.vertices.size() * sizeof(OverlayVertex)),
                 overlayGeometry_.vertices.data(), GL_STREAM_DRAW);
    for (const OverlayBatch& batch : overlayGeometry_.batches) {
        if (batch.clip) {
            const glm::ivec4 clip = PixelRect({batch.clip->position, batch.clip->size});
            glEnable(GL_SCISSOR_TEST);
            glScissor(clip.x, clip.y, clip.z, clip.w);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // When a batch has both, the atlas wins over the texture.
        const bool textured = batch.atlas || batch.texture;
        const int variant = (textured ? 1 : 0) + (batch.filled ? 2 : 0);
        glUseProgram(overlayPrograms_[variant].Id());
        if (batch.atlas) {
            // The text was laid out in BuildOverlay, so the atlas has its final size for this
            // frame when the scale is taken.
            glBindTexture(GL_TEXTURE_2D, resources_.AtlasTexture(*batch.atlas));
            glUniform2f(overlayUniforms_[variant].uvScale, 1.0f / static_cast<float>(batch.atlas->Width()),
                        1.0f / static_cast<float>(batch.atlas->Height()));
        } else if (textured) {
            glBindTexture(GL_TEXTURE_2D, resources_.Texture(batch.texture));
            glUniform2f(overlayUniforms_[variant].uvScale, 1.0f, 1.0f);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
}

// Call it after Draw and before Present, because a double-buffered window's back buffer is
// undefined after a swap. On failure `out` is left as an empty image.
bool GlRenderer::Screenshot(Image& out) {
    const glm::ivec2 size = context_->DrawableSize();
    if (size.x <= 0 || size.y <= 0) {
        out = Image();
        return false;  // a minimised window has nothing to read
    }
    // The image needs its full size first, as glReadPixels writes straight into its memory.
    out = Image(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, context_->FramebufferId());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    out.FlipRows();  // GL reads bottom row first
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::Error(Str("screenshot failed: GL error 0x", std::hex, error));
        out = Image();
        return false;
    }
    return true;
}

void GlRenderer::Present() { context_->SwapBuffers(); }

}  // namespace eng
