// A text whose trailing dots cycle: "loading." to "loading...." and round again, one step per
// `delay` seconds of game time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Text.h"

class LoadingAnimation : public eng::Behaviour {
public:
    eng::Ref<eng::Text> text;
    std::string message = "loading";
    float delay = 0.5f;
    std::vector<std::string> dots;

    void Awake() override;
    void Start() override;

    ENG_REFLECT(LoadingAnimation)

private:
    eng::Task Animate();
};
