/*
 * Checks the number tables that LoadLevelsOrderData has parsed by the time it is added to an
 * object, and the player name a GameManager starts with. The table tests share a small rig that
 * builds an engine and the component with no game manager present, then read the vectors straight
 * from it. The parser is also called on its own, as it needs no instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/LoadLevelsOrderData.h"

namespace {
struct Tables {
    // Declared first, so the engine is up before the constructor body creates an object.
    eng::Engine engine;
    LoadLevelsOrderData* tables = nullptr;
    Tables() {
        eng::Log::SetEcho(false);
        // Has to come before the component is made: the message its creation logs is checked
        // later.
        eng::Log::Clear();
        tables = eng::GameObject::Create("LevelTables")->AddComponent<LoadLevelsOrderData>();
    }
};
}  // namespace

TEST(LoadLevelsOrderData, LevelOrderHoldsEveryLevelOnceButTheTriviaNumber67) {
    Tables t;
    const std::vector<int>& order = t.tables->LevelsOrderData;
    ASSERT_EQ(order.size(), 125u);
    EXPECT_EQ(order[0], 0);
    EXPECT_EQ(order[124], 124);
    EXPECT_EQ(order[10], 125);
    EXPECT_EQ(order[5], 10);
    EXPECT_EQ(order[104], 54);
    EXPECT_EQ(order[4], 67);
    EXPECT_EQ(order[103], 67);
    const std::vector<int> trivia = {4, 16, 24, 32, 39, 47, 54, 63, 70, 76, 83, 92, 103};
    const std::vector<int> triviaNumbers = {67, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 67};
    for (size_t i = 0; i < trivia.size(); ++i) EXPECT_EQ(order[trivia[i]], triviaNumbers[i]) << trivia[i];
    std::set<int> numbers(order.begin(), order.end());
    // 125 entries with 67 used twice, at 4 and 103, give 124 different numbers. The range 0 to 125
    // has 126, so with 66 and 68 absent no other number can be missing.
    EXPECT_EQ(numbers.size(), 124u);
    EXPECT_FALSE(numbers.count(66));
    EXPECT_FALSE(numbers.count(68));
    EXPECT_EQ(*numbers.begin(), 0);
    EXPECT_EQ(*numbers.rbegin(), 125);
}

TEST(LoadLevelsOrderData, PriceTables) {
    Tables t;
    EXPECT_EQ(t.tables->CharacterPricesData, (std::vector<int>{0, 250, 500, 1000, 2500, 5000, 5000, 0, 0}));
    EXPECT_EQ(t.tables->OfficeUpgradePricesData, (std::vector<int>{500, 1000, 2500}));
    EXPECT_EQ(t.tables->HairStylePricesData, (std::vector<int>{0, 250, 500, 1000, 1500, 2500}));
    EXPECT_EQ(t.tables->OrnamentsPricesData, (std::vector<int>{250, 500, 1000, 2500}));
    EXPECT_EQ(t.tables->PrankLevelsOrderData, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(LoadLevelsOrderData, CreationWithoutAGameManagerSaysSoAndStillParses) {
    Tables t;
    EXPECT_TRUE(eng::Log::Contains("no GameManager in the scene; the save is not written"));
    EXPECT_EQ(LoadLevelsOrderData::Instance.Get(), t.tables);
    EXPECT_EQ(t.tables->LevelsOrderData.size(), 125u);
}

TEST(LoadLevelsOrderData, AnEmptyOrBadItemKeepsItsPlaceAndIsLogged) {
    eng::Log::SetEcho(false);
    eng::Log::Clear();
    // The four items stay four: the empty one and "x4" each become 0 and log one error, so 3 keeps
    // index 2.
    EXPECT_EQ(LoadLevelsOrderData::ParseTable("1,,3,x4"), (std::vector<int>{1, 0, 3, 0}));
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 2u);
    EXPECT_EQ(LoadLevelsOrderData::ParseTable("7"), (std::vector<int>{7}));
}

TEST(GameManager, PlayerNameIsSophiaBeforeTheSaveIsLoaded) {
    eng::Engine engine;
    eng::GameObject* holder = eng::GameObject::Create("GameManager");
    holder->SetActive(false);  // no creation step, so no load
    EXPECT_EQ(holder->AddComponent<GameManager>()->PlayerName, "Sophia");
}
