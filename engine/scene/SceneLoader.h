// Loads content: level assets and prefabs by resource path ("GameLevels/28" is
// <content>/resources/GameLevels/28.json) and scene files by name (<content>/scenes/Game.json),
// into objects and components through each class's reflection table. The format is described in
// docs/engine/scene.md. A load is checked whole before anything is made: a content error is one
// log line with the file and the place inside it, and a failed load makes nothing and leaves the
// scene as it was. Parsed files are cached by path.
#pragma once

#include <string>

namespace eng {

class GameObject;
class SceneManager;

class SceneLoader {
public:
    // Makes the asset under `parent` (or at the scene root) with Instantiate's meaning: its
    // creation steps run inside the call, its start steps before its first frame. Returns its
    // root, or null after logging why.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    static constexpr int kMaxSceneIndex = 9999;

    // Makes the root objects of a scene file. A missing file is an error and leaves the scene empty.
    static bool BuildScene(const std::string& name);
    // Registers every scene listed in <content>/scenes/index.json ([{"index": 0, "name": "Boot"}])
    // with a build function that loads its file. Returns how many were registered; a missing or
    // broken index is an error.
    static int RegisterScenes(SceneManager& scenes);
    // Scene loads and scene indexes of this run that found their file missing or broken: the app's
    // exit code reports them.
    static int BrokenScenes();

    // Content checks: every key, class, field, value, reference, resource and bound method, with
    // nothing made. Scene references ("/Path") of an asset resolve in the scene file
    // `sceneForRefs` when given, else in the live scene.
    static bool CheckAsset(const std::string& path, const std::string& sceneForRefs = {});
    static bool CheckScene(const std::string& name);

    static void ClearCache();
};

}  // namespace eng
