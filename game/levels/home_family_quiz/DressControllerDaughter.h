// The dressing level for the boss's daughter: after two camera shots dress 1 wins the level and the
// other dress loses it.
#pragma once

#include "game/levels/home_family_quiz/DressLevel.h"

class DressControllerDaughter : public DressLevel {
public:
    static eng::Ref<DressControllerDaughter> Instance;

    void Awake() override;
    eng::Task DressSelected(int index) override;

    ENG_REFLECT(DressControllerDaughter)
};
