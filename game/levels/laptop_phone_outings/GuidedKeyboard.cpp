/*
 * Accepts a key only when it matches the next letter of a fixed target, then moves the entered
 * string, its length, the echoes and the caret forward together. EnterNameDetails picks the path
 * by Form, and the last letter leads to DetailsAccepted, which applies the level's hide and show
 * lists. In the two-box form fillBoxIndex decides which box the letter and back keys act on. Each
 * string must stay as long as its counter says, because the back key trusts the counter before it
 * removes a letter.
 */
#include "game/levels/laptop_phone_outings/GuidedKeyboard.h"

#include "engine/core/Reflect.h"
#include "engine/fx/WorldLabel.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"

namespace {
// The numbers must match the enumerators' order in KeyboardForm, where TwoBoxes is 0 and
// OneMaskedBox is 1.
const bool kFormNames = eng::RegisterEnumNames<KeyboardForm>("KeyboardForm", {{"TwoBoxes", 0}, {"OneMaskedBox", 1}});

void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(const eng::Ref<eng::Text>& echo, const std::string& text) {
    if (echo) echo->SetText(text);
}

void Write(const eng::Ref<eng::WorldLabel>& label, const std::string& text) {
    if (label) label->Text = text;
}

// The caret at its table's entry for `letters` typed, keeping its local y and z; a table too
// short for the font leaves it where it is.
void MoveCaret(const eng::Ref<eng::GameObject>& caret, const std::vector<float>& table, int letters) {
    if (!caret || letters < 0 || letters >= static_cast<int>(table.size())) return;
    glm::vec3 p = caret->LocalPosition();
    // Entry 0 is the empty box. A six-letter target needs entries 0 to 5, because the sixth letter
    // hides the caret instead of moving it.
    p.x = table[letters];
    caret->SetLocalPosition(p);
}

void LightTap() { eng::Platform::Haptics().Play(eng::HapticKind::Light); }

// Whether `Alphabet` is exactly the target's next letter after `length` letters.
bool IsNextLetter(const std::string& target, int length, const std::string& Alphabet) {
    // The bounds come first: at the target's end substr would give an empty string, which an empty
    // key would match. The comparison is exact, so "m" is refused where "M" is due.
    return length >= 0 && length < static_cast<int>(target.size()) &&
           Alphabet == target.substr(static_cast<size_t>(length), 1);
}
}  // namespace

bool GuidedKeyboard::Complete() const {
    // In the one-box form an empty target is complete from the start; the two-box form is complete
    // only after box 2 has taken its last letter.
    if (OneBox()) return enteredCardNumLength >= static_cast<int>(CardNumber.size());
    return fillBoxIndex == 3;
}

void GuidedKeyboard::EnterNameDetails(std::string Alphabet) {
    if (OneBox()) {
        AcceptOneBox(Alphabet);
    } else {
        AcceptTwoBoxes(Alphabet);
    }
    // Runs after the letter has been judged, so a refused key feels the same as an accepted one.
    LightTap();
}

void GuidedKeyboard::AcceptTwoBoxes(const std::string& Alphabet) {
    // The branch is chosen before the index changes, so the letter that finishes box 1 is not also
    // tried on box 2. At index 3 neither branch runs and further letters are ignored.
    if (fillBoxIndex == 1) {
        if (!IsNextLetter(CardNumber, enteredCardNumLength, Alphabet)) return;
        EnteredCardNumber += Alphabet;
        Write(CCNumberTxt, EnteredCardNumber);
        Write(GreenText_1, EnteredCardNumber);
        ++enteredCardNumLength;
        SetShown(HelpKeyboard, false);
        SetShown(FirstName, false);
        if (enteredCardNumLength < static_cast<int>(CardNumber.size())) {
            // With the target "MERVIL", the letter "M" takes the length from 0 to 1 and the caret
            // to BlinkPos_1[1]. The sixth letter makes the length 6, skips this block and hands
            // over to box 2.
            MoveCaret(BlinkObject1, BlinkPos_1, enteredCardNumLength);
            return;
        }
        fillBoxIndex = 2;
        SetShown(BlinkObject1, false);
        SetShown(BlinkObject2, true);
        SetShown(EnterDetailsImage, false);
        SetShown(CardDetailsUI, false);
    } else if (fillBoxIndex == 2) {
        if (!IsNextLetter(CvvNumber, enteredCvvNumLength, Alphabet)) return;
        EnteredCvvNumber += Alphabet;
        Write(CvvNumberTxt, EnteredCvvNumber);
        Write(GreenText_2, EnteredCvvNumber);
        ++enteredCvvNumLength;
        SetShown(LastName, false);
        if (enteredCvvNumLength < static_cast<int>(CvvNumber.size())) {
            MoveCaret(BlinkObject2, BlinkPos_2, enteredCvvNumLength);
            return;
        }
        fillBoxIndex = 3;
        SetShown(BlinkObject2, false);
        SetShown(MachineEffect, true);
        SetShown(EnterDetailsImage, false);
        SetShown(CardDetailsUI, false);
        // Comes after the fixed changes above, so an object that is also in the level's lists ends
        // as the lists say.
        DetailsAccepted();
    }
}

