/*
 * Copies the animator's current caption into the world label on the same object each LateUpdate,
 * and leaves the label alone while either component is missing.
 */
#include "game/levels/laptop_phone_outings/CallFigureCaption.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/fx/WorldLabel.h"

void CallFigureCaption::LateUpdate() {
    auto* label = Owner().GetComponent<eng::WorldLabel>();
    const auto* figure = Owner().GetComponent<eng::Animator>();
    if (label && figure) label->Text = figure->CurrentCaption();
}

ENG_REFLECT_IMPL(CallFigureCaption, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
