// The walk's content keeps the promises the code relies on: each walk row of the level map, once
// its asset exists, carries the row's kind and item and names its template (the dog walk at
// position 33), no other asset has a walk; and both templates hold a path, tagged pickups, a gate
// per reward kind, one office item per slot and the assistant's nine outfits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneLoader.h"
#include "game/progression/walk/ActivateThePACharacter.h"
#include "game/progression/walk/StartingMiniGame.h"

namespace fs = std::filesystem;

namespace {
// The number is the key that ties a row to its asset file, so it must be unique in kRows: the test
// puts the rows in a map, where a second row with the same number would replace the first.
struct WalkRow {
    int number;  // the level asset "GameLevels/<number>"
    const char* kind;
    int item;
};
// The walks of the level map, by level number (position 7, 12, ... 121).
const WalkRow kRows[] = {
    {6, "Closet", 2},           {26, "Closet", 4},          {58, "Jewelry", 1},       {59, "Closet", 5},
    {98, "Jewelry", 2},         {60, "PersonalityTest", 1}, {22, "HairStyle", 2},     {29, "Trivia", 0},
    {40, "OfficeUpgrade", 0},   {49, "Jewelry", 3},         {45, "HairStyle", 3},     {50, "Closet", 6},
    {46, "PersonalityTest", 2}, {47, "Jewelry", 4},         {83, "OfficeUpgrade", 0}, {52, "Closet", 7},
    {32, "HairStyle", 4},       {20, "PersonalityTest", 3}, {24, "HairStyle", 5},     {117, "OfficeUpgrade", 0},
    {116, "HairStyle", 6},      {85, "OfficeUpgrade", 0},   {95, "Closet", 3}};
// The one "Trivia" row, and the one walk that must name the dog template instead of the standard
// one.
constexpr int kDogWalkLevel = 29;

// The defaults describe a level without a walk, so a file with no LevelController reads as kind
// "None".
struct LevelWalk {
    std::string kind = "None";
    int item = 0;
    std::string object;     // RunMiniGameObject
    std::string template_;  // the prefab of the child it names
};

// Reads the asset as plain JSON, without instantiating the level, so the check sees the values
// exactly as written in the file.
LevelWalk ReadLevelWalk(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // The arguments after the text are no callback, no exceptions and comments allowed. Bad JSON
    // therefore gives a discarded value, which the next check turns into the defaults; for a walk
    // row that fails on the kind.
    const nlohmann::json asset = nlohmann::json::parse(text.str(), nullptr, false, true);
    LevelWalk out;
    if (asset.is_discarded() || !asset.contains("components")) return out;
    for (const nlohmann::json& c : asset["components"]) {
        // Fields left out of the component fall back to the same defaults as LevelWalk.
        if (c.value("type", "") != "LevelController") continue;
        out.kind = c.value("MidPointObjectReff", "None");
        out.item = c.value("PersinalityTestIndex", 0);
        out.object = c.value("RunMiniGameObject", "");
    }
    // Runs after the components, since the name to look for comes from RunMiniGameObject. If no
    // child has that name, the template stays empty and a walk row fails on it.
    for (const nlohmann::json& child : asset.value("children", nlohmann::json::array())) {
        if (child.value("name", "") == out.object) out.template_ = child.value("prefab", "");
    }
    return out;
}

// A template prefab in an engine of its own. The engine is a member, so it exists before the
// constructor body instantiates the prefab, and root is to be used only while this object lives.
struct Template {
    explicit Template(const char* path) {
        eng::Log::SetEcho(false);
        root = eng::SceneLoader::Instantiate(path);
    }
    eng::Engine engine;
    eng::GameObject* root = nullptr;
};
}  // namespace

