// Reads the values of a plan into typed field values, through each field's reflected type:
// numbers, strings, bools, vectors, quaternions, colours, enumerations, object and component
// references, resources, lists and records. References resolve inside the file's asset ("Path",
// "." for the asset's root) or in the scene ("/Root/Path"); resources load by path. Records with a
// Target reference and a Method name are method bindings: the method must exist on the target,
// and {"target", "method", "arg"} is their short form.
// Every fault is a ContentError naming the file, the place and the field.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/ScenePlan.h"

namespace eng {

class FieldReader {
public:
    using Json = nlohmann::json;

    // Scene references resolve in `scenePlan` when given (content checks), else in the live scene.
    explicit FieldReader(const ObjectPlan* scenePlan = nullptr) : scenePlan_(scenePlan) {}

    // Reads every raw value of the tree into its component's values.
    void ReadAll(ObjectPlan& root);

private:
    struct Step {
        const std::string* name = nullptr;  // a record field, or else
        size_t index = 0;                   // a list element
    };
    struct Target {
        const ObjectPlan* plan = nullptr;
        GameObject* live = nullptr;
        explicit operator bool() const { return plan || live; }
    };

    void Read(const TypeDesc& type, const Json& j, FieldValue& out);
    // A field with a range of its own (FieldRanges) holds a value inside it.
    void CheckRange(const ClassInfo& cls, const FieldValue& value);
    void ReadReference(const TypeDesc& type, const Json& j, FieldValue& out);
    void ReadChildrenList(const TypeDesc& type, const std::string& text, FieldValue& out);
    void ReadResource(const TypeDesc& type, const Json& j, FieldValue& out);
    void ReadRecord(const TypeDesc& type, const Json& j, FieldValue& out);
    void CheckComponentBinding(const ComponentPlan& c);
    void ReadBindingShorthand(const RecordInfo& record, const Json& j, FieldValue& out);
    const MethodInfo* CheckBinding(const FieldValue& target, const std::string& methodName,
                                   const std::string& className);
    Target Resolve(const std::string& text);
    [[noreturn]] void Fail(const std::string& what) const;

    const ObjectPlan* scenePlan_;
    const RawField* raw_ = nullptr;
    std::vector<Step> steps_;
};

}  // namespace eng
