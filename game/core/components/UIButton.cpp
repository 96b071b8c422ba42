/*
 * Turns pointer events into a tint, a scale change and a message, with over_ carrying the hover
 * state from the enter and exit events to Update.
 */
#include "game/core/components/UIButton.h"

#include "engine/core/Reflect.h"
#include "engine/fx/SpriteRenderer.h"

void UIButton::Tint(const eng::Color& colour) {
    if (auto* sprite = Owner().GetComponent<eng::SpriteRenderer>()) sprite->Colour = colour;
}

// While the pointer stays over it the highlight holds, whatever else tints the sprite.
void UIButton::Update() {
    if (over_) Tint(highlightColor);
}

void UIButton::OnPointerEnter(const eng::PointerEvent& event) {
    (void)event;
    over_ = true;
    Tint(highlightColor);
}

void UIButton::OnPointerExit(const eng::PointerEvent& event) {
    (void)event;
    over_ = false;
    Tint(eng::Color::White());
}

void UIButton::OnPointerDown(const eng::PointerEvent& event) {
    (void)event;
    // Both the pressed and the released scale are absolute, so the first press replaces whatever
    // scale the object had in the scene.
    Owner().SetLocalScale({0.4f, 0.4f, 1.0f});
}

void UIButton::OnPointerUp(const eng::PointerEvent& event) {
    (void)event;
    Owner().SetLocalScale({0.3f, 0.3f, 1.0f});
    // Sent after the scale is restored, and only when a target is set.
    if (targetObject) eng::SendMessage(*targetObject, targetMessage);
}

ENG_REFLECT_IMPL(UIButton, eng::Behaviour, ENG_FIELDS(targetObject, targetMessage, highlightColor), ENG_METHODS())
