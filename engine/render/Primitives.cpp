// Primitive mesh generators. Round shapes are lathed from a profile of rings around y, with a
// duplicated seam column so uvs wrap cleanly; poles keep degenerate triangles for a regular grid.
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace eng {

namespace {

// Builds the primitive meshes from a few shared steps. Sphere, capsule and cylinder describe their
// outline as ProfileRow entries from top to bottom, which Lathe sweeps around y into a grid; the
// cylinder then adds two caps, while box, plane and quad place their vertices directly. Vertices
// all go through AddVertex, and index lists are wound so that cross(b - a, c - a) points out of
// the surface. Rows given in the opposite order would turn a lathed shape inside out.
struct ProfileRow {
    float y;
    float radius;
    glm::vec2 normal;  // (radial, y)
    float v;
};

// Pushes to all four arrays at once, so they stay equally long and one index serves them all.
void AddVertex(MeshData& mesh, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    mesh.positions.push_back(p);
    mesh.normals.push_back(n);
    mesh.uvs.push_back(uv);
    mesh.colours.emplace_back(1.0f);
}

// Rows go from top to bottom.
void Lathe(MeshData& mesh, const std::vector<ProfileRow>& rows, int segments) {
    // Indices are offset by the vertices already present, so a part can be added to a mesh that
    // has others.
    const uint32_t base = static_cast<uint32_t>(mesh.positions.size());
    // One more column than segments: the last repeats the first one's position but has u = 1
    // instead of 0.
    const uint32_t columns = static_cast<uint32_t>(segments + 1);
    for (const ProfileRow& row : rows) {
        for (int j = 0; j <= segments; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(segments);
            const float phi = u * glm::two_pi<float>();
            const float c = std::cos(phi), s = std::sin(phi);
            AddVertex(mesh, {row.radius * c, row.y, row.radius * s},
                      glm::normalize(glm::vec3(row.normal.x * c, row.normal.y, row.normal.x * s)), {u, row.v});
        }
    }
    // Adding 1 to i, rather than subtracting from the unsigned size, keeps an empty row list from
    // wrapping around.
    for (uint32_t i = 0; i + 1 < rows.size(); ++i) {
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
            // Here b lies below a, and d is the next column. With 20 segments a row has 21
            // vertices, so the first cell has a = 0, b = 21, c = 22, d = 1.
            const uint32_t a = base + i * columns + j, b = a + columns, c = b + 1, d = a + 1;
            mesh.indices.insert(mesh.indices.end(), {a, c, b, a, d, c});
        }
    }
}

void AddCap(MeshData& mesh, float y, bool top, int segments) {
    const glm::vec3 normal{0.0f, top ? 1.0f : -1.0f, 0.0f};
    const uint32_t centre = static_cast<uint32_t>(mesh.positions.size());
    // The cap has its own centre and rim instead of reusing the side's vertices, because its
    // normals point along y and the edge must stay sharp.
    AddVertex(mesh, {0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    for (int j = 0; j <= segments; ++j) {
        const float phi = static_cast<float>(j) / static_cast<float>(segments) * glm::two_pi<float>();
        const float c = std::cos(phi), s = std::sin(phi);
        AddVertex(mesh, {0.5f * c, y, 0.5f * s}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
        const uint32_t p = centre + 1 + j, q = p + 1;
        // Angles run from +x towards +z, so centre, q, p faces up; the bottom needs the reverse to
        // face down.
        if (top)
            mesh.indices.insert(mesh.indices.end(), {centre, q, p});
        else
            mesh.indices.insert(mesh.indices.end(), {centre, p, q});
    }
}

// Rings of a hemisphere of radius 0.5 centred at centreY, from angle a0 to a1 measured from +y.
void AddHemisphereRows(std::vector<ProfileRow>& rows, float centreY, float a0, float a1, int rings, float totalHeight) {
    // Produces rings + 1 rows, both end angles included; rings must be at least 1 because it is a
    // divisor.
    for (int i = 0; i <= rings; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(rings);
        const float y = centreY + 0.5f * std::cos(a);
        // Maps height to v for a shape centred on y = 0: in a capsule of height 2, y = 1 gives 1,
        // y = 0.5 gives 0.75 and y = -1 gives 0.
        rows.push_back({y, 0.5f * std::sin(a), {std::sin(a), std::cos(a)}, y / totalHeight + 0.5f});
    }
}

}  // namespace

MeshData MakeBox() {
    MeshData mesh;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // The helper axis must not be parallel to n, or the cross product would vanish; y serves
        // for the side faces and z for top and bottom.
        const glm::vec3 v = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        const glm::vec3 u = glm::cross(v, n);  // so that cross(u, v) == n
        const uint32_t base = static_cast<uint32_t>(mesh.positions.size());
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        // For n = +x, u is -z and v is +y, so corner (-1, -1) lands at (0.5, -0.5, 0.5) with uv
        // (0, 0). Each face has its own four vertices, which keeps its normal flat.
        for (const glm::vec2& c : corners) AddVertex(mesh, 0.5f * (n + c.x * u + c.y * v), n, c * 0.5f + 0.5f);
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

MeshData MakeSphere(int segments, int rings) {
    segments = std::max(segments, 3);
    // A single ring would leave just the two poles, both of radius 0, and no surface.
    rings = std::max(rings, 2);
    std::vector<ProfileRow> rows;
    AddHemisphereRows(rows, 0.0f, 0.0f, glm::pi<float>(), rings, 1.0f);
    MeshData mesh;
    Lathe(mesh, rows, segments);
    return mesh;
}

MeshData MakeCapsule(int segments, int ringsPerCap) {
    segments = std::max(segments, 3);
    ringsPerCap = std::max(ringsPerCap, 1);
    std::vector<ProfileRow> rows;
    // Each half ends in its own equator row, at y = 0.5 and y = -0.5 with equal radius. Lathe
    // joins these neighbouring rows like any others, and that band is the straight wall.
    AddHemisphereRows(rows, 0.5f, 0.0f, glm::half_pi<float>(), ringsPerCap, 2.0f);
    AddHemisphereRows(rows, -0.5f, glm::half_pi<float>(), glm::pi<float>(), ringsPerCap, 2.0f);
    MeshData mesh;
    Lathe(mesh, rows, segments);
    return mesh;
}

MeshData MakeCylinder(int segments) {
    segments = std::max(segments, 3);
    MeshData mesh;
    // Two rows are enough for the wall: both normals are purely radial, so shading doesn't bend
    // towards the caps.
    Lathe(mesh, {{1.0f, 0.5f, {1.0f, 0.0f}, 1.0f}, {-1.0f, 0.5f, {1.0f, 0.0f}, 0.0f}}, segments);
    AddCap(mesh, 1.0f, true, segments);
    AddCap(mesh, -1.0f, false, segments);
    return mesh;
}

MeshData MakePlane(int cells) {
    cells = std::max(cells, 1);
    MeshData mesh;
    // Vertices per row, one more than the cells: the default 10 cells give 11 * 11 = 121 vertices
    // and 200 triangles.
    const uint32_t columns = static_cast<uint32_t>(cells + 1);
    for (int i = 0; i <= cells; ++i) {
        for (int j = 0; j <= cells; ++j) {
            const glm::vec2 uv{static_cast<float>(j) / cells, static_cast<float>(i) / cells};
            AddVertex(mesh, {(uv.x - 0.5f) * 10.0f, 0.0f, (uv.y - 0.5f) * 10.0f}, {0, 1, 0}, uv);
        }
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
        for (uint32_t j = 0; j < static_cast<uint32_t>(cells); ++j) {
            // b is the neighbour along +x and d along +z, so a, c, b winds to face +y.
            const uint32_t a = i * columns + j, b = a + 1, c = a + columns + 1, d = a + columns;
            mesh.indices.insert(mesh.indices.end(), {a, c, b, a, d, c});
        }
    }
    return mesh;
}

MeshData MakeQuad() {
    MeshData mesh;
    const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const glm::vec2& c : corners) AddVertex(mesh, {c.x - 0.5f, c.y - 0.5f, 0.0f}, {0, 0, -1}, c);
    // Corners run anticlockwise in x and y, which would face +z; swapping the last two of each
    // triangle turns the quad to -z.
    mesh.indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

MeshData MakePrimitive(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box: return MakeBox();
        case PrimitiveShape::Sphere: return MakeSphere();
        case PrimitiveShape::Capsule: return MakeCapsule();
        case PrimitiveShape::Cylinder: return MakeCylinder();
        case PrimitiveShape::Plane: return MakePlane();
        case PrimitiveShape::Quad: return MakeQuad();
    }
    // Reached only by a value outside the enum, for instance one cast from an integer.
    return MakeBox();
}

const char* PrimitiveName(PrimitiveShape shape) {
    // Must follow the enum's order, as the shape's value is the index, and stay lower-case,
    // because ParsePrimitiveShape lowers only the caller's text.
    static const char* const kNames[kPrimitiveShapeCount] = {"box", "sphere", "capsule", "cylinder", "plane", "quad"};
    return kNames[static_cast<int>(shape)];
}

bool ParsePrimitiveShape(std::string_view name, PrimitiveShape& shape) {
    for (int i = 0; i < kPrimitiveShapeCount; ++i) {
        const std::string_view candidate = PrimitiveName(static_cast<PrimitiveShape>(i));
        // Sizes are compared first because std::equal reads as many characters from candidate as
        // name has. On a failed search shape keeps its old value.
        if (candidate.size() == name.size() &&
            std::equal(name.begin(), name.end(), candidate.begin(),
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
            shape = static_cast<PrimitiveShape>(i);
            return true;
        }
    }
    return false;
}

}  // namespace eng
