// The checked plan of a content file: its objects, components and field values, built before any
// scene object exists, so a load with a content error makes nothing. Prefab instances are
// expanded into the plan with their overrides applied; references point at plan nodes (inside the
// asset) or at live objects (in the scene). Limits: one plan per load; it is thrown away after.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

namespace eng {

class GameObject;
class Component;
struct ObjectPlan;

// Where values were written: the file, the place inside it, and the object their paths start at.
struct PlanOrigin {
    const std::string* file = nullptr;
    std::string where;  // "children[2]/components[0] (RainPrankController)"
    const ObjectPlan* scope = nullptr;
};

// A value as written in content, read once the whole plan exists (references need it).
struct RawField {
    const FieldInfo* field = nullptr;
    const nlohmann::json* value = nullptr;
    const PlanOrigin* origin = nullptr;
    std::string_view key;  // as written (the field name, or a look key such as "shape"); kept by the file
};

// A value converted to its field's type, ready to be written.
struct FieldValue {
    const TypeDesc* type = nullptr;
    bool b = false;
    long long i = 0;
    double d = 0;
    std::string s;
    glm::vec4 v{0.0f};
    glm::quat q{1, 0, 0, 0};
    const ObjectPlan* plan = nullptr;  // reference inside the asset
    int component = -1;                // ... to that node's component, or -1 for the object
    Handle live;                       // reference to a scene object
    std::shared_ptr<Resource> resource;
    std::vector<FieldValue> items;               // list elements, or record field values
    std::vector<const FieldInfo*> recordFields;  // for records: the field of each item
};

struct ComponentPlan {
    const ClassInfo* cls = nullptr;
    bool enabled = true;
    const PlanOrigin* origin = nullptr;
    std::vector<RawField> raw;
    std::vector<std::pair<const FieldInfo*, FieldValue>> values;
    mutable Component* made = nullptr;
};

struct ObjectPlan {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    bool container = false;  // a scene file's top: its children become root objects
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};
    std::vector<ComponentPlan> components;
    std::vector<std::unique_ptr<ObjectPlan>> children;
    ObjectPlan* parent = nullptr;
    mutable GameObject* made = nullptr;

    ObjectPlan* FindChild(std::string_view childName) const;
    ObjectPlan* Find(std::string_view path) const;  // "a/b/c" below this node
    // The first component that is a `cls` (or derives from it); -1 when none.
    int FindComponent(const ClassInfo& cls) const;
};

}  // namespace eng
