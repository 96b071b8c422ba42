/*
 * Turns a controller's JSON into states, parameters and transitions that point to states by index.
 * Parse starts from text and the registered loader from a resource path; both end in FromDocument,
 * which runs FromJson and turns a ContentError into one log line and a null result. FromJson reads
 * the states first, because the default state and both ends of a transition are looked up among
 * them by name. Parameters come before transitions, which may add more of them.
 */
#include "engine/animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng {

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool AnimatorController::HasParameter(std::string_view name) const {
    for (const auto& [p, v] : parameters) {
        if (p == name) return true;
    }
    return false;
}

namespace {
std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, const std::string& where) {
    asset::OnlyKeys(j, {"asset", "default", "parameters", "states", "transitions"}, "controller");
    auto c = std::make_shared<AnimatorController>();
    auto states = j.find("states");
    if (states == j.end() || !states->is_array() || states->empty()) {
        throw ContentError("controller needs a non-empty \"states\" list");
    }
    for (size_t i = 0; i < states->size(); ++i) {
        const auto& s = (*states)[i];
        std::string at = "states[" + std::to_string(i) + "]";
        asset::OnlyKeys(s, {"name", "clip", "length", "loop", "caption"}, at);
        AnimatorState st;
        st.name = asset::StringOr(s, "name", "", at);
        if (st.name.empty()) throw ContentError(at + " needs a \"name\"");
        at = "state \"" + st.name + "\"";
        // The state is not in the list yet, so a hit means an earlier entry took the name. Names
        // must be unique because FindState stops at the first match.
        if (c->FindState(st.name) >= 0) throw ContentError(at + " is listed twice");
        // A path that does not load only warns and leaves the clip null, while a value of the
        // wrong type fails the whole controller.
        if (auto clip = s.find("clip"); clip != s.end()) {
            if (clip->is_string()) {
                st.clip = Resources::Load<AnimationClip>(clip->get<std::string>());
                if (!st.clip) {
                    Log::Warning(Str(where, ": ", at, " names the clip \"", clip->get<std::string>(),
                                     "\", which did not load; the state plays no pose"));
                }
            } else if (clip->is_object()) {
                st.clip = AnimationClip::FromJson(*clip, at + ".clip");
            } else {
                throw ContentError(at + ".clip should be a clip path or an inline clip");
            }
        }
        // With a 2.5 s clip and no "length" the state lasts 2.5; a "length" of 4 overrides that;
        // with neither it is 0, which is accepted.
        st.length = asset::NumberOr(s, "length", st.clip ? st.clip->Length() : 0.0f, at);
        if (st.length < 0) throw ContentError(at + ".length is negative");
        st.loop = asset::BoolOr(s, "loop", false, at);
        st.caption = asset::StringOr(s, "caption", "", at);
        c->states.push_back(std::move(st));
    }
    std::string def = asset::StringOr(j, "default", c->states[0].name, "controller");
    c->defaultState = c->FindState(def);
    if (c->defaultState < 0) throw ContentError("the default state \"" + def + "\" is not among the states");

    if (auto params = j.find("parameters"); params != j.end()) {
        if (!params->is_object()) throw ContentError("\"parameters\" should map names to integer defaults");
        for (auto it = params->begin(); it != params->end(); ++it) {
            if (!it->is_number_integer()) throw ContentError("parameter \"" + it.key() + "\" needs an integer default");
            c->parameters.emplace_back(it.key(), it->get<int>());
        }
    }
    if (auto trans = j.find("transitions"); trans != j.end()) {
        if (!trans->is_array()) throw ContentError("\"transitions\" should be a list");
        for (size_t i = 0; i < trans->size(); ++i) {
            const auto& t = (*trans)[i];
            std::string at = "transitions[" + std::to_string(i) + "]";
            asset::OnlyKeys(t, {"from", "parameter", "equals", "exitTime", "to", "fade"}, at);
            AnimatorTransition tr;
            std::string from = asset::StringOr(t, "from", "any", at);
            // -1 stands both for "any" and for a failed lookup, so the next line tests the word
            // again to tell them apart.
            tr.from = from == "any" ? -1 : c->FindState(from);
            if (from != "any" && tr.from < 0) throw ContentError(at + ".from names no state: \"" + from + "\"");
            // A missing "to" becomes an empty name, which no state can have, so it is refused like
            // an unknown one.
            std::string to = asset::StringOr(t, "to", "", at);
            tr.to = c->FindState(to);
            if (tr.to < 0) throw ContentError(at + ".to names no state: \"" + to + "\"");
            tr.parameter = asset::StringOr(t, "parameter", "Equals", at);
            if (t.contains("exitTime")) {
                tr.exitTime = asset::NumberOr(t, "exitTime", 1.0f, at);
                if (tr.exitTime < 0) throw ContentError(at + ".exitTime is negative");
            }
            // {"exitTime": 1} alone clears hasCondition and fires on time only. {"equals": 2}
            // alone tests the parameter against 2 and leaves exitTime at -1, its mark for absent.
            // With both, both are kept; with neither, the controller is refused.
            auto eq = t.find("equals");
            if (eq == t.end() && tr.exitTime >= 0) {
                tr.hasCondition = false;
            } else {
                if (eq == t.end() || !eq->is_number_integer())
                    throw ContentError(at + " needs an integer \"equals\" (or an \"exitTime\")");
                tr.equals = eq->get<int>();
            }
            tr.fade = asset::NumberOr(t, "fade", 0.0f, at);
            if (tr.fade < 0) throw ContentError(at + ".fade is negative");
            // A parameter that is tested but not declared starts at 0. The check keeps a declared
            // default and stops transitions that share a name from adding it twice.
            if (tr.hasCondition && !c->HasParameter(tr.parameter)) c->parameters.emplace_back(tr.parameter, 0);
            c->transitions.push_back(std::move(tr));
        }
    }
    return c;
}
}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& text, const std::string& where) {
    auto j = asset::Parse(text, where);
    return j ? FromDocument(*j, where) : nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromDocument(const nlohmann::json& j,
                                                                     const std::string& where) {
    try {
        return FromJson(j, where);
    } catch (const ContentError& e) {
        Log::Error(Str(where, ": ", e.what()));
        return nullptr;
    }
}

void RegisterAnimationLoaders() {
    Resources::AddLoader("animator controllers", [](const std::string& path) -> std::shared_ptr<Resource> {
        auto j = asset::LoadIfKind(path, "AnimatorController");
        // A null pointer means the file is not this loader's to read; a JSON null means its syntax
        // error is already logged. Neither needs another message.
        if (!j || j->is_null()) return nullptr;
        return AnimatorController::FromDocument(*j, Resources::ResourceFile(path));
    });
    Resources::AddLoader("animation clips", [](const std::string& path) -> std::shared_ptr<Resource> {
        auto j = asset::LoadIfKind(path, "AnimationClip");
        if (!j || j->is_null()) return nullptr;
        return AnimationClip::FromDocument(*j, Resources::ResourceFile(path));
    });
}

namespace {
// The comma expression runs the registration while this constant is initialised and then yields
// true.
const bool kLoadersRegistered = (RegisterAnimationLoaders(), true);
}

}  // namespace eng
