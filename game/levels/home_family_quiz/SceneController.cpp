/*
 * Deals a shuffled board and judges the cards turned on it. Start builds the six cards on one spot
 * and starts MoveCards, which spreads them, shows their faces, covers them and makes them
 * tappable. After that CardRevealed collects two cards and CheckMatch compares their ids, either
 * turning them back or scoring the pair. _firstRevealed, _secondRevealed and openCards_ hold the
 * current try, and CheckMatch must clear them before another try can begin. The third pair leads
 * to the next board or the level's end.
 */
#include "game/levels/home_family_quiz/SceneController.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/fx/WorldLabel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "game/core/UIManager.h"
#include "game/levels/home_family_quiz/MainCard.h"
#include "game/levels/home_family_quiz/PlayCardGamesController.h"

void SceneController::Start() {
    if (!originalCard) {
        eng::Log::Error("SceneController: no `originalCard`; the board deals nothing");
        return;
    }
    const std::vector<int> numbers = ShuffleArray({0, 0, 1, 1, 2, 2});
    eng::GameObject& original = originalCard->Owner();
    const glm::vec3 localPosition = original.LocalPosition();
    for (int i = 0; i < gridCols; ++i) {
        for (int j = 0; j < gridRows; ++j) {
            // The template itself serves as the first card and the other five are copies of it, so
            // six ids need five instantiations.
            MainCard* card =
                i == 0 && j == 0 ? originalCard.Get() : eng::Instantiate(original, &Owner())->GetComponent<MainCard>();
            card->Owner().SetParent(&Owner());
            // With i from 0 to 2 and j from 0 to 1 the index runs over 0 to 5 once each; i = 2, j
            // = 1 gives 5. The cards are dealt in the order 0, 3, 1, 4, 2, 5.
            const int id = numbers[i + 3 * j];
            if (id < static_cast<int>(images.size()))
                card->ChangeSprite(id, images[id]);
            else
                eng::Log::Warning(eng::Str("SceneController: no face in `images` for pair ", id));
            card->_id = id;
            card->controller = this;
            // These values are relative to the parent, so they are set after SetParent. All cards
            // start at the template's place, and MoveCards spreads them.
            card->Owner().SetLocalScale({1, 1, 1});
            card->Owner().SetLocalEuler({0, 0, 0});
            card->Owner().SetLocalPosition(localPosition);
            AddSpritesArray.push_back(card);
        }
    }
    StartSequence(MoveCards());
}

std::vector<int> SceneController::ShuffleArray(const std::vector<int>& numbers) {
    std::vector<int> shuffled = numbers;
    const int n = static_cast<int>(shuffled.size());
    // A forward Fisher-Yates shuffle: slot i swaps with itself or a later slot, so slots already
    // passed stay fixed. It works on a copy and leaves the input as it was.
    for (int i = 0; i < n; ++i) std::swap(shuffled[i], shuffled[eng::Random::Range(i, n)]);
    return shuffled;
}

