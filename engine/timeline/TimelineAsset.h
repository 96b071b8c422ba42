// A timeline asset: named tracks laid out in seconds, each bound by its name to an object of the
// scene by the player that plays it.
// - activation: the bound object is active inside its ranges and inactive outside them;
// - animation: items that play a state (or a clip) on the bound object's animator when the
//   timeline reaches them; the animator then runs on its own clock;
// - transform: position and Euler rotation keys for the bound object's local transform;
// - signals: at their times, a parameterless method by name on the bound receiver.
// Loaded by resource path from JSON (see docs/engine/motion.md). The duration is the asset's own
// or the end of its last item.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AssetFile.h"
#include "engine/core/Resource.h"

namespace eng {

enum class TrackKind { Activation, Animation, Transform, Signals };

struct ActiveRange {
    double start = 0, end = 0;
};

struct AnimationItem {
    double start = 0;
    std::string state;                    // a state of the animator's controller...
    std::shared_ptr<AnimationClip> clip;  // ...or a clip of its own
    bool loop = false;                    // for clips
    float fade = 0;                       // fraction of the state being left
};

struct TimelineTrack {
    std::string name;
    TrackKind kind = TrackKind::Signals;
    std::vector<ActiveRange> ranges;
    std::vector<AnimationItem> items;  // by start
    std::vector<Vec3Key> position, rotation;
};

struct TimelineSignal {
    double time = 0;
    int track = 0;
    std::string method;
};

class TimelineAsset : public Resource {
public:
    std::vector<TimelineTrack> tracks;
    std::vector<TimelineSignal> signals;  // every signal track's, by time (ties in file order)
    double duration = 0;

    int FindTrack(const std::string& name) const;
    // A timeline file's text or document; one log line naming `where` and null on failure.
    static std::shared_ptr<TimelineAsset> Parse(const std::string& text, const std::string& where);
    static std::shared_ptr<TimelineAsset> FromDocument(const nlohmann::json& j, const std::string& where);
};

}  // namespace eng
