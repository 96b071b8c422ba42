// Camera-facing sprite geometry.
#include "engine/render/SpriteGeometry.h"

namespace eng {

namespace {

void AppendQuad(std::vector<SpriteVertex>& out, const glm::vec3 corners[4], const glm::vec4& uv,
                const glm::vec4& colour) {
    // corners: bottom-left, bottom-right, top-right, top-left; uv: u0, v0 at the bottom, u1, v1 at the top.
    const SpriteVertex v[4] = {{corners[0], {uv.x, uv.y}, colour},
                               {corners[1], {uv.z, uv.y}, colour},
                               {corners[2], {uv.z, uv.w}, colour},
                               {corners[3], {uv.x, uv.w}, colour}};
    // Two triangles sharing the 0-2 diagonal, written as six whole vertices because the buffer has
    // no indices.
    out.insert(out.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

// Under an orthographic camera the direction is the same for each point, so p is ignored. The
// result is not normalised; AppendLine divides the length out.
glm::vec3 TowardsCamera(const Camera& camera, glm::vec3 p) {
    if (camera.projection == ProjectionKind::Orthographic) return -(camera.rotation * glm::vec3(0, 0, 1));
    return camera.position - p;
}

}  // namespace

void AppendLine(std::vector<SpriteVertex>& out, const LineDraw& line, const Camera& camera) {
    const std::vector<glm::vec3>& p = line.points;
    if (p.size() < 2 || line.width <= 0.0f) return;
    std::vector<glm::vec3> sides(p.size(), glm::vec3(0.0f));
    for (size_t i = 0; i < p.size(); ++i) {
        // The clamped indices make the end points use their single segment: the first takes p[1] -
        // p[0], the last its difference from the point before, and a middle one p[i + 1] - p[i -
        // 1].
        const glm::vec3 tangent = p[std::min(i + 1, p.size() - 1)] - p[i > 0 ? i - 1 : 0];
        const glm::vec3 side = glm::cross(tangent, TowardsCamera(camera, p[i]));
        const float length = glm::length(side);
        // The cross product vanishes when the line runs straight at the camera or the neighbouring
        // points coincide. A zero side then pinches the ribbon there instead of dividing by zero.
        // Otherwise a width of 0.2 gives a side of 0.1, laid off both ways from the point.
        sides[i] = length > 1e-8f ? side / length * (line.width * 0.5f) : glm::vec3(0.0f);
    }
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        // Both quads that meet at a point use the same side vector, so their edges join without a
        // gap. u runs from 0 to 1 along each segment and v across the width.
        const glm::vec3 corners[4] = {p[i] - sides[i], p[i + 1] - sides[i + 1], p[i + 1] + sides[i + 1],
                                      p[i] + sides[i]};
        AppendQuad(out, corners, {0, 0, 1, 1}, line.colour);
    }
}

void AppendParticles(std::vector<SpriteVertex>& out, const ParticleDraw& particles, const Camera& camera) {
    const glm::vec3 right = camera.rotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = camera.rotation * glm::vec3(0, 1, 0);
    for (const Particle& particle : particles.particles) {
        const glm::vec3 r = right * (particle.size * 0.5f), u = up * (particle.size * 0.5f);
        const glm::vec3 c = particle.position;
        const glm::vec3 corners[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
        AppendQuad(out, corners, {0, 0, 1, 1}, particle.colour);
    }
}

void AppendLabel(std::vector<SpriteVertex>& out, const TextLayout& layout, const LabelDraw& label,
                 const Camera& camera) {
    // World units per layout pixel: a label height of 0.24 gives 0.24 / 48 = 0.005, so a glyph 20
    // pixels wide becomes 0.1 wide.
    const float scale = label.height / kLabelPixelSize;
    const glm::vec3 right = camera.rotation * glm::vec3(scale, 0, 0);
    const glm::vec3 up = camera.rotation * glm::vec3(0, scale, 0);
    for (const PlacedGlyph& g : layout.glyphs) {
        const glm::vec3 corners[4] = {
            label.position + right * g.min.x + up * g.min.y, label.position + right * g.max.x + up * g.min.y,
            label.position + right * g.max.x + up * g.max.y, label.position + right * g.min.x + up * g.max.y};
        // The glyph's uv holds its top edge in y and its bottom edge in w, while AppendQuad wants
        // the bottom first, hence the swap.
        AppendQuad(out, corners, {g.uv.x, g.uv.w, g.uv.z, g.uv.y}, label.colour);
    }
}

}  // namespace eng
