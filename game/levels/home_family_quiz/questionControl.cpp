/*
 * Collects up to two typed digits and passes their value to the homework level on Enter.
 * EnteredAnswer and EnteredAnswerLength describe the same input and must change together, after
 * which the label and the caret are brought up to date. Enter does not clear the input.
 */
#include "game/levels/home_family_quiz/questionControl.h"

#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "game/levels/home_family_quiz/HomeworkController.h"

void questionControl::EnterNameDetails(std::string Alphabet) {
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
    // A third key is dropped: the answer stays as it is and the caret stays hidden.
    if (EnteredAnswerLength >= 2) {
        if (BlinkObject1) BlinkObject1->SetActive(false);
        return;
    }
    // Keys carry one digit each; anything else is content's slip.
    if (Alphabet.size() != 1 || Alphabet[0] < '0' || Alphabet[0] > '9') return;
    if (BlinkObject1) BlinkObject1->SetActive(true);
    EnteredAnswer += Alphabet;
    if (AnswerTxt) AnswerTxt->Text = EnteredAnswer;
    ++EnteredAnswerLength;
    if (EnteredAnswerLength == 2) {
        if (BlinkObject1) BlinkObject1->SetActive(false);
    } else {
        // Reached only after the first digit, so the caret's position is the one for a length of
        // 1.
        MoveCaret(1);
    }
}

void questionControl::BackBtn_Keyboard() {
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
    // Keeps pop_back from running on an empty answer.
    if (EnteredAnswerLength < 1) return;
    EnteredAnswer.pop_back();
    --EnteredAnswerLength;
    if (AnswerTxt) AnswerTxt->Text = EnteredAnswer;
    if (BlinkObject1) BlinkObject1->SetActive(true);
    MoveCaret(EnteredAnswerLength);
}

void questionControl::EnterButtonClick() {
    eng::Platform::Haptics().Play(eng::HapticKind::Light);
    if (HomeworkController::Instance) HomeworkController::Instance->AnswerEntered(Number());
}

int questionControl::Number() const {
    int n = 0;
    // For "42", n goes 0, 4, 42. The digit test in EnterNameDetails is what makes the subtraction
    // valid.
    for (const char digit : EnteredAnswer) n = n * 10 + (digit - '0');  // a leading zero reads away
    return n;
}

void questionControl::MoveCaret(int typed) {
    // A count with no position in the list leaves the caret where it is.
    if (!BlinkObject1 || typed < 0 || typed >= static_cast<int>(BlinkPos_1.size())) return;
    glm::vec3 p = BlinkObject1->LocalPosition();
    p.x = BlinkPos_1[typed];
    BlinkObject1->SetLocalPosition(p);
}

ENG_REFLECT_IMPL(questionControl, eng::Behaviour,
                 ENG_FIELDS(EnteredAnswer, EnteredAnswerLength, AnswerTxt, BlinkObject1, BlinkPos_1),
                 ENG_METHODS(EnterNameDetails, BackBtn_Keyboard, EnterButtonClick))
