/*
 * Connects four answer buttons to four outcome coroutines through `Answer`. The outcomes are
 * virtual, so the shared handlers run the concrete scene's versions; walking and staying have no
 * default, while the second panel's two do.
 */
#include "game/levels/storyline/WalkOrStayScene.h"

#include "engine/core/Reflect.h"

void WalkOrStayScene::WalkToHim(ObjectRef OtherButton) { Answer(OtherButton, ShowWalktohim()); }
void WalkOrStayScene::StayWhereYouAre(ObjectRef OtherButton) { Answer(OtherButton, ShowStay()); }
void WalkOrStayScene::JustLikeDadBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowAngry()); }
void WalkOrStayScene::ThanksBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowThanks()); }

eng::Task WalkOrStayScene::ShowAngry() {
    Swap({Group2, Group3});
    co_await eng::Wait(4.0);
    End(false);
}

// Takes 1.5 + 4 = 5.5 s and does not end the level, unlike `ShowAngry`, so the ending has to come
// from another call.
eng::Task WalkOrStayScene::ShowThanks() {
    co_await eng::Wait(1.5);
    Swap({Group2, Group3});
    co_await eng::Wait(4.0);
}

ENG_REFLECT_IMPL(WalkOrStayScene, TimelineStoryMember, ENG_FIELDS(),
                 ENG_METHODS(WalkToHim, StayWhereYouAre, JustLikeDadBtnClick, ThanksBtnClick, ShowWalktohim, ShowStay,
                             ShowAngry, ShowThanks))
