#include "game/core/SaveData.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/store/DataDir.h"
#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfWriter.h"
#include "engine/store/SafeFile.h"
#include "engine/store/Settings.h"
#include "engine/store/StoreStatus.h"

namespace {

// The last record the game saved when the file could not be written: what the game holds is newer
// than the file, so the next start of the game scene goes on from it instead.
struct Unsaved {
    std::filesystem::path file;
    GameData data;
};
std::optional<Unsaved>& Pending() {
    static std::optional<Unsaved> pending;
    return pending;
}
const bool kReset = eng::Statics::OnReset([] { Pending().reset(); });

// NaN and the infinities are no meter, bar or share: such a float takes its new-game value. Whole
// numbers may stand anywhere in the int range; the game's arithmetic on them saturates.
void FiniteFloats(eng::NrbfRecord& record, const eng::NrbfRecord& fresh, std::vector<std::string>& mended) {
    for (eng::NrbfMember& m : record.members) {
        if (m.type != eng::NrbfType::Single || std::isfinite(m.single)) continue;
        const eng::NrbfMember* init = fresh.Find(m.name);
        const float kept = init != nullptr && init->type == eng::NrbfType::Single ? init->single : 0.0f;
        mended.push_back(eng::Str(m.name, " ", m.single, " is not a finite number; kept ", kept));
        m.single = kept;
    }
}

struct Decoded {
    std::optional<GameData> data;
    std::vector<std::string> mended;    // quiet mends: short or null arrays, floats that are not finite
    std::vector<std::string> unfilled;  // members missing or of another type: the record was rebuilt
    std::string problem;                // why nothing could be read

    bool Clean() const { return data && unfilled.empty(); }
};

Decoded Decode(const eng::FileBytes& file) {
    Decoded out;
    if (!file.Ok()) {
        out.problem = file.error;
        return out;
    }
    eng::NrbfLimits limits;
    limits.maxStreamBytes = SaveData::kMaxFileBytes;
    eng::NrbfReadResult read = eng::ReadNrbf(file.bytes, limits);
    if (!read) {
        out.problem = read.Describe();
    } else if (read.record->className != GameData::kClassName) {
        out.problem =
            eng::Str("its root object is of class '", read.record->className, "', not ", GameData::kClassName);
    } else {
        const eng::NrbfRecord fresh = GameData().ToRecord();
        out.unfilled = read.record->MissingOrMistyped(fresh);
        FiniteFloats(*read.record, fresh, out.mended);
        std::vector<std::string> notes;
        out.data = GameData::FromRecord(*read.record, &notes);
        // The missing and mistyped members are named apart; the rest of the notes are quiet mends.
        for (std::string& note : notes) {
            bool unfilled = false;
            for (const std::string& u : out.unfilled) unfilled = unfilled || note == u;
            if (!unfilled) out.mended.push_back(std::move(note));
        }
    }
    return out;
}

// At most a few names: a record with no members at all would otherwise fill a screen.
std::string Joined(const std::vector<std::string>& parts) {
    constexpr size_t kShown = 6;
    std::string out;
    for (size_t i = 0; i < parts.size() && i < kShown; ++i) out += out.empty() ? parts[i] : "; " + parts[i];
    if (parts.size() > kShown) out += eng::Str("; and ", parts.size() - kShown, " more");
    return out;
}

// What is wrong with a save that cannot be taken as it stands.
std::string Trouble(const Decoded& d) {
    if (!d.data) return eng::Str("unreadable (", d.problem, ")");
    return eng::Str("had members filled with new-game values (", Joined(d.unfilled), ")");
}

}  // namespace

std::filesystem::path SaveData::SavePath() { return eng::DataDir::Path() / kFileName; }

bool SaveData::SaveGameData(const GameData& data) {
    (void)kReset;
    bool saved = false;
    try {
        saved = eng::SafeFile::Write(SavePath(), eng::WriteNrbf(data.ToRecord()));
    } catch (const std::exception& e) {
        eng::StoreStatus::Failed(SavePath(), eng::Str("Could not save ", SavePath().string(), ": ", e.what(),
                                                      "; the previous save is kept"));
    }
    if (saved) {
        Pending().reset();
    } else {
        Pending() = Unsaved{SavePath(), data};
    }
    return saved;
}

std::optional<GameData> SaveData::LoadData() {
    try {
        const std::filesystem::path path = SavePath();
        if (Pending() && Pending()->file == path) return Pending()->data;
        const std::filesystem::path backupPath = eng::SafeFile::BackupPath(path);
        const eng::FileBytes file = eng::SafeFile::Read(path, kMaxFileBytes);
        if (file.status == eng::ReadStatus::Missing) {
            // Only a start cut short while a broken save was being replaced leaves a backup alone.
            Decoded backup = Decode(eng::SafeFile::Read(backupPath, kMaxFileBytes));
            if (!backup.data) {
                eng::Log::Info(eng::Str("File not Found ", path.string()));
                return std::nullopt;
            }
            eng::Log::Warning(eng::Str("Save file ", path.string(), " missing; went on from the backup ",
                                       backupPath.string(),
                                       backup.Clean() ? std::string() : eng::Str(", which ", Trouble(backup))));
            if (backup.Clean()) SaveGameData(*backup.data);
            return backup.data;
        }
        if (file.status == eng::ReadStatus::NotAFile) {
            // Not ours to move or replace: the game goes on from memory and says so once.
            Decoded backup = Decode(eng::SafeFile::Read(backupPath, kMaxFileBytes));
            eng::StoreStatus::Failed(
                path, eng::Str("Save file ", path.string(), " not used (", file.error, ", and is left as it is); ",
                               backup.data ? "went on from the backup" : "starting a new game"));
            return backup.data;
        }
        Decoded save = Decode(file);
        if (save.Clean()) {
            if (!save.mended.empty()) {
                eng::Log::Warning(eng::Str("Save file ", path.string(),
                                           ": kept new-game values where it did not fit: ", Joined(save.mended)));
            }
            return save.data;
        }

        // Keep the bad file for a look later, and never let the next save turn it into the backup:
        // a backup is only ever replaced by a save that was read whole.
        const std::optional<std::filesystem::path> aside = eng::SafeFile::SetAside(path, "bad");
        const eng::FileBytes backupFile = eng::SafeFile::Read(backupPath, kMaxFileBytes);
        Decoded backup = backupFile.status == eng::ReadStatus::Missing ? Decoded{} : Decode(backupFile);
        const std::string head =
            eng::Str("Save file ", path.string(), " ", Trouble(save), "; ",
                     aside ? eng::Str("kept aside as ", aside->string()) : std::string("could not set it aside"), "; ");
        const std::string noBackup = backupFile.status == eng::ReadStatus::Missing
                                         ? std::string("no backup")
                                         : eng::Str("the backup ", Trouble(backup));
        if (backup.Clean()) {
            (save.data ? eng::Log::Warning
                       : eng::Log::Error)(eng::Str(head, "went on from the backup ", backupPath.string()));
            // The restored record goes back in place at once, so a crash now cannot lose it.
            SaveGameData(*backup.data);
            return backup.data;
        }
        if (save.data) {
            eng::Log::Warning(eng::Str(head, noBackup, "; went on from what it held"));
            return save.data;
        }
        if (backup.data) {
            eng::Log::Error(eng::Str(head, noBackup, "; went on from it"));
            return backup.data;
        }
        eng::Log::Error(eng::Str(head, noBackup, "; starting a new game"));
        return std::nullopt;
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
