// A fresh engine with a quiet log, helpers to build the kit's rigs, and a stand-in game manager:
// a GameManager that never woke (no save is read), made the scene's instance so the rigs read
// their look from its fields.
#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/BossCharacterScript.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerCharacter.h"

namespace kittest {

inline std::string Errors(eng::LogLevel level = eng::LogLevel::Error) {
    std::string out;
    for (const eng::LogEntry& e : eng::Log::Entries()) {
        if (e.level == level) out += "  " + e.text + "\n";
    }
    return out;
}

// The animator of a player or boss rig made from the kit; null for anything else.
inline eng::Animator* AnimatorOf(eng::GameObject* rig) {
    if (!rig) return nullptr;
    if (auto* p = rig->GetComponent<PlayerCharacter>()) return p->PlayerAninReff.Get();
    if (auto* b = rig->GetComponent<BossCharacterScript>()) return b->BossAninReff.Get();
    return nullptr;
}

struct KitFixture {
    eng::Engine engine;
    GameManager* manager = nullptr;

    KitFixture() {
        eng::Log::SetEcho(false);
        eng::Log::Clear();
    }
    ~KitFixture() { GameManager::Instance.Reset(); }

    // A manager holding the given save fields, before any rig wakes.
    GameManager& Manager() {
        if (!manager) {
            auto* holder = eng::GameObject::Create("GameManagerStandIn");
            holder->SetActive(false);
            manager = holder->AddComponent<GameManager>();
            manager->HairSelected = 1;
            manager->BossSelectedIndex = 1;
            GameManager::Instance = manager;
        }
        return *manager;
    }

    eng::GameObject* Make(const char* prefab) { return eng::SceneLoader::Instantiate(prefab, nullptr); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
};

}  // namespace kittest
