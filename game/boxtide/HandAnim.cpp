/*
 * Shows a hand that blinks between two sprites and then hides itself. Switching the object off
 * ends a blink in progress, and both showing and hiding rely on that.
 */
#include "game/boxtide/HandAnim.h"

#include "engine/core/GameObject.h"
#include "engine/fx/SpriteRenderer.h"

void HandAnim::ShowHandClickAnim() {
    // showing it again starts the ten blinks afresh
    Owner().SetActive(false);
    if (spriteRenderer) spriteRenderer->Sprite = normalSprite;
    Owner().SetActive(true);
    StartSequence(IeHandClick());
}

// hiding the hand ends a running blink
void HandAnim::HideHandClickAnim() { Owner().SetActive(false); }

eng::Task HandAnim::IeHandClick() {
    const eng::Ref<HandAnim> self(this);
    for (int i = 0; i < kBlinks; ++i) {
        if (spriteRenderer) spriteRenderer->Sprite = normalSprite;
        co_await eng::Wait(0.5);
        if (spriteRenderer) spriteRenderer->Sprite = clikSprite;
        co_await eng::Wait(0.5);
    }
    // Reached after 10 blinks of 0.5 + 0.5 s, so an undisturbed hand stays up for about 10
    // seconds.
    Owner().SetActive(false);
}

ENG_REFLECT_IMPL(HandAnim, eng::Behaviour, ENG_FIELDS(spriteRenderer, normalSprite, clikSprite),
                 ENG_METHODS(ShowHandClickAnim, HideHandClickAnim, IeHandClick))
