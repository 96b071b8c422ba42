// The number keypad of one homework question: up to two digits typed, the last one taken back, and
// Enter, which hands the number to the homework level. Each board keeps its own typed answer. Every
// key gives a light haptic, also when it changes nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/WorldLabel.h"

class questionControl : public eng::Behaviour {
public:
    std::string EnteredAnswer;
    int EnteredAnswerLength = 0;
    eng::Ref<eng::WorldLabel> AnswerTxt;
    eng::Ref<eng::GameObject> BlinkObject1;  // the caret
    std::vector<float> BlinkPos_1;           // the caret's local x for 0 and 1 digits typed

    void EnterNameDetails(std::string Alphabet);
    void BackBtn_Keyboard();
    void EnterButtonClick();

    // The typed digits as a whole number; none typed reads 0.
    int Number() const;

    ENG_REFLECT(questionControl)

private:
    void MoveCaret(int typed);
};
