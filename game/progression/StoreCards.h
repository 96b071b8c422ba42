// What the closet's and the office store's item cards share: the equip element of a card shows
// child 0, its equip button, or child 1, its chosen mark; lists of cards are read by 0-based index,
// an entry the scene lacks reading as empty.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace store_cards {

inline void ShowChosen(const eng::Ref<eng::GameObject>& equip, bool chosen) {
    if (!equip) return;
    if (eng::GameObject* button = equip->Child(0)) button->SetActive(!chosen);
    if (eng::GameObject* mark = equip->Child(1)) mark->SetActive(chosen);
}

template <typename T>
T At(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : T{};
}

}  // namespace store_cards
