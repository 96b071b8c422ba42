/*
 * Loads one asset that fills a component with fields of many kinds, then compares them with the
 * values the asset is expected to give. The fixture sets the content root and empties the log and
 * journal; a World object is made before the load because one reference points into the scene. The
 * journal then shows the order of Awake and Start, and a second test loads the asset twice to see
 * that a copy's references stay within it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/fx/MeshRenderer.h"
#include "engine/fx/WorldLabel.h"
#include "tests/engine/scene/SceneFixture.h"

using namespace eng;
using namespace scenetest;

namespace {
// q and -q are the same rotation, so the sign of the dot product is dropped. For unit quaternions
// 0.9999 allows a difference of about 1.6 degrees.
bool Near(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.9999f; }
}  // namespace

TEST(SceneLoader, SetsEveryFieldKindAndWakesTheAssetInsideTheCall) {
    SceneFixture f;
    GameObject* world = SceneFixture::MakeWorld();
    GameObject* parent = GameObject::Create("Parent");
    GameObject* root = SceneLoader::Instantiate("Levels/Everything", parent);
    ASSERT_NE(root, nullptr) << (Log::Entries().empty() ? "" : Log::Entries().back().text);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);

    EXPECT_EQ(root->Parent(), parent);
    EXPECT_EQ(root->Name(), "Everything");
    EXPECT_EQ(root->Tag(), "Level");
    EXPECT_EQ(root->Layer(), 5) << "\"UI\" by name";
    EXPECT_EQ(root->LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(root->LocalEuler().y, 90.0f, 1e-3f);
    EXPECT_EQ(root->LocalScale(), glm::vec3(2, 2, 2));

    auto* k = Get<AllKinds>(root);
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->Flag);
    EXPECT_EQ(k->Count, 7);
    EXPECT_EQ(k->Small, -3);
    EXPECT_FLOAT_EQ(k->Ratio, 0.25f);
    EXPECT_DOUBLE_EQ(k->Precise, 0.125);
    EXPECT_EQ(k->Word, "every");
    EXPECT_EQ(k->V2, glm::vec2(1, 2));
    EXPECT_EQ(k->V3, glm::vec3(1, 2, 3));
    EXPECT_EQ(k->V4, glm::vec4(1, 2, 3, 4));
    EXPECT_TRUE(Near(k->Turn, EulerToQuat({0, 90, 0}))) << "three numbers are Euler degrees";
    // A turn of 90 degrees about z is 0, 0, 0.7071, 0.7071 in the order x, y, z, w; glm's own
    // constructor takes w first, unlike content.
    EXPECT_TRUE(Near(k->TurnQ, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)))) << "four are x, y, z, w";
    EXPECT_EQ(k->Tint, Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(k->TintA, Color(1, 128 / 255.0f, 0, 128 / 255.0f));
    EXPECT_EQ(k->TintList, Color(0.5f, 0.25f, 0.125f, 1));
    EXPECT_EQ(k->Mode, Pace::Fast);
    EXPECT_EQ(k->ModeNumber, Pace::Slow);

    GameObject* cup = root->Find("Props/Cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(k->Self.Get(), root);
    EXPECT_EQ(k->Child.Get(), cup);
    EXPECT_EQ(k->Cup.Get(), cup->GetComponent<Holder>()) << "a component reference takes the object's component";
    EXPECT_EQ(k->SceneThing.Get(), world->Find("Sun")) << "\"/World/Sun\" is in the scene";
    ASSERT_NE(k->Noise, nullptr);
    EXPECT_EQ(k->Noise->Path(), "Sounds/Ping");
    EXPECT_EQ(k->Numbers, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(k->Points.size(), 3u);
    EXPECT_EQ(k->Points[0].Get(), cup);
    // An empty entry keeps its place in the list, so the third one is still at index 2.
    EXPECT_TRUE(k->Points[1].IsNull());
    EXPECT_EQ(k->Points[2].Get(), root->Find("Props"));

    EXPECT_EQ(k->Inside.Label, "default") << "a record keeps what content leaves out";
    EXPECT_FLOAT_EQ(k->Inside.Weight, 2.5f);
    EXPECT_EQ(k->Inside.Where.Get(), root->Find("Props"));
    ASSERT_EQ(k->Inside.Rows.size(), 1u);
    EXPECT_EQ(k->Inside.Rows[0].Tags, (std::vector<std::string>{"x", "y"}));
    ASSERT_EQ(k->Many.size(), 2u);
    EXPECT_EQ(k->Many[0].Label, "first");
    ASSERT_EQ(k->Many[1].Rows.size(), 2u);
    EXPECT_EQ(k->Many[1].Rows[1].Tags, (std::vector<std::string>{"z"}));
    EXPECT_EQ(k->OnDone.Target.Get(), root);
    EXPECT_EQ(k->OnDone.Method, "Done");

    // Looks and flags of the child.
    EXPECT_FALSE(root->Find("Props")->ActiveSelf());
    // Props is inactive, yet Find and GetComponent still reach the cup below it.
    auto* mesh = cup->GetComponent<MeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Shape, PrimitiveShape::Cylinder);
    EXPECT_EQ(mesh->Colour, Color(0xf4 / 255.0f, 0xe3 / 255.0f, 0xb0 / 255.0f, 1));
    EXPECT_EQ(mesh->Texture, "Textures/Cup");
    ASSERT_NE(cup->GetComponent<WorldLabel>(), nullptr);
    EXPECT_EQ(cup->GetComponent<WorldLabel>()->Text, "cup");
    EXPECT_FALSE(cup->GetComponent<Holder>()->Enabled());

    // The creation step ran inside the call, with the references already set; the start waits.
    EXPECT_TRUE(k->ChildSetAtAwake);
    // The entry begins with Word, so "every.Awake" also proves that this field was filled before
    // Awake ran; an unset Word would give ".Awake".
    EXPECT_EQ(Journal(), (std::vector<std::string>{"every.Awake"}));
    f.engine.Frame(1.0 / 60);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"every.Awake", "every.Start"}));
}

TEST(SceneLoader, EachLoadMakesItsOwnTree) {
    SceneFixture f;
    SceneFixture::MakeWorld();
    GameObject* a = SceneLoader::Instantiate("Levels/Everything");
    GameObject* b = SceneLoader::Instantiate("Levels/Everything");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // A reference resolved against the first copy would still pass a null check, so it is compared
    // with the cup found under b.
    EXPECT_EQ(Get<AllKinds>(b)->Child.Get(), b->Find("Props/Cup")) << "references point into their own copy";
}
