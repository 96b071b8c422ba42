/*
 * Puts a painting mini-game between one of two answers and its timeline. Each pass through
 * OnTimeStopped rearms a latch that lets one answer through. The `timeline1` answer then goes
 * through two fades, into the mini-game and back out, while any other asset goes straight to the
 * base class.
 */
#include "game/levels/storyline/CoffieeLevelSimpleTimelineLevelWith2OptionsCallbacks.h"

#include "engine/core/Reflect.h"
#include "game/core/changeAlpha.h"
#include "game/levels/office/PaintWallControllerMiniGame.h"

void CoffieeLevelSimpleTimelineLevelWith2OptionsCallbacks::OnTimeStopped() {
    answers_.Rearm(uiObject.Get());
    SimpleTimelineLevelWith2OptionsCallbacks::OnTimeStopped();
}

void CoffieeLevelSimpleTimelineLevelWith2OptionsCallbacks::OnAnsBtnClicked(
    std::shared_ptr<eng::TimelineAsset> playableAsset) {
    if (!answers_.Accept(uiObject.Get())) return;
    // Compares shared pointers, so the assets match by identity and not by content.
    if (playableAsset != timeline1) {
        SimpleTimelineLevelWith2OptionsCallbacks::OnAnsBtnClicked(std::move(playableAsset));
        return;
    }
    if (!changeAlpha::Instance) return;
    eng::Ref<CoffieeLevelSimpleTimelineLevelWith2OptionsCallbacks> self(this);
    changeAlpha::Instance->FadeInOutSwitch([self] {
        // The callback runs later than the tap, so the level and the mini-game are tested again
        // when the swap happens.
        if (!self || !self->miniGame) return;
        Hide(self->gameScene);
        Hide(self->uiObject);
        self->miniGame->Owner().SetActive(true);
        // Set before StartLevel, so the mini-game cannot finish without a handler in place.
        self->miniGame->onPaintDone = [self] {
            if (self) self->OnGameCompleted();
        };
        self->miniGame->StartLevel();
    });
}

void CoffieeLevelSimpleTimelineLevelWith2OptionsCallbacks::OnGameCompleted() {
    if (!changeAlpha::Instance) return;
    eng::Ref<CoffieeLevelSimpleTimelineLevelWith2OptionsCallbacks> self(this);
    changeAlpha::Instance->FadeInOutSwitch([self] {
        if (!self) return;
        Show(self->gameScene);
        Hide(self->uiObject);
        if (self->miniGame) self->miniGame->Owner().SetActive(false);
        self->PlayFromStart(self->timeline1);
    });
}

ENG_REFLECT_IMPL(CoffieeLevelSimpleTimelineLevelWith2OptionsCallbacks, SimpleTimelineLevelWith2OptionsCallbacks,
                 ENG_FIELDS(timeline1, miniGame, gameScene), ENG_METHODS(OnGameCompleted))
