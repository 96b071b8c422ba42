// The three copies of the care levels' tool handle: `DragMassage` (the massaging hands, "Equals" 1
// while held), `DragBossRash` (the ice pack, its level's ice effect on while held) and
// `DragTrimmer` (the trimmer on the wall plane).
#pragma once

#include "engine/animation/Animator.h"
#include "game/levels/home_family_quiz/BoundedDragHandle.h"

class DragMassage : public BoundedDragHandle {
public:
    eng::Ref<eng::Animator> HandsAnim;

protected:
    const DragCopy& Copy() const override { return kDragCopies[0]; }
    void AfterHintsPressed() override;
    void Released() override;
    ENG_REFLECT(DragMassage)
};

class DragBossRash : public BoundedDragHandle {
protected:
    const DragCopy& Copy() const override { return kDragCopies[1]; }
    void WithRashLevelPressed() override;
    void Released() override;
    ENG_REFLECT(DragBossRash)
};

class DragTrimmer : public BoundedDragHandle {
protected:
    const DragCopy& Copy() const override { return kDragCopies[2]; }
    ENG_REFLECT(DragTrimmer)
};
