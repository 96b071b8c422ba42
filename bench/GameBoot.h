// The real game booted for benches, as the program boots it: a data folder on disk, the desktop
// services writing into it, null audio, the game's own content (or DESKDAY_BENCH_CONTENT), the
// scenes and the game installed. Each boot is a new process as far as the game's statics go.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/core/Statics.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/DataDir.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/GameModule.h"
#include "game/core/SaveData.h"

namespace benchboot {

// The source tree's content folder, as the app has it.
inline std::string ContentRoot() {
    if (const char* content = std::getenv("DESKDAY_BENCH_CONTENT"); content && *content) return content;
    return DESKDAY_CONTENT_DIR;
}

// A fresh data folder beside the system's temporary files (on disk, so safe writes pay for flushing).
class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "deskday-bench-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::temp_directory_path();
        eng::DataDir::SetOverride(dir_);
    }
    ~DataFolder() {
        eng::DataDir::SetOverride({});
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::filesystem::path& Path() const { return dir_; }
    // Empties the folder: the next boot is a fresh install.
    void Empty() const {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(dir_, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }

private:
    std::filesystem::path dir_;
};

// An engine with the game installed, its scenes registered and nothing loaded yet.
inline std::unique_ptr<eng::Engine> BootEngine(const DataFolder& data, glm::ivec2 screen = {1080, 1920}) {
    eng::Log::SetEcho(false);
    eng::Statics::ResetAll();
    eng::Log::Clear();
    eng::ServiceCalls::Clear();
    eng::Resources::SetContentRoot(ContentRoot());
    eng::EngineConfig config;
    config.headless = true;
    auto engine = std::make_unique<eng::Engine>(config);
    eng::Screen::SetSize(screen.x, screen.y);
    eng::Platform::ResetToDesktop(data.Path());
    eng::AudioDevice::OpenNull();
    eng::SceneLoader::RegisterScenes(engine->Scenes());
    InstallGame(*engine);
    return engine;
}

// The game scene is up: its manager ran its start step, which makes the level.
inline bool GameSceneRunning() { return GameManager::Instance && GameManager::Instance->Started(); }

// The office of the game scene, at a position with no level asset so nothing plays: the boot of
// the office screenshot. Runs `settle` frames.
inline std::unique_ptr<eng::Engine> BootOffice(const DataFolder& data, glm::ivec2 screen, int settle) {
    GameData save;
    save.CurrentLevel = 3;
    SaveData::SaveGameData(save);
    auto engine = BootEngine(data, screen);
    engine->Scenes().LoadNow("Game");
    for (int i = 0; i < settle; ++i) engine->Frame(1.0 / 60);
    return engine;
}

}  // namespace benchboot
