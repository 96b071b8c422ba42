// The rash level's reach for its tools, until the level itself is built: the static `Instance` the
// ice pack and the rash brush find it by, the fields they switch (`HelpImage`, `IceEffect`,
// `RashImage`, the scrub report) and the brush's completion.
#pragma once

#include "engine/fx/ParticleSystem.h"
#include "game/levels/office/ScrubReportController.h"

class BossRashController : public ScrubReportController {
public:
    static eng::Ref<BossRashController> Instance;

    eng::Ref<eng::ParticleSystem> IceEffect;
    ObjectRef RashImage;

    void Awake() override;
    // The rash brush at 80 %: the panel and the rash go and the level is won.
    void ScrubCompleted() override;

    ENG_REFLECT(BossRashController)

protected:
    std::vector<std::string> OptionalFields() const override {
        return {"OptionsArray", "blackMark", "PaintImage", "DoneButton", "IceEffect"};
    }
};
