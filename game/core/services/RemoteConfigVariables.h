// Configuration holders of the boot scene that nothing reads: the level order and the prices
// come from the game's own tables.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

struct FirebaseVariables {
    std::string Key;
    std::string Value;

    ENG_RECORD(FirebaseVariables)
};

class RemoteConfigVariables : public eng::Behaviour {
public:
    static eng::Ref<RemoteConfigVariables> Instance;

    std::string LevelOrder;
    std::string PrankLevelOrder;
    int InterstialIntervel = 0;
    std::string CharacterPrices;
    std::string OfficeUpgradePrices;
    std::vector<FirebaseVariables> RemoteVariables;

    void Awake() override { Instance = this; }
    void BeforeRemoteConfigFetch(const std::map<std::string, std::string>& defaults) { (void)defaults; }
    void AfterRemoteConfigFetch() {}

    ENG_REFLECT(RemoteConfigVariables)
};
