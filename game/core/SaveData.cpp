#include "game/core/SaveData.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/DataDir.h"
#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfWriter.h"
#include "engine/store/SafeFile.h"
#include "engine/store/Settings.h"

namespace {

struct Decoded {
    std::optional<GameData> data;
    std::vector<std::string> mended;
    std::string problem;
};

Decoded Decode(const eng::FileBytes& file) {
    Decoded out;
    if (!file.Ok()) {
        out.problem = file.error;
        return out;
    }
    eng::NrbfLimits limits;
    limits.maxStreamBytes = SaveData::kMaxFileBytes;
    const eng::NrbfReadResult read = eng::ReadNrbf(file.bytes, limits);
    if (!read) {
        out.problem = read.Describe();
    } else if (read.record->className != GameData::kClassName) {
        out.problem =
            eng::Str("its root object is of class '", read.record->className, "', not ", GameData::kClassName);
    } else {
        out.data = GameData::FromRecord(*read.record, &out.mended);
    }
    return out;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += out.empty() ? p : "; " + p;
    return out;
}

}  // namespace

std::filesystem::path SaveData::SavePath() { return eng::DataDir::Path() / kFileName; }

bool SaveData::SaveGameData(const GameData& data) {
    try {
        return eng::SafeFile::Write(SavePath(), eng::WriteNrbf(data.ToRecord()));
    } catch (const std::exception& e) {
        eng::Log::Error(
            eng::Str("Could not save ", SavePath().string(), ": ", e.what(), "; the previous save is kept"));
        return false;
    }
}

std::optional<GameData> SaveData::LoadData() {
    try {
        const std::filesystem::path path = SavePath();
        const std::filesystem::path backupPath = eng::SafeFile::BackupPath(path);
        const eng::FileBytes file = eng::SafeFile::Read(path, kMaxFileBytes);
        if (file.status == eng::ReadStatus::Missing) {
            // Only a start cut short while a broken save was being replaced leaves a backup alone.
            Decoded backup = Decode(eng::SafeFile::Read(backupPath, kMaxFileBytes));
            if (!backup.data) {
                eng::Log::Info(eng::Str("File not Found ", path.string()));
                return std::nullopt;
            }
            eng::Log::Warning(
                eng::Str("Save file ", path.string(), " missing; went on from the backup ", backupPath.string()));
            SaveGameData(*backup.data);
            return backup.data;
        }
        Decoded save = Decode(file);
        if (save.data) {
            if (!save.mended.empty()) {
                eng::Log::Warning(eng::Str("Save file ", path.string(),
                                           ": kept new-game values where it did not fit: ", Joined(save.mended)));
            }
            return save.data;
        }

        // Keep the bad file for a look later, and never let the next save turn it into the backup.
        const std::optional<std::filesystem::path> aside = eng::SafeFile::SetAside(path, "bad");
        const eng::FileBytes backupFile = eng::SafeFile::Read(backupPath, kMaxFileBytes);
        Decoded backup = backupFile.status == eng::ReadStatus::Missing ? Decoded{} : Decode(backupFile);
        eng::Log::Error(
            eng::Str("Save file ", path.string(), " unreadable (", save.problem, "); ",
                     aside ? eng::Str("kept aside as ", aside->string()) : std::string("could not set it aside"), "; ",
                     backup.data ? eng::Str("went on from the backup ", backupPath.string())
                                 : eng::Str(backupFile.status == eng::ReadStatus::Missing
                                                ? std::string("no backup")
                                                : eng::Str("the backup is unreadable too (", backup.problem, ")"),
                                            "; starting a new game")));
        if (!backup.data) return std::nullopt;
        // The restored record goes back in place at once, so a crash now cannot lose it.
        SaveGameData(*backup.data);
        return backup.data;
    } catch (const std::exception& e) {
        eng::Log::Error(eng::Str("Could not load the save: ", e.what(), "; starting a new game"));
        return std::nullopt;
    }
}

GameData SaveData::DefaultGameData() {
    eng::Settings::Main().SetInt(kAvailableSetting, 1);
    eng::Log::Info("Default Game Data Pushed");
    GameData data;
    SaveGameData(data);
    return data;
}
