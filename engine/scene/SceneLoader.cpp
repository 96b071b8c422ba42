/*
 * Runs the load pipeline: PlanBuilder makes the plan, FieldReader fills in its values, and
 * PlanMaker creates the objects inside an engine batch. The first two steps finish before any
 * object exists, so bad content leaves the scene untouched. Instantiate and BuildScene go all the
 * way, while the Check methods stop after reading. Faults end as log lines and a null, false or
 * count result, and scene and index failures also add to one shared counter.
 */
#include "engine/scene/SceneLoader.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/PlanBuilder.h"
#include "engine/scene/PlanMaker.h"

namespace eng {
namespace {

// Runs a load step; a content error (or anything else thrown) becomes one log line.
template <typename F>
bool Checked(const std::string& what, F&& step) {
    try {
        step();
        return true;
    } catch (const ContentError& e) {
        // A ContentError already names its file and place, so it is logged as it stands; other
        // exceptions get the step's name in front.
        Log::Error(e.what());
    } catch (const std::exception& e) {
        Log::Error(Str(what, ": ", e.what()));
    }
    return false;
}

// Makes a checked plan inside a creation batch. If a constructor throws half way, what was made
// is hidden and destroyed before the batch closes, so none of it ever wakes.
GameObject* MakeInBatch(const ObjectPlan& plan, GameObject* parent, const std::string& what) {
    Engine& engine = Engine::Current();
    engine.BeginBatch();
    std::vector<GameObject*> top;
    // Checked absorbs the exception, so the clean-up and EndBatch below still run.
    bool ok = Checked(what, [&] { top = PlanMaker().Make(plan, parent); });
    if (!ok) {
        // When Make throws, top was never assigned. The roots are therefore found through the made
        // pointers that PlanMaker left in the plan.
        std::vector<const ObjectPlan*> roots;
        if (plan.container) {
            for (const auto& c : plan.children) roots.push_back(c.get());
        } else {
            roots.push_back(&plan);
        }
        for (const ObjectPlan* r : roots) {
            // Roots after the one that failed were never created.
            if (!r->made) continue;
            r->made->SetActive(false);
            Destroy(r->made);
        }
        top.clear();
    }
    engine.EndBatch();
    if (!ok) return nullptr;
    return top.empty() ? nullptr : top.front();
}

std::unique_ptr<ObjectPlan> ScenePlanForRefs(const std::string& scene) {
    std::unique_ptr<ObjectPlan> plan;
    // An empty name gives null without an error, and so does a failed load after logging one.
    // Callers tell the two apart by the name they passed.
    if (scene.empty()) return plan;
    PlanBuilder builder;
    bool ok = Checked(Str("scene ", scene), [&] {
        plan = builder.Scene(scene);
        FieldReader().ReadAll(*plan);
    });
    if (!ok) plan.reset();
    // The builder ends here, and with it the origins that the raw fields point to. Callers may use
    // the tree and its read values, but not the raw ones.
    return plan;
}

int& BrokenCount() {
    // Counts failures, not distinct scenes: a scene that fails twice adds two. Nothing here resets
    // it.
    static int count = 0;
    return count;
}
}  // namespace

GameObject* SceneLoader::Instantiate(const std::string& path, GameObject* parent) {
    // Declared outside the step because the plan points into it and TopFile() is needed
    // afterwards.
    PlanBuilder builder;
    std::unique_ptr<ObjectPlan> plan;
    bool ok = Checked(Str("asset ", path), [&] {
        plan = builder.Asset(path);
        FieldReader().ReadAll(*plan);
    });
    if (!ok) return nullptr;
    return MakeInBatch(*plan, parent, Str("making ", builder.TopFile()));
}

bool SceneLoader::BuildScene(const std::string& name) {
    // A listed scene without its file is broken content, not an empty scene.
    if (ContentFiles::CheckPath(name).empty() && !ContentFiles::Exists(Resources::SceneFile(name))) {
        Log::Error(Str("scene \"", name, "\" has no file ", Resources::SceneFile(name), "; it starts empty"));
        ++BrokenCount();
        return false;
    }
    PlanBuilder builder;
    std::unique_ptr<ObjectPlan> plan;
    bool ok = Checked(Str("scene ", name), [&] {
        plan = builder.Scene(name);
        FieldReader().ReadAll(*plan);
    });
    // MakeInBatch returns null both for a failure and for no objects, so a scene with an empty
    // list skips it and counts as built.
    if (ok && !plan->children.empty()) ok = MakeInBatch(*plan, nullptr, Str("making ", builder.TopFile())) != nullptr;
    if (!ok) ++BrokenCount();
    return ok;
}

int SceneLoader::BrokenScenes() { return BrokenCount(); }

int SceneLoader::RegisterScenes(SceneManager& scenes) {
    const std::string file = Resources::ContentRoot() + "/scenes/index.json";
    int count = 0;
    const bool read = Checked(file, [&] {
        auto doc = ContentFiles::Read(file);
        if (!doc) throw ContentError(Str("no scene index ", file, "; no scenes registered from content"));
        if (!doc->is_array())
            throw ContentError(Str(file, ": expected a list [{\"index\": 0, \"name\": \"Boot\"}, ...]"));
        for (size_t i = 0; i < doc->size(); ++i) {
            const auto& entry = (*doc)[i];
            auto index = entry.is_object() ? entry.find("index") : entry.end();
            auto name = entry.is_object() ? entry.find("name") : entry.end();
            if (!entry.is_object() || index == entry.end() || !index->is_number_integer() || name == entry.end() ||
                !name->is_string())
                throw ContentError(Str(file, ": [", i, "]: expected {\"index\": number, \"name\": \"SceneName\"}"));
            // Compared as 64 bits before the narrowing to int further down: 4294967296 would
            // otherwise be able to turn into index 0.
            if (index->get<int64_t>() < 0 || index->get<int64_t>() > kMaxSceneIndex)
                throw ContentError(
                    Str(file, ": [", i, "].index: ", index->dump(), " is outside 0 to ", kMaxSceneIndex));
            std::string sceneName = name->get<std::string>();
            if (std::string bad = ContentFiles::CheckPath(sceneName); !bad.empty())
                throw ContentError(Str(file, ": [", i, "].name: \"", sceneName, "\": ", bad));
            // The name is captured by copy because the callback runs after this loop's string is
            // gone. BuildScene's result is dropped here; a failure remains visible through
            // BrokenScenes.
            scenes.Register(index->get<int>(), sceneName, [sceneName] { BuildScene(sceneName); });
            // Counted entry by entry: if the third entry is faulty, the first two stay registered
            // and 2 is returned, with one failure added to the counter.
            ++count;
        }
    });
    if (!read) ++BrokenCount();
    return count;
}

bool SceneLoader::CheckAsset(const std::string& path, const std::string& sceneForRefs) {
    auto scene = ScenePlanForRefs(sceneForRefs);
    // A named scene that fails to load fails the check, instead of letting references fall back to
    // the live scene. With no name, the live scene is what they resolve in.
    if (!sceneForRefs.empty() && !scene) return false;
    PlanBuilder builder;
    return Checked(Str("asset ", path), [&] {
        auto plan = builder.Asset(path);
        // The reader keeps a plain pointer to the scene plan, which the local variable above keeps
        // alive for the whole read.
        FieldReader(scene.get()).ReadAll(*plan);
    });
}

// Reads the scene with its references resolved in the live scene where they leave the file's own
// tree. An empty name gives false.
bool SceneLoader::CheckScene(const std::string& name) { return ScenePlanForRefs(name) != nullptr; }

void SceneLoader::ClearCache() { ContentFiles::ClearCache(); }

}  // namespace eng
