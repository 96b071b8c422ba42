// An animation clip: key poses of the named parts of a rig (position, Euler rotation and scale per
// part, each keyed separately and interpolated linearly; rotations through quaternions, so keys of
// one part should turn less than 180 degrees apart) and events at clip times that call a
// parameterless method by name. Parts are named as children of the animated object: a plain name
// is searched among all descendants, "a/b" is a path. Loaded from JSON (see docs/engine/motion.md).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AssetFile.h"
#include "engine/core/Arg.h"
#include "engine/core/Resource.h"

namespace eng {

struct PartPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1.0f};
};

struct ClipTrack {
    std::string part;
    std::vector<Vec3Key> position;
    std::vector<Vec3Key> rotation;  // Euler degrees as written
    std::vector<glm::quat> rotationQuats;
    std::vector<Vec3Key> scale;
};

struct ClipEvent {
    float time = 0;
    std::string method;
    Arg arg;  // none, or the bool written as "arg"
};

class AnimationClip : public Resource {
public:
    float Length() const { return length_; }
    const std::vector<ClipTrack>& Tracks() const { return tracks_; }
    const std::vector<ClipEvent>& Events() const { return events_; }  // by time

    // Overwrites the channels the track keys; time is clamped to the keys.
    void Sample(const ClipTrack& track, float time, PartPose& pose) const;

    // Throws ContentError naming the bad value under `at`.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& at);
    // A clip file's text or document; one log line naming `where` and null on failure.
    static std::shared_ptr<AnimationClip> Parse(const std::string& text, const std::string& where);
    static std::shared_ptr<AnimationClip> FromDocument(const nlohmann::json& j, const std::string& where);

    // For code-built clips (tests, tools).
    void SetLength(float length) { length_ = length; }
    void AddTrack(ClipTrack track);
    void AddEvent(float time, std::string method, Arg arg = {});

private:
    float length_ = 0;
    std::vector<ClipTrack> tracks_;
    std::vector<ClipEvent> events_;
};

}  // namespace eng
