// Vertex data of a mesh on the CPU side: what primitives are generated into and what a per-object
// mesh copy edits before it is uploaded again. Limits: one index list of triangles; missing
// normals, uvs or colours are filled with defaults on upload (up, 0, white).
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace eng {

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colours;  // RGBA, 0..1
    std::vector<uint32_t> indices;   // triangles; cross(b - a, c - a) points out of the surface

    size_t VertexCount() const { return positions.size(); }
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool Contains(glm::vec3 p) const {
        return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
    }
};

// True when each triangle's three corners share one normal and one colour (missing ones are the
// same everywhere): its lighting is then the same at every pixel and can be worked out per vertex.
bool HasFlatFaces(const MeshData& mesh);
// The box around the positions (zero at the origin for an empty mesh).
Bounds ComputeBounds(const MeshData& mesh);
// The world box of a mesh's local bounds under a transform.
Bounds TransformBounds(const Bounds& local, const glm::mat4& model);

}  // namespace eng
