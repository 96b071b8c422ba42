// Bounds of mesh data, local and under a transform.
#include "engine/render/MeshData.h"

namespace eng {

Bounds ComputeBounds(const MeshData& mesh) {
    if (mesh.positions.empty()) return {};
    Bounds b{mesh.positions.front(), mesh.positions.front()};
    for (const glm::vec3& p : mesh.positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

Bounds TransformBounds(const Bounds& local, const glm::mat4& model) {
    Bounds out;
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
