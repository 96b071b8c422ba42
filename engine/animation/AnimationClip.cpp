/*
 * Turns clip JSON into tracks and time-sorted events, and samples a track at a given time into a
 * pose. Parse hands the document to FromDocument, which calls FromJson and turns a ContentError
 * into one log line and null; FromJson fills the clip through AddTrack and AddEvent and settles
 * the length last. Sampling finds keys by binary search, so each key list must be sorted by time.
 * Rotations are sampled from quaternions that AddTrack prepares, one per Euler key.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
// The search finds the first key later than `time`, and the one before it is the answer: with keys
// at 0, 1 and 2, time 1 finds the key at 2 and returns index 1. A time before the first key gives
// 0.
size_t KeyBefore(const std::vector<Vec3Key>& keys, float time) {
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Vec3Key& k) { return t < k.time; });
    return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

// Index of the key at or before `time` and the fraction towards the next one.
std::pair<size_t, float> Locate(const std::vector<Vec3Key>& keys, float time) {
    size_t i = KeyBefore(keys, time);
    // Fraction 0 covers both ends: a time past the last key, which has no next key, and a time
    // before the first.
    if (i + 1 >= keys.size() || time <= keys[i].time) return {i, 0.0f};
    float span = keys[i + 1].time - keys[i].time;
    // With keys at 1 and 3, time 1.5 gives (1.5 - 1) / 2 = 0.25.
    return {i, span > 0 ? std::clamp((time - keys[i].time) / span, 0.0f, 1.0f) : 1.0f};
}

glm::vec3 SampleVec(const std::vector<Vec3Key>& keys, float time) {
    auto [i, f] = Locate(keys, time);
    // Returning here keeps keys[i + 1] from being read when i is the last key. The list itself
    // must not be empty, which Sample checks.
    if (f <= 0.0f) return keys[i].value;
    return glm::mix(keys[i].value, keys[i + 1].value, f);
}

float LastKeyTime(const ClipTrack& t) {
    float last = 0;
    for (const auto* keys : {&t.position, &t.rotation, &t.scale}) {
        if (!keys->empty()) last = std::max(last, keys->back().time);
    }
    return last;
}
}  // namespace

// A channel without keys keeps what the caller put in `pose`, so fill it beforehand; the animator
// starts from the part's rest pose.
void AnimationClip::Sample(const ClipTrack& track, float time, PartPose& pose) const {
    if (!track.position.empty()) pose.position = SampleVec(track.position, time);
    if (!track.scale.empty()) pose.scale = SampleVec(track.scale, time);
    if (!track.rotation.empty()) {
        // The Euler keys supply only the times here; the index is then used on rotationQuats, so
        // both lists must have the same length.
        auto [i, f] = Locate(track.rotation, time);
        pose.rotation =
            f <= 0.0f ? track.rotationQuats[i] : glm::slerp(track.rotationQuats[i], track.rotationQuats[i + 1], f);
    }
}

void AnimationClip::AddTrack(ClipTrack track) {
    // Quaternions passed in are dropped and rebuilt, which keeps them in step with the Euler keys.
    track.rotationQuats.clear();
    for (const auto& k : track.rotation) track.rotationQuats.push_back(EulerToQuat(k.value));
    // The length only grows here: after SetLength(1), a track whose last key is at 2 makes it 2.
    // Call SetLength last to keep a shorter one.
    length_ = std::max(length_, LastKeyTime(track));
    tracks_.push_back(std::move(track));
}

void AnimationClip::AddEvent(float time, std::string method, Arg arg) {
    ClipEvent e{time, std::move(method), std::move(arg)};
    // An event goes after those already at the same time, so events with equal times fire in the
    // order they were added.
    auto it =
        std::upper_bound(events_.begin(), events_.end(), time, [](float t, const ClipEvent& x) { return t < x.time; });
    events_.insert(it, std::move(e));
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, const std::string& at) {
    asset::OnlyKeys(j, {"asset", "length", "parts", "events"}, at);
    auto clip = std::make_shared<AnimationClip>();
    if (auto parts = j.find("parts"); parts != j.end()) {
        if (!parts->is_object()) throw ContentError(at + ".parts should map part names to their keys");
        for (auto it = parts->begin(); it != parts->end(); ++it) {
            std::string here = at + ".parts." + it.key();
            asset::OnlyKeys(*it, {"position", "rotation", "scale"}, here);
            ClipTrack t;
            t.part = it.key();
            if (t.part.empty()) throw ContentError(at + ".parts has a part with an empty name");
            if (auto p = it->find("position"); p != it->end()) t.position = asset::Keys(*p, here + ".position");
            if (auto r = it->find("rotation"); r != it->end()) t.rotation = asset::Keys(*r, here + ".rotation");
            if (auto s = it->find("scale"); s != it->end()) t.scale = asset::Keys(*s, here + ".scale");
            if (t.position.empty() && t.rotation.empty() && t.scale.empty()) throw ContentError(here + " has no keys");
            clip->AddTrack(std::move(t));
        }
    }
    if (auto events = j.find("events"); events != j.end()) {
        if (!events->is_array()) throw ContentError(at + ".events should be a list of {\"time\", \"method\", \"arg\"}");
        for (size_t i = 0; i < events->size(); ++i) {
            std::string here = at + ".events[" + std::to_string(i) + "]";
            const auto& e = (*events)[i];
            asset::OnlyKeys(e, {"time", "method", "arg"}, here);
            // The default of -1 makes a missing time fail the same check as a negative one.
            float time = asset::NumberOr(e, "time", -1, here);
            std::string method = asset::StringOr(e, "method", "", here);
            if (time < 0) throw ContentError(here + " needs a \"time\" >= 0");
            if (method.empty()) throw ContentError(here + " needs a \"method\" name");
            Arg arg;
            if (e.contains("arg")) arg = asset::BoolOr(e, "arg", false, here);
            clip->AddEvent(time, std::move(method), std::move(arg));
        }
    }
    // A length of 0 or more replaces the one gathered from the keys, even if it is shorter.
    // Otherwise the later of the last key and the last event counts: keys ending at 1.0 and an
    // event at 1.5 give 1.5.
    float length = asset::NumberOr(j, "length", -1, at);
    if (length >= 0)
        clip->length_ = length;
    else if (!clip->events_.empty())
        clip->length_ = std::max(clip->length_, clip->events_.back().time);
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(const std::string& text, const std::string& where) {
    auto j = asset::Parse(text, where);
    return j ? FromDocument(*j, where) : nullptr;
}

std::shared_ptr<AnimationClip> AnimationClip::FromDocument(const nlohmann::json& j, const std::string& where) {
    try {
        // "clip" starts the path in error messages, as in clip.events[2]. Exceptions of other
        // types than ContentError pass through to the caller.
        return FromJson(j, "clip");
    } catch (const ContentError& e) {
        Log::Error(Str(where, ": ", e.what()));
        return nullptr;
    }
}

}  // namespace eng
