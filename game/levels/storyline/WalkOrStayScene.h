// The story scenes whose first answer is to walk to him or stay where you are, and whose second
// panel (where the asset binds one) is "just like your dad" or thanks: the new manager, the
// manager's and the boss's kisses. The handlers are shared; each scene gives its outcomes.
// By default the second panel's outcomes turn both branch groups off and wait 4 s, the first then
// losing the level; the new manager's open its next sub-scene instead.
#pragma once

#include "game/levels/common/TimelineStoryMember.h"

class WalkOrStayScene : public TimelineStoryMember {
public:
    void WalkToHim(ObjectRef OtherButton);
    void StayWhereYouAre(ObjectRef OtherButton);
    void JustLikeDadBtnClick(ObjectRef OtherButton);
    void ThanksBtnClick(ObjectRef OtherButton);
    virtual eng::Task ShowWalktohim() = 0;
    virtual eng::Task ShowStay() = 0;
    virtual eng::Task ShowAngry();
    virtual eng::Task ShowThanks();

    ENG_REFLECT(WalkOrStayScene)
};
