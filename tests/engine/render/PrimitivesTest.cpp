// Generated primitive meshes: counts, unit normals that point out, consistent winding, bounds.
#include "engine/render/Primitives.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

using namespace eng;

namespace {

// One row of expectations: the exact vertex count, the index count (three to a triangle) and the
// axis-aligned box the mesh has to fill.
struct ShapeCase {
    PrimitiveShape shape;
    size_t vertices;
    size_t indices;
    Bounds bounds;
};

}  // namespace

TEST(Primitives, EachShapeHasItsCountsBoundsAndOutwardFaces) {
    // A lathed row holds kRound + 1 = 21 vertices for its 20 segments, and a band between two rows
    // takes two triangles a segment. The sphere's 12 rings thus give 13 * 21 = 273 vertices and 12
    // * 20 * 6 = 1440 indices. The cylinder has two such rows plus two caps of 22 vertices and 20
    // triangles: 86 vertices, 240 indices.
    constexpr size_t kRound = 20;  // segments around y; rings: sphere 12, capsule 6 a cap
    const ShapeCase cases[] = {
        {PrimitiveShape::Box, 24, 36, {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}},
        {PrimitiveShape::Sphere, 13 * (kRound + 1), 12 * kRound * 6, {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}},
        {PrimitiveShape::Capsule, 14 * (kRound + 1), 13 * kRound * 6, {{-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}}},
        {PrimitiveShape::Cylinder,
         2 * (kRound + 1) + 2 * (kRound + 2),
         kRound * 6 + 2 * kRound * 3,
         {{-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}}},
        {PrimitiveShape::Plane, 121, 600, {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}}},
        {PrimitiveShape::Quad, 4, 6, {{-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(PrimitiveName(c.shape));
        const MeshData mesh = MakePrimitive(c.shape);
        // The loops below index normals, uvs and colours by vertex number, so a wrong count must
        // stop here. An ASSERT ends the whole test, including the shapes still to come.
        ASSERT_EQ(mesh.VertexCount(), c.vertices);
        ASSERT_EQ(mesh.indices.size(), c.indices);
        ASSERT_EQ(mesh.normals.size(), c.vertices);
        ASSERT_EQ(mesh.uvs.size(), c.vertices);
        ASSERT_EQ(mesh.colours.size(), c.vertices);
        const Bounds b = ComputeBounds(mesh);
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(b.min[a], c.bounds.min[a], 1e-5f) << "axis " << a;
            EXPECT_NEAR(b.max[a], c.bounds.max[a], 1e-5f) << "axis " << a;
        }
        const glm::vec3 centre = (b.min + b.max) * 0.5f;
        for (size_t i = 0; i < mesh.VertexCount(); ++i) {
            EXPECT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-4f) << "vertex " << i;
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(mesh.uvs[i], glm::vec2(0))) &&
                        glm::all(glm::lessThanEqual(mesh.uvs[i], glm::vec2(1))))
                << "vertex " << i;
            EXPECT_EQ(mesh.colours[i], glm::vec4(1.0f));
            // Flat shapes have no inside to point away from.
            if (c.shape != PrimitiveShape::Plane && c.shape != PrimitiveShape::Quad) {
                // A normal points out when it leans the same way as the line from the centre to
                // its vertex; the slightly negative limit absorbs rounding.
                EXPECT_GE(glm::dot(mesh.normals[i], mesh.positions[i] - centre), -1e-5f)
                    << "vertex " << i << " points in";
            }
        }
        size_t degenerate = 0;
        for (size_t t = 0; t < mesh.indices.size(); t += 3) {
            const uint32_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
            // Comes before the positions are read, since an index past the end would read outside
            // the array.
            ASSERT_LT(std::max({i0, i1, i2}), mesh.VertexCount());
            // The cross product of two edges takes its direction from the index order, so swapping
            // two indices flips it. Its length is twice the triangle's area, hence nearly zero for
            // a collapsed one.
            const glm::vec3 face =
                glm::cross(mesh.positions[i1] - mesh.positions[i0], mesh.positions[i2] - mesh.positions[i0]);
            if (glm::length(face) < 1e-7f) {
                ++degenerate;
                continue;
            }
            const glm::vec3 normal = mesh.normals[i0] + mesh.normals[i1] + mesh.normals[i2];
            EXPECT_GT(glm::dot(face, normal), 0.0f) << "triangle " << t / 3 << " winds inwards";
        }
        // Only the lathed poles may collapse.
        EXPECT_LE(degenerate, 2 * kRound) << "degenerate triangles";
    }
}

