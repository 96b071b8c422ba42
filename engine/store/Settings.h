// Stored settings: small int, float and string values by key, kept in "settings.json" in the data
// folder as one flat JSON object and written with a safe write on every change. A value is read back
// only as the type it was stored as; any other read gets the caller's default. Limits: main thread
// only; the file is capped at 1 MiB; a file that cannot be read is set aside and the backup, else
// nothing, is used.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    // The settings in the current data folder, reopened when that folder changes.
    static Settings& Main();

    explicit Settings(std::filesystem::path file);

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int32_t, float, std::string>;

    void Load();
    bool LoadFrom(const std::filesystem::path& file, std::string& problem, bool* notAFile = nullptr);
    void Set(std::string_view key, Value value);
    void Save() const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace eng
