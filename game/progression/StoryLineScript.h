// The story map, page 12 of the page switcher. For now only the component the scene carries; the
// story-map work fills its chapters and buttons.
#pragma once

#include "engine/core/Component.h"

class StoryLineScript : public eng::Behaviour {
    ENG_REFLECT(StoryLineScript)
};
