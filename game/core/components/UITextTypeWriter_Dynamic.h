// Types its own text element out one character at a time, `TimeToSpeak` seconds apart, every time
// it becomes active: the text it held is taken as the story, cleared, and typed again from the
// first character. Characters are whole UTF-8 code points.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/ui/Text.h"

class UITextTypeWriter_Dynamic : public eng::Behaviour {
public:
    float TimeToSpeak = 0.5f;

    void Awake() override;
    void OnEnable() override;
    eng::Task PlayText();

    ENG_REFLECT(UITextTypeWriter_Dynamic)

private:
    eng::Ref<eng::Text> txt;
    std::string story;
};
