// The room record export for authoring. Built only into the authoring tools and tests, never into
// the game: the game has no business writing into its own content.
#include <cstdint>
#include <string>

#include "engine/store/JsonRecords.h"
#include "engine/store/SafeFile.h"
#include "engine/store/Settings.h"
#include "game/boxtide/LevelView.h"

// Keeps only what follows the last slash or backslash: "rooms/first" gives "first". A name ending
// in a separator gives an empty string, which DumpJson takes as "no usable name".
std::string LevelView::DumpFileName(const std::string& levelUniqueName) {
    const size_t slash = levelUniqueName.find_last_of("/\\");
    std::string name = slash == std::string::npos ? levelUniqueName : levelUniqueName.substr(slash + 1);
    if (name == "." || name == ".." || name.find('\0') != std::string::npos) return {};
    return name;
}

std::filesystem::path LevelView::DumpJson(const std::filesystem::path& folder) const {
    LevelInfoRC record;
    record.levelUniqueName = levelUniqueEvent;
    int order = 0;
    for (const ObjectInfo& info : objectInfos) {
        LevelObjectRC entry;
        entry.itemUniqueName = info.itemName;
        entry.itemDisplayName = info.itemDisplayName;
        // Numbered by position in the list, from 0; disabled objects are exported and take a
        // number too.
        entry.order = order++;
        entry.enable = info.enable;
        record.item.push_back(entry);
    }
    const std::string json = eng::JsonRecords::Write(record, 2);
    const std::string name = DumpFileName(record.levelUniqueName);
    if (name.empty()) return {};
    const std::filesystem::path file = folder / (name + ".json");
    const auto* bytes = reinterpret_cast<const uint8_t*>(json.data());
    if (!eng::SafeFile::WriteOutput(file, {bytes, json.size()})) return {};
    // Reached only once the file is written, so a failed write leaves the setting as it was. The
    // key is the full level name, not the shortened one used for the file.
    eng::Settings::Main().SetString(levelUniqueEvent, json);
    return file;
}