// AddSpritesArray[k] goes to Positions[k], so both lists must keep their order. For six cards the
// waits add up to 2.4 s: 0.3 dealing, 0.5 pause, 0.3 uncovering, 0.7 showing, 0.6 covering.
eng::Task SceneController::MoveCards() {
    const int count = static_cast<int>(AddSpritesArray.size());
    for (int k = 0; k < count; ++k) {
        co_await eng::Wait(0.05);
        if (k < static_cast<int>(Positions.size()) && Positions[k] && AddSpritesArray[k])
            eng::Tween::MoveTo(&AddSpritesArray[k]->Owner(), Positions[k]->Position(), 0.25f)
                .SetEase(eng::Ease::Linear);
    }
    co_await eng::Wait(0.5);
    for (int k = 0; k < count; ++k) {
        eng::GameObject& card = AddSpritesArray[k]->Owner();
        eng::Tween::ScaleTo(&card, eng::Axis::X, -1.0f, 0.1f).SetEase(eng::Ease::Linear);
        // Going from 1 to -1 in 0.1 s, the X scale passes zero after 0.05 s. Child 0, the cover,
        // is switched at that moment, while the card is edge-on and the change can't be seen.
        co_await eng::Wait(0.05);
        if (card.ChildCount() > 0) card.Child(0)->SetActive(false);
    }
    co_await eng::Wait(0.7);
    for (int k = 0; k < count; ++k) {
        eng::GameObject& card = AddSpritesArray[k]->Owner();
        eng::Tween::ScaleTo(&card, eng::Axis::X, 1.0f, 0.1f).SetEase(eng::Ease::Linear);
        co_await eng::Wait(0.05);
        if (card.ChildCount() > 0) card.Child(0)->SetActive(true);
        co_await eng::Wait(0.05);
        // A card gets its collider only after its cover is back, so it can't be pressed in this
        // sequence while its face shows.
        if (auto* box = card.GetComponent<eng::BoxCollider>()) box->SetEnabled(true);
        const PlayCardGamesController* level = PlayCardGamesController::Instance.Get();
        if (level && level->GamesCompleted >= 1 && level->ColorCard) level->ColorCard->SetActive(false);
    }
}

void SceneController::CardRevealed(MainCard* card) {
    if (!_firstRevealed) {
        _firstRevealed = card;
        return;
    }
    if (_firstRevealed.Get() == card) return;  // the same card twice is no pair
    // From here until CheckMatch clears it, the second card makes canReveal false, so TakesCard
    // refuses further cards.
    _secondRevealed = card;
    StartSequence(CheckMatch());
}

eng::Task SceneController::CheckMatch() {
    const eng::Ref<MainCard> first = _firstRevealed, second = _secondRevealed;
    if (first->id() != second->id()) {
        // Both faces stay up for 0.5 s. The cards are tested again afterwards because they may
        // have gone during the wait.
        co_await eng::Wait(0.5);
        if (first) first->StartSequence(first->ResetCard());
        if (second) second->StartSequence(second->ResetCard());
        _firstRevealed = _secondRevealed = nullptr;
        // Gives back the two counts CardTurning added for this pair, from 2 to 0, so that
        // TakesCard accepts cards again.
        openCards_ -= 2;
        co_return;
    }
    ++_score;
    if (scoreLabel) scoreLabel->Text = eng::Str("Score: ", _score);
    first->StartSequence(first->CardsMatchedPlayAnim());
    second->StartSequence(second->CardsMatchedPlayAnim());
    if (_score > 2) {
        eng::Log::Info("Game Completed................");
        PlayCardGamesController* level = PlayCardGamesController::Instance.Get();
        // Read before the increment: 0 means the first board was just cleared and the next follows
        // in 2 s, 1 means the second was and the level completes. Without a level it stays 0, and
        // ShowNextGame then does nothing.
        const int before = level ? level->GamesCompleted : 0;
        if (level) ++level->GamesCompleted;
        if (before == 0) {
            Invoke("ShowNextGame", 2.0f);
        } else if (UIManager::Instance) {
            UIManager::Instance->ShowLevelCompletePage();
        }
    }
    _firstRevealed = _secondRevealed = nullptr;
    openCards_ -= 2;
}

void SceneController::ShowNextGame() {
    if (PlayCardGamesController::Instance && PlayCardGamesController::Instance->CardsGame_2)
        PlayCardGamesController::Instance->CardsGame_2->SetActive(true);
}

void SceneController::Restart() { eng::Engine::Current().Scenes().Load("Scene_001"); }

ENG_REFLECT_IMPL(SceneController, eng::Behaviour,
                 ENG_FIELDS(originalCard, images, Positions, MiddlePosition, AddSpritesArray, _firstRevealed,
                            _secondRevealed, _score, scoreLabel),
                 ENG_METHODS(ShowNextGame, MoveCards, CheckMatch, Restart))
