// The money in the safe: each press on the pile takes one bundle (its first child); the press that
// takes the last one starts the safe level's ending. Every press clicks and buzzes, an empty pile too.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class CollectMoney : public eng::Behaviour, public eng::IPointerDownHandler {
public:
    void OnPointerDown(const eng::PointerEvent& event) override;

    ENG_REFLECT(CollectMoney)
};
