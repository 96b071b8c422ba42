// The office intro: the player walks in, the boss greets her, she answers twice, the boss walks her
// to her desk, and the level counter moves on with a scene reload instead of a result page. The
// answers only choose the boss's bubble; every path ends the same way.
#pragma once

#include "game/levels/common/LevelScript.h"

class IntroController : public LevelScript {
public:
    static eng::Ref<IntroController> Instance;

    ObjectList BossSpeakTexts;

    void Awake() override;
    void Start() override;

    void ThanksBtwDoIGetMyOwnCabin(ObjectRef OtherButton);
    void IWillProveYouWrong(ObjectRef OtherButton);
    void YesBoss(ObjectRef OtherButton);

    eng::Task StartIntro();
    eng::Task ShowCabinReply();
    eng::Task WalkToDesk(int bubble);

private:
    // The first part every answer shares: panels and bubbles hidden 1 s on, the pulse, the other
    // answer gone.
    void AnswerChosen(const ObjectRef& OtherButton);
    eng::Task HideBubbles();
    void ShowBubble(int index);

    ENG_REFLECT(IntroController)
};