void GuidedKeyboard::AcceptOneBox(const std::string& Alphabet) {
    if (!IsNextLetter(CardNumber, enteredCardNumLength, Alphabet)) return;
    EnteredCardNumber += Alphabet;
    // One star per letter keeps the mask as long as the plain text. The laptop screen gets the
    // stars, GreenText_1 the letters themselves.
    EnteredCardNumberStar += "*";
    Write(CCNumberTxt, EnteredCardNumberStar);
    Write(GreenText_1, EnteredCardNumber);
    ++enteredCardNumLength;
    SetShown(FirstName, false);
    if (enteredCardNumLength < static_cast<int>(CardNumber.size())) {
        MoveCaret(BlinkObject1, BlinkPos_1, enteredCardNumLength);
    } else {
        CompleteOneBox();
    }
    // Follows CompleteOneBox, so the hint ends hidden even if ShowWhenDone names it.
    SetShown(HelpKeyboard, false);
}

void GuidedKeyboard::CompleteOneBox() {
    SetShown(BlinkObject1, false);
    SetShown(EnterDetailsImage, false);
    SetShown(Keyboard, false);
    DetailsAccepted();
}

void GuidedKeyboard::DetailsAccepted() {
    // Hiding comes first, so an object in both lists ends up shown.
    for (const ObjectRef& object : HideWhenDone) SetShown(object, false);
    for (const ObjectRef& object : ShowWhenDone) SetShown(object, true);
}

void GuidedKeyboard::BackBtn_Keyboard() {
    if (OneBox()) {
        // The length guards pop_back, which is undefined on an empty string.
        if (enteredCardNumLength > 0) {
            EnteredCardNumber.pop_back();
            EnteredCardNumberStar.pop_back();
            Write(GreenText_1, EnteredCardNumber);
            Write(CCNumberTxt, EnteredCardNumberStar);
            --enteredCardNumLength;
            MoveCaret(BlinkObject1, BlinkPos_1, enteredCardNumLength);
        }
        LightTap();
        return;
    }
    // Back works only inside the current box: with box 2 still empty it does not return to box 1,
    // and at index 3 it does nothing.
    if (fillBoxIndex == 1 && enteredCardNumLength > 0) {
        EnteredCardNumber.pop_back();
        Write(CCNumberTxt, EnteredCardNumber);
        Write(GreenText_1, EnteredCardNumber);
        --enteredCardNumLength;
        MoveCaret(BlinkObject1, BlinkPos_1, enteredCardNumLength);
    } else if (fillBoxIndex == 2 && enteredCvvNumLength > 0) {
        EnteredCvvNumber.pop_back();
        Write(CvvNumberTxt, EnteredCvvNumber);
        Write(GreenText_2, EnteredCvvNumber);
        --enteredCvvNumLength;
        MoveCaret(BlinkObject2, BlinkPos_2, enteredCvvNumLength);
    }
}

void GuidedKeyboard::ResetBtn_Keyboard() {
    if (OneBox()) {
        enteredCardNumLength = 0;
        EnteredCardNumber.clear();
        EnteredCardNumberStar.clear();
        Write(CCNumberTxt, "");
        Write(GreenText_1, "");
        MoveCaret(BlinkObject1, BlinkPos_1, 0);
        // Completing the box hid the caret, so moving it back to entry 0 is not enough to make it
        // visible.
        SetShown(BlinkObject1, true);
        LightTap();
        return;
    }
    enteredCardNumLength = 0;
    enteredCvvNumLength = 0;
    fillBoxIndex = 1;
    EnteredCardNumber.clear();
    EnteredCvvNumber.clear();
    Write(CCNumberTxt, "");
    Write(CvvNumberTxt, "");
    Write(GreenText_1, "");
    Write(GreenText_2, "");
    MoveCaret(BlinkObject1, BlinkPos_1, 0);
    SetShown(BlinkObject1, true);
    // Finishing box 1 shows this caret without placing it, so it has to be put back at entry 0
    // here, before it is hidden.
    MoveCaret(BlinkObject2, BlinkPos_2, 0);
    SetShown(BlinkObject2, false);
}

ENG_REFLECT_IMPL(GuidedKeyboard, eng::Behaviour,
                 ENG_FIELDS(Form, BlinkObject1, BlinkObject2, EnterDetailsImage, CardDetailsUI, KeyboardPannel,
                            Keyboard, FirstName, LastName, MachineEffect, HelpKeyboard, GreenText_1, GreenText_2,
                            CCNumberTxt, CvvNumberTxt, BlinkPos_1, BlinkPos_2, CardNumber, CvvNumber, HideWhenDone,
                            ShowWhenDone),
                 ENG_METHODS(EnterNameDetails, BackBtn_Keyboard, ResetBtn_Keyboard, DetailsAccepted))
