/*
 * Emits particles and moves them, one Simulate() step per frame. A step ages and moves the living,
 * removes the expired, then spawns what the run owes, so new particles start unmoved at age 0.
 * playing_ covers the whole effect and emitting_ only the spawning, which lets living particles
 * finish after a stop.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace eng {

void ParticleSystem::OnEnable() {
    Clear();
    if (PlayOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Clear();
    playing_ = emitting_ = false;
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Play() {
    // Calling this during emission does not restart the run; after Stop() it does, even with
    // particles still alive.
    if (playing_ && emitting_) return;
    playing_ = emitting_ = true;
    runTime_ = 0.0f;
    owed_ = 0.0f;
}

void ParticleSystem::Stop() {
    emitting_ = false;
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
    owed_ = 0.0f;
}

float ParticleSystem::Unit() {
    if (!seeded_) {
        // Per-object and repeatable: the same scene gives the same particles.
        random_.seed(static_cast<std::minstd_rand::result_type>(Serial() % 2147483646u + 1u));
        seeded_ = true;
    }
    return static_cast<float>(random_() - std::minstd_rand::min()) /
           static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= std::max(MaxParticles, 0)) return;
    float angle = glm::radians(std::clamp(ConeAngle, 0.0f, 180.0f));
    // Picking the cosine evenly, not the angle, spreads directions evenly over the cone's cap.
    // With ConeAngle 90 and a draw of 0.5 the cosine is 0.5, which is 60 degrees off the axis.
    float cosTheta = 1.0f - Unit() * (1.0f - std::cos(angle));
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = Unit() * glm::two_pi<float>();
    glm::vec3 local(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
    Live p;
    if (SimulateInWorld) {
        p.position = Owner().Position();
        p.velocity = Owner().Rotation() * local * StartSpeed;
    } else {
        p.position = glm::vec3(0.0f);
        p.velocity = local * StartSpeed;
    }
    p.age = 0.0f;
    p.lifetime = std::max(Lifetime, 0.0f);
    p.size = StartSize;
    p.colour = StartColour;
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
    // A burst needs no running emission; playing_ falls again in Simulate() once its particles are
    // gone.
    if (count > 0) playing_ = true;
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0.0f)) return;
    glm::vec3 gravity(0.0f, -9.81f * GravityModifier, 0.0f);
    // Local particles are later turned with the object, so gravity is turned the opposite way
    // first to keep pulling down in the world.
    if (!SimulateInWorld) gravity = glm::inverse(Owner().Rotation()) * gravity;
    for (Live& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Live& p) { return p.age >= p.lifetime; });

    if (playing_ && emitting_) {
        float run = seconds;
        if (!Looping && runTime_ + run >= Duration) {
            // Only the rest of the run emits: with Duration 5, runTime_ 4.9 and a step of 0.25,
            // run is 0.1.
            run = std::max(Duration - runTime_, 0.0f);
            emitting_ = false;
        }
        runTime_ += run;
        if (Looping && Duration > 0.0f) runTime_ = std::fmod(runTime_, Duration);
        if (EmissionEnabled && Rate > 0.0f) {
            // Fractions carry over between frames: at Rate 10 and steps of 0.016 each adds 0.16,
            // so the seventh reaches 1.12, spawns one and keeps 0.12.
            owed_ += Rate * run;
            // A very long frame must not flood the list: what cannot live is not made.
            owed_ = std::min(owed_, static_cast<float>(std::max(MaxParticles, 0)));
            while (owed_ >= 1.0f) {
                Spawn();
                owed_ -= 1.0f;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

std::vector<Particle> ParticleSystem::Particles() const {
    std::vector<Particle> out;
    out.reserve(particles_.size());
    glm::mat4 toWorld = SimulateInWorld ? glm::mat4(1.0f) : Owner().LocalToWorld();
    for (const Live& p : particles_) {
        // The matrix applies to the position only; size is passed on without the object's scale.
        out.push_back({glm::vec3(toWorld * glm::vec4(p.position, 1.0f)), p.size, p.colour.ToVec4()});
    }
    return out;
}

ENG_REFLECT_IMPL(ParticleSystem, eng::Behaviour,
                 ENG_FIELDS(PlayOnAwake, Looping, Duration, EmissionEnabled, Rate, Lifetime, StartSpeed, StartSize,
                            StartColour, GravityModifier, ConeAngle, MaxParticles, SimulateInWorld, Texture, Additive),
                 ENG_METHODS(Play, Stop, Clear, Emit))
}  // namespace eng
