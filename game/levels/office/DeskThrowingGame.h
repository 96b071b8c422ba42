// What the three desk clear-outs share: the throwables brought one at a time to the throwing spot
// and flung by swipes (`SwipeScript`), the bin's count of hits, and the end 2.5 s after the fifth
// throw (won with three or more in the bin). The full levels add the hint, the tick marks and the
// Done button from the third hit; the stripped copy has none of them and skips those steps.
// `Live()` is the desk level that runs now, the one the throwables report to.
#pragma once

#include "game/levels/common/LevelScript.h"

class DeskThrowingGame : public LevelScript {
public:
    ObjectRef MovePosition;
    AnimatorRef Dustbin;
    ObjectList ThrowObjects;
    int Index = 1;
    int CorrectThrownObjects = 0;
    // Only the full levels set these.
    ObjectRef DoneButton, HelpImageAnim, CorrectParent;
    ObjectList TickMarkArray;

    // Whichever of the three desk levels is running, or none.
    static DeskThrowingGame* Live();

    // Called at every throw: brings the next object, or after the fifth schedules the end.
    virtual void IncreaseIndex();
    void MoveToPosition(ObjectRef SwScript);
    // A throwable touched the bin's inner "Trigger".
    void BinHit();
    void DoneButtonClicked();
    void ShowLC();

    ENG_REFLECT(DeskThrowingGame)

protected:
    // The hint, the tick marks and the Done button: the stripped copy lacks them.
    std::vector<std::string> OptionalFields() const override;
};
