// The two-option timeline level: intro, question, answer, the answer's timeline to its end signal.
// Its operations are sealed (the twin `SimpleTimelineLevelWith2OptionsCallbacks` leaves them open).
#pragma once

#include "game/levels/storyline/TwoOptionTimeline.h"

class SimpleTimelineLevelWith2Options final : public TwoOptionTimeline {
public:
    void ShowTapToStart() final { TwoOptionTimeline::ShowTapToStart(); }
    void StartLevel() final { TwoOptionTimeline::StartLevel(); }
    void OnTimeStopped() final { TwoOptionTimeline::OnTimeStopped(); }
    void OnAnsBtnClicked(std::shared_ptr<eng::TimelineAsset> playableAsset) final {
        TwoOptionTimeline::OnAnsBtnClicked(std::move(playableAsset));
    }
    void OnLevelEndA() final { TwoOptionTimeline::OnLevelEndA(); }
    void OnLevelEndB() final { TwoOptionTimeline::OnLevelEndB(); }

    ENG_REFLECT(SimpleTimelineLevelWith2Options)
};
