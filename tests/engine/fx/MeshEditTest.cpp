// Blend shapes on a mesh renderer, and vertex colours painted on a plane fine enough for a brush.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
// Nothing runs until a test asks for a frame.
struct FxFixture : testkit::EngineFixture {
    FxFixture() : EngineFixture(false) {}
};

// Builds a cylinder with two shapes, Inflate at index 0 and Squash at index 1. At full weight
// Inflate leaves the scale at 1 and pushes each vertex 0.2 along its normal, while Squash halves
// the height and pushes nothing.
MeshRenderer* Tyre(const char* name = "Tyre") {
    GameObject* o = GameObject::Create(name);
    auto* m = o->AddComponent<MeshRenderer>();
    m->Shape = PrimitiveShape::Cylinder;
    m->BlendShapes = {{"Inflate", glm::vec3(1.0f), 0.2f}, {"Squash", glm::vec3(1.0f, 0.5f, 1.0f), 0.0f}};
    return m;
}
}  // namespace

TEST(BlendShapes, WeightsMoveEveryVertexByTheirShareOfTheFullShape) {
    struct Case {
        float inflate, squash;
    };
    // Weights are percentages and are not clamped: 120 pushes by 0.24 along the normal, and -20
    // pulls inwards by 0.04.
    const Case cases[] = {{0, 0}, {50, 0}, {100, 0}, {120, 0}, {0, 100}, {60, 100}, {-20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "inflate " << c.inflate << " squash " << c.squash);
        FxFixture f;
        MeshRenderer* tyre = Tyre();
        const MeshData& rest = SharedPrimitive(PrimitiveShape::Cylinder);
        EXPECT_EQ(tyre->BlendShapeCount(), 2);
        tyre->SetBlendShapeWeight(0, c.inflate);
        tyre->SetBlendShapeWeight(tyre->BlendShapeIndex("Squash"), c.squash);
        EXPECT_FLOAT_EQ(tyre->GetBlendShapeWeight(0), c.inflate);
        // Keeping only the largest error gives one failure for a bad case, not one for every
        // vertex.
        float worst = 0.0f;
        for (size_t i = 0; i < rest.positions.size(); ++i) {
            glm::vec3 want = rest.positions[i] + rest.normals[i] * 0.2f * (c.inflate / 100.0f);
            // Scaling y by 0.5 is an offset of -0.5 times the rest y. Both shapes are measured
            // from the rest position and then added, so at 60 and 100 together the squash does not
            // shrink the inflate push.
            want += rest.positions[i] * glm::vec3(0, -0.5f, 0) * (c.squash / 100.0f);
            worst = std::max(worst, glm::distance(tyre->Vertices()[i], want));
        }
        EXPECT_LT(worst, 1e-5f);
        EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
    }
}

TEST(BlendShapes, TheAssetStaysAndCodeShapesEditsAndTheAnimatorAllWork) {
    FxFixture f;
    MeshRenderer* tyre = Tyre();
    // A copy, not a reference, so the comparison below would notice a write to the shared mesh.
    const std::vector<glm::vec3> rest = SharedPrimitive(PrimitiveShape::Cylinder).positions;
    tyre->SetBlendShapeWeight(0, 100);
    EXPECT_TRUE(tyre->HasOwnMesh());
    EXPECT_EQ(SharedPrimitive(PrimitiveShape::Cylinder).positions, rest) << "the shared mesh never changes";
    const uint64_t version = tyre->Version();
    tyre->SetBlendShapeWeight(0, 100);
    EXPECT_EQ(tyre->Version(), version) << "the same weight again is no edit";

    // A shape from code: lift every vertex by 1 at full weight.
    const int lift = tyre->AddBlendShape("Lift", std::vector<glm::vec3>(tyre->VertexCount(), glm::vec3(0, 1, 0)));
    // Tyre already holds shapes 0 and 1, so the new one is appended at 2.
    EXPECT_EQ(lift, 2);
    // Inflate goes back to 0 first, so the height checked below comes from Lift alone: half of 1
    // at weight 50.
    tyre->SetBlendShapeWeight(0, 0);
    tyre->SetBlendShapeWeight(lift, 50);
    EXPECT_NEAR(tyre->Vertices()[0].y, rest[0].y + 0.5f, 1e-5f);

    // Moving the vertices makes a new rest shape; the weights apply on top.
    std::vector<glm::vec3> moved = rest;
    for (glm::vec3& p : moved) p.x += 3.0f;
    ASSERT_TRUE(tyre->SetVertices(moved));
    // The vertices passed in carry no blending, and Lift is still at 50. The result is therefore 3
    // to the side from the new rest shape and 0.5 up from the weight.
    EXPECT_NEAR(tyre->Vertices()[0].x, rest[0].x + 3.0f, 1e-5f);
    EXPECT_NEAR(tyre->Vertices()[0].y, rest[0].y + 0.5f, 1e-5f);

    // The animator beside the mesh hands its weights on.
    auto* animator = tyre->Owner().AddComponent<Animator>();
    animator->SetBlendShapeWeight(lift, 0);
    // With Lift at 0 the vertex falls back to its rest height, which shows that the animator's
    // call reached the mesh.
    EXPECT_NEAR(tyre->Vertices()[0].y, rest[0].y, 1e-5f);
    EXPECT_FLOAT_EQ(animator->BlendShapeWeight(lift), 0.0f);

    // Three refusals follow: an index past the three shapes, a weight that is not a number, and a
    // shape with one offset for a whole cylinder. Clearing first makes the count cover just these.
    Log::Clear();
    tyre->SetBlendShapeWeight(7, 10);
    tyre->SetBlendShapeWeight(0, NAN);
    EXPECT_EQ(tyre->AddBlendShape("Short", {glm::vec3(1)}), -1);
    EXPECT_EQ(Log::Count(LogLevel::Error), 3u) << "each refusal one line";
    EXPECT_EQ(tyre->BlendShapeIndex("None"), -1);
}

