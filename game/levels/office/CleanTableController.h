// The desk clear-out: after the tap Zoda walks up to the desk, a close-up shows her remark, and the
// desk's loose things are flung one at a time into the bin by swipes (`SwipeScript`). A tick per
// hit up to three, Done from the third, and 2.5 s after the fifth throw the level ends by itself:
// won with three or more in the bin, lost with fewer.
#pragma once

#include "engine/core/Task.h"
#include "game/levels/office/DeskThrowingGame.h"

class CleanTableController : public DeskThrowingGame {
public:
    static eng::Ref<CleanTableController> Instance;

    ObjectRef WhatsUpText, ObjectsParent, ObjectsDummy;
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;
    virtual void StartLevel();
    virtual void TapToStartClick();
    eng::Task StartNow();
    // Declared with the level script: no answer stage of this level starts it.
    void HideAllOptions();

    ENG_REFLECT(CleanTableController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"OptionsArray"}; }
    // The throwing view: the boss's chairs hidden, the hint and tick panel shown, the desk's
    // dressing swapped for its throwables.
    void ShowThrowingGame();
};
