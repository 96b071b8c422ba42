/*
 * Exercises the drawable components through their data alone: mesh edits, world bounds, material
 * swaps, fields found by name, and the world positions of lines and labels. A mesh renderer reads
 * a shared primitive until its first write gives it a copy, and the tests follow that copy through
 * edits, refusals, a reset and a change of shape. Tests that create objects build the fixture
 * first. No test here runs a frame, so every result has to be right as soon as a field or
 * transform is set.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/WorldLabel.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
// Nothing runs until a test asks for a frame.
struct FxFixture : testkit::EngineFixture {
    FxFixture() : EngineFixture(false) {}
};
}  // namespace

// Compares two renderers of the default shape, so that a write leaking into the shared box would
// show up in the second one.
TEST(MeshRenderer, EditsGoToThisObjectsCopyNeverToTheSharedPrimitive) {
    FxFixture f;
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    const MeshData& shared = SharedPrimitive(PrimitiveShape::Box);
    // Held by value, while `shared` is a reference to the live primitive; the two are compared
    // after the edits.
    const std::vector<glm::vec3> before = shared.positions;
    EXPECT_FALSE(a->HasOwnMesh());
    // Compares addresses, not contents: before a write the renderer returns the shared object
    // itself.
    EXPECT_EQ(&a->Mesh(), &shared) << "reads share the primitive until a write";

    std::vector<glm::vec4> red(a->VertexCount(), glm::vec4(1, 0, 0, 1));
    ASSERT_TRUE(a->SetColours(red));
    std::vector<glm::vec3> moved = a->Vertices();
    for (glm::vec3& p : moved) p *= 2.0f;
    ASSERT_TRUE(a->SetVertices(moved));

    EXPECT_TRUE(a->HasOwnMesh());
    // One step for the colours and one for the vertices. Taking the private copy does not count as
    // an edit of its own.
    EXPECT_EQ(a->Version(), 2u);
    EXPECT_EQ(a->Colours(), red);
    EXPECT_EQ(a->Vertices(), moved);
    EXPECT_EQ(shared.positions, before);
    EXPECT_EQ(b->Vertices(), before) << "another renderer of the same shape is untouched";
    // Reading colours gives one entry for each vertex even when none were set, so callers can edit
    // the list and hand it straight back.
    EXPECT_EQ(b->Colours(), std::vector<glm::vec4>(b->VertexCount(), glm::vec4(1.0f))) << "white where none are set";

    EXPECT_FALSE(a->SetColours({glm::vec4(1)})) << "one colour for 24 vertices";
    // An empty list is refused like any other wrong length; it is not a way to clear the mesh.
    EXPECT_FALSE(a->SetVertices({}));
    EXPECT_TRUE(Log::Contains("SetColours got 1 colours for 24 vertices"));
    EXPECT_EQ(a->Version(), 2u) << "a refused write is no edit";

    a->ResetMesh();
    EXPECT_FALSE(a->HasOwnMesh());
    // A reset changes what is drawn, so the version moves on from 2 to 3 and does not return to 0.
    // Code that compares versions would otherwise miss it.
    EXPECT_EQ(a->Version(), 3u);
}

TEST(MeshRenderer, WorldBoundsFollowTheTransformAndTheEditedMesh) {
    FxFixture f;
    GameObject* o = GameObject::Create("Desk");
    o->SetPosition({1, 0, 0});
    // The box is 1 unit wide about its centre, so a scale of 2 at x = 1 spans 0 to 2, while y and
    // z stay within half a unit. The two points tested below lie 0.1 either side of the face at x
    // = 2.
    o->SetLocalScale({2, 1, 1});
    auto* r = o->AddComponent<MeshRenderer>();
    Bounds w = r->WorldBounds();
    EXPECT_NEAR(w.min.x, 0.0f, 1e-5f);
    EXPECT_NEAR(w.max.x, 2.0f, 1e-5f);
    EXPECT_NEAR(w.min.y, -0.5f, 1e-5f);
    EXPECT_NEAR(w.max.z, 0.5f, 1e-5f);
    EXPECT_TRUE(r->ContainsPoint({1.9f, 0.4f, 0}));
    EXPECT_FALSE(r->ContainsPoint({2.1f, 0, 0}));

    o->SetEuler({0, 90, 0});  // the long side now lies along z
    w = r->WorldBounds();
    // The quarter turn swaps the extents: 2 along z and 1 along x.
    EXPECT_NEAR(w.max.z - w.min.z, 2.0f, 1e-4f);
    EXPECT_NEAR(w.max.x - w.min.x, 1.0f, 1e-4f);

    std::vector<glm::vec3> v = r->Vertices();
    for (glm::vec3& p : v) p.y += 3.0f;
    r->SetVertices(v);
    // Vertices are local, but the y scale is 1 and the turn is about y, so a lift of 3 moves the
    // bottom from -0.5 to 2.5.
    EXPECT_NEAR(r->WorldBounds().min.y, 2.5f, 1e-5f) << "bounds see the edit";
    // Assigning the field is enough to drop the edited copy. The sphere's top is then at 0.5, with
    // nothing left of the lift.
    r->Shape = PrimitiveShape::Sphere;
    EXPECT_FALSE(r->HasOwnMesh()) << "a new shape drops the old copy";
    EXPECT_NEAR(r->WorldBounds().max.y, 0.5f, 1e-4f);
}

TEST(MeshRenderer, MaterialsSwapCopyTheirTextureAndKeepNamedFloats) {
    FxFixture f;
    auto* r = GameObject::Create("Laptop")->AddComponent<MeshRenderer>();
    // Set before the swap on purpose, so the check after SetMaterial can show that it is gone.
    r->SetFloat("_OutlineWidth", 0.02f);
    Material coffee;
    coffee.Name = "CoffeeDress";
    coffee.Colour = {0.4f, 0.2f, 0.1f, 0.5f};
    coffee.MainTexture = "Textures/dress";
    coffee.MainTextureOffset = {0.5f, 0};
    r->SetMaterial(coffee);
    EXPECT_EQ(r->Colour, coffee.Colour);
    EXPECT_EQ(r->Texture, "Textures/dress");
    EXPECT_EQ(r->TextureOffset, glm::vec2(0.5f, 0));
    EXPECT_FALSE(r->HasFloat("_OutlineWidth")) << "a swap brings the new material's properties";
    EXPECT_EQ(r->GetMaterial().Name, "CoffeeDress");

    Material screen;
    screen.MainTexture = "Textures/screen";
    // Black differs from the colour in place, so copying the whole material would be noticed.
    screen.Colour = Color::Black();
    r->CopyMainTexture(screen);
    EXPECT_EQ(r->Texture, "Textures/screen");
    EXPECT_EQ(r->Colour, coffee.Colour) << "only the texture is copied";
    r->SetFloat("_OutlineWidth", 0.05f);
    EXPECT_FLOAT_EQ(r->GetFloat("_OutlineWidth"), 0.05f);
    // The second argument is the value returned when the name is not set.
    EXPECT_FLOAT_EQ(r->GetFloat("_Missing", 7.0f), 7.0f);
}

// Content files refer to fields by these names, so renaming one in the code has to fail here.
TEST(Fx, ContentSetsEveryFieldByName) {
    const struct {
        const ClassInfo& cls;
        std::vector<const char*> fields;
    } classes[] = {
        {MeshRenderer::StaticClass(), {"Shape", "Colour", "Texture", "TextureOffset", "Lit", "SortOrder"}},
        {WorldLabel::StaticClass(), {"Text", "Height", "Colour", "Offset"}},
        {SpriteRenderer::StaticClass(), {"Sprite", "Colour", "SortingOrder"}},
        {LineRenderer::StaticClass(), {"Positions", "Width", "Colour", "UseWorldSpace", "CapVertices"}},
        {ParticleSystem::StaticClass(),
         {"PlayOnAwake", "Looping", "Duration", "EmissionEnabled", "Rate", "Lifetime", "StartSpeed", "StartSize",
          "StartColour", "GravityModifier"}},
    };
    for (const auto& c : classes) {
        // The class must also be registered under its own name, not just reachable through
        // StaticClass.
        ASSERT_NE(ClassRegistry::Find(c.cls.name), nullptr) << c.cls.name;
        for (const char* field : c.fields) EXPECT_NE(c.cls.FindField(field), nullptr) << c.cls.name << "." << field;
    }
    const EnumInfo* shapes = EnumRegistry::Find(typeid(PrimitiveShape));
    ASSERT_NE(shapes, nullptr);
    EXPECT_EQ(shapes->ValueOf("box"), static_cast<int>(PrimitiveShape::Box));
    EXPECT_EQ(shapes->ValueOf("quad"), static_cast<int>(PrimitiveShape::Quad));
    EXPECT_EQ(shapes->ValueOf("capsule"), static_cast<int>(PrimitiveShape::Capsule));
    // An unknown name gives an empty result and not a number, so it cannot be mistaken for a real
    // shape.
    EXPECT_FALSE(shapes->ValueOf("cube"));
}

TEST(Fx, LinesAndLabelsGiveWorldPositions) {
    FxFixture f;
    GameObject* o = GameObject::Create("Pointer");
    o->SetPosition({0, 1, 0});
    o->SetLocalScale({2, 2, 2});
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    // Only the second point is set; the first stays at the origin.
    line->SetPosition(1, {0, 0, 1});
    line->UseWorldSpace = false;
    std::vector<glm::vec3> points = line->WorldPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], glm::vec3(0, 1, 0));
    // The local point is scaled by 2 and then moved by the object's position: z goes from 1 to 2,
    // and y from 0 to 1. In world space, below, the stored point comes back as it is.
    EXPECT_EQ(points[1], glm::vec3(0, 1, 2));
    line->UseWorldSpace = true;
    EXPECT_EQ(line->WorldPoints()[1], glm::vec3(0, 0, 1));
    // Setting a position past the end is logged and ignored. The line grows only through
    // SetPositionCount.
    line->SetPosition(2, {1, 1, 1});
    EXPECT_TRUE(Log::Contains("position 2 is outside 0..1"));
    EXPECT_EQ(line->PositionCount(), 2);

    auto* label = o->AddComponent<WorldLabel>();
    label->Offset = {0, 0.5f, 0};
    o->SetEuler({0, 0, 180});  // upside down: the caption still sits above
    // The offset is added to the position in world axes: 1 + 0.5 = 1.5. Applying the object's
    // scale would give 2, and its half turn would put the label below the object.
    EXPECT_EQ(label->WorldPosition(), glm::vec3(0, 1.5f, 0));
}
