// Points the content root at the test data for the life of a test, with a fresh engine and a
// quiet log, and puts everything back afterwards.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/scene/SceneLoader.h"
#include "tests/engine/scene/SceneComponents.h"

namespace scenetest {

struct SceneFixture {
    std::string oldRoot = eng::Resources::ContentRoot();
    eng::Engine engine;

    SceneFixture() {
        eng::Log::SetEcho(false);
        eng::Log::Clear();
        Journal().clear();
        eng::Resources::SetContentRoot(std::string(DESKDAY_SOURCE_DIR) + "/tests/engine/scene/data");
        eng::SceneLoader::ClearCache();
        eng::Resources::Register("Sounds/Ping", std::make_shared<Sound>());
        eng::Resources::Register("Pictures/Logo", std::make_shared<Picture>());
    }
    ~SceneFixture() {
        eng::Resources::SetContentRoot(oldRoot);
        eng::SceneLoader::ClearCache();
        eng::Resources::ClearCache();
    }

    // The scene object a scene reference names in the test assets.
    static eng::GameObject* MakeWorld() {
        auto* world = eng::GameObject::Create("World");
        eng::GameObject::Create("Sun", world);
        return world;
    }
};

template <typename T>
T* Get(eng::GameObject* o, const char* path = nullptr) {
    eng::GameObject* at = path ? o->Find(path) : o;
    return at ? at->GetComponent<T>() : nullptr;
}

}  // namespace scenetest
