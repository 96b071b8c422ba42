// Setters for the references a page's content fills: each does nothing when the reference is not
// set, so a page with a missing element still does the rest of its work.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace uirefs {

inline void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

inline void SetText(const eng::Ref<eng::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

inline void SetFill(const eng::Ref<eng::UiImage>& image, float amount) {
    if (image) image->SetFillAmount(amount);
}

inline void SetInteractable(const eng::Ref<eng::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace uirefs
