// The record of one tween or tween sequence, shared by its handles and the tween system. A tween is
// pending (in its delay), running, done (completed) or killed; once done or killed it stays so.
// Values are kept as vec4 whatever the kind: transform tweens use xyz, floats use x, colours rgba.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"

namespace eng {

enum class TweenStatus { Pending, Running, Done, Killed };
const char* TweenStatusName(TweenStatus status);

enum class LoopType { Restart, PingPong };

// The registry kinds: a move, rotate or scale tween replaces a running one of the same kind on the
// same object. Value tweens and sequences never replace anything.
enum class TweenKind : uint8_t { Move, Rotate, Scale, Value, Sequence };

// What a tween reads at its start and writes on every update.
enum class TweenChannel : uint8_t { WorldPosition, LocalPosition, WorldEuler, LocalEuler, LocalScale, Value };

// A callable, or a method by name on a component or on every component of an object that lists it.
// A component's method is looked up once, when the callback is set.
struct TweenCallback {
    std::function<void()> fn;
    Handle target;
    std::string method;
    const MethodInfo* resolved = nullptr;  // the method on a component target's class

    static TweenCallback Callable(std::function<void()> fn);
    static TweenCallback ByName(Handle target, std::string method);
    bool Empty() const { return !fn && method.empty(); }
    // Calls it; a destroyed target is skipped. Failures are logged with `who`, never thrown.
    void Fire(const Arg& arg, Handle who) const;
};

struct TweenState {
    // What the frame reads for every tween comes first, so a running tween costs few cache lines.
    TweenStatus status = TweenStatus::Pending;
    TweenKind kind = TweenKind::Value;
    TweenChannel channel = TweenChannel::Value;
    uint8_t axes = 7;        // bit 0 x, bit 1 y, bit 2 z: the components a transform tween writes
    bool fromTween = false;  // runs from the given value back to the value read at the start
    bool realtime = false;
    bool started = false;
    bool hasOwner = false;
    bool floatValue = false;  // a float value tween: may report to a method by name
    bool reports = false;     // onValue or onUpdate is set: each update calls them
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;                 // -1: for ever
    Handle owner;                  // the object it belongs to: dies and is killed with it
    TweenState* parent = nullptr;  // sequences: children run on the sequence's clock from their offset
    // A property tween's component (an image, a camera...): the tween ends quietly when it goes.
    Handle target;
    // A material tween's material: killed with Tween::Kill(material), ends quietly when it is freed.
    std::weak_ptr<const Resource> resource;
    const Resource* resourceKey = nullptr;
    // A property tween reads its start value here when its delay is over.
    std::function<glm::vec4()> readStart;

    double delay = 0;
    double duration = 0;
    double perSecond = 0;  // 1 / duration, set when it starts
    double elapsed = 0;    // own clock, delay included
    int64_t createdFrame = -1;

    glm::vec4 start{0.0f};
    glm::vec4 end{0.0f};
    glm::vec4 value{0.0f};  // last written
    glm::vec4 given{0.0f};  // the target (or the from-value) as written

    uint64_t id = 0;
    std::function<void(const glm::vec4&)> onValue;
    TweenCallback onUpdate;  // by name, with the float value
    TweenCallback onComplete;

    double offset = 0;
    std::vector<std::shared_ptr<TweenState>> children;
    double lastStart = 0;
    double sequenceEnd = 0;

    bool Finished() const { return status == TweenStatus::Done || status == TweenStatus::Killed; }
    // Delay plus every loop; infinite loops count once.
    double TotalLength() const { return delay + duration * (loops > 0 ? loops : 1); }
};

}  // namespace eng
