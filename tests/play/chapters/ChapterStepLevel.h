// A test-only level for the chapter tests: it does nothing but count, across scene loads, how
// often a level of its kind started and how many frames one ran, so a test sees whether a level
// ran at all. The tests end it through the page switcher as a player's win would.
#pragma once

#include "engine/core/Component.h"

class ChapterStepLevel : public eng::Behaviour {
public:
    static eng::Ref<ChapterStepLevel> Instance;
    static int Starts;
    static int Frames;

    void Awake() override;
    void Start() override;
    void Update() override;

    ENG_REFLECT(ChapterStepLevel)
};
