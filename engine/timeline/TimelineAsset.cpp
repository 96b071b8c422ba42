/*
 * Builds a TimelineAsset from a JSON document. Text given to Parse and files reached through the
 * "timelines" loader both end in FromDocument, which has ReadTrack add the tracks one by one, then
 * puts the signals of all tracks in time order and settles the duration. Content errors are thrown
 * as ContentError from any depth and caught in FromDocument, which logs one line and returns null,
 * so a caller gets a complete timeline or none.
 */
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng {
namespace {
double TimeAt(const nlohmann::json& j, const std::string& at) {
    // Read as a float and then widened, so 0.1 is held as the nearest float, in step with the
    // float key times of transform tracks.
    float t = asset::Number(j, at);
    if (t < 0) throw ContentError(at + " is a negative time");
    return t;
}

// Checks one track and appends it to the asset. Signals go into the asset's shared list while the
// track is still being read, so a throw can leave the asset half filled; FromDocument then
// discards it.
void ReadTrack(TimelineAsset& a, const nlohmann::json& j, const std::string& at) {
    TimelineTrack t;
    t.name = asset::StringOr(j, "name", "", at);
    if (t.name.empty()) throw ContentError(at + " needs a \"name\" (the binding name)");
    std::string here = "track \"" + t.name + "\"";
    // Names must be unique because FindTrack returns only the first match.
    if (a.FindTrack(t.name) >= 0) throw ContentError(here + " is listed twice");
    std::string type = asset::StringOr(j, "type", "", here);
    // The latest time this track mentions; it can lengthen the asset's duration but not shorten
    // it.
    double end = 0;
    if (type == "activation") {
        asset::OnlyKeys(j, {"name", "type", "ranges"}, here);
        t.kind = TrackKind::Activation;
        const auto& ranges = j.value("ranges", nlohmann::json::array());
        if (!ranges.is_array()) throw ContentError(here + ".ranges should be a list of [start, end]");
        for (size_t i = 0; i < ranges.size(); ++i) {
            std::string r = here + ".ranges[" + std::to_string(i) + "]";
            if (!ranges[i].is_array() || ranges[i].size() != 2) throw ContentError(r + " should be [start, end]");
            ActiveRange range{TimeAt(ranges[i][0], r + "[0]"), TimeAt(ranges[i][1], r + "[1]")};
            // An empty range such as [2, 2] passes. Ranges stay in file order and may overlap.
            if (range.end < range.start) throw ContentError(r + " ends before it starts");
            t.ranges.push_back(range);
            end = std::max(end, range.end);
        }
    } else if (type == "animation") {
        asset::OnlyKeys(j, {"name", "type", "items"}, here);
        t.kind = TrackKind::Animation;
        const auto& items = j.value("items", nlohmann::json::array());
        if (!items.is_array()) throw ContentError(here + ".items should be a list");
        for (size_t i = 0; i < items.size(); ++i) {
            std::string r = here + ".items[" + std::to_string(i) + "]";
            asset::OnlyKeys(items[i], {"start", "state", "clip", "loop", "fade"}, r);
            AnimationItem item;
            // A missing start means 0, the beginning of the timeline.
            item.start = TimeAt(items[i].value("start", nlohmann::json(0)), r + ".start");
            item.state = asset::StringOr(items[i], "state", "", r);
            if (auto c = items[i].find("clip"); c != items[i].end()) {
                // A string is a resource path to load; anything else is read as a clip written
                // inline.
                if (c->is_string())
                    item.clip = Resources::Load<AnimationClip>(c->get<std::string>());
                else
                    item.clip = AnimationClip::FromJson(*c, r + ".clip");
                if (!item.clip) throw ContentError(r + ".clip did not load");
            }
            // The two sides are equal exactly when both or neither are given. With only a state it
            // is false == true, with only a clip true == false, and both pass.
            if (item.state.empty() == !item.clip) throw ContentError(r + " needs one of \"state\" or \"clip\"");
            item.loop = asset::BoolOr(items[i], "loop", false, r);
            item.fade = asset::NumberOr(items[i], "fade", 0.0f, r);
            if (item.fade < 0) throw ContentError(r + ".fade is negative");
            // Only the start counts, not the clip's length: an item starting at 3 lengthens the
            // timeline to 3 and no further.
            end = std::max(end, item.start);
            t.items.push_back(std::move(item));
        }
        // Sorted after the loop, so the index in an error message matches the file. Items with the
        // same start keep their file order.
        std::stable_sort(t.items.begin(), t.items.end(),
                         [](const auto& x, const auto& y) { return x.start < y.start; });
    } else if (type == "transform") {
        asset::OnlyKeys(j, {"name", "type", "position", "rotation"}, here);
        t.kind = TrackKind::Transform;
        if (auto p = j.find("position"); p != j.end()) t.position = asset::Keys(*p, here + ".position");
        if (auto r = j.find("rotation"); r != j.end()) t.rotation = asset::Keys(*r, here + ".rotation");
        if (t.position.empty() && t.rotation.empty()) throw ContentError(here + " has no keys");
        // Takes the last key as the end of the curve, which relies on asset::Keys giving the keys
        // in time order.
        if (!t.position.empty()) end = std::max(end, static_cast<double>(t.position.back().time));
        if (!t.rotation.empty()) end = std::max(end, static_cast<double>(t.rotation.back().time));
    } else if (type == "signals") {
        asset::OnlyKeys(j, {"name", "type", "signals"}, here);
        t.kind = TrackKind::Signals;
        const auto& signals = j.value("signals", nlohmann::json::array());
        if (!signals.is_array()) throw ContentError(here + ".signals should be a list");
        for (size_t i = 0; i < signals.size(); ++i) {
            std::string r = here + ".signals[" + std::to_string(i) + "]";
            asset::OnlyKeys(signals[i], {"time", "method"}, r);
            TimelineSignal s;
            // Unlike an item's start, the time is required: the default of -1 makes TimeAt throw
            // when it is missing.
            s.time = TimeAt(signals[i].value("time", nlohmann::json(-1)), r + ".time");
            s.method = asset::StringOr(signals[i], "method", "", r);
            if (s.method.empty()) throw ContentError(r + " needs a \"method\"");
            // The track is appended only at the end of this function, so the current count is the
            // index it will get: 2 when two tracks came before it.
            s.track = static_cast<int>(a.tracks.size());
            end = std::max(end, s.time);
            a.signals.push_back(std::move(s));
        }
    } else {
        throw ContentError(here + " has type \"" + type + "\"; use activation, animation, transform or signals");
    }
    a.duration = std::max(a.duration, end);
    a.tracks.push_back(std::move(t));
}
}  // namespace

int TimelineAsset::FindTrack(const std::string& name) const {
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<TimelineAsset> TimelineAsset::Parse(const std::string& text, const std::string& where) {
    auto j = asset::Parse(text, where);
    return j ? FromDocument(*j, where) : nullptr;
}

std::shared_ptr<TimelineAsset> TimelineAsset::FromDocument(const nlohmann::json& j, const std::string& where) {
    try {
        asset::OnlyKeys(j, {"asset", "duration", "tracks"}, "timeline");
        auto a = std::make_shared<TimelineAsset>();
        const auto& tracks = j.value("tracks", nlohmann::json::array());
        if (!tracks.is_array()) throw ContentError("\"tracks\" should be a list");
        for (size_t i = 0; i < tracks.size(); ++i) ReadTrack(*a, tracks[i], "tracks[" + std::to_string(i) + "]");
        // Signals arrive track by track: times 1 and 4 from the first track and 2 from the second
        // stand as 1, 4, 2 until this sort. Signals at the same time stay in track order, then
        // file order.
        std::stable_sort(a->signals.begin(), a->signals.end(),
                         [](const auto& x, const auto& y) { return x.time < y.time; });
        // A written duration replaces the computed one even when it is shorter: with a last signal
        // at 5, a duration of 3 gives 3.
        if (auto d = j.find("duration"); d != j.end()) a->duration = TimeAt(*d, "duration");
        return a;
    } catch (const ContentError& e) {
        Log::Error(Str(where, ": ", e.what()));
        return nullptr;
    }
}

namespace {
// The bool exists so that its initialiser runs at program start and registers the loader.
const bool kLoaderRegistered = [] {
    Resources::AddLoader("timelines", [](const std::string& path) -> std::shared_ptr<Resource> {
        auto j = asset::LoadIfKind(path, "Timeline");
        // Both no document and a JSON null end here as null, without a log line from this loader.
        if (!j || j->is_null()) return nullptr;
        return TimelineAsset::FromDocument(*j, Resources::ResourceFile(path));
    });
    return true;
}();
}  // namespace

}  // namespace eng
