// The room's level data: which entries make the items of a run and in which order, the stored
// override and what happens when it cannot be read, and the two ways a room has nothing to play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/store/JsonRecords.h"
#include "engine/store/Settings.h"
#include "game/boxtide/GameManager_Boxtide.h"
#include "game/boxtide/LevelRemoteDataHandler.h"
#include "game/boxtide/LevelView.h"
#include "game/boxtide/ObjectManager.h"
#include "game/core/GameManager.h"
#include "tests/play/boxtide/RoomPlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;
using namespace roomplay;

namespace {
// The setting that holds a stored record for the room level_kidsroom2. Tests write it between
// making the harness and LoadGame, so that it is in place when the room reads its data.
constexpr const char* kKey = "Boxtide/level_kidsroom2";

// The item names `Init` makes from `json` over a room of items a, b, c.
std::vector<std::string> ItemsOf(const std::string& json) {
    // The room is built by hand with bare names and no item views, so the outcome depends on the
    // record and on Init alone.
    eng::GameObject* root = eng::GameObject::Create("Room");
    LevelView* view = root->AddComponent<LevelView>();
    for (const char* name : {"a", "b", "c"}) {
        ObjectInfo info;
        info.itemName = name;
        view->objectInfos.push_back(info);
    }
    LevelInfoRC record;
    // EXPECT and not ASSERT, because a gtest ASSERT cannot be used in a function that returns a
    // value. After a failed read the function carries on with whatever the record holds.
    EXPECT_TRUE(eng::JsonRecords::Read(json, record, "test"));
    view->remoteDataOfLevel = record;
    // Init matches the record against objectInfos, so both must be filled in before this call; its
    // result is the list propsAvailableInLevel.
    view->Init();
    std::vector<std::string> names;
    for (const ObjectInfo* info : view->propsAvailableInLevel)
        names.push_back(info->itemName + ":" + info->itemDisplayName);
    // The names were copied into strings above, so the returned list does not depend on the room
    // that is destroyed here.
    eng::Destroy(root);
    return names;
}

// The save is given but the game is not loaded yet, which leaves the caller room to change
// settings or the level order first. The caller must then call LoadGame itself.
PlayHarness Unloaded() { return PlayHarness(PlayOptions{.save = RoomSave(), .loadGame = false}); }
}  // namespace

TEST(RoomData, EnabledEntriesComeOutInOrderUnderTheRecordsNames) {
    PlayHarness game = PlayHarness::FromSave(RoomSave());
    struct Case {
        const char* json;
        std::vector<std::string> items;
    };
    // In the second case the orders are a 2, b 0 and c 1, so the items come out as b, c, a, and
    // the display names are the record's, not the room's.
    const Case cases[] = {
        {R"({"item": [{"itemUniqueName": "a", "order": 0}]})", {}},  // no "enable": not used
        {R"({"item": [{"itemUniqueName": "a", "order": 2, "enable": true, "itemDisplayName": "A"},
                      {"itemUniqueName": "b", "order": 0, "enable": true, "itemDisplayName": "B"},
                      {"itemUniqueName": "c", "order": 1, "enable": true, "itemDisplayName": "C"}]})",
         {"b:B", "c:C", "a:A"}},
        {R"({"item": [{"itemUniqueName": "c", "enable": true}, {"itemUniqueName": "a", "enable": true}]})",
         {"c:", "a:"}},  // equal orders keep the array's; a left-out display name is empty
        {R"({"item": [{"itemUniqueName": "../../GameLevels/3", "enable": true}, {"itemUniqueName": "b", "enable": true,
                       "colour": "red"}]})",
         {"b:"}},  // a name the room lacks is skipped; unknown keys are ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(ItemsOf(c.json), c.items);
    }
    // Looked up once after the loop, as the last case alone holds this name. The log belongs to
    // the harness, which therefore has to outlive the ItemsOf calls.
    EXPECT_TRUE(game.Logged("Object not found in level : 0, object id : ../../GameLevels/3"));
}

