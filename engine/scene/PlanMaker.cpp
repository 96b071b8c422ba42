/*
 * Makes a plan real in two passes over the same tree. MakeObject creates every object and
 * component and notes each in the plan's made pointers; WriteValues then copies the values into
 * the fields and turns references into handles through those pointers. The passes cannot be
 * merged, because a field may refer to an object that comes later in the tree.
 */
#include "engine/scene/PlanMaker.h"

#include "engine/core/GameObject.h"

namespace eng {

std::vector<GameObject*> PlanMaker::Make(const ObjectPlan& plan, GameObject* parent) {
    std::vector<GameObject*> top;
    if (plan.container) {
        // The container itself gets no object: its children go straight under the given parent.
        for (const auto& child : plan.children) top.push_back(MakeObject(*child, parent));
    } else {
        top.push_back(MakeObject(plan, parent));
    }
    WriteValues(plan);
    return top;
}

GameObject* PlanMaker::MakeObject(const ObjectPlan& plan, GameObject* parent) {
    GameObject* o = GameObject::Create(plan.name, parent);
    // Noted at once, so the caller can find and destroy this object if a component constructor
    // below throws.
    plan.made = o;
    if (plan.tag != "Untagged") o->SetTag(plan.tag);
    o->SetLayer(plan.layer);
    o->SetLocalPosition(plan.position);
    if (plan.euler != glm::vec3(0.0f)) o->SetLocalEuler(plan.euler);
    o->SetLocalScale(plan.scale);
    if (!plan.active) o->SetActive(false);
    for (const ComponentPlan& c : plan.components) c.made = o->AddComponent(*c.cls);
    for (const auto& child : plan.children) MakeObject(*child, o);
    return o;
}

void PlanMaker::WriteValues(const ObjectPlan& plan) {
    for (const ComponentPlan& c : plan.components) {
        // The field's address is worked out from an untyped pointer, so the cast to the Object
        // base must come first, while the compiler can still adjust it.
        Object* self = static_cast<Object*>(c.made);
        for (const auto& [field, value] : c.values) Write(value, field->address(self));
        // Disabled after its values are written, not before.
        if (!c.enabled) c.made->SetEnabled(false);
    }
    for (const auto& child : plan.children) WriteValues(*child);
}

void PlanMaker::Write(const FieldValue& value, void* at) {
    const TypeDesc& type = *value.type;
    switch (type.kind) {
        case TypeKind::Bool: *static_cast<bool*>(at) = value.b; return;
        case TypeKind::Int:
        case TypeKind::Enum: type.setInt(at, static_cast<int>(value.i)); return;
        case TypeKind::Float: *static_cast<float*>(at) = static_cast<float>(value.d); return;
        case TypeKind::Double: *static_cast<double*>(at) = value.d; return;
        case TypeKind::String: *static_cast<std::string*>(at) = value.s; return;
        case TypeKind::Vec2: *static_cast<glm::vec2*>(at) = glm::vec2(value.v); return;
        case TypeKind::Vec3: *static_cast<glm::vec3*>(at) = glm::vec3(value.v); return;
        case TypeKind::Vec4: *static_cast<glm::vec4*>(at) = value.v; return;
        case TypeKind::Quat: *static_cast<glm::quat*>(at) = value.q; return;
        case TypeKind::Color: *static_cast<Color*>(at) = Color::FromVec4(value.v); return;
        case TypeKind::ObjectRef: {
            Handle h = value.live;
            if (value.plan) {
                // The component index is relative to the planned object; a negative one means the
                // object itself. Without a plan, the live handle found during reading is used.
                h = value.component >= 0
                        ? value.plan->components[static_cast<size_t>(value.component)].made->GetHandle()
                        : value.plan->made->GetHandle();
            }
            type.setHandle(at, h);
            return;
        }
        case TypeKind::ResourceRef: type.setResource(at, value.resource); return;
        case TypeKind::List:
            // Sized first, because listAt needs the elements to exist. Elements are then written
            // by the same function, so lists and records nest freely.
            type.listResize(at, value.items.size());
            for (size_t k = 0; k < value.items.size(); ++k) Write(value.items[k], type.listAt(at, k));
            return;
        case TypeKind::Record:
            // Items and recordFields run in parallel: item k goes into field k, at an address
            // inside the record.
            for (size_t k = 0; k < value.items.size(); ++k) Write(value.items[k], value.recordFields[k]->address(at));
            return;
        case TypeKind::Other: return;
    }
}

}  // namespace eng
