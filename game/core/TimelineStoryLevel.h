// The timeline opening of the level script: the level's timeline plays from the level's creation,
// a pause signal stops it and shows the tap-to-start button, and the tap resumes it and begins play.
#pragma once

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/timeline/TimelinePlayer.h"

class TimelineStoryLevel {
public:
    // The HUD, the opening camera and the first sub-scene.
    static void StartLevel(const eng::Ref<eng::GameObject>& Group1);
    // The pause signal (`PauseNow` and its other names): pauses and shows the tap-to-start button.
    static void PauseNow(eng::TimelinePlayer* PlayableDir_1);
    // What a level's tap adds between resuming its timeline and starting its first sequence.
    struct Tap {
        bool fastForward = true;                  // `GameManager.ShowFastForwardBtn`
        eng::Ref<eng::GameObject> firstSpeech{};  // shown at the tap, before any speech signal
    };
    static void TapToStartClick(eng::Component& level, eng::TimelinePlayer* PlayableDir_1, eng::Task firstSequence,
                                const Tap& tap);
    static void TapToStartClick(eng::Component& level, eng::TimelinePlayer* PlayableDir_1, eng::Task firstSequence) {
        TapToStartClick(level, PlayableDir_1, std::move(firstSequence), Tap{});
    }
};