// A brush pass as the scrub levels make it: every other frame, the vertices inside a box brighten.
TEST(VertexColours, APlaneOfManyCellsIsPaintedVertexByVertex) {
    struct Case {
        int cells;
        size_t vertices;
    };
    // A plane of n cells a side has n + 1 vertices a side, so 64 cells give 65 x 65. Zero cells
    // give the plain plane of 121, which is 11 x 11.
    const Case cases[] = {{0, 121}, {64, 65 * 65}, {200, 201 * 201}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        FxFixture f;
        GameObject* wall = GameObject::Create("Wall");
        auto* mesh = wall->AddComponent<MeshRenderer>();
        mesh->Shape = PrimitiveShape::Plane;
        mesh->Cells = c.cells;
        f.engine.Frame(1.0 / 60);
        ASSERT_EQ(mesh->VertexCount(), c.vertices);
        wall->SetPosition({0, 0, 3});
        const Bounds brush{{-1, -1, 2}, {1, 1, 4}};  // a 2x2 patch of the 10x10 plane
        const glm::mat4 toWorld = wall->LocalToWorld();
        // The plane is white by default, so it is painted black first to give the brush something
        // to brighten.
        std::vector<glm::vec4> colours(mesh->VertexCount(), glm::vec4(0, 0, 0, 1));
        mesh->SetColours(colours);
        // Four passes of 0.25 bring a brushed vertex to exactly 1, since 0.25 has an exact binary
        // form. The colours are read back on each pass, so the sum also proves that the previous
        // write was kept.
        for (int frame = 0; frame < 4; ++frame) {
            colours = mesh->Colours();
            const std::vector<glm::vec3> positions = mesh->Vertices();
            for (size_t i = 0; i < positions.size(); ++i) {
                // The brush is in world space and the vertices are local, so each vertex is
                // transformed before the test. Without that the wall's offset of 3 along z would
                // be ignored.
                if (brush.Contains(glm::vec3(toWorld * glm::vec4(positions[i], 1.0f))) && colours[i].r < 1.0f)
                    colours[i] += glm::vec4(0.25f, 0.25f, 0.25f, 0.0f);
            }
            ASSERT_TRUE(mesh->SetColours(colours));
        }
        size_t done = 0;
        for (const glm::vec4& col : mesh->Colours()) done += col.r > 0.9f ? 1 : 0;
        const double share = static_cast<double>(done) / static_cast<double>(mesh->VertexCount());
        // The patch is 2 x 2 of 10 x 10, or 0.04. On the coarse plane the vertices are 1 unit
        // apart, so up to 3 x 3 of 121 can fall inside, about 0.074; hence the wide tolerance
        // there. With 64 cells it is 13 x 13 of 4225, which is 0.04.
        EXPECT_NEAR(share, 0.04, c.cells == 0 ? 0.04 : 0.005) << "about 4 of the plane's 100 square units";
        const auto& shared = SharedPrimitive(PrimitiveShape::Plane).colours;
        EXPECT_TRUE(std::all_of(shared.begin(), shared.end(), [](const glm::vec4& v) { return v == glm::vec4(1.0f); }))
            << "the shared plane stays white";
    }
    FxFixture f;
    auto* odd = GameObject::Create("Huge")->AddComponent<MeshRenderer>();
    odd->Shape = PrimitiveShape::Plane;
    // Too many cells are refused with a single error, and the renderer falls back to the plain
    // plane of 121 vertices.
    odd->Cells = 100000;
    f.engine.Frame(1.0 / 60);
    EXPECT_EQ(odd->VertexCount(), 121u);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1u);
}
