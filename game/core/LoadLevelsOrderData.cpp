/*
 * Turns the comma-separated texts held in the class into integer tables when the object awakes,
 * and publishes the object through a static Instance. The save is written first, through the
 * GameManager; a missing GameManager is logged and the tables are still filled.
 */
#include "game/core/LoadLevelsOrderData.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"

eng::Ref<LoadLevelsOrderData> LoadLevelsOrderData::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { LoadLevelsOrderData::Instance = nullptr; });
}

std::vector<int> LoadLevelsOrderData::ParseTable(const std::string& text) {
    std::vector<int> out;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(',', begin);
        const std::string_view item(text.data() + begin, (end == std::string::npos ? text.size() : end) - begin);
        int value = 0;
        const auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        // from_chars stops at the first character it cannot use, so the end pointer is checked as
        // well as the error code. Blanks and trailing letters are both rejected.
        if (ec != std::errc() || ptr != item.data() + item.size()) {
            // The texts are fixed in code; this only fires if someone edits one badly.
            eng::Log::Error(eng::Str("LoadLevelsOrderData: \"", item, "\" at entry ", out.size(),
                                     " is not a whole number; it reads as 0"));
            // Needed because "12x" has already stored 12. Pushing 0 rather than dropping the item
            // keeps later entries at their index: "5,12x,7" gives 5, 0, 7.
            value = 0;
        }
        out.push_back(value);
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return out;
}

void LoadLevelsOrderData::Awake() {
    Instance = this;
    if (GameManager::Instance)
        GameManager::Instance->SaveGameData();
    else
        eng::Log::Error("LoadLevelsOrderData: no GameManager in the scene; the save is not written");
    LevelsOrderData = ParseTable(LevelsOrderDataString);
    PrankLevelsOrderData = ParseTable(PrankLevelsOrderDataString);
    CharacterPricesData = ParseTable(CharacterPricesString);
    OfficeUpgradePricesData = ParseTable(OfficeUpgradePricesString);
    HairStylePricesData = ParseTable(HairStylePricesString);
    OrnamentsPricesData = ParseTable(OrnamentsPricesString);
}

ENG_REFLECT_IMPL(LoadLevelsOrderData, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
