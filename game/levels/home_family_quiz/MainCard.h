// A memory card: face down while its back shows; a press turns it over and hands it to its board.
// A card that is turning or face up ignores presses, and the board takes it only while fewer than
// two cards are turning or up unmatched.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/ui/PointerEvents.h"

class SceneController;

class MainCard : public eng::Behaviour, public eng::IPointerDownHandler {
public:
    eng::Ref<SceneController>
        controller;  // set by the board as it deals (not reflected: the board refers to its cards)
    eng::Ref<eng::GameObject> Card_Back;
    int32_t _id = 0;

    int id() const { return _id; }
    void ChangeSprite(int id, const std::string& image);
    void OnPointerDown(const eng::PointerEvent& event) override;
    eng::Task FlipCard();
    eng::Task CardsMatchedPlayAnim();
    eng::Task ResetCard();
    void HidetheCard();
    void Unreveal();

private:
    bool turning_ = false;  // pressed and not yet face down again or gone

    ENG_REFLECT(MainCard)
};
