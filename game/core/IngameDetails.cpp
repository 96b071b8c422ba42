#include "game/core/IngameDetails.h"

#include "engine/core/Statics.h"

eng::Ref<IngameDetails> IngameDetails::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { IngameDetails::Instance = nullptr; });
}

void IngameDetails::Awake() { Instance = this; }

void IngameDetails::UpdateIngameText() {}
