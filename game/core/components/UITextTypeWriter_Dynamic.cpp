/*
 * Takes the text element's content into story on activation, clears the element and has PlayText
 * append it again one character per wait; if Awake found no element, nothing starts.
 */
#include "game/core/components/UITextTypeWriter_Dynamic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace {
// The byte length of the UTF-8 character starting at `at`.
size_t CharacterLength(const std::string& text, size_t at) {
    // UTF-8 continuation bytes have the top bits 10, so the two-byte é (C3 A9) gives 2 and a plain
    // letter gives 1.
    size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}
}  // namespace

void UITextTypeWriter_Dynamic::Awake() {
    txt = Owner().GetComponent<eng::Text>();
    if (!txt) eng::Log::Error(eng::Str(Owner().Path(), ": UITextTypeWriter_Dynamic needs a Text on its own object"));
}

void UITextTypeWriter_Dynamic::OnEnable() {
    if (!txt) return;
    story = txt->Value;
    txt->SetText("");
    StartSequence("PlayText");
}

eng::Task UITextTypeWriter_Dynamic::PlayText() {
    // A local copy keeps the byte offsets valid if story is replaced while this sequence is
    // waiting.
    const std::string text = story;
    for (size_t at = 0; at < text.size();) {
        const size_t length = CharacterLength(text, at);
        if (txt) txt->Value += text.substr(at, length);
        at += length;
        co_await eng::Wait(TimeToSpeak);
    }
}

ENG_REFLECT_IMPL(UITextTypeWriter_Dynamic, eng::Behaviour, ENG_FIELDS(TimeToSpeak), ENG_METHODS(PlayText))
