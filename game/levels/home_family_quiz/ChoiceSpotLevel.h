// What the dressing and wig levels share: the boss's call, then the player walks to a display and
// picks one of its pieces (dresses or wigs, tapped through their relays). `WalkToTheSpot` is the
// common part of their call sequence, from the lift to the player standing at the display.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/physics/BoxCollider.h"
#include "game/levels/common/LevelScript.h"

class SoundSource;

class ChoiceSpotLevel : public LevelScript {
public:
    ObjectRef CallButton, BossMainText;
    ObjectRef SelectDressImage;
    ObjectRef RunObjTemp;

    void Start() override;
    void Update() override;
    void StartLevel();
    void BossCalling();

    ENG_REFLECT(ChoiceSpotLevel)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "OptionsArray"}; }
    // The controllers the level loads into the player and boss rigs.
    virtual const char* BossController() const = 0;
    // The call (the boss's voice from `voice` when there is one) and the walk to the display: 9.5 s.
    eng::Task WalkToTheSpot(eng::Ref<SoundSource> voice, float voiceTone);
    eng::Task VoiceWithTheBubble(eng::Ref<SoundSource> voice, float tone);
    static void EnableAll(const std::vector<eng::Ref<eng::BoxCollider>>& colliders);
};
