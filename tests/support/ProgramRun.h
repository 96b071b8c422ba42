// Runs the shipped program headless on a play script, or with any arguments, as CI and a person
// checking the game from outside do: a fresh folder in the build tree with its own data folder
// (optionally holding a prepared save), the script's screenshots and dumps written there, the output
// in run.log.
// Limits: the program must be built (tests skip otherwise); one run per folder name at a time.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/GameData.h"

class ProgramRun {
public:
    // The folder <build>/<name>, emptied; `save` becomes the save file of its data folder.
    explicit ProgramRun(const std::string& name, const std::optional<GameData>& save = std::nullopt);

    static std::filesystem::path BuildDir();
    static std::filesystem::path Program();
    static std::string ReadFile(const std::filesystem::path& path);

    // Plays tests/play/scripts/<script>; the program's exit code.
    int Play(const std::string& script) const;
    // Runs the program in the folder with `arguments` (quoted as a shell needs), `environment`
    // assignments before it and `prefix` (a wrapper such as xvfb-run) in front of it; the program's
    // exit code, or -1 when it did not exit by itself.
    int Run(const std::string& arguments, const std::string& environment = {}, const std::string& prefix = {}) const;
    const std::filesystem::path& Folder() const { return folder_; }
    std::string Log() const { return ReadFile(folder_ / "run.log"); }
    // A dump the script wrote; a discarded value when it is missing or not JSON.
    nlohmann::json Dump(const std::string& file) const;
    // Whether the level numbered `levelNo` started in the scene `dump` shows: it is the level made
    // there or, while that level's asset is still missing, the run's log names it; a level at a
    // chapter's first position counts as started when the chapter's story map opened over it.
    bool LevelStarted(const nlohmann::json& dump, int levelNo) const;
    // The save the run left, read as the game reads it.
    std::optional<GameData> Saved() const;

private:
    std::filesystem::path folder_;
};
