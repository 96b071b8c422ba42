// Outlines: the fields reach the fill material through the update flag, the fill material is what
// is drawn, and an outline covers the renderers of its object and of those below it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/fx/Material.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/Outline.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
// Nothing runs until a test asks for a frame.
struct FxFixture : testkit::EngineFixture {
    FxFixture() : EngineFixture(false) {}
};
}  // namespace

// The public fields are only requests. What is drawn is read from the fill material, which takes
// them over during a frame when NeedsUpdate is set.
TEST(Outline, TheUpdateFlagCopiesColourAndWidthIntoTheFillMaterial) {
    FxFixture f;
    GameObject* item = GameObject::Create("Item");
    auto* outline = item->AddComponent<Outline>();
    // The first frame applies the defaults, so the outline starts out white with a width of 2 and
    // the flag down.
    f.Frame();
    EXPECT_FLOAT_EQ(outline->DrawnWidth(), 2.0f);
    EXPECT_FALSE(outline->NeedsUpdate);
    struct Step {
        Color colour;
        float width;
        bool flag;
        Color drawnColour;
        float drawnWidth;
    };
    // The steps run on one outline in order, so each starts from what the last one left. The first
    // sets red and 5 without the flag and must still show white and 2; the last asks for a width
    // of -3 and is drawn with 0.
    const Step steps[] = {
        {Color(1, 0, 0, 1), 5.0f, false, Color::White(), 2.0f},  // set but not flagged: nothing yet
        {Color(1, 0, 0, 1), 5.0f, true, Color(1, 0, 0, 1), 5.0f},
        {Color(0, 1, 0, 0), 1.0f, true, Color(0, 1, 0, 0), 1.0f},  // alpha 0: drawn as nothing
        {Color(0, 1, 0, 1), -3.0f, true, Color(0, 1, 0, 1), 0.0f},
    };
    for (const Step& s : steps) {
        outline->OutlineColor = s.colour;
        outline->OutlineWidth = s.width;
        outline->NeedsUpdate = s.flag;
        f.Frame();
        EXPECT_EQ(outline->DrawnColour(), s.drawnColour);
        EXPECT_FLOAT_EQ(outline->DrawnWidth(), s.drawnWidth);
        EXPECT_FALSE(outline->NeedsUpdate && s.flag) << "the flag is cleared once applied";
    }
    // Written straight to the material, past the fields: OutlineWidth is still -3, yet the drawn
    // width becomes 4 without a flag or a frame.
    outline->FillMaterial()->SetFloat(Outline::kWidthProperty, 4.0f);
    EXPECT_FLOAT_EQ(outline->DrawnWidth(), 4.0f) << "the material's width is the drawn one";
}

TEST(Outline, CoversItsObjectAndEverythingBelowWhileEnabledAndActive) {
    FxFixture f;
    GameObject* item = GameObject::Create("Item");
    GameObject* leg = GameObject::Create("Leg", item);
    GameObject* foot = GameObject::Create("Foot", leg);
    GameObject* other = GameObject::Create("Other");
    auto* outline = item->AddComponent<Outline>();
    auto* inner = foot->AddComponent<Outline>();
    f.Frame();
    struct Case {
        const GameObject* object;
        const Outline* want;
    };
    // The search starts at the object and goes up through its parents, and the nearest outline
    // wins. Foot therefore gets its own and not Item's, while Leg, with none, gets Item's.
    const Case cases[] = {{item, outline}, {leg, outline}, {foot, inner}, {other, nullptr}};
    for (const Case& c : cases) EXPECT_EQ(Outline::For(*c.object), c.want) << c.object->Name();
    inner->SetEnabled(false);
    EXPECT_EQ(Outline::For(*foot), outline) << "a disabled one is passed over";
    outline->SetEnabled(false);
    // With both outlines on the path disabled, nothing is left to find.
    EXPECT_EQ(Outline::For(*foot), nullptr);
    outline->SetEnabled(true);
    // The component is enabled again first, so only the inactive object can explain the empty
    // result.
    item->SetActive(false);
    EXPECT_EQ(Outline::For(*leg), nullptr) << "hidden with its object";
}

TEST(MaterialAsset, LoadsByNameAndIsSharedByItsUsers) {
    FxFixture f;
    // The process id keeps test programs that run at the same time out of each other's folders.
    const auto root = std::filesystem::temp_directory_path() / ("deskday-mat-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "resources/Looks");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is loaded. The comment inside the JSON also shows that the reader accepts them.
    std::ofstream(root / "resources/Looks/Glass.json") << R"({
        // a see-through look
        "asset": "Material", "colour": [0.5, 0.8, 1, 0.4], "mainTexture": "Textures/Glass",
        "offset": [0.25, 0], "floats": {"_OutlineWidth": 2}
    })";
    std::ofstream(root / "resources/Looks/Bad.json") << R"({"asset": "Material", "colour": "blue"})";
    // The content root and the cache belong to the process, so the old root is kept to be restored
    // at the end. Clearing the cache makes the loads below read the new folder.
    const std::string oldRoot = Resources::ContentRoot();
    Resources::SetContentRoot(root.string());
    Resources::ClearCache();
    auto glass = Resources::Load<Material>("Looks/Glass");
    ASSERT_TRUE(glass);
    EXPECT_EQ(glass->Colour, Color(0.5f, 0.8f, 1, 0.4f));
    EXPECT_EQ(glass->MainTexture, "Textures/Glass");
    EXPECT_EQ(glass->MainTextureOffset, glm::vec2(0.25f, 0));
    EXPECT_FLOAT_EQ(glass->GetFloat("_OutlineWidth"), 2.0f);
    // Compares the handles, not the contents: the second load must return the object already
    // cached.
    EXPECT_EQ(Resources::Load<Material>("Looks/Glass"), glass) << "one material for every user";
    auto* renderer = GameObject::Create("Pane")->AddComponent<MeshRenderer>();
    // The renderer receives the material's values, here an alpha of 0.4.
    renderer->SetMaterial(*glass);
    EXPECT_EQ(renderer->Colour.a, 0.4f);
    Log::Clear();
    // A colour given as a word is the wrong type. The load yields nothing, and the log states what
    // the field should hold.
    EXPECT_FALSE(Resources::Load<Material>("Looks/Bad"));
    EXPECT_TRUE(Log::Contains("colour should be")) << "the file's fault, then not found";
    // Cleared again so that materials from the folder about to be deleted are not handed to later
    // tests.
    Resources::ClearCache();
    Resources::SetContentRoot(oldRoot);
    std::filesystem::remove_all(root);
}
