// A one-line text entry. A click focuses it (the event system then feeds it what is typed each
// frame); a press anywhere else, Return, or losing its object ends editing. The character limit
// counts characters (UTF-8 code points), not bytes; 0 means no limit. Control characters and line
// breaks are refused, whether typed or written by code; malformed UTF-8 becomes U+FFFD.
// Backspace removes the last character. Its text component shows the text, and the placeholder
// object shows while the text is empty.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class InputField : public Selectable, public IPointerClickHandler {
public:
    std::string Value;  // write through SetText to keep the rules
    int CharacterLimit = 0;
    Ref<eng::Text> TextComponent;
    Ref<GameObject> Placeholder;
    UiEvent<const std::string&> ValueChanged;
    UiEvent<const std::string&> EndEdit;

    const std::string& GetText() const { return Value; }
    void SetText(std::string text);
    bool IsFocused() const;
    // What one frame's typed text does to the field ('\b' removes, '\n' ends editing).
    void ApplyTyped(std::string_view typed);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;

    // Keeps the allowed characters of `text`, at most `limit` of them (0: all).
    static std::string Clean(std::string_view text, int limit);

    ENG_REFLECT(InputField)

private:
    void Show();
};

}  // namespace eng
