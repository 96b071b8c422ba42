/*
 * Turns a memory card over, back again, or away once matched, as timed sequences. A press asks the
 * controller whether it takes a card, announces the turn, then reports the card through
 * CardRevealed when its face shows. HidetheCard and Unreveal start the two possible endings, and
 * turning_ blocks presses from the first touch until ResetCard has finished.
 */
#include "game/levels/home_family_quiz/MainCard.h"

#include "engine/core/Reflect.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "game/levels/home_family_quiz/SceneController.h"

namespace {
void FlipX(eng::GameObject& card, float to) {
    eng::Tween::ScaleTo(&card, eng::Axis::X, to, 0.1f).SetEase(eng::Ease::Linear);
}
}  // namespace

void MainCard::ChangeSprite(int id, const std::string& image) {
    _id = id;
    if (auto* face = Owner().GetComponent<eng::SpriteRenderer>()) face->Sprite = image;
}

void MainCard::OnPointerDown(const eng::PointerEvent&) {
    if (turning_ || !Card_Back || !Card_Back->ActiveSelf() || !controller || !controller->TakesCard()) return;
    // Set before the sequence starts, so a second press during the flip is ignored.
    turning_ = true;
    controller->CardTurning();
    StartSequence(FlipCard());
}

eng::Task MainCard::FlipCard() {
    FlipX(Owner(), -1.0f);
    // Half of the 0.1 s tween: going from 1 to -1 the width is near 0, so the back vanishes while
    // the card is edge-on.
    co_await eng::Wait(0.05);
    FlipX(Owner(), 1.0f);
    Card_Back->SetActive(false);
    if (controller) controller->CardRevealed(this);
}

eng::Task MainCard::CardsMatchedPlayAnim() {
    // Without its collider a matched card no longer takes part in pointer hits while it flies and
    // shrinks.
    if (auto* box = Owner().GetComponent<eng::BoxCollider>()) box->SetEnabled(false);
    if (auto* face = Owner().GetComponent<eng::SpriteRenderer>()) face->SortingOrder = 5;
    co_await eng::Wait(0.5);
    if (controller && controller->MiddlePosition)
        eng::Tween::MoveTo(&Owner(), controller->MiddlePosition->Position(), 0.3f).SetEase(eng::Ease::Linear);
    co_await eng::Wait(0.5);
    eng::Tween::ScaleTo(&Owner(), eng::Axis::XY, 0.0f, 0.2f).SetEase(eng::Ease::Linear);
    co_await eng::Wait(0.1);
    Card_Back->SetActive(false);
}

eng::Task MainCard::ResetCard() {
    FlipX(Owner(), -1.0f);
    co_await eng::Wait(0.05);
    FlipX(Owner(), 1.0f);
    Card_Back->SetActive(true);
    // Cleared last, so the card can be pressed again only once its back is showing.
    turning_ = false;
}

void MainCard::HidetheCard() { StartSequence(CardsMatchedPlayAnim()); }
void MainCard::Unreveal() { StartSequence(ResetCard()); }

ENG_REFLECT_IMPL(MainCard, eng::Behaviour, ENG_FIELDS(Card_Back, _id),
                 ENG_METHODS(FlipCard, CardsMatchedPlayAnim, ResetCard, HidetheCard, Unreveal))
