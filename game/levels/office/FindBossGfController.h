// The dating-app level: after the boss's call the player browses profiles on the phone, in order,
// for the one woman who matches the boss. Liking her wins; liking another shows "not matched" and
// passes her over; rejecting passes over; the end of the list loses. The picture frame's colours
// stand for the liked and rejected frame pictures.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/levels/common/LevelScript.h"

class FindBossGfController : public LevelScript {
public:
    static eng::Ref<FindBossGfController> Instance;

    ObjectRef CallButton, BossMainText;
    ObjectList AllListGF;        // the profiles: child 0 the picture (its child 0 rejected, 1 liked), 1-2 buttons
    ObjectList ShowTickOrWrong;  // one position indicator per profile
    ObjectRef PhoneImage;
    ObjectRef MovePos;  // where a passed-over profile slides to, and its turn about z
    eng::Color CorrectImage = eng::Color(0.26f, 0.63f, 0.28f);
    eng::Color WrongImage = eng::Color(0.9f, 0.22f, 0.21f);
    ObjectRef RunObjTemp;
    int index = 0;
    ObjectRef MatchedText, NotMathedText;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();

    void CorreceBtnPressed(bool status);
    void WrongBtnPressed(bool status);
    void ShowALlTickMarks(int MyIndex);

    ENG_REFLECT(FindBossGfController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "OptionsArray"}; }

private:
    eng::Task Like(bool status);
    void PassOver();
    eng::GameObject* Current();
    void Frame(eng::GameObject* profile, const eng::Color& colour, int mark);
};
