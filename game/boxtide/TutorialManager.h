// The first room's tutorial: the hand over the box with "Tap to Boxtide" while the "Tutorial"
// setting is absent; its last stage (reached by the tutorial animation's own event) stores the
// setting, glides the pointer from the plates to the book twice and fades everything out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/Task.h"

namespace eng {
class Animator;
class UiImage;
}  // namespace eng
class HandAnim;

class TutorialManager : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> posofDrawer, posofBox, posofBook, posofPlates;
    eng::Ref<eng::Animator> tutorialanimator;
    eng::Ref<HandAnim> hand;

    void BoxOpenAnim(bool state);
    void ShowBoxHand();
    void MovetoleveoneAnim(bool state);
    void DrawerOpenAnim(bool) {}
    void MovetoleveltwoAnim(bool) {}
    void TutorialOff();
    eng::Task Tutorial_off();

    ENG_REFLECT(TutorialManager)
};
