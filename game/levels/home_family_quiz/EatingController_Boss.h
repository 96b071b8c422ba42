// The boss storyline's secret-eating level: a customer watches while the player sneaks cookies.
// It opens with a tap to start and plays with its own camera, eater and customer. Each catch
// lights one of three marks; the third loses the level; the last cookie wins.
#pragma once

#include "engine/core/Task.h"
#include "game/levels/home_family_quiz/EatingLevel.h"

class EatingController_Boss : public EatingLevel {
public:
    static eng::Ref<EatingController_Boss> Instance;

    ObjectRef TriggerObject;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLevel();
    void LiftTheCall();
    void ShowGameView();

    ENG_REFLECT(EatingController_Boss)

protected:
    std::vector<std::string> OptionalFields() const override {
        return {"RunObjTemp", "OptionsArray", "AllPositions", "CallButton", "BossMainText", "MeetingRoomTemp"};
    }
    void CountCatch() override;
};
