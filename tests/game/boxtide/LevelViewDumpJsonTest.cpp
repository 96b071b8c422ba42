// The authoring export of a room's record: one entry per room item in list order, written under a
// plain file name inside the chosen folder whatever the room's name holds, and stored as the
// room's override.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/store/JsonRecords.h"
#include "engine/store/SafeFile.h"
#include "engine/store/Settings.h"
#include "game/boxtide/LevelView.h"
#include "tests/support/PlayHarness.h"

// Checks how a room's record is exported, first the file name alone and then a whole export.
// DumpFileName is run over names holding separators and parent steps. Then a room with two items
// is dumped into the harness's data folder, read back from disk and compared with what Settings
// holds.
TEST(LevelViewDumpJson, TheFileNameIsPlainAndTheRecordListsTheRoomsItems) {
    struct Case {
        const char* name;
        const char* file;
    };
    const Case cases[] = {{"level_kidsroom2", "level_kidsroom2"},
                          {"../../outside", "outside"},
                          {"Boxtide/level_a", "level_a"},
                          {"..", ""},
                          {"rooms/..", ""},
                          {"a\\..\\b", "b"}};
    for (const Case& c : cases) EXPECT_EQ(LevelView::DumpFileName(c.name), c.file) << c.name;

    PlayHarness game(PlayOptions{.loadGame = false});
    eng::GameObject* root = eng::GameObject::Create("Room");
    LevelView* view = root->AddComponent<LevelView>();
    view->levelUniqueEvent = "../Boxtide/level_x";
    for (const char* item : {"teddy_bear", "ball"}) {
        ObjectInfo info;
        info.itemName = item;
        info.itemDisplayName = std::string(item) + "!";
        view->objectInfos.push_back(info);
    }
    const std::filesystem::path folder = game.DataDir() / "authoring";
    const std::filesystem::path written = view->DumpJson(folder);
    EXPECT_EQ(written, folder / "level_x.json");
    const auto text = eng::SafeFile::Read(written, 1 << 20);
    LevelInfoRC record;
    ASSERT_TRUE(eng::JsonRecords::Read(std::string(text.bytes.begin(), text.bytes.end()), record, "dump"));
    ASSERT_EQ(record.item.size(), 2u);
    EXPECT_EQ(record.item[1].itemUniqueName, "ball");
    // Order counts from 0 in list order, so the second item has 1.
    EXPECT_EQ(record.item[1].order, 1);
    EXPECT_TRUE(record.item[1].enable);
    // Stored under the room's name as given, path parts included, not under the cleaned file name.
    EXPECT_EQ(eng::Settings::Main().GetString("../Boxtide/level_x", ""), eng::JsonRecords::Write(record, 2));
    eng::Destroy(root);
}
