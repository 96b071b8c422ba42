/*
 * Switches the special item's animator from the grid manager's tap events: off on press and hold,
 * on at release. It also starts off, so the animation waits for the first release.
 */
#include "game/boxtide/SpecialObjectView.h"

#include "engine/core/GameObject.h"

#include "engine/animation/Animator.h"
#include "game/boxtide/GridManager.h"

void SpecialObjectView::Start() {
    eng::Ref<SpecialObjectView> self(this);
    if (GridManager* grid = Owner().GetComponent<GridManager>()) {
        // Each listener checks its reference first, because the grid manager's event may fire
        // after this view is gone.
        grid->onTapDown.AddListener([self] {
            if (self) self->OnTapDown();
        });
        grid->onTapUp.AddListener([self] {
            if (self) self->OnTapUp();
        });
        grid->onTapHold.AddListener([self] {
            if (self) self->OnTapHold();
        });
    }
    if (animator) animator->SetEnabled(false);
}

void SpecialObjectView::OnTapDown() {
    if (animator) animator->SetEnabled(false);
}
void SpecialObjectView::OnTapUp() {
    if (animator) animator->SetEnabled(true);
}
void SpecialObjectView::OnTapHold() {
    if (animator) animator->SetEnabled(false);
}

ENG_REFLECT_IMPL(SpecialObjectView, eng::Behaviour, ENG_FIELDS(animator), ENG_METHODS(OnTapDown, OnTapUp, OnTapHold))
