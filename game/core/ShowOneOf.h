// Shows entry `selected` - 1 of a list of looks and hides the others; 0 shows none. A selection
// the list does not have hides all and logs one error naming the list.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

inline void ShowOneOf(const std::vector<eng::Ref<eng::GameObject>>& looks, int selected, const char* listName,
                      const eng::GameObject& owner) {
    for (const auto& look : looks) {
        if (look) look->SetActive(false);
    }
    if (selected == 0) return;
    const int index = selected - 1;
    if (index < 0 || index >= static_cast<int>(looks.size()) || !looks[index]) {
        eng::Log::Error(eng::Str(owner.Path(), ": ", listName, " has no entry ", selected, " (", looks.size(), ")"));
        return;
    }
    looks[index]->SetActive(true);
}
