// The hike: out walking with the boss, the player wants money from him. She says why (she needs a
// raise, or she has gone broke), he answers, and she threatens to tell his wife or begs him. He
// hands the money over either way; the threat loses, the plea wins. No fast-forward is offered.
#pragma once

#include "game/levels/common/LevelScript.h"

class HikeController : public LevelScript {
public:
    static eng::Ref<HikeController> Instance;

    ObjectRef GetARaiseText, WhatsUpText, NeedRaiseText, GotBrokeText, AnyWork, SoundsRough, TellWifeText, OmgPlease,
        PleaseText, TakeMoney;
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowTapToStart();
    void TapToStartClick();
    eng::Task StartNow();
    void IneedaRaise(ObjectRef OtherButton);
    void IgoneBroke(ObjectRef OtherButton);
    void IwillTellYourWife(ObjectRef OtherButton);
    void IBegYou(ObjectRef OtherButton);
    eng::Task NeededRaise();
    eng::Task GotBroken();
    eng::Task TellingWife();
    eng::Task Begging();

    ENG_REFLECT(HikeController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp"}; }

private:
    void Answer(const ObjectRef& OtherButton, eng::Task outcome);
    // Panel 0's answer: her bubble, the boss listening for `listen` s, his reply for `reply` s.
    eng::Task GiveReason(ObjectRef said, ObjectRef replied, double listen, double reply);
    // Panel 1's answer: her bubble for `plead` s, his reply for `reply` s, the money, the result.
    eng::Task AskForMoney(ObjectRef said, double plead, ObjectRef replied, double reply, bool won);
};