TEST(RoomData, TheStoredRecordReplacesTheAssetsAndABrokenOneLeavesTheAssetsInUse) {
    struct Case {
        std::string stored;
        int items;           // items of the run
        bool useSpecial;     // the gift may be offered
        const char* logged;  // the one error line, or null
    };
    // The asset's own record gives 5 items. In the first case the lamp has no "enable" and drops
    // out, leaving 1, and the left-out useSpecialObject counts as true. The last two cannot be
    // used: one is cut off after its brace, the other has a string of 10 * 1024 * 1024 characters
    // as its single entry.
    const Case cases[] = {
        {R"({"item": [{"itemUniqueName": "ball", "enable": true}, {"itemUniqueName": "lamp"}]})", 1, true, nullptr},
        {R"({"useSpecialObject": false, "item": [{"itemUniqueName": "ball", "enable": true}]})", 1, false, nullptr},
        {"{", 5, true, "stored room data Boxtide/level_kidsroom2"},
        {"{\"item\": [\"" + std::string(10 * 1024 * 1024, 'x') + "\"]}", 5, true,
         "stored room data Boxtide/level_kidsroom2"},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters, or a failure in the last case would print the whole 10 MB string.
        SCOPED_TRACE(c.stored.substr(0, 80));
        PlayHarness game = Unloaded();
        eng::Settings::Main().SetString(kKey, c.stored);
        game.LoadGame();
        Begin(game);
        EXPECT_EQ(Info().totalCount, c.items);
        EXPECT_EQ(Info().ActiveSpecialObject(), c.useSpecial);
        const std::vector<std::string> errors = RoomErrors(game);
        int named = 0;
        // When no line is expected, c.logged is null and the && stops before find, so named stays
        // 0. Otherwise the count must be exactly 1: the fault is reported, and not repeated.
        for (const std::string& line : errors)
            if (c.logged && line.find(c.logged) != std::string::npos) ++named;
        EXPECT_EQ(named, c.logged ? 1 : 0) << game.LogText();
        EXPECT_EQ(eng::Settings::Main().GetString(kKey, ""), c.stored) << "the setting is kept as it is";
    }
}

TEST(RoomData, ARoomWithNothingToPlayEndsTheHostLevel) {
    {
        SCOPED_TRACE("no room asset");
        PlayHarness game = Unloaded();
        // Assigned directly, because SetRemoteLevelOrder would drop a name that is not a shipped
        // room and this case would not arise.
        LevelRemoteDataHandler::remoteLevelOrder = {"level_not_shipped"};
        game.LoadGame();
        Begin(game);
        game.Step(2);
        EXPECT_TRUE(LevelEnded());
        EXPECT_TRUE(game.Logged("no room asset Prefabs/Boxtide/level_not_shipped"));
    }
    {
        SCOPED_TRACE("every entry disabled");
        PlayHarness game = Unloaded();
        // With the one entry disabled and the gift switched off nothing is left to bring out, so
        // the end starts by itself. The result page still takes its usual wait, hence the 4 s
        // limit instead of a check right away.
        eng::Settings::Main().SetString(
            kKey, R"({"useSpecialObject": false, "item": [{"itemUniqueName": "ball", "enable": false}]})");
        game.LoadGame();
        Begin(game);
        game.Step(2);
        EXPECT_TRUE(Info().allObjectSpawned);
        EXPECT_TRUE(GameManager_Boxtide::instance->EndStarted());
        EXPECT_TRUE(game.RunUntil(LevelEnded, 4.0));
    }
    {
        SCOPED_TRACE("every entry disabled, the gift on offer");
        PlayHarness game = Unloaded();
        // Leaving out useSpecialObject keeps the gift on offer, so the same empty item list stops
        // at the popup and does not go straight to the end.
        eng::Settings::Main().SetString(kKey, R"({"item": [{"itemUniqueName": "ball", "enable": false}]})");
        game.LoadGame();
        Begin(game);
        game.Step(2);
        EXPECT_TRUE(GameManager_Boxtide::instance->PopupShown()) << "the room's end asks about the gift first";
    }
}

TEST(RoomData, OnlyShippedRoomsJoinTheLevelOrder) {
    PlayHarness game = PlayHarness::FromSave(RoomSave());
    // The first name points out of the room folder and is dropped with a log line; the valid one
    // after it is still taken, so one bad name does not discard the list.
    LevelRemoteDataHandler::GetInstance().SetRemoteLevelOrder({"../GameLevels/3", "level_kidsroom2"});
    EXPECT_EQ(LevelRemoteDataHandler::remoteLevelOrder, std::vector<std::string>{"level_kidsroom2"});
    EXPECT_TRUE(game.Logged("is not a shipped room"));
}
