// The game's fixed tables: the order in which the level assets are played and the prices of the
// closet and office items, parsed from texts fixed in code each time the game scene starts.
// Limits: the tables never change at run time; content cannot set them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class LoadLevelsOrderData : public eng::Behaviour {
public:
    // After the game manager's creation step: the first write of the save goes through it.
    static constexpr int kExecutionOrder = -900;

    static eng::Ref<LoadLevelsOrderData> Instance;

    std::vector<int> LevelsOrderData;
    std::vector<int> PrankLevelsOrderData;
    std::vector<int> CharacterPricesData;
    std::vector<int> OfficeUpgradePricesData;
    std::vector<int> HairStylePricesData;
    std::vector<int> OrnamentsPricesData;

    void Awake() override;

    // One integer per comma-separated item, empty items included.
    static std::vector<int> ParseTable(const std::string& text);

private:
    std::string LevelsOrderDataString =
        "0,1,2,3,67,10,4,6,57,8,125,9,26,96,58,11,69,13,97,15,59,16,98,18,70,48,19,60,110,33,99,22,71,29,118,61,80,"
        "40,5,72,49,107,25,45,100,28,21,73,30,119,50,41,34,35,74,14,108,46,51,109,47,55,120,75,81,115,44,12,82,83,"
        "76,43,39,62,42,52,77,32,7,114,38,63,20,78,24,121,53,112,37,64,101,17,79,27,117,105,31,113,23,122,56,102,"
        "36,67,54,116,103,65,84,85,86,87,88,89,90,91,104,92,93,106,94,95,111,123,124";
    std::string PrankLevelsOrderDataString = "0,1,2,3,4,5,6,7,8";
    std::string CharacterPricesString = "0,250,500,1000,2500,5000,5000,0,0";
    std::string OfficeUpgradePricesString = "500,1000,2500";
    std::string HairStylePricesString = "0,250,500,1000,1500,2500";
    std::string OrnamentsPricesString = "250,500,1000,2500";

    ENG_REFLECT(LoadLevelsOrderData)
};
