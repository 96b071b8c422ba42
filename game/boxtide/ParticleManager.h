// The room game's particles: confetti at the end, bubbles as an item leaves the box, and the sparkle
// with the check mark that flies to the counter when an item lands on a correct place.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/Task.h"

namespace eng {
class ParticleSystem;
}

class ParticleManager : public eng::Behaviour {
public:
    static eng::Ref<ParticleManager> instance;

    eng::Ref<eng::ParticleSystem> confetti_Particle, bubbleform_Particle, sparkle_Particle;
    eng::Ref<eng::GameObject> posofCheckmarkLastpos;

    void Awake() override;
    void ParticleOnOff(const std::string& name, bool isplay);
    void Sparkle_ParticleOn(eng::Ref<eng::GameObject> pos);
    void Sparkle(eng::Ref<eng::GameObject> pos) { Sparkle_ParticleOn(std::move(pos)); }
    eng::Task SparkleSteps(eng::Ref<eng::GameObject> pos);
    eng::Task CheckMark(eng::Ref<eng::GameObject> pos);

    ENG_REFLECT(ParticleManager)

private:
    int checkMarkRun_ = 0;  // the one check mark restarts from the latest place
};
