// The laptop's guided keyboard: the player can type only a fixed text, one letter at a time, so
// the box always grows towards its target and completes with its last letter. Two forms: two
// boxes in plain letters, filled one after the other (the boss's first and last name), or one
// masked box (a password, a full name). One component serves every carrier: its form, targets and
// what the laptop shows and hides when the text is complete are set by the level asset. Every
// key gives a light haptic; in the two-box form the back and reset keys give none.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {
class Text;
class WorldLabel;
}  // namespace eng

enum class KeyboardForm { TwoBoxes, OneMaskedBox };

class GuidedKeyboard : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    KeyboardForm Form = KeyboardForm::TwoBoxes;

    ObjectRef BlinkObject1, BlinkObject2;                 // the carets of box 1 and box 2
    ObjectRef EnterDetailsImage;                          // the prompt asking for the details
    ObjectRef CardDetailsUI;                              // two boxes: the details panel around them
    ObjectRef KeyboardPannel;                             // two boxes: the keyboard
    ObjectRef Keyboard;                                   // one box: the keyboard
    ObjectRef FirstName, LastName;                        // the boxes' placeholder labels
    ObjectRef MachineEffect;                              // two boxes: shown when box 2 completes
    ObjectRef HelpKeyboard;                               // the hint over the keyboard
    eng::Ref<eng::Text> GreenText_1, GreenText_2;         // echoes of the letters typed, in plain
    eng::Ref<eng::WorldLabel> CCNumberTxt, CvvNumberTxt;  // the boxes' texts on the laptop screen
    std::vector<float> BlinkPos_1, BlinkPos_2;            // caret local x per number of letters typed

    std::string CardNumber;  // target of box 1, or of the one box
    std::string CvvNumber;   // target of box 2
    std::string EnteredCardNumber, EnteredCvvNumber, EnteredCardNumberStar;
    int enteredCardNumLength = 0;
    int enteredCvvNumLength = 0;
    int fillBoxIndex = 1;  // two boxes: 1 box 1, 2 box 2, 3 both complete

    // The carrier's step when the text is complete (`DetailsAccepted` of the two-box form).
    ObjectList HideWhenDone, ShowWhenDone;

    void EnterNameDetails(std::string Alphabet);
    void BackBtn_Keyboard();
    void ResetBtn_Keyboard();
    void DetailsAccepted();

    bool Complete() const;

    ENG_REFLECT(GuidedKeyboard)

private:
    bool OneBox() const { return Form == KeyboardForm::OneMaskedBox; }
    void AcceptTwoBoxes(const std::string& Alphabet);
    void AcceptOneBox(const std::string& Alphabet);
    void CompleteOneBox();
};
