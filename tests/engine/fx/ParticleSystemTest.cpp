/*
 * Runs particle systems through an engine at a fixed 60 frames a second and checks how many
 * particles live, when a system counts as playing, and where particles are. The fixture makes each
 * system emit 60 a second with a life of half a second, so a steady system holds about 30. Playing
 * and emitting are separate states: a stopped system goes on playing until its last particle has
 * died. Counts are checked with a small tolerance where a frame more or less could shift them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"

using namespace eng;

namespace {
struct ParticleFixture {
    ParticleFixture() { Log::SetEcho(false); }
    ~ParticleFixture() { Log::SetEcho(true); }
    Engine engine;
    // Adding 0.5 before the cast rounds to the nearest frame, so 0.2 s is 12 frames even if the
    // float product falls just short of a whole number.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) engine.Frame(1.0 / 60);
    }
    ParticleSystem* Make(bool playOnAwake = true) {
        GameObject* o = GameObject::Create("Confetti");
        // Activation is the moment PlayOnAwake is acted on, so the object stays inactive until the
        // fields are set. Added to an active object, the system could start with its defaults.
        o->SetActive(false);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->PlayOnAwake = playOnAwake;
        ps->Rate = 60;
        ps->Lifetime = 0.5f;
        o->SetActive(true);
        return ps;
    }
};
}  // namespace

TEST(Particles, PlayEmitsStopLetsThemDieAndEmissionCanBeSwitched) {
    ParticleFixture f;
    ParticleSystem* ps = f.Make();
    EXPECT_TRUE(ps->IsPlaying()) << "play on awake";
    f.Seconds(1.0f);
    // 60 a second living half a second: about 30 alive.
    EXPECT_NEAR(static_cast<double>(ps->ParticleCount()), 30.0, 2.0);
    EXPECT_EQ(ps->Particles().size(), ps->ParticleCount());

    ps->EmissionEnabled = false;
    // 0.6 s is longer than the 0.5 s life, so every particle made before the switch has died.
    f.Seconds(0.6f);
    EXPECT_EQ(ps->ParticleCount(), 0u);
    EXPECT_TRUE(ps->IsPlaying()) << "emission off does not stop the system";
    EXPECT_FALSE(ps->IsEmitting());
    ps->EmissionEnabled = true;
    f.Seconds(0.2f);
    EXPECT_GT(ps->ParticleCount(), 5u);

    ps->Stop();
    EXPECT_TRUE(ps->IsPlaying()) << "living particles finish";
    f.Seconds(0.6f);
    EXPECT_EQ(ps->ParticleCount(), 0u);
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    f.Seconds(0.1f);
    EXPECT_GT(ps->ParticleCount(), 0u);
}

TEST(Particles, ActivationRestartsOnlyWithPlayOnAwake) {
    ParticleFixture f;
    ParticleSystem* ps = f.Make();
    f.Seconds(0.3f);
    ps->Stop();
    ps->Owner().SetActive(false);
    EXPECT_EQ(ps->ParticleCount(), 0u) << "hidden: cleared";
    EXPECT_FALSE(ps->IsPlaying());
    ps->Owner().SetActive(true);
    // The Stop before hiding is not remembered: PlayOnAwake starts the system on each activation.
    EXPECT_TRUE(ps->IsPlaying()) << "shown again: starts afresh";
    EXPECT_EQ(ps->ParticleCount(), 0u);
    f.Seconds(0.2f);
    EXPECT_GT(ps->ParticleCount(), 0u);

    // Without PlayOnAwake neither the first activation nor a later one starts the system.
    ParticleSystem* manual = f.Make(false);
    f.Seconds(0.3f);
    EXPECT_FALSE(manual->IsPlaying());
    EXPECT_EQ(manual->ParticleCount(), 0u);
    manual->Owner().SetActive(false);
    manual->Owner().SetActive(true);
    EXPECT_FALSE(manual->IsPlaying());
}

TEST(Particles, ARunWithoutLoopEndsAndNothingMovesAtTimeScaleZero) {
    ParticleFixture f;
    ParticleSystem* ps = f.Make();
    ps->Looping = false;
    ps->Duration = 0.5f;
    // Play comes after the fields are set, so the run follows them from its start. It lasts as
    // long as one life, so at its end nearly all of the 30 particles are still alive.
    ps->Play();
    f.Seconds(0.5f);
    size_t made = ps->ParticleCount();
    EXPECT_NEAR(static_cast<double>(made), 30.0, 2.0);
    EXPECT_FALSE(ps->IsEmitting());
    Time::SetTimeScale(0.0f);
    std::vector<Particle> frozen = ps->Particles();
    // A full second of frames is twice the life, so the particles would all be gone if they aged
    // by real time.
    f.Seconds(1.0f);
    ASSERT_EQ(ps->Particles().size(), frozen.size());
    EXPECT_EQ(ps->Particles()[0].position, frozen[0].position);
    // The scale is global; back at 1, the particles age again and the system can end.
    Time::SetTimeScale(1.0f);
    f.Seconds(0.6f);
    EXPECT_EQ(ps->ParticleCount(), 0u);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST(Particles, LocalParticlesMoveWithTheSystemAndWorldOnesStay) {
    for (bool world : {false, true}) {
        ParticleFixture f;
        ParticleSystem* ps = f.Make();
        ps->SimulateInWorld = world;
        // With no speed of their own, particles move only if their system moves them.
        ps->StartSpeed = 0.0f;
        ps->Clear();
        f.Seconds(0.1f);
        ASSERT_GT(ps->ParticleCount(), 0u);
        glm::vec3 before = ps->Particles()[0].position;
        EXPECT_NEAR(glm::length(before), 0.0f, 1e-5f);
        ps->Owner().SetPosition({5, 0, 0});
        // Read without a frame in between. Positions are reported in world space, so a local
        // particle shows the move to x = 5 at once, while a world one stays at 0.
        glm::vec3 after = ps->Particles()[0].position;
        EXPECT_NEAR(after.x, world ? 0.0f : 5.0f, 1e-5f) << (world ? "world" : "local");
    }
}

TEST(Particles, GravityPullsDownAndTheConeAimsUp) {
    ParticleFixture f;
    ParticleSystem* ps = f.Make();
    ps->ConeAngle = 0.0f;
    ps->StartSpeed = 1.0f;
    ps->GravityModifier = 1.0f;
    ps->Lifetime = 5.0f;
    ps->Clear();
    // With the rate at 0, Emit gives exactly one particle to follow. Its 5 s life, set beforehand,
    // outlasts the half second simulated.
    ps->Rate = 0;
    ps->Emit(1);
    f.Seconds(0.5f);
    ASSERT_EQ(ps->ParticleCount(), 1u);
    Particle p = ps->Particles()[0];
    EXPECT_NEAR(p.position.x, 0.0f, 1e-4f);
    // y = v t - g t^2 / 2 = 0.5 - 1.226, within one frame's Euler error
    EXPECT_NEAR(p.position.y, 0.5f - 0.5f * 9.81f * 0.25f, 0.05f);
}
