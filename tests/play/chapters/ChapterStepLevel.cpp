/*
 * Keeps its counts in statics, which survive scene reloads within a game; a hook registered during
 * static initialization clears them and `Instance` on a reset, so each new game counts from zero.
 */
#include "tests/play/chapters/ChapterStepLevel.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"

eng::Ref<ChapterStepLevel> ChapterStepLevel::Instance;
int ChapterStepLevel::Starts = 0;
int ChapterStepLevel::Frames = 0;

namespace {
const bool kReset = eng::Statics::OnReset([] {
    ChapterStepLevel::Instance = nullptr;
    ChapterStepLevel::Starts = 0;
    ChapterStepLevel::Frames = 0;
});
}

void ChapterStepLevel::Awake() { Instance = this; }

void ChapterStepLevel::Start() { ++Starts; }

void ChapterStepLevel::Update() { ++Frames; }

ENG_REFLECT_IMPL(ChapterStepLevel, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
