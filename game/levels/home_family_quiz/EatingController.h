// The office's secret-eating level: the boss phones, then watches his board and turns to look at
// his assistant in a fixed cycle while she sneaks cookies. A catch only flashes the danger sign;
// the last cookie wins. After the ninth level's result page the office-upgrade view opens first
// (the flag stays set for the view to clear).
#pragma once

#include "engine/core/Task.h"
#include "game/levels/home_family_quiz/EatingLevel.h"

class EatingController : public EatingLevel {
public:
    static eng::Ref<EatingController> Instance;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    void ShowGameView();

    ENG_REFLECT(EatingController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "OptionsArray", "ResultsParent"}; }
};
