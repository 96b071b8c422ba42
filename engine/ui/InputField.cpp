// Input fields.
#include "engine/ui/InputField.h"

#include "engine/core/Reflect.h"
#include "engine/render/Utf8.h"
#include "engine/ui/EventSystem.h"

namespace eng {

namespace {

// Writes one code point as one to four bytes, the lead byte giving the length and each later byte
// carrying six bits. U+20AC takes three: E2, 82, AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Control characters (C0, DEL, C1) and the Unicode line and paragraph separators.
bool Refused(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; }

}  // namespace

std::string InputField::Clean(std::string_view text, int limit) {
    std::string out;
    int count = 0;
    for (char32_t c : DecodeUtf8(text)) {
        // Refused characters don't count towards the limit: with a limit of 3, "a", tab, "bcd"
        // gives "abc".
        if (Refused(c)) continue;
        if (limit > 0 && count >= limit) break;
        AppendUtf8(out, c);
        ++count;
    }
    return out;
}

void InputField::SetText(std::string text) {
    std::string clean = Clean(text, CharacterLimit);
    // Compared after cleaning, so text that differs only in refused or surplus characters raises
    // no event.
    if (clean == Value) return;
    Value = std::move(clean);
    Show();
    ValueChanged.Invoke(DebugName(), Value);
}

// Answers false rather than failing when there is no current engine or event system.
bool InputField::IsFocused() const {
    Engine* e = Engine::CurrentOrNull();
    EventSystem* es = e ? e->FindSystem<EventSystem>() : nullptr;
    return es && es->Focused() == this;
}

void InputField::ApplyTyped(std::string_view typed) {
    if (typed.empty() || !IsInteractable()) return;
    // Edited as code points so that a backspace removes a whole character, not the last byte of
    // one.
    std::u32string chars = DecodeUtf8(Value);
    bool changed = false, ended = false;
    for (char32_t c : DecodeUtf8(typed)) {
        // Tested before Refused, which would otherwise swallow backspace and line ends as control
        // characters. With "ab", a limit of 3 and typed "c", backspace, "de", Return, the text
        // goes abc, ab, abd; "e" finds it full and Return ends editing. Anything after Return is
        // dropped.
        if (c == U'\b') {
            if (!chars.empty()) {
                chars.pop_back();
                changed = true;
            }
        } else if (c == U'\n' || c == U'\r') {
            ended = true;
            break;
        } else if (!Refused(c) && (CharacterLimit <= 0 || static_cast<int>(chars.size()) < CharacterLimit)) {
            chars.push_back(c);
            changed = true;
        }
    }
    // One ValueChanged covers the whole frame's typing, and it comes before the focus is dropped,
    // so EndEdit carries the final text.
    if (changed) {
        Value.clear();
        for (char32_t c : chars) AppendUtf8(Value, c);
        Show();
        ValueChanged.Invoke(DebugName(), Value);
    }
    if (ended) EventSystem::Current().SetFocus(nullptr);
}

void InputField::Show() {
    if (eng::Text* t = TextComponent.Get()) t->Value = Value;
    // Touches the placeholder only when its state is wrong, as this runs every frame.
    if (GameObject* p = Placeholder.Get(); p && p->ActiveSelf() != Value.empty()) p->SetActive(Value.empty());
}

void InputField::OnEnable() { Show(); }

void InputField::OnDisable() {
    // Checked first so that hiding this field doesn't take the focus from another.
    if (IsFocused()) EventSystem::Current().SetFocus(nullptr);
}

// Picks up a Value written directly, without SetText.
void InputField::LateUpdate() { Show(); }

void InputField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) EventSystem::Current().SetFocus(this);
}

ENG_REFLECT_IMPL(InputField, eng::Selectable, ENG_FIELDS(Value, CharacterLimit, TextComponent, Placeholder),
                 ENG_METHODS(SetText))
}  // namespace eng
