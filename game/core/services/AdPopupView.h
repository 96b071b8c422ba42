// The advert countdown popup that the advert facade resets. For now only the object the game
// manager holds; the advert work fills its countdown.
#pragma once

#include "engine/core/Component.h"

class AdPopupView : public eng::Behaviour {
    ENG_REFLECT(AdPopupView, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
};
