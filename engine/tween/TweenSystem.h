// The tween system: every tween of the engine, stepped once a frame in the tween phase.
// Rules it keeps:
// - A tween's clock starts in the frame it is made; the delay, then the duration, run on game time
//   (or real time for real-time tweens), so at time scale 0 game-time tweens stand still.
// - One registry keyed by (object, kind): a move, rotate or scale tween that starts after its delay
//   kills a running tween of the same kind on the same object (no completion) and reads its start
//   value then. Value tweens never replace one another.
// - Tweens keep running on inactive objects and die quietly with their object; tweens that belong
//   to no object end at a scene load.
// - A zero-length tween writes its end value and completes at its first update.
// - Callbacks may make, kill or replace tweens; tweens made during the phase join the next frame.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenState.h"

namespace eng {

class TweenSystem : public EngineSystem {
public:
    void Attach(Engine& engine) override;
    void OnSceneUnload() override;

    // Adds a new tween (not a sequence child yet) to be stepped from this frame on.
    void Add(std::shared_ptr<TweenState> state);
    void Kill(TweenState& state);
    // A tween moved into a sequence: the sequence steps it from now on.
    void MarkAdopted() { dirty_ = true; }
    // Tweens that belong to `owner` or drive it as their target.
    int KillAllOf(Handle owner);
    int KillAllOf(const Resource& resource);
    bool IsTweening(Handle owner) const;  // as KillAllOf counts them
    int ActiveCount() const;
    void Step();

private:
    struct Key {
        uint32_t index, generation;
        TweenKind kind;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return (static_cast<size_t>(k.index) * 0x9E3779B97F4A7C15ull) ^ (static_cast<size_t>(k.generation) << 3) ^
                   static_cast<size_t>(k.kind);
        }
    };
    static bool OwnerGone(const TweenState& s);
    // A property tween's component or a material tween's material is gone.
    static bool TargetGone(const TweenState& s);
    template <typename Match>
    int KillMatching(Match match);
    void Drive(TweenState& s, Object* owner);
    void DriveSequence(TweenState& s);
    bool Begin(TweenState& s);
    void Apply(TweenState& s, Object* owner, float progress);
    void Write(const TweenState& s, GameObject& object, const glm::vec4& v);
    void WriteChannel(const TweenState& s, GameObject& object, const glm::vec4& v);
    void Report(TweenState& s, const glm::vec4& v);
    glm::vec4 Read(const TweenState& s) const;
    void Finish(TweenState& s, TweenStatus status);
    void Compact();

    Engine* engine_ = nullptr;
    std::vector<std::shared_ptr<TweenState>> tweens_;  // top level, in creation order
    std::unordered_map<Key, TweenState*, KeyHash> running_;
    uint64_t nextId_ = 1;
    bool dirty_ = false;
};

}  // namespace eng
