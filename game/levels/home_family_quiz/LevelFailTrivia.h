// The trivia fail page (page 11): the three results of the quiz and the cash, Continue (on to the
// next level as if the trivia were completed) and Retry (the trivia again for a rewarded video).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {
class Text;
}

class LevelFailTrivia : public eng::Behaviour {
public:
    eng::Ref<eng::Text> GameCoinsText;
    std::vector<eng::Ref<eng::GameObject>> TickMarksObject;

    void OnEnable() override;
    void ContinueBtnClick();
    void RetryButtonClick();
    void TriviaLevelReplay_VideoSuccess();

    ENG_REFLECT(LevelFailTrivia)
};