// Goes from the files to the rows, so a row whose asset does not exist yet is no failure, while a
// walk in a level without a row is.
TEST(WalkContent, EachWalkAssetCarriesItsRowAndNamesItsTemplate) {
    const fs::path dir = eng::Resources::ContentRoot() + "/resources/GameLevels";
    std::map<int, const WalkRow*> rows;
    for (const WalkRow& row : kRows) rows[row.number] = &row;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        // "29.json" gives 29. std::stoi throws on a name that does not start with a number, so the
        // folder's JSON files must be named by level number.
        const int number = std::stoi(entry.path().stem().string());
        const LevelWalk walk = ReadLevelWalk(entry.path());
        SCOPED_TRACE(entry.path().filename().string());
        const auto row = rows.find(number);
        if (row == rows.end()) {
            EXPECT_EQ(walk.kind, "None") << "no walk outside the level map's walks";
            continue;
        }
        EXPECT_EQ(walk.kind, row->second->kind);
        EXPECT_EQ(walk.item, row->second->item);
        EXPECT_EQ(walk.template_, number == kDogWalkLevel ? "Prefabs/Walk/DogWalk" : "Prefabs/Walk/StandardWalk");
    }
}

TEST(WalkContent, BothTemplatesHoldThePathPickupsGatesOfficeItemsAndOutfits) {
    for (const char* path : {"Prefabs/Walk/StandardWalk", "Prefabs/Walk/DogWalk"}) {
        SCOPED_TRACE(path);
        Template t(path);
        ASSERT_TRUE(t.root);
        const auto* walk = t.root->GetComponent<StartingMiniGame>();
        ASSERT_TRUE(walk);
        // Two points are the fewest that make a path with a direction.
        EXPECT_GE(walk->Waypoints.size(), 2u);
        // Pairs the gate objects that the walk refers to with the tags they must carry. "Trivia"
        // has no entry here.
        const std::pair<eng::GameObject*, const char*> gates[] = {{walk->Closet_3d.Get(), "Midpath_Closet"},
                                                                  {walk->HairStyle_3d.Get(), "Midpath_Hair"},
                                                                  {walk->Jewelry_3d.Get(), "Midpath_Jewelry"},
                                                                  {walk->OfficeUpgrade_3d.Get(), "Midpath_Office"},
                                                                  {walk->PersonalityTest_3d.Get(), "PersonalityTest"}};
        for (const auto& [gate, tag] : gates) {
            // An ASSERT, because the lines below dereference the gate.
            ASSERT_TRUE(gate) << tag;
            EXPECT_EQ(gate->Tag(), tag);
            const auto* collider = gate->GetComponent<eng::BoxCollider>();
            EXPECT_TRUE(collider && collider->IsTrigger) << tag;
        }
        int cash = 0;
        // Adds the bool of the tag test, so each tagged collider counts 1. The search goes by box
        // collider, so a pickup without one is not counted.
        for (auto* c : t.root->GetComponentsInChildren<eng::BoxCollider>(true))
            cash += c->Owner().CompareTag("Midpath_Cash");
        EXPECT_GE(cash, 2) << "pickups on the path";
        ASSERT_TRUE(walk->OfficeObjectsParent);
        EXPECT_EQ(walk->OfficeObjectsParent->ChildCount(), 18) << "one item per office slot";
        ASSERT_TRUE(walk->PlayerAnimator && walk->HoldToRunObj && walk->CameraReff && walk->FocusObj);
        // Looked up on the animator's own object, not in its children, and so is the collider
        // below.
        const auto* outfits = walk->PlayerAnimator->Owner().GetComponent<ActivateThePACharacter>();
        ASSERT_TRUE(outfits) << "the rig's object carries the outfit switcher";
        EXPECT_EQ(outfits->PlayerAninReff.size(), 9u);
        EXPECT_TRUE(walk->PlayerAnimator->Owner().GetComponent<eng::BoxCollider>()) << "the rig touches the gates";
        const bool dog = std::string(path) == "Prefabs/Walk/DogWalk";
        // Checked both ways: the dog walk must have the dog's references, and the standard walk
        // must leave them empty.
        EXPECT_EQ(static_cast<bool>(walk->DogAnimation), dog);
        EXPECT_EQ(static_cast<bool>(walk->Focus_Dog), dog);
        eng::GameObject* dogGate = t.root->Find("DogGate");
        EXPECT_EQ(dogGate != nullptr, dog);
        // Null is the expected result for the standard walk, so the gate's details are read only
        // when it exists.
        if (dogGate) {
            EXPECT_EQ(dogGate->Tag(), "Midpath_Dog");
            EXPECT_TRUE(dogGate->ActiveSelf()) << "no kind hides the dog's gate";
        }
    }
}
