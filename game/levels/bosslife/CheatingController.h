// The wife's video call: the boss, in the office with his girlfriend, walks over to the player, has
// a word and walks back; then his wife video-calls and the player covers for him in two answers.
// "My daughters" and "I borrowed your car" win; the two others lose. Opens with the tap to start;
// no walk is ever offered before it.
// Limits: the chosen answer stays live through its pulse (the level end still counts once).
#pragma once

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

class CheatingController : public LevelScript {
public:
    static eng::Ref<CheatingController> Instance;

    ObjectRef BossWifeCallingUI;
    ObjectList BossSpeakTexts;  // 0 the boss's word, 1 2 4 the wife's lines, 3 her win, 5 her loss
    ObjectRef GirlFriend, WifeCallingImage, WifeVideoScreen;
    AnimatorRef WifeAnim;  // "Equals" 1 speaking, 2 idle

    void Awake() override;
    void Start() override;
    void ShowTapToStart();
    void TapToStartClick();
    // Starts the office scene without the tap's own steps; the scene binds the tap instead.
    void StartLevel();
    void LifeTheCall();
    void WifeSpeak();
    void setWifeToIdle();

    // ---- answers ----
    void YourDaughters(ObjectRef OtherButton);
    void ThatsMine(ObjectRef OtherButton);
    void MyDaughters(ObjectRef OtherButton);
    void ChildrenWithOthers(ObjectRef OtherButton);
    void IBorrowedYourCar(ObjectRef OtherButton);
    void KissingTheBoss(ObjectRef OtherButton);

    // ---- sequences ----
    eng::Task CheatingProcess();
    eng::Task ShowOtherOptions(int Num1, int Num2, int Num3);
    eng::Task EndConversation(int Num1, int Num2);
    eng::Task FailConversation(int Num1, int Num2);

    ENG_REFLECT(CheatingController)

private:
    void Answer(const ObjectRef& OtherButton, eng::Task next);
    ObjectRef Line(int index) const;
    // The wife's closing line for 4 s after `Num1` goes, then the result page.
    eng::Task CloseConversation(int Num1, int Num2, bool won);
};
