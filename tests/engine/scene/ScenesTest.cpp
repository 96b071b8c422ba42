/*
 * Loads scenes by number and by name through the engine's scene manager, and checks assets without
 * building them. The tests that call LoadNow register the scenes from the index first. They then
 * follow references between scene objects, prefab instances and loaded assets, and count log
 * errors to see that a failure is reported once.
 */
#include <gtest/gtest.h>

#include "engine/core/Handle.h"
#include "tests/engine/scene/SceneFixture.h"

using namespace eng;
using namespace scenetest;

TEST(SceneFiles, AreRegisteredFromTheIndexAndBuiltByName) {
    SceneFixture f;
    SceneManager& scenes = f.engine.Scenes();
    EXPECT_EQ(SceneLoader::RegisterScenes(scenes), 3);
    ASSERT_NE(scenes.Find("Game"), nullptr);
    EXPECT_EQ(scenes.Find("Game")->index, 1);

    scenes.LoadNow(1);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u) << Log::Entries().back().text;
    GameObject* sun = GameObject::FindInScene("World/Sun");
    ASSERT_NE(sun, nullptr);
    auto* manager = GameObject::FindInScene("Manager")->GetComponent<AllKinds>();
    EXPECT_EQ(manager->Child.Get(), sun) << "paths in a scene file start at a root's name";
    ASSERT_EQ(manager->Points.size(), 2u);
    EXPECT_EQ(manager->Points[1].Get(), GameObject::FindInScene("Level/Stage2")) << "into a prefab instance";
    EXPECT_TRUE(manager->ChildSetAtAwake);

    // A scene's creation steps all run before any of its start steps.
    f.engine.Frame(1.0 / 60);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"manager.Awake", "manager.Start"}));

    // A listed scene without a file loads empty, with an error: content is missing, and the run says so.
    const int broken = SceneLoader::BrokenScenes();
    // Loading replaces the Game scene, so zero roots shows both that the old objects are gone and
    // that nothing took their place.
    scenes.LoadNow("Missing");
    EXPECT_EQ(f.engine.Roots().size(), 0u);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("scene \"Missing\" has no file"));
    // Compared with the count taken before the load, because it belongs to SceneLoader itself and
    // may already be above zero from earlier loads.
    EXPECT_EQ(SceneLoader::BrokenScenes(), broken + 1);
}

TEST(SceneFiles, AnAssetReachesObjectsOfTheSceneItIsLoadedInto) {
    SceneFixture f;
    SceneLoader::RegisterScenes(f.engine.Scenes());
    f.engine.Scenes().LoadNow("Game");
    GameObject* big = SceneLoader::Instantiate("Levels/Big", GameObject::FindInScene("Manager"));
    ASSERT_NE(big, nullptr) << Log::Entries().back().text;
    EXPECT_EQ(Get<AllKinds>(big)->SceneThing.Get(), GameObject::FindInScene("World/Sun"));
    EXPECT_EQ(Get<AllKinds>(big)->Child.Get(), GameObject::FindInScene("World"));
}

TEST(ContentChecks, CheckWithoutMakingAndResolveSceneReferencesInANamedScene) {
    SceneFixture f;
    const size_t liveBefore = HandleTable::LiveCount();
    EXPECT_TRUE(SceneLoader::CheckAsset("Levels/Big", "Game")) << Log::Entries().back().text;
    EXPECT_TRUE(SceneLoader::CheckScene("Game"));
    EXPECT_TRUE(SceneLoader::CheckAsset("Levels/WithPrefabs"));
    // An equal count of live handles shows that the checks left no objects behind.
    EXPECT_EQ(HandleTable::LiveCount(), liveBefore);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);

    // The same asset passed above with Game named as its scene; here no scene has been loaded, so
    // its scene reference finds no target.
    EXPECT_FALSE(SceneLoader::CheckAsset("Levels/Big")) << "no World in the live scene";
    EXPECT_FALSE(SceneLoader::CheckAsset("Broken/BadMethod", "Game"));
    EXPECT_EQ(Log::Count(LogLevel::Error), 2u);
}
