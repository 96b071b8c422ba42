// What the laptop booking levels opened by the boss's call share (the restaurants, the hospital,
// the cinema): the walk gate, the call, the turn to the laptop when the call ends, and the outcome
// played as a timeline in place of the office view. The flight booking opens its own way.
#pragma once

#include <memory>

#include "game/levels/common/LevelScript.h"

class GuidedKeyboard;

namespace eng {
class TimelinePlayer;
class TimelineAsset;
}  // namespace eng

class LaptopBookingLevel : public LevelScript {
public:
    ObjectRef CallButton, BossMainText;
    ObjectRef RunObjTemp;

    void Start() override;
    void Update() override;
    void StartLevel();
    void BossCalling();
    void LiftTheCall();

    ENG_REFLECT(LaptopBookingLevel)

protected:
    // The hospital and the cinema have no answer panels: their buttons lead on by themselves.
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "OptionsArray"}; }
    // The level's own call steps, from the lift on.
    virtual eng::Task LiftTheCallNow() = 0;
    // The call steps every booking level shares: the phone call, then the player turns to the
    // laptop while the camera glides there (0.75 s); ends 1 s after the glide began.
    eng::Task TurnToTheLaptop();
    // `TurnToTheLaptop`, then the keyboard and its prompt, and its hint a second later.
    eng::Task TurnToTheKeyboard(eng::Ref<GuidedKeyboard> keys);
    // An answer's common part: false once the level has ended; else the pulse and the click.
    bool Answered(const ObjectRef& OtherButton);
    // The office camera hidden, the timeline player's object shown, `asset` played on it.
    static void PlayOutcome(const eng::Ref<eng::TimelinePlayer>& PlayableDir,
                            const std::shared_ptr<eng::TimelineAsset>& asset);
};
