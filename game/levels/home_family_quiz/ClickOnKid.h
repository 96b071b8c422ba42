// The pick-up level's tap relay on each candidate: its collider goes off whenever the candidate is
// enabled (the level turns it on for the choice); a press that began on it, once released, starts
// the running level's `ChildChoosed` with the candidate's number, turns the collider off again and
// plays the button sound.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class ClickOnKid : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    int KidIndex = 1;  // 1-based place in the level's `KidsArray`

    void OnEnable() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    ENG_REFLECT(ClickOnKid)

private:
    void SetTappable(bool tappable);
};
