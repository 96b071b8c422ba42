// The pair mechanic of the staff levels in which the player, as the boss, judges her employees:
// six come before her two at a time; when the first of a pair has walked in, the pair turns to her
// and its panel shows; a pick (`FireCustomer(1)` or `(2)`) makes the two react, walk off, and the
// next pair walk in; the third pick wins the level 2.5 s later. The levels differ only in the
// headings of `PairHeadings` and in their openings.
#pragma once

#include <vector>

#include "game/levels/common/LevelScript.h"

class EmployeePairLevel : public LevelScript {
public:
    // Headings about the vertical axis, in degrees.
    struct PairHeadings {
        float arrival;     // both, once the pair stands before her
        float exitFirst;   // the first as it walks off
        float exitSecond;  // the second
    };

    ObjectRef BossMainText;
    ObjectRef PromoteText;  // optional prompt while a pair waits
    ObjectList StandPositions;
    std::vector<AnimatorRef> Customers;
    int CustomerIndex = 1;

    void MoveCharacter();
    void CharDone_1();
    void FireCustomer(int Index);
    eng::Task AnimateEmp(int Index);

protected:
    // The level's row of the difference table.
    virtual PairHeadings Headings() const { return {}; }
    std::vector<std::string> OptionalFields() const override { return {"PromoteText"}; }

private:
    ObjectRef Employee(int i) const;
    eng::GameObject* Stand(int i) const;

    ENG_REFLECT(EmployeePairLevel)
};
