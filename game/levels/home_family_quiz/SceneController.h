// One memory board: deals its template card and five copies (three pairs) to its six markers,
// shows every face for a moment, covers them one by one, and checks each try of two cards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

namespace eng {
class WorldLabel;
}
class MainCard;

class SceneController : public eng::Behaviour {
public:
    static constexpr int gridRows = 2;
    static constexpr int gridCols = 3;

    eng::Ref<MainCard> originalCard;
    std::vector<std::string> images;  // face textures by pair id
    std::vector<eng::Ref<eng::GameObject>> Positions;
    eng::Ref<eng::GameObject> MiddlePosition;
    std::vector<eng::Ref<MainCard>> AddSpritesArray;
    eng::Ref<MainCard> _firstRevealed, _secondRevealed;
    int32_t _score = 0;
    eng::Ref<eng::WorldLabel> scoreLabel;

    bool canReveal() const { return !_secondRevealed; }
    // Whether a pressed card may turn: fewer than two are turning or up unmatched.
    bool TakesCard() const { return canReveal() && openCards_ < 2; }
    void CardTurning() { ++openCards_; }

    void Start() override;
    void CardRevealed(MainCard* card);
    void ShowNextGame();
    static std::vector<int> ShuffleArray(const std::vector<int>& numbers);
    eng::Task MoveCards();
    eng::Task CheckMatch();
    void Restart();

private:
    int openCards_ = 0;

    ENG_REFLECT(SceneController)
};
