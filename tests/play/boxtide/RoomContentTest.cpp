// Every shipped room keeps the rules its items are judged by: each item carries its judge, ray and
// drag, every child past the first is a probe and there are two probes or more (with one an item
// could never be valid), and the first room has the teddy bear that drops the gift.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "game/boxtide/DragMove.h"
#include "game/boxtide/GridManager.h"
#include "game/boxtide/LevelRemoteDataHandler.h"
#include "game/boxtide/LevelView.h"
#include "game/boxtide/ObjectGrid.h"
#include "game/boxtide/ObjectManager.h"
#include "game/boxtide/RayHit.h"
#include "tests/support/PlayHarness.h"

TEST(RoomContent, EveryItemIsJudgedByTwoProbesOrMore) {
    PlayHarness game(PlayOptions{.loadGame = false});
    for (const std::string& name : LevelRemoteDataHandler::defaultLevelOrder) {
        SCOPED_TRACE(name);
        eng::GameObject* made = eng::SceneLoader::Instantiate(ObjectManager::kRoomFolder + name);
        ASSERT_NE(made, nullptr) << game.LogText();
        const LevelView* room = made->GetComponent<LevelView>();
        ASSERT_NE(room, nullptr);
        std::vector<const ObjectInfo*> items;
        for (const ObjectInfo& info : room->objectInfos) items.push_back(&info);
        if (room->specialObjectInLevel.itemView) items.push_back(&room->specialObjectInLevel);
        bool teddy = false;
        for (const ObjectInfo* info : items) {
            SCOPED_TRACE(info->itemName);
            teddy = teddy || info->itemName == "teddy_bear";
            ASSERT_TRUE(info->itemView);
            const eng::GameObject& item = *info->itemView;
            EXPECT_TRUE(item.GetComponent<GridManager>() && item.GetComponent<RayHit>() &&
                        item.GetComponent<DragMove>());
            EXPECT_GE(item.ChildCount() - 1, 2) << "probes";
            for (int i = 1; i < item.ChildCount(); ++i)
                EXPECT_NE(item.Child(i)->GetComponent<ObjectGrid>(), nullptr) << item.Child(i)->Name();
        }
        if (name == LevelRemoteDataHandler::defaultLevelOrder.front()) {
            EXPECT_TRUE(teddy);
        }
        eng::Destroy(made);
    }
}
