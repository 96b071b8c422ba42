// The burger prank, told in sub-scenes: a candle (lost) or a lighter that leads on, then a rope
// (won) or oil (lost). It plays as soon as the level is created: no pause, no prompts, no speed
// control and no checkpoint.
#pragma once

#include "game/levels/common/GroupTimelinePrank.h"

class Prank6_BurgerController : public GroupTimelinePrank {
public:
    static eng::Ref<Prank6_BurgerController> Instance;

    void Awake() override;
    void Start() override;
    eng::Task StartLevel();

protected:
    std::vector<std::string> OptionalFields() const override {
        std::vector<std::string> fields = PrankLevel::OptionalFields();
        fields.insert(fields.end(), {"AllPositions", "Message_1", "Message_2"});
        return fields;
    }

    ENG_REFLECT(Prank6_BurgerController)
};
