// The promotion cut-scene on `GameManager.PromotionAnimation`. For now only the component the scene
// carries; the promotion work fills the cut-scene.
#pragma once

#include "engine/core/Component.h"

class PromoteAnimationScript : public eng::Behaviour {
    ENG_REFLECT(PromoteAnimationScript)
};
