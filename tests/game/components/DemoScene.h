// The components' demo scene played through the harness: the real game installed, the scene file
// "ComponentsDemo" built on its own, a fixed frame time, input through the same path as a
// player's. A game manager that never woke stands in for the game's (the emoji objects and the
// player rig point into the demo), since the demo is not the game scene.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/GameManager.h"
#include "tests/support/PlayHarness.h"

namespace demo {

inline PlayOptions Options() {
    PlayOptions o;
    o.loadGame = false;
    return o;
}

struct DemoScene {
    PlayHarness game{Options()};
    GameManager* manager = nullptr;

    // `width` x `height`: the window the interface is laid out for (the reference portrait screen).
    explicit DemoScene(int width = 1080, int height = 1920) {
        eng::Screen::SetSize(width, height);
        EXPECT_TRUE(eng::SceneLoader::BuildScene("ComponentsDemo")) << game.LogText();
        auto* holder = eng::GameObject::Create("GameManagerStandIn");
        holder->SetActive(false);
        manager = holder->AddComponent<GameManager>();
        GameManager::Instance = manager;
        manager->GoodEmojie = Any("Canvas/GoodEmoji");
        manager->BadEmojie = Any("Canvas/BadEmoji");
        manager->PlayerParentReff = Any("Walker");
        game.Step(1);  // start steps
    }
    ~DemoScene() { GameManager::Instance.Reset(); }

    // An active object by path (or trailing path); fails the test when there is none.
    eng::GameObject& Get(const std::string& path) const {
        eng::GameObject* o = game.Find(path);
        if (!o) throw std::runtime_error("no active object " + path);
        return *o;
    }
    // Any object, active or not, by its full path from a root ("Canvas/GoodEmoji").
    static eng::GameObject* Any(const std::string& path) {
        const size_t slash = path.find('/');
        eng::GameObject* root = eng::GameObject::FindInScene(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        return root->Find(path.substr(slash + 1));
    }
    template <typename T>
    T& Component(const std::string& path) const {
        T* c = Get(path).GetComponent<T>();
        if (!c) throw std::runtime_error(path + " has no such component");
        return *c;
    }
    glm::vec2 PointOf(const std::string& path) const {
        auto p = eng::ScriptDriver::ScreenPointOf(Get(path));
        if (!p) throw std::runtime_error(path + " is not on the screen");
        return *p;
    }

    // ---- input, one frame each ----
    void Down(glm::vec2 at) {
        eng::Input::InjectPointerDown(at);
        game.Step(1);
    }
    void Move(glm::vec2 at) {
        eng::Input::InjectPointerMove(at);
        game.Step(1);
    }
    void Up(glm::vec2 at) {
        eng::Input::InjectPointerUp(at);
        game.Step(1);
    }
    void Frames(int n) { game.Step(n); }
    void Seconds(double s) { game.Seconds(s); }
    double Now() const { return game.GameTime(); }
};

}  // namespace demo
