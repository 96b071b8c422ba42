// The peer workload on our engine, the same as peer_workload.gd: N objects, each with a move tween
// that repeats for ever, a per-frame step and a 0.1 s timer loop, at a fixed 60 Hz with no drawing.
// usage: peer_workload OBJECTS FRAMES
// Prints one line: "ours objects=N frames=F us_per_frame=T" (the mean of the timed frames, after
// a second of warm-up).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace {

class Mover : public eng::Behaviour {
public:
    float angle = 0;
    int ticks = 0;
    void Start() override {
        const glm::vec3 from = Owner().Position();
        eng::Tween::MoveTo(&Owner(), from + glm::vec3(1, 0, 0), 1.0f).SetEase(eng::Ease::Linear).SetLoops(-1);
        StartSequence(Timer());
    }
    void Update() override { angle += eng::Time::DeltaTime(); }
    eng::Task Timer() {
        for (;;) {
            co_await eng::Wait(0.1);
            ++ticks;
        }
    }
    ENG_REFLECT(Mover)
};
ENG_REFLECT_IMPL(Mover, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())

int Number(const char* text, int fallback) {
    if (!text) return fallback;
    const int n = std::atoi(text);
    return n > 0 ? n : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const int objects = Number(argc > 1 ? argv[1] : nullptr, 1000);
    const int frames = Number(argc > 2 ? argv[2] : nullptr, 600);
    constexpr double kStep = 1.0 / 60.0;
    eng::Log::SetEcho(false);
    eng::EngineConfig config;
    config.fixedFrameTime = kStep;
    config.fixedDeltaTime = kStep;
    eng::Engine engine(config);
    for (int i = 0; i < objects; ++i) {
        eng::GameObject* o = eng::GameObject::Create("Mover");
        o->SetPosition({static_cast<float>(i % 100), 0.0f, static_cast<float>(i / 100)});
        o->AddComponent<Mover>();
    }
    engine.RunFrames(60);
    const auto start = std::chrono::steady_clock::now();
    engine.RunFrames(frames);
    const auto end = std::chrono::steady_clock::now();
    const double us = std::chrono::duration<double, std::micro>(end - start).count() / frames;
    std::printf("ours objects=%d frames=%d us_per_frame=%.3f\n", objects, frames, us);
    return eng::Log::Count(eng::LogLevel::Error) == 0 ? 0 : 1;
}
