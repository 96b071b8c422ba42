// Bounds of mesh data, local and under a transform.
#include "engine/render/MeshData.h"

namespace eng {

// Answers questions about a mesh by walking its arrays once, without changing it. The flat-face
// test compares corners exactly and stops at the first mismatch; its indices must be in range for
// any normals or colours present. The box from ComputeBounds can be passed to TransformBounds.
bool HasFlatFaces(const MeshData& mesh) {
    const auto same = [](const auto& values, uint32_t a, uint32_t b, uint32_t c) {
        return values.empty() || (values[a] == values[b] && values[a] == values[c]);
    };
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (!same(mesh.normals, a, b, c) || !same(mesh.colours, a, b, c)) return false;
    }
    return true;
}

Bounds ComputeBounds(const MeshData& mesh) {
    if (mesh.positions.empty()) return {};
    // Starting from a real vertex, not zero, keeps the origin out of the box of a mesh that lies
    // away from it.
    Bounds b{mesh.positions.front(), mesh.positions.front()};
    for (const glm::vec3& p : mesh.positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

Bounds TransformBounds(const Bounds& local, const glm::mat4& model) {
    Bounds out;
    // The bits of i pick the corner: 5 takes max x, min y, max z. A rotation can make any corner
    // the extreme one, so all eight are transformed.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner{(i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y,
                               (i & 4) ? local.max.z : local.min.z};
        const glm::vec3 p = glm::vec3(model * glm::vec4(corner, 1.0f));
        if (i == 0) out = {p, p};
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

}  // namespace eng
