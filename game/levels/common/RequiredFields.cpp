/*
 * Walks an object's reflected fields, class by class, and collects the names of the references
 * whose handles resolve to nothing.
 */
#include "game/levels/common/RequiredFields.h"

#include <algorithm>

#include "engine/core/Reflect.h"

namespace {
bool Resolves(const eng::TypeDesc& type, const void* value) {
    return eng::HandleTable::Resolve(type.getHandle(value)) != nullptr;
}

bool IsSet(const eng::TypeDesc& type, void* value) {
    if (type.kind == eng::TypeKind::ObjectRef) return Resolves(type, value);
    // One bad entry fails the whole list: with three entries of which the second does not resolve,
    // the loop stops at index 1 and the field counts as unset.
    const size_t n = type.listSize(value);
    if (n == 0) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!Resolves(*type.element, type.listAt(value, i))) return false;
    }
    return true;
}

bool IsReference(const eng::TypeDesc& type) {
    return type.kind == eng::TypeKind::ObjectRef ||
           (type.kind == eng::TypeKind::List && type.element->kind == eng::TypeKind::ObjectRef);
}
}  // namespace

std::vector<std::string> UnsetReferences(eng::Object& object, const eng::ClassInfo& base,
                                         const std::vector<std::string>& optional) {
    std::vector<const eng::ClassInfo*> chain;
    // Collected from the object's own class upwards; if base is not among its parents, the walk
    // goes on to the root class.
    for (const eng::ClassInfo* c = &object.GetClass(); c; c = c->parent) {
        chain.push_back(c);
        if (c == &base) break;
    }
    std::vector<std::string> out;
    // Read backwards, so that the parents' fields are reported before those of the derived class.
    for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
        for (const eng::FieldInfo& f : (*c)->fields) {
            if (!IsReference(*f.type)) continue;
            if (std::find(optional.begin(), optional.end(), f.name) != optional.end()) continue;
            if (!IsSet(*f.type, f.address(&object))) out.push_back(f.name);
        }
    }
    return out;
}
