// The boot scene's small parts: the cycling dots of `LoadingAnimation` and the scene load of
// `LoadingScene`, which also drops the phone apps' mission number.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/services/LoadingAnimation.h"
#include "game/core/services/LoadingScene.h"
#include "tests/play/services/ServiceFixture.h"

using namespace services_test;

TEST(LoadingParts, DotsCycleEveryDelayAndWrap) {
    PlayHarness game(BootOnly());
    eng::GameObject* object = eng::GameObject::Create("Loading");
    auto* text = object->AddComponent<eng::Text>();
    auto* animation = object->AddComponent<LoadingAnimation>();
    animation->text = text;
    std::vector<std::string> seen;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        game.Step();
        if (seen.empty() || seen.back() != text->Value) seen.push_back(text->Value);
    }
    // 3 s at one step per 0.5 s: five changes after the empty start, wrapping after four dots.
    EXPECT_EQ(seen, (std::vector<std::string>{"", "loading.", "loading..", "loading...", "loading....", "loading."}));
}

TEST(LoadingParts, LoadingSceneLoadsItsSceneAndDropsThePhoneMissionNumber) {
    PlayHarness game(BootOnly());
    GameManager::PhoneLevelAvailable = true;
    eng::GameObject* object = eng::GameObject::Create("Play");
    auto* loader = object->AddComponent<LoadingScene>();
    loader->LoadScene();
    EXPECT_FALSE(GameManager::PhoneLevelAvailable);
    game.Step();
    EXPECT_EQ(game.Engine().Scenes().ActiveIndex(), 1);
}
