// A particle emitter simulated in game time (nothing moves at time scale 0). Particles leave the
// object's position in a cone around its up axis (+y) at StartSpeed, live Lifetime seconds and
// fall with GravityModifier times 9.81. Play starts a run of Duration seconds (repeating when
// Looping); Stop ends emission and lets living particles finish; Clear removes them. With
// PlayOnAwake the system starts afresh every time its object is activated; deactivating it
// clears it. Particles live in the object's space (they move with it) unless SimulateInWorld.
// Limits: no size or colour over lifetime, no collisions; at most MaxParticles alive.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/RenderFrame.h"

namespace eng {

class ParticleSystem : public Behaviour {
public:
    bool PlayOnAwake = true;
    bool Looping = true;
    float Duration = 5.0f;
    bool EmissionEnabled = true;
    float Rate = 10.0f;  // particles per second
    float Lifetime = 1.0f;
    float StartSpeed = 2.0f;
    float StartSize = 0.1f;
    Color StartColour = Color::White();
    float GravityModifier = 0.0f;
    float ConeAngle = 25.0f;  // degrees from the up axis
    int MaxParticles = 1000;
    bool SimulateInWorld = false;
    std::string Texture;
    bool Additive = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    // Advances by `seconds` of game time; Update does this each frame.
    void Simulate(float seconds);

    // Playing from Play until Stop, or until a run that does not loop has ended and its last
    // particle died.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_ && EmissionEnabled; }
    size_t ParticleCount() const { return particles_.size(); }
    // World positions, sizes and colours for the renderer.
    std::vector<Particle> Particles() const;

    ENG_REFLECT(ParticleSystem)

private:
    struct Live {
        glm::vec3 position;  // world, or the object's space
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        Color colour;
    };
    float Unit();  // 0..1
    void Spawn();

    std::vector<Live> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float runTime_ = 0.0f;
    float owed_ = 0.0f;  // particles due but not yet emitted
    std::minstd_rand random_;
    bool seeded_ = false;
};

}  // namespace eng
