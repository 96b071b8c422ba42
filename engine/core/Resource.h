// Resources are assets loaded by path ("GameLevels/28", "Controllers/Boss_Rain"). Loaders are
// registered by the layers that know the formats; loads are cached by path. A missing path gives
// null and one log line.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {

class Resource {
public:
    virtual ~Resource() = default;
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

private:
    std::string path_;
};

class Resources {
public:
    using Loader = std::function<std::shared_ptr<Resource>(const std::string& path)>;
    // Loaders are tried in the order they were added; the first non-null result wins.
    static void AddLoader(std::string name, Loader loader);
    static void RemoveLoader(const std::string& name);
    static void Register(const std::string& path, std::shared_ptr<Resource> resource);
    static std::shared_ptr<Resource> LoadAny(const std::string& path);
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        auto any = LoadAny(path);
        if (!any) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(any);
        if (!typed) WrongType(path);
        return typed;
    }
    static bool Exists(const std::string& path);
    static void ClearCache();

    // Content files live under one folder: scenes in <root>/scenes, resources in <root>/resources.
    // In order: the folder set here (tests), $<NAME>_CONTENT_DIR (GameName), the app's default,
    // then "content" beside the working folder. An empty root drops the setting.
    static void SetContentRoot(std::string root);
    static void SetDefaultContentRoot(std::string root);
    static const std::string& ContentRoot();
    // "GameLevels/28" -> <root>/resources/GameLevels/28.json
    static std::string ResourceFile(const std::string& path, const std::string& extension = ".json");
    static std::string SceneFile(const std::string& name);

private:
    static void WrongType(const std::string& path);
};

}  // namespace eng
