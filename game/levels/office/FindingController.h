// The office-search level. For now only what the desk phone reaches while the level runs: its
// instance and whether its envelope scene is present; the level's own work fills the search.
#pragma once

#include "engine/core/Component.h"

class FindingController : public eng::Behaviour {
public:
    static eng::Ref<FindingController> Instance;

    bool EnvelopPresent = false;

    void Awake() override;

    ENG_REFLECT(FindingController)
};
