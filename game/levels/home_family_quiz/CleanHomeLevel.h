// What the two clean-home levels share: the carpet room they open after their opening (the game
// view) and its Done button, which wins at once from 70 % cleaned.
#pragma once

#include <string>
#include <vector>

#include "game/levels/common/LevelScript.h"
#include "game/levels/home_family_quiz/CarpetLevel.h"

class CleanHomeLevel : public LevelScript {
public:
    ObjectRef CallButton, BossMainText;
    eng::Ref<CarpetLevel> carpetLevel;
    ObjectRef RunObjTemp;

    void Update() override;

    // The room scene and its percentage over the office, whose camera goes.
    void ShowGameView();
    // Bound to the carpet's Done button.
    void DoneButtonClicked();

    ENG_REFLECT(CleanHomeLevel)

protected:
    virtual void StartLevel() = 0;
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "OptionsArray"}; }
};
