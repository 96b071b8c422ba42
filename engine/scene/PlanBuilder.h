// Builds the plan of a content file: objects with their properties, components with the values
// as written, placeholder looks and button bindings turned into MeshRenderer, WorldLabel and
// Button values (classes found by name), and prefab instances expanded with their overrides. Values are read later
// (FieldReader), once every node exists. Every fault is a ContentError naming the file and the place inside it. Limits:
// prefabs nest up to kMaxPrefabDepth and objects up to kMaxObjectDepth; an asset that contains itself is refused.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/ScenePlan.h"

namespace eng {

class PlanBuilder {
public:
    using Json = nlohmann::json;
    static constexpr int kMaxPrefabDepth = 16;
    static constexpr int kMaxObjectDepth = 64;

    // A resource asset ("GameLevels/28"): one root object.
    std::unique_ptr<ObjectPlan> Asset(const std::string& path);
    // A scene file: {"objects": [...]} under a container node.
    std::unique_ptr<ObjectPlan> Scene(const std::string& name);
    // The file of the last Asset or Scene call.
    const std::string& TopFile() const { return files_.front(); }

private:
    std::unique_ptr<ObjectPlan> Node(const Json& j, const std::string* file, const std::string& where,
                                     ObjectPlan* parent, const ObjectPlan* scope);
    std::unique_ptr<ObjectPlan> Prefab(const Json& value, const std::string* file, const std::string& where);
    ComponentPlan Component(const Json& j, const std::string* file, const std::string& where, const ObjectPlan* scope);
    void Properties(ObjectPlan& node, const Json& j, const std::string* file, const std::string& where);
    void Points(ObjectPlan& node, const Json& j, const std::string* file, const std::string& where);
    void Looks(ObjectPlan& node, const Json& j, const std::string* file, const std::string& where,
               const ObjectPlan* scope);
    void Overrides(ObjectPlan& node, const Json& j, const std::string* file, const std::string& where,
                   const ObjectPlan* scope);
    ComponentPlan& LookComponent(ObjectPlan& node, size_t look, const std::string* file, const std::string& where);
    void SetRaw(ComponentPlan& c, const FieldInfo* field, const Json& value, const PlanOrigin* origin,
                std::string_view key);
    const PlanOrigin* Origin(const std::string* file, std::string where, const ObjectPlan* scope);
    const std::string* KeepFile(std::string file);
    std::shared_ptr<const Json> ReadFile(const std::string& file);

    std::deque<std::string> files_;
    std::deque<PlanOrigin> origins_;
    std::vector<std::shared_ptr<const Json>> docs_;
    std::vector<std::string> prefabStack_;
    int depth_ = 0;  // objects open in Node
    struct LookClass {
        bool resolved = false;
        const ClassInfo* cls = nullptr;
        const FieldInfo* field = nullptr;
    };
    LookClass lookClasses_[6];
};

}  // namespace eng
