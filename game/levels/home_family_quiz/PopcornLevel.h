// The popcorn level: the player sits with a popcorn bucket, the boss asks what she is doing, and
// she answers with one of two excuses: research (lost) or her lunch break with a show (won). It
// opens with a tap to start.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

class PopcornLevel : public LevelScript {
public:
    static eng::Ref<PopcornLevel> Instance;

    ObjectRef BossText, BossText1, BossText2, TvShowText, BetterPAText;
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLevel();
    void TapToStartClick();
    eng::Task StartNow();
    void ResearchClick(ObjectRef OtherButton);
    void LunchtineClick(ObjectRef OtherButton);
    eng::Task StartResearch();
    eng::Task StartLunch();

    ENG_REFLECT(PopcornLevel)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp"}; }

private:
    // The excuse, the boss's reply and the level end; `won` picks the lunch excuse's objects.
    eng::Task Excuse(ObjectRef line, int bossEquals, ObjectRef reply, bool won);
};
