// The room game's own result page. The room game never shows it: the main result page ends a room.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace eng {
class Text;
}

class GameOver : public eng::Behaviour {
public:
    eng::Ref<eng::Text> levelNumber_text;
    eng::Ref<eng::GameObject> nextbutton, congratulationTitle, completedTag;

    void Start() override;
    void OnEnable() override;
    void Active();
    void Deactive();

    ENG_REFLECT(GameOver)
};
