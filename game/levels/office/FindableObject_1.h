// A hidden object of the counter search: found as a `FindableObject` is, it counts down the
// level's `RemainingObjects` and shows it in the counter; at none left the win effects show and
// the level is won at once, and the list hides when the last entry swaps 1 s later.
#pragma once

#include "game/levels/office/FindableObject.h"

class FindableObject_1 : public FindableObject {
public:
    void showImage() override;

    ENG_REFLECT(FindableObject_1)

protected:
    void CountTheFind() override;
    ObjectRef LevelHelpImage() const override;
    void CheckTheEnd() override;
};
