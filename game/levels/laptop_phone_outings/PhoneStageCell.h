// One cell of a phone app's stage table: the answer given with button `Button` on panel `Stage`
// of conversation `N` is exchange `Exchange` (the player's bubble `Exchange`, the contact's bubble
// `Exchange` + 1 with line `Line`), then panel `Panel` opens, or, with `Panel` 0, the conversation
// ends as `Ends` says. Conversations and stages count from 1, as the tables are written.
#pragma once

#include <vector>

#include "engine/core/Reflect.h"

enum class PhoneStageEnd { None = 0, Won = 1, Lost = 2 };

struct PhoneStageCell {
    int N = 0;
    int Stage = 0;
    int Button = 0;
    int Exchange = 0;
    int Line = 0;
    int Panel = 0;
    PhoneStageEnd Ends = PhoneStageEnd::None;

    bool EndsConversation() const { return Panel == 0; }

    ENG_RECORD(PhoneStageCell)
};

// The cell for conversation `n`, panel `stage`, button `button`; null when the table has none.
const PhoneStageCell* FindStageCell(const std::vector<PhoneStageCell>& table, int n, int stage, int button);
