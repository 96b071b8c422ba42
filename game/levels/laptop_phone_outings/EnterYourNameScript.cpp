/*
 * Sets the two-box form, both targets and the finish lists in Awake, replacing whatever those
 * fields held before.
 */
#include "game/levels/laptop_phone_outings/EnterYourNameScript.h"

#include "engine/core/Reflect.h"

void EnterYourNameScript::Awake() {
    Form = KeyboardForm::TwoBoxes;
    CardNumber = "MERVIL";
    CvvNumber = "DRASK";
    HideWhenDone = {KeyboardPannel};
    ShowWhenDone.clear();
}

ENG_REFLECT_IMPL(EnterYourNameScript, GuidedKeyboard, ENG_FIELDS(), ENG_METHODS())
