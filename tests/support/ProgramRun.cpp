/*
 * Starts the built program through a shell, inside a folder of its own, and reads back what it
 * left there. The constructor empties that folder and may plant a save; Play and Run block until
 * the command ends, and Dump and Saved then read the results. Planting and loading a save both set
 * the static DataDir override just for that call and reset it afterwards.
 */
#include "tests/support/ProgramRun.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

#include "engine/store/DataDir.h"
#include "game/core/SaveData.h"

namespace fs = std::filesystem;

ProgramRun::ProgramRun(const std::string& name, const std::optional<GameData>& save) : folder_(BuildDir() / name) {
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "data");
    if (!save) return;
    eng::DataDir::SetOverride(folder_ / "data");
    SaveData::SaveGameData(*save);
    eng::DataDir::SetOverride({});
}

// The build tree the tests run from: <build>/tests/<binary>.
fs::path ProgramRun::BuildDir() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

fs::path ProgramRun::Program() { return BuildDir() / "app" / "deskday"; }

std::string ProgramRun::ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int ProgramRun::Play(const std::string& script) const {
    const std::string path = std::string(DESKDAY_SOURCE_DIR) + "/tests/play/scripts/" + script;
    return Run("--headless --data-dir data --play '" + path + "'");
}

int ProgramRun::Run(const std::string& arguments, const std::string& environment, const std::string& prefix) const {
    // The cd comes first, so the relative data folder and run.log both resolve inside this run's
    // folder.
    const std::string command = "cd '" + folder_.string() + "' && SDL_AUDIODRIVER=dummy " + environment + " " + prefix +
                                " '" + Program().string() + "' " + arguments + " > run.log 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

nlohmann::json ProgramRun::Dump(const std::string& file) const {
    // With exceptions off, the empty text ReadFile gives for a missing file parses to a discarded
    // value.
    return nlohmann::json::parse(ReadFile(folder_ / file), nullptr, false);
}

bool ProgramRun::LevelStarted(const nlohmann::json& dump, int levelNo) const {
    const nlohmann::json& made = dump.at("game").at("level");
    if (made.is_number() && made.get<int>() == levelNo) return true;
    if (made.is_null() && Log().find("Show Story") != std::string::npos) return true;
    // The closing quote keeps level 1 from matching a log entry for level 12.
    return Log().find("\"GameLevels/" + std::to_string(levelNo) + "\"") != std::string::npos;
}

std::optional<GameData> ProgramRun::Saved() const {
    eng::DataDir::SetOverride(folder_ / "data");
    std::optional<GameData> saved = SaveData::LoadData();
    eng::DataDir::SetOverride({});
    return saved;
}
