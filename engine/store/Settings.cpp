/*
 * Keeps a typed key-value map in memory and mirrors it to one JSON file. The constructor fills the
 * map through Load, which turns to the backup when the file is unusable; after that the getters
 * answer from memory alone. A change goes through Set or DeleteKey, which alter the map first and
 * then have Save rewrite the whole file. The file holds no type marks: the way a number is written
 * decides, so 5 comes back as an int and 5.0 as a float.
 */
#include "engine/store/Settings.h"

#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/DataDir.h"
#include "engine/store/SafeFile.h"
#include "engine/store/StoreStatus.h"

namespace eng {
namespace {

constexpr size_t kMaxFileBytes = size_t{1} << 20;

// Whole numbers that fit an int (unsigned ones included: 2^64 - 1 is not -1).
std::optional<int32_t> Int32Of(const nlohmann::json& value) {
    // Must come before the signed test, since is_number_integer is also true for unsigned values.
    // 3000000000 is refused here, and FloatOf refuses it too, so LoadFrom drops it rather than
    // wrapping or rounding it.
    if (value.is_number_unsigned()) {
        const uint64_t u = value.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(u);
        return std::nullopt;
    }
    if (!value.is_number_integer()) return std::nullopt;
    const int64_t i = value.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(i);
}

// Numbers with a fraction that a float holds (1e300 does not).
std::optional<float> FloatOf(const nlohmann::json& value) {
    if (!value.is_number_float()) return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

}  // namespace

// The old object is destroyed when the data folder changes, so a reference from an earlier call
// must not be kept across such a change.
Settings& Settings::Main() {
    static std::unique_ptr<Settings> main;
    const std::filesystem::path file = DataDir::Path() / kFileName;
    if (!main || main->file_ != file) main = std::make_unique<Settings>(file);
    return *main;
}

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void Settings::Load() {
    std::string problem;
    bool notAFile = false;
    // A missing file also counts as loaded, with an empty map: a first run neither logs nor looks
    // at the backup.
    if (LoadFrom(file_, problem, &notAFile)) return;
    if (notAFile) {
        // A pipe, link or device at the name is not ours to move or replace: the backup's values,
        // if any, are used from memory, and changes are not kept.
        std::string ignored;
        // LoadFrom returns true for a missing backup as well, so the map must also hold something
        // before the message may claim the backup was used.
        const bool fromBackup = LoadFrom(SafeFile::BackupPath(file_), ignored) && !values_.empty();
        StoreStatus::Failed(file_,
                            Str("Stored settings ", file_.string(), " not used (", problem, ", and is left as it is); ",
                                fromBackup ? "went on from the backup" : "starting with no stored settings"));
        return;
    }
    // Moved aside before anything is saved, so that the unreadable bytes stay available under
    // another name.
    const std::optional<std::filesystem::path> aside = SafeFile::SetAside(file_, "bad");
    std::string ignored;
    const bool fromBackup = LoadFrom(SafeFile::BackupPath(file_), ignored) && !values_.empty();
    Log::Error(Str("Stored settings ", file_.string(), " unreadable (", problem, "); ",
                   aside ? Str("kept aside as ", aside->string()) : std::string("could not set it aside"), "; ",
                   fromBackup ? "went on from the backup" : "starting with no stored settings"));
    // Puts the recovered values back under the main name at once. With nothing recovered no file
    // is written until the next change.
    if (fromBackup) Save();
}

// True when the file is missing or was read; values of another kind are dropped quietly but named.
bool Settings::LoadFrom(const std::filesystem::path& file, std::string& problem, bool* notAFile) {
    // Each attempt starts empty, and a failure returns before the first insert, so false always
    // leaves an empty map.
    values_.clear();
    const FileBytes read = SafeFile::Read(file, kMaxFileBytes);
    if (read.status == ReadStatus::Missing) return true;
    if (!read.Ok()) {
        problem = read.error;
        if (notAFile != nullptr) *notAFile = read.status == ReadStatus::NotAFile;
        return false;
    }
    // The last argument turns parse exceptions off; bad text gives a discarded value instead. An
    // empty file ends up here too and counts as not JSON.
    const nlohmann::json json = nlohmann::json::parse(read.bytes.begin(), read.bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        problem = json.is_discarded() ? "not JSON" : "not a JSON object";
        return false;
    }
    std::string dropped;
    for (const auto& [key, value] : json.items()) {
        if (const std::optional<int32_t> i = Int32Of(value)) {
            values_.emplace(key, *i);
        } else if (const std::optional<float> f = FloatOf(value)) {
            values_.emplace(key, *f);
        } else if (value.is_string()) {
            values_.emplace(key, value.get<std::string>());
        } else {
            // A dropped key is not in the map, so the next Save writes the file without it.
            dropped += dropped.empty() ? key : ", " + key;
        }
    }
    if (!dropped.empty()) {
        Log::Warning(Str("Stored settings ", file.string(),
                         ": ignored values that are not a 32-bit int, a finite float or a string: ", dropped));
    }
    return true;
}

void Settings::Set(std::string_view key, Value value) {
    const auto it = values_.find(key);
    // Variants are equal only when both type and value match: setting int 1 over int 1 skips the
    // disk write, while float 1.0 over int 1 replaces the value and saves.
    if (it != values_.end() && it->second == value) return;
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    Save();
}

void Settings::SetInt(std::string_view key, int32_t value) { Set(key, value); }

void Settings::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; the library would write null, which LoadFrom drops, so the
    // value would be lost on the next start.
    if (!std::isfinite(value)) {
        Log::Warning(Str("Stored setting ", key, " not changed: ", value, " is not a finite number"));
        return;
    }
    Set(key, value);
}

void Settings::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

int32_t Settings::GetInt(std::string_view key, int32_t fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // No conversion between types: a stored 2.5 read as an int gives the fallback, not 2.
    const int32_t* v = std::get_if<int32_t>(&it->second);
    return v != nullptr ? *v : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A whole number typed by hand as 1 is stored as an int and gives the fallback here; it has to
    // be written 1.0.
    const float* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : std::string(fallback);
}

bool Settings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // Deleting an unknown key costs no disk write.
    if (it == values_.end()) return;
    values_.erase(it);
    Save();
}

void Settings::Save() const {
    try {
        nlohmann::json json = nlohmann::json::object();
        // Not a structured binding: clang 14 cannot capture one in the lambda.
        for (const auto& entry : values_) {
            const std::string& key = entry.first;
            std::visit([&](const auto& v) { json[key] = v; }, entry.second);
        }
        // The replace handler swaps invalid UTF-8 in a string for the replacement character; the
        // default handler would throw, and one bad string would stop every setting from being
        // saved.
        const std::string text = json.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
        // The result is not used: when the write fails, the map keeps the new value and the next
        // change tries again with everything.
        SafeFile::Write(file_, text);
    } catch (const std::exception& e) {
        Log::Error(Str("Could not save the stored settings to ", file_.string(), ": ", e.what()));
    }
}

}  // namespace eng
