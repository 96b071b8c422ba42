/*
 * Chooses one tween from the flags each time the element is enabled. The loop modes start at once
 * from OnEnable. Otherwise the element is shrunk to nothing, and AnimateMe, invoked by name after
 * the delay, brings it back with its entrance. Awake must store MyInitialScale before OnEnable
 * first zeroes the scale, or the entrance would have no size to return to.
 */
#include "game/core/components/animateUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

void animateUI::Awake() { MyInitialScale = Owner().LocalScale(); }

void animateUI::OnEnable() {
    eng::GameObject& self = Owner();
    // An element enabled before its first layout stands at its parent's centre; the loops move from
    // where it is laid out.
    if (auto* rect = self.GetComponent<eng::RectTransform>()) rect->Refresh();
    if (loop) {
        eng::Tween::ScaleTo(self, glm::vec3(scaleLength), time)
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1, eng::LoopType::PingPong);
    } else if (LoopMovenentX) {
        // The target is an offset from the current place: at x 300 with MovementX 50 the element
        // slides between 300 and 350.
        eng::Tween::MoveTo(self, eng::Axis::X, self.Position().x + MovementX, time)
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1, eng::LoopType::PingPong);
    } else if (LoopMovenentY) {
        eng::Tween::MoveTo(self, eng::Axis::Y, self.Position().y + MovementY, time)
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1, eng::LoopType::PingPong);
    } else {
        // Keeps the element unseen during the delay.
        self.SetLocalScale(glm::vec3(0.0f));
        Invoke("AnimateMe", delay);
    }
}

void animateUI::AnimateMe() {
    eng::GameObject& self = Owner();
    // Restored before any branch, since a slide or a plain show does not touch the scale itself.
    self.SetLocalScale(MyInitialScale);
    const glm::vec3 place = self.Position();
    if (PositionX) {
        // The y and z come from the present place, so the slide runs along x alone.
        eng::Tween::MoveFrom(self, {MoveFromX, place.y, place.z}, time).SetEase(eng::Ease::Linear);
    } else if (PositionY) {
        eng::Tween::MoveFrom(self, {place.x, MoveFromY, place.z}, time).SetEase(eng::Ease::Linear);
    } else if (ScaleThis) {
        // Plays while the game is paused (time scale 0), as entrances of pause pages must.
        eng::Tween::ScaleFrom(self, {0.0f, 0.0f, MyInitialScale.z}, time).SetEase(eng::Ease::OutBack).SetRealtime();
    }
}

ENG_REFLECT_IMPL(animateUI, eng::Behaviour,
                 ENG_FIELDS(PositionX, PositionY, ScaleThis, loop, LoopMovenentX, LoopMovenentY, delay, time, MoveFromX,
                            MoveFromY, MovementX, MovementY, scaleLength),
                 ENG_METHODS(AnimateMe, PlaySound))
