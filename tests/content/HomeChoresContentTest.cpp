// The home chores' content: every chain of animation relays (`otherAnim`) in the level assets and in
// the walker family's test room ends, since a relay passes each operation down its chain; and the
// family's own animator controllers hold the states and values their levels use.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "game/levels/home_family_quiz/CharAnimController.h"
#include "tests/content/FamilyControllers.h"
#include "tests/support/PlayHarness.h"

namespace {
namespace fs = std::filesystem;

// Relays in `asset`, made under a hidden holder so that nothing of it wakes; the number of relays
// met, with a failure naming each one whose chain comes back to a relay it passed.
int ExpectEveryChainEnds(const PlayHarness& game, const std::string& asset) {
    auto* holder = eng::GameObject::Create("Holder");
    holder->SetActive(false);
    eng::GameObject* made = eng::SceneLoader::Instantiate(asset, holder);
    EXPECT_NE(made, nullptr) << asset << "\n" << game.LogText();
    const std::vector<CharAnimController*> relays = holder->GetComponentsInChildren<CharAnimController>(true);
    for (const CharAnimController* start : relays) {
        std::vector<const CharAnimController*> passed;
        for (const CharAnimController* link = start; link; link = link->Next()) {
            if (std::find(passed.begin(), passed.end(), link) != passed.end()) {
                ADD_FAILURE() << asset << ": the otherAnim chain from " << start->Owner().Path() << " loops at "
                              << link->Owner().Path();
                break;
            }
            passed.push_back(link);
        }
    }
    eng::Destroy(holder);
    return static_cast<int>(relays.size());
}
}  // namespace

TEST(HomeChoresContent, EveryOtherAnimChainEnds) {
    PlayOptions options;
    options.loadGame = false;
    PlayHarness game(options);
    const fs::path levels = fs::path(PlayHarness::GameContentRoot()) / "resources" / "GameLevels";
    int relays = 0;
    for (const auto& entry : fs::directory_iterator(levels)) {
        // Only the assets that carry a relay: others may name objects of the game scene.
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (entry.path().extension() != ".json" || text.find("\"CharAnimController\"") == std::string::npos) continue;
        relays += ExpectEveryChainEnds(game, "GameLevels/" + entry.path().stem().string());
        game.Step();  // the holder goes
    }
    EXPECT_GE(relays, 4) << "the two carpet rooms carry a cleaner and a vacuum each";
    EXPECT_GE(ExpectEveryChainEnds(game, "Prefabs/Home/CleanHomeTestRoom"), 4);
}

TEST(HomeChoresContent, TheFamilysControllersHoldEveryStateTheLevelsUse) {
    const std::vector<const char*> relayStates = {"Idle", "Clean", "WalkClean", "Walk", "DirtPour"};
    ExpectFamilyControllers({
        {"Controllers/Home_Cleaner", {}, relayStates},
        {"Controllers/Home_Vacuum", {}, relayStates},
        {"Controllers/Prop_Suitcase", {}, {"Closing"}},
        {"Controllers/Boss_Homework", {4, 2, 1}, {}},
    });
}
