// The stripped desk clear-out: no opening, no walk and no controllers; the first throwable is
// brought to the throwing spot at once, and the throws and bin hits count as in the full level, so
// it ends 2.5 s after the fifth throw (won with three or more in the bin). It has no hint, ticks or
// Done button.
#pragma once

#include "game/levels/office/DeskThrowingGame.h"

class CleanTableController1 : public DeskThrowingGame {
public:
    static eng::Ref<CleanTableController1> Instance;

    void Awake() override;
    void Start() override;

    ENG_REFLECT(CleanTableController1)

protected:
    std::vector<std::string> OptionalFields() const override;
};
