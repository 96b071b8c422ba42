/*
 * Walks the plan tree by name and class for reference lookups: Find takes a slash path apart and
 * hands each name to FindChild, and a miss gives null or -1.
 */
#include "engine/scene/ScenePlan.h"

namespace eng {

ObjectPlan* ObjectPlan::FindChild(std::string_view childName) const {
    for (const auto& c : children) {
        if (c->name == childName) return c.get();
    }
    return nullptr;
}

ObjectPlan* ObjectPlan::Find(std::string_view path) const {
    const ObjectPlan* at = this;
    size_t start = 0;
    // An empty segment counts as a name, so "a/" looks for a child called "" under "a".
    while (at && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        at = at->FindChild(path.substr(start, end - start));
        start = end + 1;
    }
    return const_cast<ObjectPlan*>(at);
}

int ObjectPlan::FindComponent(const ClassInfo& cls) const {
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i].cls->IsA(cls)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace eng