TEST(Primitives, QuadFacesMinusZAndPlaneFacesUp) {
    // The outward check above skips these two shapes, so their facing is pinned here.
    EXPECT_EQ(MakeQuad().normals[0], glm::vec3(0, 0, -1));
    EXPECT_EQ(MakePlane().normals[0], glm::vec3(0, 1, 0));
}

// Flat faces pick the per-vertex lighting program: a smooth mesh taken for flat would lose its
// shading, so round shapes and a triangle with two colours must not count.
TEST(Primitives, OnlyShapesWithOneNormalAndColourPerTriangleHaveFlatFaces) {
    const struct {
        PrimitiveShape shape;
        bool flat;
    } cases[] = {{PrimitiveShape::Box, true},     {PrimitiveShape::Plane, true},    {PrimitiveShape::Quad, true},
                 {PrimitiveShape::Sphere, false}, {PrimitiveShape::Capsule, false}, {PrimitiveShape::Cylinder, false}};
    for (const auto& c : cases) EXPECT_EQ(HasFlatFaces(MakePrimitive(c.shape)), c.flat) << PrimitiveName(c.shape);

    MeshData painted = MakePrimitive(PrimitiveShape::Quad);
    // Going through the index list makes sure the repainted vertex belongs to the first triangle.
    // The normals stay equal, so the colour alone must turn the answer to false.
    painted.colours[painted.indices[1]] = glm::vec4(1, 0, 0, 1);
    EXPECT_FALSE(HasFlatFaces(painted));
}

TEST(Primitives, NamesParseCaseInsensitivelyAndUnknownIsRefused) {
    PrimitiveShape shape = PrimitiveShape::Box;
    EXPECT_TRUE(ParsePrimitiveShape("Cylinder", shape));
    EXPECT_EQ(shape, PrimitiveShape::Cylinder);
    EXPECT_TRUE(ParsePrimitiveShape("quad", shape));
    EXPECT_EQ(shape, PrimitiveShape::Quad);
    EXPECT_FALSE(ParsePrimitiveShape("cube", shape));
    EXPECT_FALSE(ParsePrimitiveShape("", shape));
    // Both refusals leave the output alone: it still holds the quad from the last name that
    // parsed.
    EXPECT_EQ(shape, PrimitiveShape::Quad);
}

TEST(Primitives, WorldBoundsFollowTheTransform) {
    const Bounds local = ComputeBounds(MakeBox());
    glm::mat4 model = glm::translate(glm::mat4(1.0f), {2, 0, 0});
    // Each glm call multiplies on the right, so a point is scaled first, then turned, then moved.
    model = glm::rotate(model, glm::radians(45.0f), {0, 1, 0});
    model = glm::scale(model, {2, 1, 1});
    const Bounds world = TransformBounds(local, model);
    // Scaling makes the half extents 1 and 0.5 in x and z. At 45 degrees each adds its length
    // times sqrt(0.5) to x: 1.5 * 0.7071 = 1.0607, so x runs from about 0.939 to 3.061.
    const float half = (2.0f + 1.0f) * 0.5f * std::sqrt(0.5f);
    EXPECT_NEAR(world.min.x, 2.0f - half, 1e-5f);
    EXPECT_NEAR(world.max.x, 2.0f + half, 1e-5f);
    EXPECT_NEAR(world.max.y, 0.5f, 1e-5f);
    // The z reach is also 1.0607, so 0.9 is inside the world bounds although the turned box itself
    // does not reach that point.
    EXPECT_TRUE(world.Contains({2.0f, 0.0f, 0.9f}));
    EXPECT_FALSE(world.Contains({2.0f, 0.6f, 0.0f}));
    // A mesh without vertices gives zero bounds, not an inverted or infinite box.
    EXPECT_EQ(ComputeBounds(MeshData{}).max, glm::vec3(0.0f));
}
