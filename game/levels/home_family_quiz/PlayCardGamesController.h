// The memory cards: after the tap to start, two boards of six face-down cards (three pairs each),
// one after the other; clearing the second board wins. There is no lose path.
#pragma once

#include <cstdint>

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

class PlayCardGamesController : public LevelScript {
public:
    static eng::Ref<PlayCardGamesController> Instance;

    ObjectRef CallButton, BossMainText, CardsGame_1, CardsGame_2, ColorCard;
    int32_t GamesCompleted = 0;

    void Awake() override;
    void Start() override;
    void ShowTapToStart();
    void TapToStartClick();
    eng::Task StartLevel();

protected:
    std::vector<std::string> OptionalFields() const override { return {"CallButton", "OptionsArray"}; }

    ENG_REFLECT(PlayCardGamesController)
};
