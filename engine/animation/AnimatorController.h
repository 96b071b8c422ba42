// An animator controller: the states a character can be in (each a clip, a length, a loop flag and a
// caption drawn above the character), integer parameters with their defaults, and transitions that
// fire when a parameter equals a value, from any state or from one state, each with a cross-fade
// whose length is a fraction of the state being left. A transition with an exit time fires only
// once its state has played that fraction of its length (1: the end of the clip; past 1 for loops
// that should play more than once), with or without a parameter test; with none, the state moves
// on by itself. Loaded by resource path
// ("Controllers/Boss_Rain" -> <content>/resources/Controllers/Boss_Rain.json); clips are inline or
// resource paths. Limits: one condition per transition; no layers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Resource.h"

namespace eng {

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float length = 0;  // seconds; the clip's length unless the state gives one
    bool loop = false;
    std::string caption;
};

struct AnimatorTransition {
    int from = -1;  // a state index, or -1 for any state
    std::string parameter = "Equals";
    int equals = 0;
    int to = 0;
    float fade = 0;            // fraction of the length of the state being left
    float exitTime = -1;       // >= 0: only once the state has played this fraction of its length
    bool hasCondition = true;  // false: an exit-time transition with no parameter test
};

class AnimatorController : public Resource {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::pair<std::string, int>> parameters;  // name and default
    int defaultState = 0;

    int FindState(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // A controller file's text or document; one log line naming `where` and null on failure.
    static std::shared_ptr<AnimatorController> Parse(const std::string& text, const std::string& where);
    static std::shared_ptr<AnimatorController> FromDocument(const nlohmann::json& j, const std::string& where);
};

// Registers the loader of controllers and clips with Resources (done once at start-up).
void RegisterAnimationLoaders();

}  // namespace eng
